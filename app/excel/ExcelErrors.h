#pragma once
#include <cstdint>

namespace pc::app::excelerr {

// The spreadsheet program cannot be started (as an object that cannot be created).
inline constexpr int32_t SpreadsheetUnavailable = 429;
// The spreadsheet program refused a request: a workbook, sheet or cell it
// cannot find (as the spreadsheet's own application-defined error).
inline constexpr int32_t SpreadsheetFailed = 1004;

}  // namespace pc::app::excelerr
