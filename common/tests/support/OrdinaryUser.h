#pragma once
// Root reads and writes any file whatever its mode, so a test of what a
// refused read or write does runs its refused step as an ordinary account
// when the tests run as root (as they do in CI).
#include <pwd.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pc::testing {

// For the scope, the process acts as the account "nobody" when it runs as
// root, and `folder` (the test's own temporary folder) is handed to that
// account first, so that what the test makes there belongs to it. Both the
// real and the effective user change, since access() asks of the real one;
// root stays the saved user to come back to. Elsewhere it changes nothing.
// The tests run one to a process.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) throw std::runtime_error("no account \"nobody\" to run as");
    if (::chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
        ::setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0 ||
        ::setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0)
      throw std::runtime_error("cannot act as \"nobody\" in " + folder.string());
    dropped_ = true;
  }
  ~AsOrdinaryUser() {
    if (!dropped_) return;
    // Back to root: the saved user is still root, so this cannot be refused.
    if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0) std::terminate();
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  bool dropped_ = false;
};

}  // namespace pc::testing
