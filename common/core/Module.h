#pragma once
#include <filesystem>

#include "Export.h"

namespace pc {

// The folder of the running program.
PC_EXPORT std::filesystem::path executableFolder();
// The program folder, where the program finds its components, databases and
// settings: $PCALC_HOME when set, so tests and tools can run the program's
// code against another folder; else the running program's folder.
PC_EXPORT std::filesystem::path programFolder();
// The folder of the file (program or shared library) that holds `address`:
// a component passes the address of one of its own functions or objects.
PC_EXPORT std::filesystem::path moduleFolder(const void* address);

}  // namespace pc
