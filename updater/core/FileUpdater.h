#pragma once
#include <functional>
#include <memory>
#include <string>

#include "common/core/clsFileUtil.h"
#include "common/core/clsINI2.h"
#include "updater/api/FileUpdaterInterface.h"
#include "updater/version/clsFileVersion.h"

namespace pc::updater {

class frmVersionCheck;
class frmDownLoadStatus;

// The component's one working class. Its members are spread over files by
// concern: set-up and host callbacks here, the transfer in
// download/DownloadFile.cpp, descriptions in InfData.cpp, the update in
// UpdateFile.cpp, the replacement list in ReplacementList.cpp.
class FileUpdater : public FileUpdaterInterface {
 public:
  FileUpdater();
  ~FileUpdater() override;

  void setBufferSize(int32_t value) override { bufferSize_ = value; }
  int32_t BufferSize() const override { return bufferSize_; }
  bool IsConnected() override;
  void setAgentName(const std::string& value) override { agentName_ = value; }

  InfDataType GetInfData(const std::string& UpdateInfoURL, const std::string& FileName) override;
  InfDataType LoadInfData(const std::string& vsFileName) override;
  Enum_DownloadResults UpdateFile(const std::string& InfFileURL, const std::string& CurrentFile,
                                  std::string& CurrentVer, std::string& UpdateTarget,
                                  std::string& UpdateINI, Enum_UpdateType UpdateType) override;
  InfDataType TemplateInf(const std::string& InfFile, const std::string& FileToAnalyse) override;
  bool ProcessUpdateIni(const std::string& UpdateINI) override;
  void ParseName(const std::string& FullName, std::string& Path, std::string& FileName) override;
  Enum_DownloadResults DownloadFile(const std::string& vsSourceURL, std::string& rsDestFileOrBuffer,
                                    const std::string& FileNameTag, bool vbShowProgress,
                                    int32_t EstSizeInK) override;
  std::string GetError() const override { return lastError_; }
  Enum_ExpandResults ExpandFile(const std::string& Source, std::string& Destination) override;

  void VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                    const std::string& OldVersion, CompareResults UpdateIs,
                    const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                    bool& Cancel) override;
  void DownloadProgress(const std::string& vsCaption, int32_t vlKRead, int32_t vlEstKTotal,
                        bool& Cancel) override;
  void Complete() override;
  void Start() override;

  void setEvents(FileUpdaterEvents* events) override { events_ = events; }
  void setConnectionCheck(std::function<bool()> check) override { connectionCheck_ = std::move(check); }
  void setTransferLimits(const TransferLimits& limits) override { limits_ = limits; }
  void setInstallScope(const InstallScope& scope) override { installScope_ = scope; }

 private:
  // Raised to the host, when it listens.
  void raiseVersionCheck(const std::string& file, const std::string& newVersion,
                         const std::string& oldVersion, CompareResults updateIs,
                         const std::string& changeInfo, Enum_ChangeLogType changeInfoType,
                         bool& cancel);
  void raiseDownloadProgress(const std::string& tag, int32_t kRead, int32_t estK, bool& cancel);
  // Expands the download beside the target, checks it against the release
  // and, only when it passes, copies it into the target's place, keeping the
  // replaced file's mode and owner, and gives it the release's dates.
  // Returns 0, or 32 and/or 64.
  Enum_DownloadResults installChecked(const std::string& download, const std::string& target,
                                      const InfDataType& release);
  frmDownLoadStatus& progressWindow();
  // DownloadFile with a bound on the bytes received: more fails the
  // transfer as a failed read and leaves nothing of it.
  Enum_DownloadResults fetch(const std::string& url, std::string& target, const std::string& tag,
                             bool showProgress, int32_t estK, size_t maxBytes);
  // A value of the description read last as a whole number; a value that
  // is none raises its conversion error naming the key and the description.
  int32_t wholeNumberOf(const char* key, const char* fallback, const std::string& description);

  friend class Transfer;

  // The start of the names of the component's temporary files.
  static constexpr const char* kTempPrefix = "QVR";

  std::string agentName_ = "QVR DOWNLOADER";  // user agent of every request
  std::string lastError_;                     // what GetError returns
  int32_t bufferSize_ = 4096;                 // bytes handed to each progress event
  TransferLimits limits_;                     // time-outs of every transfer
  InstallScope installScope_;                 // where the replacement list may install
  bool boundHit_ = false;                     // the last transfer was stopped by a size or time limit
  clsFileVersion version_;                    // version records and arithmetic
  clsFileUtil fileUtil_;                      // temporary files, dates, folders
  clsINI2 ini_;                               // the description read last; writes the list
  FileUpdaterEvents* events_ = nullptr;       // the host's handler, or none
  std::function<bool()> connectionCheck_;     // replaces the platform's check when set
  std::unique_ptr<frmVersionCheck> versionDialog_;    // made at its first use
  std::unique_ptr<frmDownLoadStatus> progressWindow_; // made at its first use
};

}  // namespace pc::updater
