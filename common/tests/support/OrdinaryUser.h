#pragma once
// Root reads and writes any file whatever its mode, so a test of what a
// refused read or write does runs its refused step as an ordinary account
// when the tests run as root (as they do in CI).
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pc::testing {

// The account "nobody", whom AsOrdinaryUser acts as under root.
inline const passwd& nobodyAccount() {
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) throw std::runtime_error("no account \"nobody\" to run as");
  return *nobody;
}

// Gives `path` to the account of AsOrdinaryUser when the tests run as root,
// so that what that account makes or logs there is written; elsewhere it
// changes nothing.
inline void handToOrdinaryUser(const std::filesystem::path& path) {
  if (::geteuid() != 0) return;
  const passwd& nobody = nobodyAccount();
  if (::chown(path.c_str(), nobody.pw_uid, nobody.pw_gid) != 0)
    throw std::runtime_error("cannot hand " + path.string() + " to \"nobody\"");
}

// For the scope, the process acts as the account "nobody" when it runs as
// root, and `folder` (the test's own temporary folder) is handed to that
// account first, so that what the test makes there belongs to it. Both the
// real and the effective user change, since access() asks of the real one;
// root stays the saved user to come back to. Elsewhere it changes nothing.
// The tests run one to a process. What the account reads beyond `folder`
// the test gives it too (see ProgramFolderCopy.h): it may not reach the
// build's folders, as when the checkout sits in a private folder.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    const passwd& nobody = nobodyAccount();
    handToOrdinaryUser(folder);
    if (::setresgid(nobody.pw_gid, nobody.pw_gid, 0) != 0 || ::setresuid(nobody.pw_uid, nobody.pw_uid, 0) != 0)
      throw std::runtime_error("cannot act as \"nobody\" in " + folder.string());
    dropped_ = true;
    // A folder out of the account's reach would have every step of the test
    // refused for that alone, whatever the test means to show.
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
      backToRoot();
      throw std::runtime_error("\"nobody\" cannot reach " + folder.string() +
                               ": a folder above it is closed to other accounts");
    }
  }
  ~AsOrdinaryUser() {
    if (dropped_) backToRoot();
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  // The saved user is still root, so this cannot be refused.
  static void backToRoot() {
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0) std::terminate();
  }

  bool dropped_ = false;  // whether the process acts as "nobody" until the scope ends
};

// Makes `file` one the account of AsOrdinaryUser may not write, before the
// scope starts: when the tests run as root, a file root owns with mode 0644
// (as an installed file is); otherwise a file read-only to its owner.
inline void keepFromOrdinaryUser(const std::filesystem::path& file) {
  const bool root = ::geteuid() == 0;
  if ((root && ::chown(file.c_str(), 0, 0) != 0) || ::chmod(file.c_str(), root ? 0644 : 0444) != 0)
    throw std::runtime_error("cannot keep " + file.string() + " from the ordinary user");
}

// An account that is neither root nor "nobody", for what another user left
// in a shared folder; it needs no entry in the password file.
inline constexpr uid_t kAnotherUser = 4242;

// A symbolic link at `link` to `target` that `owner` owns, in a folder that
// is made sticky and writable by all (as /tmp is) and that `folderOwner`
// owns. Only root can give a link away: false elsewhere, and nothing made.
inline bool plantLink(const std::filesystem::path& target, const std::filesystem::path& link,
                      uid_t owner, uid_t folderOwner) {
  if (::geteuid() != 0) return false;
  const std::filesystem::path folder = link.parent_path();
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(target, link);
  if (::chown(folder.c_str(), folderOwner, folderOwner) != 0 || ::chmod(folder.c_str(), 01777) != 0 ||
      ::lchown(link.c_str(), owner, owner) != 0)
    throw std::runtime_error("cannot plant the link " + link.string());
  return true;
}

// A plain file at `file` holding `text` that `owner` owns with `mode`, in a
// folder that `folderOwner` owns with `folderMode` (01777: shared, as /tmp
// is). Only root can give a file away: false elsewhere, and nothing made.
inline bool plantFile(const std::filesystem::path& file, const std::string& text, uid_t owner,
                      mode_t mode, uid_t folderOwner, mode_t folderMode = 01777) {
  if (::geteuid() != 0) return false;
  const std::filesystem::path folder = file.parent_path();
  std::filesystem::create_directories(folder);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const bool written =
      fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) ::close(fd);
  if (!written || ::chown(file.c_str(), owner, owner) != 0 || ::chmod(file.c_str(), mode) != 0 ||
      ::chown(folder.c_str(), folderOwner, folderOwner) != 0 || ::chmod(folder.c_str(), folderMode) != 0)
    throw std::runtime_error("cannot plant the file " + file.string());
  return true;
}

// The uid of "nobody", whom AsOrdinaryUser acts as under root.
inline uid_t nobodyUid() {
  return nobodyAccount().pw_uid;
}

}  // namespace pc::testing
