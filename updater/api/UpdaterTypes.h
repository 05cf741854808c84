#pragma once
#include <cstdint>
#include <string>

namespace pc::updater {

// Results of the download and update operations: single bits, so a caller
// tests each one. Only HashMismatch and SizeMismatch are ever combined.
enum Enum_DownloadResults : int32_t {
  DLR_Okay = 0,                    // ended normally (UpdateFile: also nothing to download)
  DLR_FailedInternetOpen = 1,      // no transfer handle could be made
  DLR_FailedURLOpen = 2,           // the address could not be opened (or answered 400 and above)
  DLR_FailedFileOpen = 4,          // the target file could not be opened
  DLR_FailedInternetRead = 8,      // the transfer failed or was cut short while reading
  DLR_FailedFileWrite = 16,        // a received block could not be stored
  DLR_HashMismatch = 32,           // the file's MD5 is not the description's
  DLR_SizeMismatch = 64,           // the file's size is not the description's
  DLR_UserAbort = 256,             // the user cancelled
  UPDT_FailedToGetINI = 512,       // defined, never produced
  UPDT_NoNewVersionInfo = 1024,    // the description has no version for the file
  UPDT_FileIsCurrent = 2048,       // the local file has the release's version
  UPDT_FileNewerThanUpdate = 4096  // the local file is newer than the release
};

// Whether an update is only left at its target or also listed for installation.
enum Enum_UpdateType : int32_t { UP_Direct = 0, UP_AddToINI = 1 };
// The replacement list section a file is recorded in.
enum Enum_InstallType : int32_t { IT_Copy = 1, IT_Execute = 2 };
// The kind of a change text (shown as plain text whatever it is).
enum Enum_ChangeLogType : int32_t { CL_Text = 0, CL_RTF = 1, CL_HTML = 2 };

// Results of ExpandFile; the negative values are the LZ expander's errors.
enum Enum_ExpandResults : int32_t {
  EXP_Okay = 0,
  EXP_CannotGetDestName = 1,
  EXP_LZERROR_BADINHANDLE = -1,  // the source cannot be opened
  EXP_LZERROR_BADOUTHANDLE = -2, // the destination cannot be created
  EXP_LZERROR_READ = -3,         // the source cannot be read or is malformed
  EXP_LZERROR_WRITE = -4,        // the destination cannot be written
  EXP_LZERROR_PUBLICLOC = -5,
  EXP_LZERROR_GLOBLOCK = -6,     // out of memory
  EXP_LZERROR_BADVALUE = -7,
  EXP_LZERROR_UNKNOWNALG = -8
};

// How one version compares with another.
enum CompareResults : int32_t { LessThan = -1, EqualTo = 0, GreaterThan = 1 };

// A four-part version: major and minor in the high and low 16 bits of
// Ver_MS, build and revision in those of Ver_LS. Words compare as signed.
struct Version {
  int32_t Ver_MS = 0;
  int32_t Ver_LS = 0;
  friend bool operator==(const Version&, const Version&) = default;
};

// One file's release as the update description gives it, or a local file
// described the same way.
struct InfDataType {
  std::string FileName;             // LoadInfData: the file name, trimmed, upper case
  Enum_DownloadResults LoadResult = DLR_Okay;  // 0, the description download's code, or 1024
  std::string VersionString;        // the Version text
  Version VersionNo;                // the Version text converted
  int32_t FileSize = 0;             // size in bytes after expansion
  std::string MD5;                  // MD5 after expansion, 32 hex digits
  std::string FileDateStamp;        // file time text given to the installed file
  std::string InstallTypeString;    // InstallType as written
  Enum_InstallType InstallType = IT_Copy;
  std::string DownloadLocationURL;  // the file itself; empty: nothing to download
  int32_t DownloadK = 0;            // estimated download size in kilobytes
  std::string ChangeLogURL;         // where the change text is
  std::string ChangeLogTypeString;  // ChangeLogType in upper case
  Enum_ChangeLogType ChangeLogType = CL_Text;
  std::string ChangeLog;            // the change text itself
  std::string CompatibleVersions;   // carried, never used for a decision
};

}  // namespace pc::updater
