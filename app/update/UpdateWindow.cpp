/*
 * Keeps one frmUpdate between calls and renews its settings before handing an operation on, so a
 * setting changed after Load counts at the next call.
 */
#include "app/update/UpdateWindow.h"

#include "app/shell/modDataEntry.h"

namespace pc::app {

UpdateWindow::UpdateWindow(modDataEntry& state, std::function<bool()> connectionCheck)
    : state_(state), connectionCheck_(std::move(connectionCheck)) {}

UpdateWindow::~UpdateWindow() = default;

frmUpdate& UpdateWindow::current() {
  UpdateClientSettings settings;
  settings.programFolder = state_.ProgramFolder;
  settings.pensionDatabase = state_.Settings.PensionDatabase;
  settings.updateInfUrl = state_.Settings.UpdateInfURL;
  settings.connectionCheck = connectionCheck_;
  settings.errorHandler = state_.AppErrorHandler.get();
  // An existing window is kept, not remade, because it holds the updater that CanWeUpdate created
  // and GetUpdates needs.
  if (!window_) window_ = std::make_unique<frmUpdate>(settings);
  else window_->setSettings(settings);
  return *window_;
}

void UpdateWindow::Load() { current(); }
void UpdateWindow::InstallUpdates() { current().InstallUpdates(); }
bool UpdateWindow::CanWeUpdate() { return current().CanWeUpdate(); }
bool UpdateWindow::GetUpdates(const std::string& currentVersion) {
  return current().GetUpdates(currentVersion);
}
// The updater goes too, so GetUpdates needs another CanWeUpdate first.
void UpdateWindow::Unload() { window_.reset(); }

}  // namespace pc::app
