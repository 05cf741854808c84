#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "SaveTarget.h"

namespace pc {

// The whole content of a file as bytes; nullopt with ec set when it cannot
// be read (ec is no_such_file_or_directory when the file is missing).
std::optional<std::string> readFileBytes(const std::string& path, std::error_code& ec);

// A file replaced in two steps, for a writer that must find out whether the
// file can be written before it builds the content: the constructor checks
// the target (checkSaveTarget: a folder, a pipe or device, a link that leads
// nowhere or that another user planted in a shared folder fails here, and
// with ExistingFile::MustBeWritable so does an existing target the saving user
// may not write) and creates the temporary file beside it (a missing folder
// or an unwritable folder fails here; a name at the file system's length
// limit is fine); write() and commit() then fill it, flush it and rename it
// over the target. Until commit() succeeds the target is untouched, and the
// temporary file is removed when the object ends.
// Every failure raises 75 (Path/File access error) naming the file.
class AtomicFile {
 public:
  AtomicFile(const std::string& path, std::string_view source,
             ExistingFile existing = ExistingFile::Replace);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Appends bytes to the temporary file.
  void write(std::string_view bytes);
  // Flushes the temporary file to disk and renames it over the target.
  void commit();

 private:
  [[noreturn]] void fail(const std::error_code& ec) const;
  // Closes and removes the temporary file, when there is one.
  void discard();

  // The path as the caller gave it, shown in errors.
  std::string shownPath_;
  // Where the file goes: the caller's path, or the file its links lead to.
  std::string target_;
  // The error source named by every failure.
  std::string source_;
  // The temporary file beside the target; empty once renamed or removed.
  std::string tempPath_;
  // The temporary file's descriptor; -1 once closed.
  int fd_ = -1;
};

// Replaces the file's content in one step: the bytes go to a temporary file
// in the same folder, which is flushed and renamed over the target, so a
// failure leaves the old file as it was. An existing file keeps its mode
// (but for the set-user-id and set-group-id bits) and owner; a symbolic link
// is followed to the file it names. `existing` says whether an existing file
// the user may not write is replaced or refused.
// Raises 75 (Path/File access error) naming the file and the system's reason.
void writeFileAtomically(const std::string& path, std::string_view bytes, std::string_view source,
                         ExistingFile existing = ExistingFile::Replace);

// Copies the file `from` over `to` the same way: the copy is complete on
// disk before it takes the target's name, so a full disk or a crash leaves
// the old target whole; `existing` as for writeFileAtomically. Raises 75
// naming the file that failed.
void copyFileAtomically(const std::string& from, const std::string& to, std::string_view source,
                        ExistingFile existing = ExistingFile::Replace);

// Raises 75 with the file and the system's reason in the description.
[[noreturn]] void raiseFileAccessError(std::string_view source, const std::string& path,
                                       const std::error_code& ec);
// The same with the reason in words ("not a plain file").
[[noreturn]] void raiseFileAccessError(std::string_view source, const std::string& path,
                                       std::string_view why);

}  // namespace pc
