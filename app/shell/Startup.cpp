/*
 * Brings the program up in one trapped sequence that shares its progress through the state. The
 * settings are read first, since the later steps work from them, and each step stores its name in
 * CurrentStep so that an error report can say where it happened. Failures that start-up expects
 * show their own message, return early and may leave the options window open; an unexpected error
 * is reported by the trap and then the windows are unloaded. The splash window can vanish at any
 * moment, so it is held by a guarded pointer.
 */
#include "app/shell/Startup.h"

#include <QPointer>

#include "app/shell/ProgramFiles.h"
#include "app/shell/SettingsFile.h"
#include "app/shell/WindowTrap.h"
#include "app/shell/frmSplash.h"
#include "common/core/Checked.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "common/core/Text.h"

namespace pc::app {
namespace {

// The data components that open the pension data database as a file: only
// their setting names a file that can be checked.
bool opensDatabaseFile(std::string_view dataLinkClass) {
  // Letter case does not matter here. With any other class the pension database setting is left
  // unchecked.
  return text::equalsNoCase(dataLinkClass, "QVRPDATA2.PCDATA") ||
         text::equalsNoCase(dataLinkClass, "QVRPDATATEMP2.PCDATA");
}

// Puts the fallback in place of a configured file that is missing, saying so.
void useFallbackWhenMissing(std::string& setting, const std::string& fallback,
                            std::string_view what) {
  if (FileExists(setting)) return;
  messageBox().show(
      "Warning - " + std::string(what) + " " + setting + " not found - using default " + fallback,
      mb::Information | mb::OkOnly, "Warning", {}, 0);
  // Only the setting in memory changes here; Main writes the settings out after both checks, which
  // makes the replacement last.
  setting = fallback;
}

std::string errorTitle() { return std::string(kAppTitle) + " Error"; }

constexpr std::string_view kOptionsWillShow =
    "\nYou may want to check configuration settings - options screen will now show";

void unloadSplash(QPointer<frmSplash>& splash) {
  // The splash deletes itself when closed, for example by a click, and the guarded pointer is null
  // from then on, so a late call does nothing.
  if (splash) splash->UnloadSplash();
}

// The claimant database could not be opened: the options window, not
// modal, lets the user correct its path; the program ends when it closes.
void claimantDatabaseFailed(modDataEntry& state, QPointer<frmSplash>& splash) {
  messageBox().show(std::string("An error in setting up the claimant information database means "
                                "that the program cannot load.") +
                        std::string(kOptionsWillShow),
                    mb::Critical | mb::OkOnly, errorTitle(), {}, 0);
  unloadSplash(splash);
  // The options window reads this flag as it loads, so it must be cleared first to keep Check for
  // Updates hidden.
  state.CanUpdate = false;
  // Not modal, so this returns at once with the window still open, and the result says nothing
  // about an update.
  checkedRef(state.Parts.options).ShowOptions(false);
  checkedRef(state.Parts.updates).Unload();
}

// The main window's load did not complete, or chose to end the program.
void mainWindowFailed(modDataEntry& state, QPointer<frmSplash>& splash) {
  ProgramParts& parts = state.Parts;
  // The main window goes first, so the messages and the options window below do not appear over a
  // half-loaded one.
  checkedRef(parts.mainWindow).Unload();
  if (state.EngineSetupFailed)
    messageBox().show(std::string("An error in setting up Pension Loss Calculation Engine means "
                                  "that the program cannot load.") +
                          std::string(kOptionsWillShow),
                      mb::Critical | mb::OkOnly, errorTitle(), {}, 0);
  unloadSplash(splash);
  // A wish to end the program skips the options window. An engine failure has still been announced
  // above.
  if (state.QuitRequested) return;
  UpdateClient& updates = checkedRef(parts.updates);
  // Set before the options window opens, because its load decides from this flag whether to show
  // Check for Updates.
  state.CanUpdate = updates.CanWeUpdate();
  // Modal, so the user's answers are already in the state when this returns; the branch below
  // relies on PensionPathChanged being up to date.
  const bool updateRequested = checkedRef(parts.options).ShowOptions(true);
  if (updateRequested) {
    if (state.PensionPathChanged)
      messageBox().show(
          "You cannot perform a data update check just after changing the pension data database "
          "path - first exit the program and restart then retry your update check",
          mb::OkOnly, kAppTitle, {}, 0);
    else if (updates.GetUpdates(state.DataVersion))
      state.RestartNeeded = true;
  }
  updates.Unload();
}

}  // namespace

void Main(modDataEntry& state, std::span<const std::string> arguments) {
  // The handler must exist before the trap is entered, because reporting a trapped error goes
  // through it.
  state.AppErrorHandler = std::make_unique<ErrorHandler>(
      std::string(kAppTitle), state.ProgramFolder, MessageTable::MainProgram);
  state.AppErrorHandler->setShowMode(show::Raise);
  QPointer<frmSplash> splash;
  ProgramParts& parts = state.Parts;
  // The step is read when an error comes, not here: a failure in the settings step reports "While
  // :Reading INI file". CurrentStep must therefore be set before the work it names.
  const bool started = trapped(state, {ErrorSource("Main"), StepText::kept(state.CurrentStep, "While :")}, [&] {
    state.CurrentStep = "Setting help file";
    state.HelpFile = state.InProgramFolder(kHelpFolderName);

    state.CurrentStep = "Creating splash screen object";
    splash = new frmSplash();
    splash->setLicenseTo(kLitigationTitle);

    state.CurrentStep = "Displaying splash screen";
    splash->LoadAndDisplaySplash();

    state.CurrentStep = "Determining command line parameters";
    // Both the reading below and the later writing of the settings use this path.
    state.IniPath = settingsPathFromArguments(arguments, state.InProgramFolder(kSettingsFileName));

    state.CurrentStep = "Reading INI file";
    if (!ReadIniSettings(state, state.IniPath)) {
      // The reader has said what went wrong; the splash stays until dismissed.
      ShowErrorMessage("Errors occurred reading the INI settings file", true);
      // An early return counts as a body that ran through, so `started` is true and the windows
      // are not unloaded.
      return;
    }

    UpdateClient& updates = checkedRef(parts.updates);
    updates.Load();
    state.CurrentStep = "Checking for updates to install";
    updates.InstallUpdates();

    IniSettings& settings = state.Settings;
    state.CurrentStep = "Checking claimant database exists";
    useFallbackWhenMissing(settings.Database, state.InProgramFolder(kFallbackClaimantDatabase),
                           "claimant database");

    state.CurrentStep = "Checking Pension data database exists";
    if (opensDatabaseFile(settings.DataLinkClass))
      useFallbackWhenMissing(settings.PensionDatabase,
                             state.InProgramFolder(kFallbackPensionDatabase),
                             "Pension data database");

    state.CurrentStep = "Writing user settings to INI file";
    // This comes after the fallback checks so that a replaced path is saved too.
    WriteIniSettings(state);  // reports its own failure; start-up goes on

    state.CurrentStep = "Setting up link to MS Outlook";
    checkedRef(parts.office).SetupOutlookLink();

    state.CurrentStep = "Setting up data report object";
    SetupDataReport(state);

    state.CurrentStep = "Setting up database";
    if (!checkedRef(parts.claimantDatabase).SetupDatabase()) {
      claimantDatabaseFailed(state, splash);
      return;
    }

    state.CurrentStep = "Loading main form";
    MainWindowHost& mainWindow = checkedRef(parts.mainWindow);
    // Loaded but not yet shown: the help interface needs its window, and the two flags tested
    // below decide whether it may appear at all.
    mainWindow.Load();

    state.CurrentStep = "Initialising help interface";
    state.HelpInterface = std::make_unique<clsHelpDialog>();
    state.HelpInterface->InitialiseHelp(mainWindow.Window(), state.HelpFile);

    if (state.EngineSetupFailed || state.QuitRequested) {
      mainWindowFailed(state, splash);
      return;
    }
    state.CurrentStep = "Showing main form";
    mainWindow.Show();
    // The splash goes only once the main window is up, so the user is not left without a window.
    unloadSplash(splash);
  });
  // Reached with false only after an error the trap has caught; the planned early returns keep
  // their windows.
  if (!started) UnloadAllForms(nullptr);
}

}  // namespace pc::app
