#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/core/Export.h"
#include "updater/api/UpdaterTypes.h"
#include "updater/api/clsFileVersionInterface.h"

namespace pc::updater {

// The events of the updater, raised synchronously on the caller's thread
// while UpdateFile or DownloadFile runs. A host answers them by calling the
// updater's own VersionCheck and DownloadProgress with the same arguments.
class PC_EXPORT FileUpdaterEvents {
 public:
  virtual ~FileUpdaterEvents() = default;
  virtual void VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                            const std::string& OldVersion, CompareResults UpdateIs,
                            const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                            bool& Cancel) = 0;
  virtual void DownloadProgress(const std::string& FileNameTag, int32_t vlKRead,
                                int32_t vlEstKTotal, bool& Cancel) = 0;
};

// Limits of every transfer: a server that does not answer within the
// connect time-out, sends less than lowSpeedBytes a second for
// lowSpeedSeconds, or has not finished within totalMilliseconds (five
// minutes: a release of the pension data takes seconds on any working
// line), fails the transfer.
struct TransferLimits {
  int32_t connectTimeoutSeconds = 30;
  int32_t lowSpeedBytes = 1;
  int32_t lowSpeedSeconds = 60;
  int32_t totalMilliseconds = 5 * 60 * 1000;
};

// What the replacement list may install: regular files inside the program
// folder, and the data files the settings name wherever they are. The
// replacements themselves must be regular files inside the program folder.
struct InstallScope {
  std::filesystem::path programFolder;  // empty: the program's own folder
  std::vector<std::string> dataFiles;   // files outside it that may be replaced too
};

// The download-and-update component ("QVRDL.FileUpdater"): fetches a newer
// copy of a local file described by an update description on a web server,
// checks it and lists it for installation at the next start. Failures come
// back as Enum_DownloadResults with a text in GetError; nothing from the
// server is ever run, and only http and https addresses are followed.
class PC_EXPORT FileUpdaterInterface : public Component {
 public:
  // Bytes handed to each progress event (4096 at creation; not checked).
  virtual void setBufferSize(int32_t value) = 0;
  virtual int32_t BufferSize() const = 0;
  // Whether the machine has a network connection; never raises.
  virtual bool IsConnected() = 0;
  // The user-agent text of every request ("QVR DOWNLOADER" at creation).
  virtual void setAgentName(const std::string& value) = 0;

  // The release of `FileName` (no folder) in the description at the address.
  // The description and the change text are small and fetched without
  // progress events (so no progress window shows for them); each may have
  // at most 1 MiB and is bounded in time as every transfer is. A value that is not
  // what its key takes raises naming the key and the description; an
  // InstallType other than COPY or EXECUTE, a Version other than one to
  // four numbers of 0 to 65535 separated by points, a FileSize below 0 or
  // above 512 MiB and a negative DownloadK raise 380 the same way.
  virtual InfDataType GetInfData(const std::string& UpdateInfoURL, const std::string& FileName) = 0;
  // A local file described as a release.
  virtual InfDataType LoadInfData(const std::string& vsFileName) = 0;
  // The whole update of CurrentFile; the three texts are completed in place.
  // An empty UpdateTarget is CurrentFile itself. The release's download may
  // have at most the file's described size, an eighth more and 4 KiB, and
  // its expansion at most the described size and 4 KiB: one that expands
  // further is stopped, removed, and gives DLR_SizeMismatch alone.
  virtual Enum_DownloadResults UpdateFile(const std::string& InfFileURL,
                                          const std::string& CurrentFile, std::string& CurrentVer,
                                          std::string& UpdateTarget, std::string& UpdateINI,
                                          Enum_UpdateType UpdateType = UP_Direct) = 0;
  // Describes FileToAnalyse and writes that as a section into InfFile.
  virtual InfDataType TemplateInf(const std::string& InfFile, const std::string& FileToAnalyse) = 0;
  // Installs the replacements of the list's COPY section; always false.
  // A missing list raises 380. An entry is refused, its entry emptied, when
  // its replacement is the very file it would replace, or is no regular
  // file of at most 512 MiB inside the program folder, or when the file it
  // would replace is no regular file inside the install scope. An entry
  // whose replacement is missing keeps its entry, to be tried again at the
  // next start. The rest are installed, and 53 then names the ones not
  // installed with why. A copy that fails raises 75 at once and leaves its
  // entry and no partial file.
  virtual bool ProcessUpdateIni(const std::string& UpdateINI) = 0;
  // Splits a path at its last "/" or "\" (else after a drive's ":").
  virtual void ParseName(const std::string& FullName, std::string& Path, std::string& FileName) = 0;
  // Transfers the resource into the named file, or into the text itself when
  // it is empty; with progress, one DownloadProgress per buffer and one for
  // the final empty read. Never raises.
  virtual Enum_DownloadResults DownloadFile(const std::string& vsSourceURL,
                                            std::string& rsDestFileOrBuffer,
                                            const std::string& FileNameTag = {},
                                            bool vbShowProgress = false, int32_t EstSizeInK = 0) = 0;
  // "Error <number>: <text>" of the last failure; "" before any.
  virtual std::string GetError() const = 0;
  // Expands an SZDD file (a plain file is copied as it is). An empty
  // Destination becomes the name the compressed file records. No more than
  // 512 MiB are written: a file that expands further fails with
  // EXP_LZERROR_WRITE and is removed.
  virtual Enum_ExpandResults ExpandFile(const std::string& Source, std::string& Destination) = 0;

  // What the host calls from its event handlers: they show this component's
  // version dialog and progress window.
  virtual void VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                            const std::string& OldVersion, CompareResults UpdateIs,
                            const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                            bool& Cancel) = 0;
  virtual void DownloadProgress(const std::string& vsCaption, int32_t vlKRead, int32_t vlEstKTotal,
                                bool& Cancel) = 0;
  // Closes the progress window.
  virtual void Complete() = 0;
  // Clears the progress window's cancel state.
  virtual void Start() = 0;

  // The host's event handler (none at creation); it must outlive its use.
  virtual void setEvents(FileUpdaterEvents* events) = 0;
  // Replaces the platform's connection check (tests and hosts that know).
  virtual void setConnectionCheck(std::function<bool()> check) = 0;
  virtual void setTransferLimits(const TransferLimits& limits) = 0;
  // Where ProcessUpdateIni may install (the program's own folder and no
  // data file at creation).
  virtual void setInstallScope(const InstallScope& scope) = 0;
};

}  // namespace pc::updater
