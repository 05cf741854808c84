#pragma once
#include <cstdint>

namespace pc::apperr {

// The program's application error numbers; their texts are the main
// program's message table (common/core/MessageTables).
inline constexpr int32_t NoParmsTable = 800;         // claimant database without PARMS
inline constexpr int32_t PreRelease = 801;           // a pre-release claimant database
inline constexpr int32_t NoVersionRow = 803;         // PARMS without VERSION
inline constexpr int32_t VersionNull = 804;          // VERSION is Null
inline constexpr int32_t VersionNotNumeric = 805;    // VERSION is not a number
inline constexpr int32_t UpdateFailed = 806;         // the layout was not brought up to date
inline constexpr int32_t DatabaseNotFound = 807;     // no claimant database file
inline constexpr int32_t PensionDataTooOld = 808;    // pension data below the minimum version

}  // namespace pc::apperr
