/*
 * Finds folders from the running process: through the /proc link to its executable, an environment
 * variable, or the loaded file that holds an address.
 */
#include "Module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

namespace pc {

std::filesystem::path executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path programFolder() {
  if (const char* home = std::getenv("PCALC_HOME"); home && *home) return home;
  return executableFolder();
}

// A null address, a failed lookup or a path that cannot be resolved gives the executable's folder.
std::filesystem::path moduleFolder(const void* address) {
  Dl_info info{};
  if (address && dladdr(address, &info) != 0 && info.dli_fname && *info.dli_fname) {
    std::error_code ec;
    const auto file = std::filesystem::canonical(info.dli_fname, ec);
    if (!ec) return file.parent_path();
  }
  return executableFolder();
}

}  // namespace pc
