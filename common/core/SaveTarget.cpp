#include "SaveTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "AtomicFile.h"
#include "Error.h"
#include "SharedFolder.h"

namespace pc {
namespace {

namespace fs = std::filesystem;

// The most links one lookup follows, as the kernel allows before ELOOP.
constexpr int kSaveTargetMaxLinks = 40;

std::error_code saveTargetErrno() { return {errno, std::generic_category()}; }

// Walks `given` one name at a time as the kernel would, following every
// symbolic link on the way (the folders' as well as the file's own) under
// the rule above. The path the links lead to, or `given` itself when no
// link lies on the way; a missing last name is a new file, unless a link
// named it (that link leads nowhere).
class LinkWalk {
 public:
  LinkWalk(const std::string& shown, std::string_view source) : shown_(shown), source_(source) {}

  std::string resolve(const std::string& given) {
    const fs::path path(given);
    std::error_code ec;
    done_ = path.is_absolute() ? fs::path("/") : fs::current_path(ec);
    if (ec) fail(ec);
    queue(path);
    bool followed = false;
    bool lastNamedByLink = false;
    int links = 0;
    while (!pending_.empty()) {
      const std::string name = pending_.back();
      pending_.pop_back();
      if (name.empty() || name == ".") continue;
      if (name == "..") {
        done_ = done_.parent_path();
        continue;
      }
      const fs::path next = done_ / name;
      struct stat entry {};
      if (::lstat(next.c_str(), &entry) != 0) {
        if (errno == ENOENT && pending_.empty() && !lastNamedByLink) {
          done_ = next;
          break;
        }
        fail(saveTargetErrno());
      }
      if (!S_ISLNK(entry.st_mode)) {
        done_ = next;
        continue;
      }
      if (++links > kSaveTargetMaxLinks) fail(std::make_error_code(std::errc::too_many_symbolic_link_levels));
      struct stat folder {};
      if (::stat(done_.c_str(), &folder) != 0) fail(saveTargetErrno());
      // Like the kernel's protected-links rule: follow only the saving
      // user's link or the folder owner's.
      if (leftByAnotherUser(entry.st_uid, folder)) refuse(kLinkLeftByAnotherUser);
      const fs::path content = fs::read_symlink(next, ec);
      if (ec) fail(ec);
      if (pending_.empty()) lastNamedByLink = true;
      if (content.is_absolute()) done_ = "/";
      queue(content);
      followed = true;
    }
    return followed ? done_.string() : given;
  }

 private:
  // Puts the names of `path` in front of those still to walk.
  void queue(const fs::path& path) {
    std::vector<std::string> names;
    for (const fs::path& name : path.relative_path()) names.push_back(name.string());
    pending_.insert(pending_.end(), names.rbegin(), names.rend());
  }

  [[noreturn]] void fail(const std::error_code& ec) const { raiseFileAccessError(source_, shown_, ec); }
  [[noreturn]] void refuse(std::string_view why) const { raiseFileAccessError(source_, shown_, why); }

  // The path as the caller gave it, shown in errors.
  const std::string& shown_;
  std::string_view source_;
  // The folder reached so far, every link on the way resolved.
  fs::path done_;
  // The names still to walk, the next one last.
  std::vector<std::string> pending_;
};

}  // namespace

SaveTarget checkSaveTarget(const std::string& path, ExistingFile existing,
                           std::string_view source) {
  SaveTarget target;
  target.path = LinkWalk(path, source).resolve(path);

  struct stat old {};
  target.exists = ::stat(target.path.c_str(), &old) == 0;
  if (!target.exists) return target;
  if (S_ISDIR(old.st_mode))
    raiseFileAccessError(source, path, std::make_error_code(std::errc::is_a_directory));
  // A pipe or a device is no file to replace: renaming over it would put a
  // plain file where the pipe or device was.
  if (!S_ISREG(old.st_mode)) raiseFileAccessError(source, path, "not a plain file");
  // A file another user left in a shared folder is theirs to read and
  // change whatever is written into it, and the new file would take their
  // ownership: like the kernel's protected-regular rule, write over only
  // the saving user's file or the folder owner's.
  struct stat folder {};
  const std::string folderPath = fs::path(target.path).parent_path().string();
  if (::stat(folderPath.empty() ? "." : folderPath.c_str(), &folder) != 0)
    raiseFileAccessError(source, path, saveTargetErrno());
  if (leftByAnotherUser(old.st_uid, folder))
    raiseFileAccessError(source, path, kFileLeftByAnotherUser);
  // The rename that replaces the file asks only for the folder's permission,
  // so the file's own is asked here, of the user the process acts as.
  if (existing == ExistingFile::MustBeWritable &&
      ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
    raiseFileAccessError(source, path, saveTargetErrno());
  target.mode = old.st_mode & 07777;
  target.owner = old.st_uid;
  target.group = old.st_gid;
  return target;
}

}  // namespace pc
