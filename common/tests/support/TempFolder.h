#pragma once
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace pc::testing {

// Where the tests' folders go: the system's temporary folder ($TMPDIR, else
// /tmp). When the tests run as root some of their steps act as another
// account (OrdinaryUser.h), which must reach the folder: a $TMPDIR that
// not every account may search gives way to /tmp, which every account may.
inline std::filesystem::path testFolderBase() {
  const std::filesystem::path base = std::filesystem::canonical(std::filesystem::temp_directory_path());
  if (::geteuid() != 0) return base;
  for (std::filesystem::path folder = base;; folder = folder.parent_path()) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return "/tmp";
    if (folder == folder.root_path()) return base;
  }
}

// A fresh folder of its own for one test, removed with everything in it at
// the end of the scope. Its path is canonical, so it compares equal to what
// the file system (or Qt) reports back.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (testFolderBase() / "pc-test-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
    path_ = std::filesystem::canonical(name);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace pc::testing
