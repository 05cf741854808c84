#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/shell/IniSettings.h"
#include "app/shell/ProgramParts.h"
#include "common/core/ComponentRegistry.h"
#include "common/core/ErrorHandler.h"
#include "common/qt/clsHelpDialog.h"

class QWidget;

namespace pc::app {

class ExcelInterface;
class modOutlook;

// Fixed names of the program.
inline constexpr std::string_view kAppTitle = "ZORIQ Pension Loss Calculator";
inline constexpr std::string_view kSettingsFileName = "ZORIQPC.INI";
inline constexpr std::string_view kHelpFolderName = "help";
inline constexpr std::string_view kDefaultClaimantDatabase = "ZORIQ.MDB";
inline constexpr std::string_view kFallbackClaimantDatabase = "ZORIQPC.MDB";
inline constexpr std::string_view kFallbackPensionDatabase = "PENDATA.MDB";
inline constexpr std::string_view kDefaultHtmlFile = "QVRPENL.HTM";

// The program-wide state that every window of the program reads and sets:
// one object, made before start-up and handed to the windows. A window
// tells its caller what the user chose through its return value; the flags
// here are the facts that outlive one window.
struct modDataEntry {
  // The program folder (see pc::programFolder) and the help pages in it.
  std::filesystem::path ProgramFolder;
  std::string HelpFile;

  // The program's one error object: every error trap reports through it.
  std::unique_ptr<ErrorHandler> AppErrorHandler;
  // The step in progress, in words: error messages quote it.
  std::string CurrentStep;
  // Full path of the settings file.
  std::string IniPath;
  IniSettings Settings;
  // The pension database password: handed to the pension-data and reports
  // components only, never shown, logged or put into a step text.
  std::string PensionPassword;

  bool EngineSetupFailed = false;   // the main window's load did not complete
  bool QuitRequested = false;       // the main window's load decided the program must end
  bool CanUpdate = false;           // an update can be attempted now
  bool RestartNeeded = false;       // settings changed that take effect after a restart
  bool PensionPathChanged = false;  // the options window changed the pension database path

  // The search texts: surname, solicitor's reference, claims-handler reference, ID.
  std::string SearchName, SearchRef, SearchVornaRef, SearchID;
  // Version text of the loaded pension data.
  std::string DataVersion;
  // The reports component's Application object; none when it cannot be created.
  std::unique_ptr<Component> DataReportObject;
  // The help link of the main window.
  std::unique_ptr<clsHelpDialog> HelpInterface;
  // The outside spreadsheet models, each none when it is not configured:
  // the MPS model (every case that is no BCSSS member) and the BCSSS model.
  std::shared_ptr<ExcelInterface> ExcelModelMPS, ExcelModelBCSSS;
  // The link to the mail program; none until start-up makes it.
  std::shared_ptr<modOutlook> Outlook;

  // The parts that start-up drives.
  ProgramParts Parts;

  // A file of that name in the program folder.
  std::string InProgramFolder(std::string_view fileName) const;
};

// "modDataEntry", a colon and the procedure: the source of this module's error reports.
std::string ErrorSource(std::string_view procedure);

// A critical box titled "Pension Loss Calculator". With detail the message is
// followed by the description, source and number of the error being handled
// (empty and 0 outside an error trap); the error stays as it is.
void ShowErrorMessage(std::string_view message, bool withDetail);

// Opens a file or web address with its associated program, `owner` asking;
// a failure is shown, never passed on.
void ShellOpen(QWidget* owner, std::string_view target);

// Creates the reports component into DataReportObject; when it cannot be
// created the object stays none and nothing is shown.
void SetupDataReport(modDataEntry& state);

// Closes every top-level window but `keep` (none: every one). Errors while
// closing are ignored.
void UnloadAllForms(QWidget* keep = nullptr);

}  // namespace pc::app
