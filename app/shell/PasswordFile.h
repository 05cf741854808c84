#pragma once
#include <filesystem>
#include <string>

namespace pc::app {

// The file holding the pension database password: "PensionDatabase.password"
// beside the per-user settings of the program.
std::filesystem::path pensionPasswordFile();

// The password the file holds, without a final line break; "" when there is
// no file. A file that others may read or write, that belongs to another
// user, or that cannot be read raises 75 naming the file, never its content.
std::string readPensionPassword(const std::filesystem::path& file);

}  // namespace pc::app
