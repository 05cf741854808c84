#pragma once
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "updater/api/FileUpdaterInterface.h"

class QLabel;

namespace pc {
class ErrorHandlerBase;
}

namespace pc::app {

// What the update window takes from the program.
struct UpdateClientSettings {
  std::filesystem::path programFolder;  // holds the update folder "UPDATES"
  std::string pensionDatabase;          // PensionModel/PensionDatabase: the file kept current
  std::string updateInfUrl;             // PensionModel/UpdateInfURL: the update description
  updater::TransferLimits limits;       // time-outs of every transfer
  std::function<bool()> connectionCheck;  // replaces the platform's check when set
  ErrorHandlerBase* errorHandler = nullptr;  // the program's AppErrorHandler
};

// The update window: owns the updater, answers its events by showing the
// updater's own dialogs, and runs the three update operations. Loaded
// hidden at start-up; visible only while installing or checking.
class frmUpdate : public QWidget, private updater::FileUpdaterEvents {
 public:
  explicit frmUpdate(UpdateClientSettings settings, QWidget* parent = nullptr);
  ~frmUpdate() override;

  void setSettings(UpdateClientSettings settings) { settings_ = std::move(settings); }
  const UpdateClientSettings& settings() const { return settings_; }

  // True when the updater can be created (it is kept) and reports a
  // connection (else it is dropped). Never raises, shows nothing; a failure
  // to create or ask the updater is logged through the error handler.
  bool CanWeUpdate();
  // At start-up: installs the replacements an earlier download listed.
  void InstallUpdates();
  // Fetches a newer pension data database into the update folder and lists
  // it for the next start; true only when that worked and the user chose
  // to exit now. Needs the updater of an earlier CanWeUpdate (91 without).
  bool GetUpdates(const std::string& currentVersion);

  // The replacement list and the download target of a file.
  std::string updateListPath() const;
  std::string updateTargetPath(const std::string& fileName) const;
  updater::FileUpdaterInterface* updater() const { return objUpdater_.get(); }

  QLabel* lblInfo;

 private:
  void VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                    const std::string& OldVersion, updater::CompareResults UpdateIs,
                    const std::string& vsChangeInfo, updater::Enum_ChangeLogType ChangeInfoType,
                    bool& Cancel) override;
  void DownloadProgress(const std::string& FileNameTag, int32_t vlKRead, int32_t vlEstKTotal,
                        bool& Cancel) override;
  void showInfo(const char* text);

  UpdateClientSettings settings_;
  std::unique_ptr<updater::FileUpdaterInterface> objUpdater_;  // kept while connected
};

}  // namespace pc::app
