#include "updater/core/UntrustedEntry.h"

#include <sys/stat.h>

#include "common/core/SharedFolder.h"

namespace pc::updater {
namespace {

namespace fs = std::filesystem;

// A file or folder whose content anyone may change; a link's own mode
// means nothing.
bool everyUserMayWrite(const struct stat& entry) {
  return !S_ISLNK(entry.st_mode) && (entry.st_mode & S_IWOTH) != 0;
}

// Walks the names of `below` from `top` (described by `topStat`), stopping
// at a link (where it leads is walked resolved) or at a missing entry.
std::optional<UntrustedEntry> walk(const fs::path& top, const struct stat& topStat, const fs::path& below) {
  // The first folder every user may write on the way: from there on, every
  // entry must be trusted.
  std::optional<struct stat> shared;
  if (isSharedFolder(topStat)) shared = topStat;
  fs::path at = top;
  for (const fs::path& name : below) {
    at /= name;
    struct stat entry {};
    if (::lstat(at.c_str(), &entry) != 0) break;
    if (shared && leftByAnotherUser(entry.st_uid, *shared, topStat.st_uid))
      return UntrustedEntry{at, "belongs to another user in a folder every user may write"};
    if (shared && everyUserMayWrite(entry))
      return UntrustedEntry{at, "every user may write it, in a folder every user may write"};
    if (S_ISLNK(entry.st_mode)) break;
    if (!shared && isSharedFolder(entry)) shared = entry;
  }
  return std::nullopt;
}

// The names that lead from `folder` down to `path`; empty when `path` is
// not below it.
fs::path namesBelow(const fs::path& folder, const fs::path& path) {
  const fs::path rest = path.lexically_relative(folder);
  if (rest.empty() || rest == "." || *rest.begin() == "..") return {};
  return rest;
}

}  // namespace

std::optional<UntrustedEntry> untrustedOnTheWay(const fs::path& programFolder, const fs::path& path) {
  struct stat top {};
  if (::stat(programFolder.c_str(), &top) != 0) return std::nullopt;
  fs::path folder = programFolder.lexically_normal();
  // "/opt/pc/" names the folder "/opt/pc".
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  if (auto found = walk(folder, top, namesBelow(folder, path.lexically_normal()))) return found;
  std::error_code ec, ef;
  const fs::path resolvedFolder = fs::weakly_canonical(programFolder, ec);
  const fs::path resolved = fs::weakly_canonical(path, ef);
  if (ec || ef) return std::nullopt;
  return walk(resolvedFolder, top, namesBelow(resolvedFolder, resolved));
}

}  // namespace pc::updater
