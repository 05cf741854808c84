#include "app/update/frmUpdate.h"

#include <sys/stat.h>

#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/WindowTrap.h"
#include "app/update/UpdateResultMessage.h"
#include "common/core/Checked.h"
#include "common/core/ComponentRegistry.h"
#include "common/core/ScopeExit.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/qt/clsMousePointer.h"

namespace pc::app {
namespace {

using namespace pc::updater;

constexpr const char* kProgId = "QVRDL.FileUpdater";
constexpr const char* kUpdateFolderName = "UPDATES";
constexpr const char* kAgentName = "ZORIQ Pension Loss Calculator";
constexpr const char* kDownloadedTitle = "ZORIQ Update";
constexpr const char* kFailureTitle = "ZORIQ File Update";
constexpr const char* kInstallSource = "Trying to install downloaded updates";
constexpr const char* kUpdaterSource = "Preparing the update component";
constexpr const char* kNoConnection =
    "There seems to be no connection to the internet - you must connect to the internet before "
    "trying to update";

// The update folder is never one every user may write: another user's list
// there would have the next start install their files. Its group keeps what
// the umask gives it, so that in a team's folder a colleague's start can
// empty the list's entry and remove the download it installed.
constexpr mode_t kUpdateFolderMode = 0775;

std::string inFolder(const std::filesystem::path& folder, const std::string& rest) {
  std::string path = folder.string();
  if (!path.empty() && path.back() != '/') path += '/';
  return path + rest;
}

}  // namespace

frmUpdate::frmUpdate(UpdateClientSettings settings, QWidget* parent)
    : QWidget(parent, Qt::Window), lblInfo(new QLabel("Checking for updates", this)),
      settings_(std::move(settings)) {
  setWindowTitle("ZORIQ Pension Data Update");
  lblInfo->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblInfo);
  resize(360, 90);
}

frmUpdate::~frmUpdate() = default;

std::string frmUpdate::updateListPath() const {
  return inFolder(settings_.programFolder, std::string(kUpdateFolderName) + "/Update.Ini");
}

std::string frmUpdate::updateTargetPath(const std::string& fileName) const {
  return inFolder(settings_.programFolder, std::string(kUpdateFolderName) + "/" + fileName);
}

bool frmUpdate::CanWeUpdate() {
  try {
    if (!objUpdater_) {
      objUpdater_ = ComponentRegistry::instance().createAs<FileUpdaterInterface>(kProgId);
      objUpdater_->setEvents(this);
      objUpdater_->setTransferLimits(settings_.limits);
      if (settings_.connectionCheck) objUpdater_->setConnectionCheck(settings_.connectionCheck);
    }
    if (objUpdater_->IsConnected()) return true;
  } catch (...) {
    // A component that cannot be made or asked is no missing connection: the
    // error log keeps why, and the user reads "not connected" as before.
    if (settings_.errorHandler) reportTrapped(*settings_.errorHandler, {kUpdaterSource, {}, show::ClearQuietly});
  }
  objUpdater_.reset();
  return false;
}

void frmUpdate::showInfo(const char* text) {
  lblInfo->setText(text);
  show();
  repaint();
}

void frmUpdate::InstallUpdates() {
  if (!CanWeUpdate()) return;
  try {
    ScopeExit hideWindow([this] { hide(); });
    showInfo("Installing updates if needed");
    // The list installs only into the program folder and over the pension
    // data file, wherever the settings put it.
    objUpdater_->setInstallScope({settings_.programFolder, {settings_.pensionDatabase}});
    objUpdater_->ProcessUpdateIni(updateListPath());
  } catch (const Error& e) {
    const int32_t number = realErrorNumber(e.number());
    // No list: nothing was waiting to be installed.
    if (number == err::InvalidPropertyValue) return;
    if (!settings_.errorHandler) throw;
    // A listed replacement that is gone (its entry waits for the next
    // start) or was refused (its entry was emptied): say so in the log and
    // start all the same.
    reportTrapped(*settings_.errorHandler,
                  {kInstallSource, {}, number == err::FileNotFound ? show::ClearQuietly : show::HandlerDefault});
  } catch (...) {
    if (!settings_.errorHandler) throw;
    reportTrapped(*settings_.errorHandler, {kInstallSource, {}, show::HandlerDefault});
  }
}

bool frmUpdate::GetUpdates(const std::string& currentVersion) {
  clsMousePointer busy;
  ScopeExit hideWindow([this] { hide(); });
  showInfo("Checking for updates");
  FileUpdaterInterface& updater = checkedRef(objUpdater_.get());
  updater.setAgentName(kAgentName);
  if (!updater.IsConnected()) {
    hide();
    messageBox().show(kNoConnection, mb::OkOnly, kFailureTitle, {}, 0);
    return false;
  }
  const std::string file = settings_.pensionDatabase;
  std::string folder, fileName;
  updater.ParseName(file, folder, fileName);
  std::string list = updateListPath();
  std::string target = updateTargetPath(fileName);
  std::string version = currentVersion;
  // An update folder already there is kept as it is; one that cannot be made
  // fails the download, which makes it.
  ::mkdir(inFolder(settings_.programFolder, kUpdateFolderName).c_str(), kUpdateFolderMode);

  updater.Start();
  int32_t result;
  {
    ScopeExit complete([&updater] { updater.Complete(); });
    result = updater.UpdateFile(settings_.updateInfUrl, file, version, target, list, UP_AddToINI);
  }
  hide();
  if (result == DLR_Okay) {
    const std::string question = "Downloaded update of " + fileName +
                                 " okay - you must exit and restart the program for this update "
                                 "to be applied, exit now ?";
    return messageBox().show(question, mb::YesNo | mb::Question, kDownloadedTitle, {}, 0) ==
           mb::AnswerYes;
  }
  if (!updateResultIsSilent(result))
    messageBox().show(updateFailureMessage(fileName, result, updater.GetError()), mb::OkOnly,
                      kFailureTitle, {}, 0);
  return false;
}

void frmUpdate::VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                             const std::string& OldVersion, CompareResults UpdateIs,
                             const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                             bool& Cancel) {
  clsMousePointer pointer;
  pointer.setMousePointer(0);
  objUpdater_->VersionCheck(FileBeingChecked, NewVersion, OldVersion, UpdateIs, vsChangeInfo,
                            ChangeInfoType, Cancel);
}

void frmUpdate::DownloadProgress(const std::string& FileNameTag, int32_t vlKRead,
                                 int32_t vlEstKTotal, bool& Cancel) {
  objUpdater_->DownloadProgress("Download of " + FileNameTag, vlKRead, vlEstKTotal, Cancel);
}

}  // namespace pc::app
