#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pc {

// File operations of the download and reports components: file information
// and dates as text, temporary files and folders, existence tests, a folder
// creator, whole-file reading and writing, and opening a web address.
//
// File dates travel as "file time text": the file time (100-nanosecond
// units since 1 January 1601) as its low 32-bit word in 8 upper-case hex
// digits, "!", then its high word the same way; "" stands for time zero.
// Linux keeps no settable creation time: it is read where the file system
// records one (else the last-write time stands in) and never written.
class clsFileUtil {
 public:
  // Date selector bits of SetFileDates.
  static constexpr int32_t kCreation = 1;  // cannot be set here: ignored
  static constexpr int32_t kLastAccess = 2;
  static constexpr int32_t kLastWrite = 4;

  // The out arguments are written only on success; false when the file
  // cannot be opened. FileSize is the low 32 bits of the size.
  bool GetFileInformation(const std::string& vsFileName, std::string* CreateDate = nullptr,
                          std::string* LastAccessedDate = nullptr,
                          std::string* LastModifiedDate = nullptr, int32_t* FileSize = nullptr);
  // Gives the selected times of the file the time of `WhatFileDate`; false
  // when the file is missing or the change fails.
  bool SetFileDates(const std::string& vsFileName, std::string_view WhatFileDate,
                    int32_t WhichOne);
  // Deletes the file; every failure is ignored (a folder is never removed).
  void DeleteFile(const std::string& vsFileName);
  // The system's temporary folder, ending with "/".
  std::string GetTempDir();
  // A new, empty file (the first three characters of Prefix, six unique
  // characters, ".TMP") in Directory or the temporary folder; its full path.
  // Raises 75 when it cannot be created.
  std::string CreateTempFile(std::string_view Prefix = {}, std::string_view Directory = {});
  // As CreateTempFile with the extension TMP replaced by `Extension`.
  std::string CreateTempFileExt(std::string_view Extension, std::string_view Prefix = {},
                                std::string_view Directory = {});
  // The folder SubDir under the temporary folder, created with every level.
  std::string CreateTempSubDir(std::string_view SubDir);
  // True for an existing entry that is not a folder.
  bool FileExists(const std::string& FileName);
  // True for any existing entry, a plain file included.
  bool DirExists(const std::string& vsDir);
  // Creates the folder and every missing level; raises 75 when it cannot.
  void MkDeepDir(const std::string& vsDir);
  // The file's bytes; 53 when it does not exist, 75 when it cannot be read.
  std::string LoadFile(const std::string& FileName);
  // Mode 1 appends; any other mode replaces the file through a temporary
  // file and a rename. Raises 75 when the file cannot be written, and, in
  // either mode, for a target every save refuses (checkSaveTarget).
  void SaveToFile(const std::string& FileName, std::string_view Contents, int32_t Mode = 0);
  // Hands the address to `open` (the caller's shell-open service); an error
  // comes back with "Trying to open <address> " before its description.
  void NavigateTo(const std::string& WebPageURL,
                  const std::function<void(const std::string&)>& open);

  // File time text of a file time, and back ("" reads as zero).
  static std::string FileTimeToText(uint64_t fileTime);
  static uint64_t TextToFileTime(std::string_view text);
  // Unix time (seconds, nanoseconds) as a file time, and back.
  static uint64_t UnixToFileTime(int64_t seconds, int64_t nanoseconds);
  static void FileTimeToUnix(uint64_t fileTime, int64_t& seconds, int64_t& nanoseconds);
};

}  // namespace pc
