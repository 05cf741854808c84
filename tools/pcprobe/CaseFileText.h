#pragma once
#include <cstddef>
#include <string>

namespace pc::probe {

// The most a case file may hold: a case is some dozens of short lines, and
// a path to a device or a huge file must not fill the memory.
inline constexpr size_t kCaseFileLimit = 1024 * 1024;

// The text of a case file, without a UTF-8 byte-order mark at its start
// (editors on some systems write one). A file that cannot be opened is 53;
// one larger than kCaseFileLimit is 5, and no more than one byte past the
// limit is read.
std::string readCaseFileText(const std::string& path);

}  // namespace pc::probe
