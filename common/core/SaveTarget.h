#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

namespace pc {

// What a save may do to a file already at its target.
enum class ExistingFile {
  // Replace it whatever its mode: the program's own files, which the
  // updater installs over read-only copies.
  Replace,
  // Refuse it unless the saving user may write it: every file the user
  // chose or the settings name, as opening it for writing would.
  MustBeWritable,
};

// Where a save goes, found before anything is written.
struct SaveTarget {
  // The file to replace: the path as given, or, when a symbolic link lies
  // on the way, the file the links lead to.
  std::string path;
  // True when a file is there already; the fields below describe it.
  bool exists = false;
  // The existing file's permission bits, owner and group, which the new
  // file takes over (not the set-id bits). In a shared folder the owner is
  // the saving user or the folder's: any other's file there is refused.
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

// The one check of every save's target. Refused, each with 75 (Path/File
// access error) naming `path`: a folder, a pipe or device, a link that
// leads nowhere, a path that cannot be looked up, a symbolic link on the
// way or an existing file in a folder that all may write when it belongs
// neither to the saving user nor to the folder's owner (anyone could have
// planted it there: see SharedFolder.h), and, with
// ExistingFile::MustBeWritable, an existing file the saving user may not
// write.
SaveTarget checkSaveTarget(const std::string& path, ExistingFile existing,
                           std::string_view source);

}  // namespace pc
