/*
 * Finds the program folder and puts it on the component registry's search path.
 */
#include "tools/pcprobe/ProgramFolder.h"

#include <algorithm>
#include <cstdlib>

#include "common/core/ComponentRegistry.h"
#include "common/core/Module.h"

namespace pc::probe {

std::filesystem::path programFolder() {
  // A PCALC_HOME that is set but empty counts as not set.
  if (const char* home = std::getenv("PCALC_HOME"); home && *home) return home;
#ifdef PC_PROGRAM_DIR
  return PC_PROGRAM_DIR;
#else
  return executableFolder();
#endif
}

void addProgramFolderToSearchPath() {
  ComponentRegistry& registry = ComponentRegistry::instance();
  auto folders = registry.searchPath();
  const auto folder = programFolder();
  // A folder already listed keeps its position, so repeated calls add no duplicate.
  if (std::find(folders.begin(), folders.end(), folder) != folders.end()) return;
  folders.insert(folders.begin(), folder);
  registry.setSearchPath(std::move(folders));
}

}  // namespace pc::probe
