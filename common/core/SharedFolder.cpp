/*
 * Judges from a folder's stat record and an entry's owner whether another user may have left the
 * entry there.
 */
#include "SharedFolder.h"

#include <unistd.h>

namespace pc {

bool isSharedFolder(const struct stat& folder) {
  return S_ISDIR(folder.st_mode) && (folder.st_mode & S_IWOTH) != 0;
}

bool leftByAnotherUser(uid_t owner, const struct stat& folder, uid_t trusted) {
  return isSharedFolder(folder) && owner != ::geteuid() && owner != folder.st_uid &&
         owner != trusted;
}

}  // namespace pc
