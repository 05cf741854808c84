#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace pc {

// What reading a file that must be a regular one of bounded size gave.
struct RegularFileBytes {
  std::optional<std::string> bytes;  // the whole content; nullopt when refused
  // Why it was refused, in words that follow the file's name ("is not a
  // regular file", "is larger than 65536 bytes", "cannot be read: ...").
  std::string refusal;
  bool missing = false;  // refused because nothing of that name exists
};

// Reads a file that must be a regular file of at most `maxBytes`. It is
// opened without waiting (a pipe nobody writes, or a device, would hold
// the reader up for ever or never end) and what was opened is examined
// through the open descriptor, so nothing can be swapped in between the
// check and the read. A link is followed to what it names, which must be
// such a file. A file larger than the bound is never read whole, however
// it grows while it is read.
RegularFileBytes readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace pc
