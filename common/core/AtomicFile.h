#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pc {

// The whole content of a file as bytes; nullopt with ec set when it cannot
// be read (ec is no_such_file_or_directory when the file is missing).
std::optional<std::string> readFileBytes(const std::string& path, std::error_code& ec);

// Replaces the file's content in one step: the bytes go to a temporary file
// in the same folder, which is flushed and renamed over the target, so a
// failure leaves the old file as it was. An existing file keeps its mode and
// owner; a symbolic link is followed to the file it names. Raises 75
// (Path/File access error) naming the file and the system's reason.
void writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view source);

// Copies the file `from` over `to` the same way: the copy is complete on
// disk before it takes the target's name, so a full disk or a crash leaves
// the old target whole. Raises 75 naming the file that failed.
void copyFileAtomically(const std::string& from, const std::string& to, std::string_view source);

// Raises 75 with the file and the system's reason in the description.
[[noreturn]] void raiseFileAccessError(std::string_view source, const std::string& path,
                                       const std::error_code& ec);

}  // namespace pc
