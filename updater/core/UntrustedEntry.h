#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace pc::updater {

// An entry on the way to a file of the replacement list that anyone may
// have left or changed.
struct UntrustedEntry {
  std::filesystem::path entry;  // the folder, file or link refused
  std::string why;              // in words, for the error that names it
};

// What the replacement list reads (the list, its folder "UPDATES", each
// replacement) must come from the user or from the program folder's owner.
// Below the first folder every user may write on the way from
// `programFolder` to `path` (the program folder itself, or one in it),
// each entry must belong to the user, to the program folder's owner or to
// that folder's owner (see SharedFolder.h), and none but a link may be
// writable by every user. The way is walked as named and once more with
// every link resolved; a missing entry ends it. A path outside the program
// folder is not looked at here. The first entry refused, or nullopt.
std::optional<UntrustedEntry> untrustedOnTheWay(const std::filesystem::path& programFolder,
                                                const std::filesystem::path& path);

}  // namespace pc::updater
