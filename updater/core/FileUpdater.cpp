/*
 * Finds out whether the machine is online, splits file names, and carries update events two ways:
 * out to the host's handler through the raise methods, and into the component's own dialogs
 * through VersionCheck, DownloadProgress, Start and Complete. Each dialog is made at its first use
 * and then kept, so later calls reach the same window.
 */
#include "updater/core/FileUpdater.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "updater/dialogs/frmDownLoadStatus.h"
#include "updater/dialogs/frmVersionCheck.h"

namespace pc::updater {
namespace {

// A network interface other than loopback that is up and has an address.
bool platformConnected() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool connected = false;
  for (const ifaddrs* a = list; a && !connected; a = a->ifa_next) {
    // An entry may have a null address, so this test must come before the family is read.
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    const int family = a->ifa_addr->sa_family;
    // Entries of other families, such as link-layer ones, do not count: an interface that is up
    // but has no IP address is no connection.
    connected = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return connected;
}

}  // namespace

FileUpdater::FileUpdater() = default;
// Defined here because the header only forward-declares the two dialogs, and unique_ptr needs
// their full types to delete them.
FileUpdater::~FileUpdater() = default;

bool FileUpdater::IsConnected() {
  try {
    // A check set by the host replaces the platform's; one that throws counts as not connected.
    return connectionCheck_ ? connectionCheck_() : platformConnected();
  } catch (...) {
    return false;
  }
}

void FileUpdater::ParseName(const std::string& FullName, std::string& Path, std::string& FileName) {
  // The separator stays with Path: "/opt/pc/data.mdb" gives "/opt/pc/" and "data.mdb", and a name
  // ending in a slash gives an empty FileName. Path is written before FileName is cut, so it must
  // not be the same string as FullName.
  const size_t slash = FullName.find_last_of("/\\");
  if (slash != std::string::npos) {
    Path = FullName.substr(0, slash + 1);
    FileName = FullName.substr(slash + 1);
    return;
  }
  const size_t colon = FullName.rfind(':');
  if (colon != std::string::npos) {
    // A drive-relative name ("C:data.mdb").
    Path = FullName.substr(0, colon + 1) + "\\";
    FileName = FullName.substr(colon + 1);
    return;
  }
  Path.clear();
  FileName = FullName;
}

void FileUpdater::raiseVersionCheck(const std::string& file, const std::string& newVersion,
                                    const std::string& oldVersion, CompareResults updateIs,
                                    const std::string& changeInfo,
                                    Enum_ChangeLogType changeInfoType, bool& cancel) {
  // With no handler set, cancel keeps the value the caller gave it.
  if (events_)
    events_->VersionCheck(file, newVersion, oldVersion, updateIs, changeInfo, changeInfoType, cancel);
}

void FileUpdater::raiseDownloadProgress(const std::string& tag, int32_t kRead, int32_t estK,
                                        bool& cancel) {
  if (events_) events_->DownloadProgress(tag, kRead, estK, cancel);
}

void FileUpdater::VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                               const std::string& OldVersion, CompareResults UpdateIs,
                               const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                               bool& Cancel) {
  std::string folder, name;
  ParseName(FileBeingChecked, folder, name);
  if (!versionDialog_) versionDialog_ = std::make_unique<frmVersionCheck>();
  versionDialog_->VersionCheck(name, NewVersion, OldVersion, UpdateIs, vsChangeInfo,
                               ChangeInfoType, Cancel);
}

frmDownLoadStatus& FileUpdater::progressWindow() {
  if (!progressWindow_) progressWindow_ = std::make_unique<frmDownLoadStatus>();
  return *progressWindow_;
}

void FileUpdater::DownloadProgress(const std::string& vsCaption, int32_t vlKRead,
                                   int32_t vlEstKTotal, bool& Cancel) {
  progressWindow().ShowProgress(vsCaption, vlKRead, vlEstKTotal, Cancel);
}

void FileUpdater::Complete() { progressWindow().Complete(); }

void FileUpdater::Start() { progressWindow().Start(); }

}  // namespace pc::updater
