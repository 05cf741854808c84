// ProcessUpdateIni: installs the replacements that earlier updates listed.
// Each copy is made beside the current file and renamed over it, so a full
// disk or a crash never leaves a half-written database. The list is a file
// anyone who can write the update folder can edit: an entry installs only a
// regular file of the program folder over a regular file of the program
// folder or over a data file the settings name, and nothing else is read,
// written or deleted for it. In a program folder every user may write, a
// list or replacement another user may have left is not used at all.
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/core/Module.h"
#include "common/core/Text.h"
#include "updater/core/FileUpdater.h"
#include "updater/core/ReplacementSource.h"
#include "updater/core/UntrustedEntry.h"
#include "updater/download/TransferBounds.h"

namespace pc::updater {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSource = "FileUpdater:ProcessUpdateIni";
constexpr const char* kCopySection = "COPY";

// Read-only here is the owner's write bit: give it back, keep the rest.
void clearReadOnly(const std::string& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
    ::chmod(file.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

// True when both names lead to one file: the same device and inode, or,
// for a file not there yet, the same path once made canonical.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  std::error_code ea, eb;
  const auto ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

// True when the name is there and leads (through links) to anything but a
// regular file; looking does not open it, so a pipe cannot block.
bool isThereButNotRegular(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// True when nothing is at the name (or at the end of its links).
bool isMissing(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// The place a name leads to, links and "." and ".." resolved; empty when
// that cannot be told.
fs::path resolvedPath(const fs::path& name) {
  std::error_code ec;
  fs::path path = fs::weakly_canonical(name, ec);
  return ec ? fs::path() : path;
}

// True when `file` lies somewhere below `folder` (both resolved).
bool isBelow(const fs::path& folder, const fs::path& file) {
  if (folder.empty() || file.empty()) return false;
  const fs::path rest = file.lexically_relative(folder);
  return !rest.empty() && rest != "." && *rest.begin() != "..";
}

// Where the list may install, resolved once a list.
struct ResolvedScope {
  fs::path namedProgramFolder;       // the program folder as named
  fs::path programFolder;            // replacements and most targets lie below it
  std::vector<fs::path> dataFiles;   // targets that may lie anywhere

  explicit ResolvedScope(const InstallScope& scope)
      : namedProgramFolder(scope.programFolder.empty() ? pc::programFolder() : scope.programFolder),
        programFolder(resolvedPath(namedProgramFolder)) {
    for (const std::string& file : scope.dataFiles)
      if (fs::path data = file.empty() ? fs::path() : resolvedPath(file); !data.empty())
        dataFiles.push_back(std::move(data));
  }
  bool mayReplace(const std::string& current) const {
    const fs::path file = resolvedPath(current);
    if (isBelow(programFolder, file)) return true;
    for (const fs::path& data : dataFiles)
      if (!file.empty() && file == data) return true;
    return false;
  }
  bool mayInstallFrom(const std::string& replacement) const {
    return isBelow(programFolder, resolvedPath(replacement));
  }
};

// Why the entry may not be installed, checked without opening anything;
// empty when it may.
std::string refusalOf(const ResolvedScope& scope, const std::string& current,
                      const std::string& replacement) {
  if (isThereButNotRegular(replacement)) return "not a regular file";
  if (!scope.mayInstallFrom(replacement)) return "outside the program folder";
  if (const auto untrusted = untrustedOnTheWay(scope.namedProgramFolder, replacement))
    return (untrusted->entry == fs::path(replacement).lexically_normal() ? "" : untrusted->entry.string() + " ") +
           untrusted->why;
  if (!scope.mayReplace(current)) return current + " is outside the program folder";
  if (isThereButNotRegular(current)) return current + " is not a regular file";
  return {};
}

}  // namespace

bool FileUpdater::ProcessUpdateIni(const std::string& UpdateINI) {
  ini_.CheckFileExists = true;
  ini_.setIniFileName(UpdateINI);
  const ResolvedScope scope(installScope_);
  // Another user's list, or one they may change, would install their files:
  // it is neither read nor written.
  if (const auto untrusted = untrustedOnTheWay(scope.namedProgramFolder, UpdateINI))
    raiseFileAccessError(kSource, untrusted->entry.string(), untrusted->why);
  const clsINI2::Pairs entries = ini_.ReadSection(kCopySection);
  // The entries that were not installed, each with why: the error at the end
  // names them.
  std::string refused;
  const auto note = [&](const std::string& what) { refused += (refused.empty() ? "" : ", ") + what; };
  const auto refuse = [&](const std::string& what) {
    // A rule refuses the entry again at every start: it goes.
    ini_.PutIni("");
    note(what);
  };
  for (const auto& [current, replacementText] : entries) {
    const std::string replacement(text::trim(replacementText));
    if (replacement.empty()) continue;
    ini_.setSection(kCopySection);
    ini_.setKey(current);
    if (isMissing(replacement)) {
      // Not copied now, perhaps at the next start: the entry stays.
      note(replacement);
      continue;
    }
    if (sameFile(replacement, current)) {
      // Copying a file over itself and then deleting the "replacement"
      // would delete the file.
      refuse(replacement + " (that is " + current + " itself)");
      continue;
    }
    if (const std::string why = refusalOf(scope, current, replacement); !why.empty()) {
      refuse(replacement + " (" + why + ")");
      continue;
    }
    ReplacementSource source(replacement, kMaxFileBytes);
    if (!source.refusal().empty()) {
      refuse(replacement + " (" + source.refusal() + ")");
      continue;
    }
    // Checked before its mode is touched: a file another user left in a
    // shared folder is refused with 75 and stays as it was.
    checkSaveTarget(current, ExistingFile::Replace, kSource);
    clearReadOnly(current);
    source.copyOver(current, kSource);
    ini_.PutIni("");
    fileUtil_.DeleteFile(replacement);
  }
  if (!refused.empty())
    raiseError(err::FileNotFound, kSource, "Replacement file not found: " + refused);
  return false;
}

}  // namespace pc::updater
