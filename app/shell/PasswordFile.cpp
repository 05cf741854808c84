/*
 * Locates and reads the pension database password. The file must be a regular one, owned by the
 * effective user and closed to everyone else; an obstacle other than a missing file raises an
 * error.
 */
#include "app/shell/PasswordFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/shell/modDataEntry.h"
#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/qt/UserSettings.h"

namespace pc::app {
namespace {

constexpr std::string_view kSource = "readPensionPassword";

[[noreturn]] void refuse(const std::filesystem::path& file, std::string_view why) {
  raiseError(err::PathFileAccess, kSource,
             "Pension database password file " + file.string() + " " + std::string(why));
}

}  // namespace

std::filesystem::path pensionPasswordFile() {
  return userSettingsFile(kAppTitle).parent_path() / "PensionDatabase.password";
}

std::string readPensionPassword(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // Only a missing file means no password; another failure, such as a folder that may not be
    // searched, is raised.
    if (errno == ENOENT) return {};
    refuse(file, "cannot be examined: " + std::system_category().message(errno));
  }
  if (!S_ISREG(info.st_mode)) refuse(file, "is not a file");
  if (info.st_uid != ::geteuid()) refuse(file, "must belong to the user running the program");
  // One group or other bit is enough to refuse: 0640 fails, 0600 and 0400 pass.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    refuse(file, "must be readable by its owner only (mode 0600)");
  std::error_code ec;
  std::optional<std::string> bytes = readFileBytes(file.string(), ec);
  if (!bytes) refuse(file, "cannot be read: " + ec.message());
  std::string& password = *bytes;
  // The line feed goes first, so that a CRLF ending loses both characters; blanks stay part of the
  // password.
  if (password.ends_with('\n')) password.pop_back();
  if (password.ends_with('\r')) password.pop_back();
  return password;
}

}  // namespace pc::app
