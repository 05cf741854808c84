#pragma once
// A test that acts as another account (OrdinaryUser.h) cannot count on that
// account reaching the build's program folder: a checkout in a private
// folder is out of its reach. Such a test gives it a copy of its own.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/tests/support/ScopedEnv.h"

namespace pc::testing {

// Copies the program folder `from` as the build lays it out (components,
// data, help pages) into `to`, made here, leaving out the logs and lock
// files of earlier runs. Every entry of the copy is readable by every
// account, whatever the modes of the build's.
inline void copyProgramFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  namespace fs = std::filesystem;
  fs::create_directory(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("_Error.log") || name.ends_with(".lock")) continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive);
  }
  const auto readable = [](const fs::path& path) {
    const fs::perms all = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms search = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(path, fs::is_directory(path) ? all | search : all, fs::perm_options::add);
  };
  readable(to);
  for (const auto& entry : fs::recursive_directory_iterator(to)) readable(entry.path());
}

// For the scope, components are created from a copy of the program folder
// `from` made at `to`: the registry searches the copy alone, and
// $PCALC_HOME names it.
class ProgramFolderCopy {
 public:
  ProgramFolderCopy(const std::filesystem::path& from, const std::filesystem::path& to)
      : path_((copyProgramFolder(from, to), to)),
        home_("PCALC_HOME", to.string()),
        searchPath_(ComponentRegistry::instance().searchPath()) {
    ComponentRegistry::instance().setSearchPath({path_});
  }
  ~ProgramFolderCopy() { ComponentRegistry::instance().setSearchPath(std::move(searchPath_)); }
  ProgramFolderCopy(const ProgramFolderCopy&) = delete;
  ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;                     // the copy
  ScopedEnv home_;                                 // $PCALC_HOME names the copy for the scope
  std::vector<std::filesystem::path> searchPath_;  // the registry's search path before the scope
};

}  // namespace pc::testing
