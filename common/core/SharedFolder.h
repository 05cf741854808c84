#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string_view>

namespace pc {

// A folder every user may write, as /tmp is (normally sticky as well):
// anyone may have left a file or a link in it under any name.
bool isSharedFolder(const struct stat& folder);

// Whether a file or link that `owner` owns in `folder` may have been left
// there by anyone: the folder is shared and the entry belongs neither to
// the user the process acts as nor to `trusted`, normally the folder's
// owner, as the kernel's own rules for links and files in such folders
// have it. Outside a shared folder every entry is trusted: only users
// allowed to write there could have made it.
bool leftByAnotherUser(uid_t owner, const struct stat& folder, uid_t trusted);
inline bool leftByAnotherUser(uid_t owner, const struct stat& folder) {
  return leftByAnotherUser(owner, folder, folder.st_uid);
}

// Why such a file or link is refused, in the words of the error that names it.
inline constexpr std::string_view kFileLeftByAnotherUser = "a file in a shared folder that belongs to another user";
inline constexpr std::string_view kLinkLeftByAnotherUser = "a link in a shared folder that belongs to another user";

}  // namespace pc
