// ProcessUpdateIni: installs the replacements that earlier updates listed.
// Each copy is made beside the current file and renamed over it, so a full
// disk or a crash never leaves a half-written database.
#include <sys/stat.h>

#include <filesystem>

#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/core/Text.h"
#include "updater/core/FileUpdater.h"

namespace pc::updater {
namespace {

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
  const auto ca = std::filesystem::weakly_canonical(a, ea), cb = std::filesystem::weakly_canonical(b, eb);
  return !ea && !eb && ca == cb;
}

}  // namespace

bool FileUpdater::ProcessUpdateIni(const std::string& UpdateINI) {
  ini_.CheckFileExists = true;
  ini_.setIniFileName(UpdateINI);
  const clsINI2::Pairs entries = ini_.ReadSection(kCopySection);
  std::string missing;
  for (const auto& [current, replacementText] : entries) {
    const std::string replacement(text::trim(replacementText));
    if (replacement.empty()) continue;
    ini_.setSection(kCopySection);
    ini_.setKey(current);
    if (!fileUtil_.FileExists(replacement)) {
      // A replacement that is gone can never be installed: keeping its entry
      // would fail every later start. It is named in the error at the end.
      ini_.PutIni("");
      missing += (missing.empty() ? "" : ", ") + replacement;
      continue;
    }
    if (sameFile(replacement, current)) {
      // Copying a file over itself and then deleting the "replacement"
      // would delete the file: the entry goes, the file stays, and the
      // error at the end names it.
      ini_.PutIni("");
      missing += (missing.empty() ? "" : ", ") + replacement + " (that is " + current + " itself)";
      continue;
    }
    clearReadOnly(current);
    copyFileAtomically(replacement, current, kSource);
    ini_.PutIni("");
    fileUtil_.DeleteFile(replacement);
  }
  if (!missing.empty())
    raiseError(err::FileNotFound, kSource, "Replacement file not found: " + missing);
  return false;
}

}  // namespace pc::updater
