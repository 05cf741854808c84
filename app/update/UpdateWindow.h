#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/shell/ProgramParts.h"
#include "app/update/frmUpdate.h"

namespace pc::app {

struct modDataEntry;

// The update window as the program's start-up and main window reach it:
// each call takes the program folder, the pension database and update
// description settings and the error object from the program-wide state as
// they are at that moment.
class UpdateWindow : public UpdateClient {
 public:
  // `connectionCheck` replaces the platform's connection check when set.
  explicit UpdateWindow(modDataEntry& state, std::function<bool()> connectionCheck = {});
  ~UpdateWindow() override;

  void Load() override;
  void InstallUpdates() override;
  bool CanWeUpdate() override;
  bool GetUpdates(const std::string& currentVersion) override;
  void Unload() override;

  // The loaded window, none before Load.
  frmUpdate* window() const { return window_.get(); }

 private:
  // The window, loaded when needed, with the state's current settings.
  frmUpdate& current();

  modDataEntry& state_;
  std::function<bool()> connectionCheck_;
  std::unique_ptr<frmUpdate> window_;
};

}  // namespace pc::app
