// UpdateFile: compare the release with the local file, ask the host, fetch,
// expand and check the new file, and list it for the next start. A file
// that fails its checks never takes the target's place.
#include "common/core/AtomicFile.h"
#include "common/core/ScopeExit.h"
#include "updater/core/FileUpdater.h"
#include "updater/download/TransferBounds.h"
#include "updater/expand/Expansion.h"

namespace pc::updater {
namespace {

constexpr const char* kDefaultListName = "UPDATE.INI";
constexpr const char* kUpdateSource = "FileUpdater:UpdateFile";

// Digests match only when both are there (an empty one means the file
// could not be read) and only as written: a description gives its digest
// in upper case, so one in lower case was not made by the publishing tool.
bool sameDigest(const std::string& a, const std::string& b) {
  return !a.empty() && !b.empty() && a == b;
}

}  // namespace

Enum_DownloadResults FileUpdater::UpdateFile(const std::string& InfFileURL,
                                             const std::string& CurrentFile,
                                             std::string& CurrentVer, std::string& UpdateTarget,
                                             std::string& UpdateINI, Enum_UpdateType UpdateType) {
  if (UpdateTarget.empty()) UpdateTarget = CurrentFile;

  Version current;
  if (CurrentVer.empty()) {
    VS_FIXEDFILEINFO info;
    current = version_.GetFileVersionData(CurrentFile, info) ? version_.FileVersion(info)
                                                             : version_.StringToVersion("0.0.0.0");
  } else {
    current = version_.StringToVersion(CurrentVer);
  }
  CurrentVer = version_.VersionToString(current);

  std::string targetFolder, targetName;
  ParseName(UpdateTarget, targetFolder, targetName);
  if (!targetFolder.empty()) fileUtil_.MkDeepDir(targetFolder);
  if (UpdateINI.empty() && UpdateType == UP_AddToINI) UpdateINI = targetFolder + kDefaultListName;
  std::string listFolder, listName;
  ParseName(UpdateINI, listFolder, listName);
  if (!listFolder.empty()) fileUtil_.MkDeepDir(listFolder);

  std::string currentFolder, currentName;
  ParseName(CurrentFile, currentFolder, currentName);
  const InfDataType release = GetInfData(InfFileURL, currentName);
  if (release.LoadResult != DLR_Okay) return release.LoadResult;

  const CompareResults comparison = version_.CompareVersions(release.VersionNo, current);
  if (comparison != GreaterThan) {
    bool ignored = false;
    raiseVersionCheck(CurrentFile, release.VersionString, CurrentVer, comparison, {}, CL_Text,
                      ignored);
    return comparison == EqualTo ? UPDT_FileIsCurrent : UPDT_FileNewerThanUpdate;
  }
  bool cancel = false;
  raiseVersionCheck(CurrentFile, release.VersionString, CurrentVer, GreaterThan, release.ChangeLog,
                    release.ChangeLogType, cancel);
  if (cancel) return DLR_UserAbort;
  if (release.DownloadLocationURL.empty()) return DLR_Okay;

  std::string download = fileUtil_.CreateTempFile(kTempPrefix);
  const ScopeExit removeDownload([&] { fileUtil_.DeleteFile(download); });
  // No more than the file the description gives, with room for compression.
  const Enum_DownloadResults fetched = fetch(release.DownloadLocationURL, download, currentName, true,
                                             release.DownloadK, downloadBound(release.FileSize));
  if (fetched != DLR_Okay) return fetched;
  const Enum_DownloadResults result = installChecked(download, UpdateTarget, release);
  if (result == DLR_Okay && UpdateType == UP_AddToINI) {
    ini_.CheckFileExists = false;
    ini_.setIniFileName(UpdateINI);
    ini_.setSection(release.InstallTypeString);
    ini_.setKey(CurrentFile);
    ini_.PutIni(UpdateTarget);
  }
  return result;
}

Enum_DownloadResults FileUpdater::installChecked(const std::string& download,
                                                 const std::string& target,
                                                 const InfDataType& release) {
  std::string folder, name;
  ParseName(target, folder, name);
  const std::string expanded = fileUtil_.CreateTempFile(kTempPrefix, folder.empty() ? "./" : folder);
  const ScopeExit removeExpanded([&] { fileUtil_.DeleteFile(expanded); });
  // A file that expands beyond its declared size is stopped there: it is too
  // large, whatever its digest. Any other failed expansion shows as a size
  // and digest mismatch.
  if (expandWithin(download, expanded, expansionBound(release.FileSize)).overLimit) return DLR_SizeMismatch;
  const InfDataType got = LoadInfData(expanded);
  int32_t result = DLR_Okay;
  if (!sameDigest(got.MD5, release.MD5)) result |= DLR_HashMismatch;
  if (got.FileSize != release.FileSize) result |= DLR_SizeMismatch;
  if (result != DLR_Okay) return static_cast<Enum_DownloadResults>(result);
  // Copied into place as the program's saves are: the target is checked as
  // theirs are, the copy is whole on disk before it takes the target's
  // name, and it keeps the mode and owner of the file it replaces (the
  // temporary file's own are for the program alone).
  copyFileAtomically(expanded, target, kUpdateSource);
  if (!release.FileDateStamp.empty())
    fileUtil_.SetFileDates(target, release.FileDateStamp,
                           clsFileUtil::kCreation | clsFileUtil::kLastAccess | clsFileUtil::kLastWrite);
  return DLR_Okay;
}

}  // namespace pc::updater
