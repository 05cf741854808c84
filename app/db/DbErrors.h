#pragma once
#include <cstdint>
#include <string_view>

#include "pensiondata/query/DbErrors.h"

namespace pc::claimantdb {

// Numbers of the errors the claimant database layer raises beside those of
// the stored-query layer (pensiondata::dberr), so callers tell causes apart.
namespace dberr {
using namespace pensiondata::dberr;
inline constexpr int32_t NoEditInProgress = 3020;  // Update or CancelUpdate without AddNew or Edit
inline constexpr int32_t ReadOnly = 3027;          // the record set cannot be updated
inline constexpr int32_t FileInUse = 3045;         // another user holds the file
inline constexpr int32_t RowNotStored = 3101;      // a rule of the table refused the row
inline constexpr int32_t RecordDeleted = 3167;     // the current row was deleted
inline constexpr int32_t DataChanged = 3197;       // another user changed the row during the edit
inline constexpr int32_t InvalidPattern = 93;      // a Like pattern that cannot be read
}  // namespace dberr

// The source of the errors this layer raises.
inline constexpr std::string_view kDbSource = "ClaimantDatabase";

[[noreturn]] void raiseFileInUse(std::string_view path);
[[noreturn]] void raiseRowNotStored(std::string_view reason);
// 75 (Path/File access error) naming a file another user left beside a
// database in a shared folder (SharedFolderVfs.h), which was not used.
[[noreturn]] void raiseLeftByAnotherUser(std::string_view path);
[[noreturn]] void raiseDbError(int32_t number, std::string_view description);

}  // namespace pc::claimantdb
