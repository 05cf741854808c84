#pragma once
#include <string>

class QWidget;

namespace pc {
class clsINI2;
}

namespace pc::app {

// The parts of the program that start-up drives but that are built apart
// from it. Start-up reaches each through one of these small interfaces, so
// it is complete on its own and tests drive it with recording fakes.

// The claimant database: opened once at start-up (SetupDatabase).
class ClaimantDatabaseSetup {
 public:
  virtual ~ClaimantDatabaseSetup() = default;
  // True when the database is open; false after it has shown its own error.
  virtual bool SetupDatabase() = 0;
};

// The main window.
class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  // Creates and loads the window without showing it. The load sets
  // EngineSetupFailed or QuitRequested of the program state when the
  // program cannot go on.
  virtual void Load() = 0;
  // The loaded window: the owner of help.
  virtual QWidget* Window() = 0;
  virtual void Show() = 0;
  virtual void Unload() = 0;
};

// The update window and its update component (frmUpdate).
class UpdateClient {
 public:
  virtual ~UpdateClient() = default;
  // Loads the window, hidden.
  virtual void Load() = 0;
  // Installs the replacements an earlier download listed.
  virtual void InstallUpdates() = 0;
  // Whether an update can be attempted now.
  virtual bool CanWeUpdate() = 0;
  // Fetches newer pension data; true when one was downloaded and the user
  // chose to exit now.
  virtual bool GetUpdates(const std::string& currentVersion) = 0;
  virtual void Unload() = 0;
};

// The links to office programs: the mail program and the Excel models.
class OfficeLinks {
 public:
  virtual ~OfficeLinks() = default;
  // Attaches to the mail program; traps its own errors.
  virtual void SetupOutlookLink() = 0;
  // Reads the Excel model sections through the settings reader's accessor.
  virtual void ReadExcelSections(clsINI2& ini) = 0;
};

// The options window.
class OptionsWindowHost {
 public:
  virtual ~OptionsWindowHost() = default;
  // Modal: returns when the window has closed, true when the user asked
  // for an update (Check for Updates). Not modal: returns false at once and
  // the window lives until the user closes it.
  virtual bool ShowOptions(bool modal) = 0;
};

// Non-owning: whoever builds the program keeps them alive.
struct ProgramParts {
  ClaimantDatabaseSetup* claimantDatabase = nullptr;
  MainWindowHost* mainWindow = nullptr;
  UpdateClient* updates = nullptr;
  OfficeLinks* office = nullptr;
  OptionsWindowHost* options = nullptr;
};

}  // namespace pc::app
