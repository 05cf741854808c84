#pragma once
#include <filesystem>

#include "Export.h"

namespace pc {

// The folder of the running program.
PC_EXPORT std::filesystem::path executableFolder();
// The folder of the file (program or shared library) that holds `address`:
// a component passes the address of one of its own functions or objects.
PC_EXPORT std::filesystem::path moduleFolder(const void* address);

}  // namespace pc
