/*
 * Loads the settings file into the program state and stores the writable settings back, driven by
 * tables that pair a section and key with a member. Reading walks its table in order, then takes
 * the password from its own file, hands the accessor on for the Excel sections, and last applies
 * the overrides of a system settings file. Writing walks a shorter table against state.IniPath.
 * Both keep state.CurrentStep up to date, because the error box uses it to say what was being done
 * when something raised.
 */
#include "app/shell/SettingsFile.h"

#include <array>
#include <system_error>

#include "app/shell/PasswordFile.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/SettingField.h"
#include "app/shell/WindowTrap.h"
#include "common/core/AtomicFile.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "common/core/clsINI2.h"

namespace pc::app {
namespace {

using S = IniSettings;
using DefaultOf = std::string (*)(const modDataEntry&);

// One key the reader reads: the step it belongs to, where it is, the member
// it fills and its value when the file lacks it.
struct ReadKey {
  // Copied to state.CurrentStep before the key is read; several keys may share one text.
  std::string_view step;
  std::string_view section;
  std::string_view key;
  SettingField field;
  // A function, not a fixed text, since some defaults depend on an earlier setting, the program
  // folder or the current day.
  DefaultOf defaultValue;
};

// Fits string members only: storeSetting raises on "" for the other types.
std::string none(const modDataEntry&) { return {}; }
// Defaults are texts, converted like a value from the file: "0" becomes False for AutoCalc and the
// number 0 for OutputMode.
std::string zero(const modDataEntry&) { return "0"; }
std::string one(const modDataEntry&) { return "1"; }

constexpr std::string_view kUpdateFilePath = "/pension/updates/PENUPDT.INF";

// Derives the default from UpdateServer, so that key must stay ahead of UpdateInfURL in kReadKeys.
// Trailing slashes are dropped because the path brings its own: "host//" gives
// "host/pension/updates/PENUPDT.INF".
std::string updateInfUrl(const modDataEntry& s) {
  std::string_view server = s.Settings.UpdateServer;
  while (server.ends_with('/')) server.remove_suffix(1);
  return std::string(server) + std::string(kUpdateFilePath);
}

// With the month in letters, day and month cannot be swapped when storeSetting parses the text
// back into a date.
std::string today(const modDataEntry&) {
  return locale::formatDate(clock().today(), "dd mmm yyyy");
}

// The settings file's keys, in the order they are read.
const auto kReadKeys = std::to_array<ReadKey>({
    {"Getting settings: System INI file path", "Setup", "SystemIni", &S::SystemIni, none},
    {"Getting settings: System INI file path", "Setup", "AllowAllCalc", &S::AllowAllCalc, zero},
    // Where the maker is found: the installation's, never written back.
    {"Getting settings: System INI file path", "Setup", "MakerWebAddress", &S::MakerWebAddress,
     [](const modDataEntry&) -> std::string { return "https://www.example.org/"; }},
    {"Getting settings: System INI file path", "Setup", "UpdateServer", &S::UpdateServer,
     [](const modDataEntry&) -> std::string { return "https://updates.example.org"; }},
    {"Getting settings: System INI file path", "Setup", "MailCommand", &S::MailCommand,
     [](const modDataEntry&) -> std::string { return "xdg-email"; }},
    // The About window's system-information program: the installation's, never written back.
    {"Getting settings: System INI file path", "Setup", "SysInfoCommand", &S::SysInfoCommand, none},
    {"Getting settings: Pension Data Database", "PensionModel", "UpdateInfURL", &S::UpdateInfURL,
     updateInfUrl},
    {"Getting settings: Pension Data Database", "PensionModel", "PensionDatabase",
     &S::PensionDatabase,
     [](const modDataEntry& s) { return s.InProgramFolder(kFallbackPensionDatabase); }},
    {"Getting settings: Pension Data Database", "PensionModel", "LastPensionDataVersion",
     &S::LastPensionDataVersion, none},
    {"Getting settings: Pension Data Database", "PensionModel", "NextOldDataWarnDate",
     &S::NextOldDataWarnDate, today},
    {"Getting settings: Pension Data Database", "PensionModel", "DataLinkClass", &S::DataLinkClass,
     [](const modDataEntry&) -> std::string { return "QVRPData2.PCData"; }},
    {"Getting settings: Claimant Data Database", "Data", "Database", &S::Database,
     [](const modDataEntry& s) { return s.InProgramFolder(kDefaultClaimantDatabase); }},
    {"Getting settings: Test Results Database", "Data", "TestResults", &S::TestResults, none},
    {"Getting settings: Jurisdiction", "Data", "Jurisdiction", &S::Jurisdiction, one},
    {"Getting settings: Last Employer", "Data", "LastEmployer", &S::LastEmployer, one},
    {"Getting settings: AllowDustEdit", "Data", "AllowDustEdit", &S::AllowDustEdit, zero},
    {"Getting settings: AllowDustEdit", "Output", "HTMLFile", &S::HTMLFile,
     [](const modDataEntry& s) { return s.InProgramFolder(kDefaultHtmlFile); }},
    {"Getting settings: AllowDustEdit", "Output", "AutoCalc", &S::AutoCalc, zero},
    {"Getting settings: AllowDustEdit", "Output", "RTFTables", &S::RTFTables, zero},
    {"Getting settings: AllowDustEdit", "Output", "OutputMode", &S::OutputMode, zero},
    {"Getting settings: Detail level", "Output", "Detail", &S::Detail, zero},
    {"Getting settings: Navigate", "Output", "Navigate", &S::Navigate, one},
    {"Getting settings: BCSSSArrayClip", "Output", "BCSSSArrayClip", &S::BCSSSArrayClip, zero},
});

// The keys a system settings file overrides; each defaults to the value
// just read, so a key it lacks leaves the setting as it is.
struct OverrideKey {
  std::string_view step;
  std::string_view section;
  std::string_view key;
  SettingField field;
};

// SystemIni is not among these keys, so a system settings file cannot lead on to another one.
const auto kOverrideKeys = std::to_array<OverrideKey>({
    {"Getting override settings: Pension Data Database", "PensionModel", "PensionDatabase",
     &S::PensionDatabase},
    {"Getting override settings: Pension Data Database", "PensionModel", "DataLinkClass",
     &S::DataLinkClass},
    {"Getting override settings: Claimant Data Database", "Data", "Database", &S::Database},
    {"Getting override settings: Jurisdiction", "Data", "Jurisdiction", &S::Jurisdiction},
    {"Getting override settings: Jurisdiction", "Output", "HTMLFile", &S::HTMLFile},
});

// One key the writer writes, and the form of a Boolean.
struct WriteKey {
  std::string_view step;
  std::string_view section;
  std::string_view key;
  SettingField field;
  // Matters for Boolean members only; settingText ignores it for the other types. Reading accepts
  // both forms.
  BoolForm form;
};

// A key without a row here is read but never stored. That covers the settings marked read only in
// IniSettings, and also AllowAllCalc, AllowDustEdit and BCSSSArrayClip; adding a row makes every
// save write that key to the user's file.
const auto kWriteKeys = std::to_array<WriteKey>({
    {"Saving settings: System INI file path", "Setup", "SystemIni", &S::SystemIni, BoolForm::Words},
    {"Saving settings: Pension Data Database", "PensionModel", "PensionDatabase",
     &S::PensionDatabase, BoolForm::Words},
    {"Saving settings: Pension Data Database", "PensionModel", "LastPensionDataVersion",
     &S::LastPensionDataVersion, BoolForm::Words},
    {"Saving settings: Pension Data Database", "PensionModel", "NextOldDataWarnDate",
     &S::NextOldDataWarnDate, BoolForm::Words},
    {"Saving settings: Claimant Data Database", "Data", "Database", &S::Database, BoolForm::Words},
    {"Saving settings: Jurisdiction", "Data", "Jurisdiction", &S::Jurisdiction, BoolForm::Words},
    {"Saving settings: Last Employer", "Data", "LastEmployer", &S::LastEmployer, BoolForm::Words},
    {"Saving settings: HTML Output file name", "Output", "HTMLFile", &S::HTMLFile, BoolForm::Words},
    {"Saving setting: RTF Tables", "Output", "RTFTables", &S::RTFTables, BoolForm::Words},
    {"Saving setting: Auto Calc", "Output", "AutoCalc", &S::AutoCalc, BoolForm::Words},
    {"Saving setting: Output Mode", "Output", "OutputMode", &S::OutputMode, BoolForm::Words},
    {"Saving setting: Detail level", "Output", "Detail", &S::Detail, BoolForm::Digits},
    {"Saving setting: Navigate", "Output", "Navigate", &S::Navigate, BoolForm::Digits},
});

// Stands apart from the tables because the password has a file of its own and is not written back
// with the settings.
constexpr std::string_view kPasswordStep = "Getting settings: Pension database password";

// A settings file that exists but cannot be read would read as empty and
// give every default; it is refused instead.
void checkReadable(const std::string& path) {
  std::error_code ec;
  // Only the success of the read counts; the bytes are discarded.
  if (!readFileBytes(path, ec)) raiseFileAccessError("IniFileName", path, ec);
}

std::string readKey(clsINI2& ini, std::string_view section, std::string_view key,
                    const std::string& defaultValue) {
  // Section, key and default are all set before each GetIni, so that no key is read with the
  // values of the one before it.
  ini.setSection(section);
  ini.setKey(key);
  ini.setDefault(defaultValue);
  return ini.GetIni();
}

// The system settings file applies when it is named and is not the
// settings file itself.
bool systemFileApplies(const std::string& systemIni, const std::string& path) {
  const std::string_view named = text::trim(systemIni);
  // The names are compared as text, trimmed and without regard to case, so "Main.ini " and
  // "main.ini" count as the same file.
  return !named.empty() && !text::equalsNoCase(named, text::trim(path));
}

void readSystemOverrides(modDataEntry& state, clsINI2& ini) {
  const std::string systemIni = state.Settings.SystemIni;
  state.CurrentStep = "Setting reference to system INI file " + systemIni;
  // From here on the accessor points at the system settings file and is not set back, so anything
  // that needs the local file, such as the Excel sections, has to be read before this function
  // runs.
  ini.setIniFileName(systemIni);
  checkReadable(systemIni);
  for (const OverrideKey& k : kOverrideKeys) {
    state.CurrentStep = k.step;
    // The present value goes out as text and comes back through the same conversion when the key
    // is missing: a Jurisdiction of 2 becomes "2" and is stored as 2 again. A key that is present
    // replaces the member itself, the one WriteIniSettings later takes its values from.
    storeSetting(state.Settings, k.field,
                 readKey(ini, k.section, k.key, settingText(state.Settings, k.field)));
  }
}

}  // namespace

bool ReadIniSettings(modDataEntry& state, const std::string& path) {
  // Checked before any setting is touched. The options window then runs modally, and the result is
  // false whatever the user does there, since nothing has been read.
  if (!FileExists(path)) {
    ShowErrorMessage("Cannot find INI file " + path, false);
    // Cleared before the options window opens, because that window can ask for an update; its
    // answer is dropped here too.
    state.CanUpdate = false;
    checkedRef(state.Parts.options).ShowOptions(true);
    return false;
  }
  // An error ends the whole reading, not just one key: members already filled keep their new
  // values and the later ones stay as they were. An unusable Jurisdiction, for example, leaves
  // LastEmployer and everything after it unread.
  return trappedInBox(StepText::kept(state.CurrentStep, "An error occurred reading INI while: \n"), [&] {
    state.CurrentStep = "Initialising INI object";
    clsINI2 ini;
    state.CurrentStep = "Setting reference to local INI file " + path;
    ini.setIniFileName(path);
    checkReadable(path);
    for (const ReadKey& k : kReadKeys) {
      state.CurrentStep = k.step;
      // The default is worked out for every key, even one the file holds, and sees the members
      // filled by earlier rows.
      storeSetting(state.Settings, k.field, readKey(ini, k.section, k.key, k.defaultValue(state)));
    }
    state.CurrentStep = kPasswordStep;
    // A missing password file gives an empty password and reading goes on; a refused one raises,
    // so neither the Excel sections nor the overrides are read.
    state.PensionPassword = readPensionPassword(pensionPasswordFile());
    checkedRef(state.Parts.office).ReadExcelSections(ini);
    // Can be decided only now, as SystemIni is itself one of the keys read above.
    if (systemFileApplies(state.Settings.SystemIni, path)) readSystemOverrides(state, ini);
  });
}

// Takes its target from state.IniPath, which must be set before the call. Keys are put one at a
// time, so a failure stops at that key and the rows after it are not tried.
bool WriteIniSettings(modDataEntry& state) {
  return trappedInBox(StepText::kept(state.CurrentStep, "An error occurred writing INI while: \n"), [&] {
    state.CurrentStep = "Initialising INI object";
    clsINI2 ini;
    state.CurrentStep = "Setting reference to local INI file " + state.IniPath;
    ini.setIniFileName(state.IniPath);
    for (const WriteKey& k : kWriteKeys) {
      state.CurrentStep = k.step;
      ini.setSection(k.section);
      ini.setKey(k.key);
      // Every write is checked: a file that cannot be written must not pass as saved.
      if (!ini.PutIni(settingText(state.Settings, k.field, k.form)))
        raiseError(err::PathFileAccess, "PutIni",
                   "Could not write " + std::string(k.section) + "/" + std::string(k.key));
    }
  });
}

}  // namespace pc::app
