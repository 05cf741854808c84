#pragma once
#include <filesystem>

namespace pc::probe {

// The program folder, where the components and the sample databases are:
// $PCALC_HOME when set, else the build's program folder.
std::filesystem::path programFolder();

// Puts the program folder at the front of the component registry's search
// path: the probe itself lives elsewhere in the build.
void addProgramFolderToSearchPath();

}  // namespace pc::probe
