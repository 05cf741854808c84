#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "app/shell/Startup.h"
#include "app/shell/frmSplash.h"
#include "app/shell/tests/ShellTestSupport.h"

namespace pc::app::testing {
namespace {

class Startup : public ::testing::Test, public ProgramFixture {
 protected:
  using Shown = LoggingMessageBox::Shown;

  // Some runs leave the splash open on purpose. Without this it would stay among the application's
  // top-level widgets, where splash() in the next test would find it.
  ~Startup() override { UnloadAllForms(); }

  void run(std::vector<std::string> arguments = {}) { Main(state, arguments); }
  // Main reads the file during the call, so it has to be written first. Tests that call run
  // directly do so to leave the file out or to name another one.
  void runWith(const std::string& settings) {
    writeFile("ZORIQPC.INI", settings);
    run();
  }
  // The splash window, while it is open.
  static frmSplash* splash() {
    // The window belongs to the program and is not handed out, so it is looked up among the
    // top-level widgets. One that is hidden counts as closed.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<frmSplash*>(window); s && s->isVisible()) return s;
    return nullptr;
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> texts;
    for (const auto& shown : messages.shown) texts.push_back(shown.prompt);
    return texts;
  }
  // Existing database files, so no fallback is needed.
  void createDatabases() {
    // Empty files will do, because the claimant database is a fake and start-up only needs to find
    // the files there. The names are the defaults, so settings that name no database find them.
    writeFile("ZORIQ.MDB", "");
    writeFile("PENDATA.MDB", "");
  }
};

TEST_F(Startup, AnEmptySettingsFileStartsWithTheDefaultsAndWritesThemBack) {
  // Only the pension database exists, so the claimant database is the one that falls back.
  writeFile("PENDATA.MDB", "");
  runWith("");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0], (Shown{"Warning - claimant database " + inFolder("ZORIQ.MDB") +
                                          " not found - using default " + inFolder("ZORIQPC.MDB"),
                                      mb::Information, "Warning"}));

  const auto lines = settingsLines();
  // The path written is the fallback, not the one that was missing, so the next start finds the
  // fallback in the settings.
  for (const std::string& line :
       {"Database=" + inFolder("ZORIQPC.MDB"), std::string("Detail=0"), std::string("Navigate=1"),
        std::string("RTFTables=False"), std::string("AutoCalc=False"), std::string("OutputMode=0"),
        std::string("Jurisdiction=1"), std::string("LastEmployer=1")})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // These keys have values in the state but are left out of the file, so the user does not find
  // settings there that were never entered.
  for (const std::string key : {"DataLinkClass", "AllowAllCalc", "UpdateInfURL", "TestResults"})
    for (const std::string& line : lines) EXPECT_FALSE(line.starts_with(key + "=")) << line;

  // Updates are installed before the databases are checked and opened, and the main window is
  // loaded only after the database has been set up.
  EXPECT_EQ(log, (EventLog{"excel sections", "updates: load", "updates: install", "box: Warning",
                           "outlook", "database", "main: load", "main: show"}));
  // The fake notes the setting at the moment of opening, which proves that the fallback was
  // already in place by then.
  EXPECT_EQ(database.openedWith, inFolder("ZORIQPC.MDB"));
  EXPECT_EQ(state.IniPath, inFolder("ZORIQPC.INI"));
  EXPECT_EQ(state.HelpFile, inFolder("help"));
  EXPECT_EQ(splash(), nullptr);
  EXPECT_EQ(state.AppErrorHandler->ShowMode(), 1);
  EXPECT_EQ(state.AppErrorHandler->ErrorTitle(), "ZORIQ Pension Loss Calculator Error");
  // The reports component, built into the program folder, is created.
  EXPECT_NE(state.DataReportObject, nullptr);
  ASSERT_NE(state.HelpInterface, nullptr);
}

TEST_F(Startup, BothMissingDatabasesAreWarnedOfClaimantFirstAndStoredBeforeOpening) {
  // Neither fallback file exists in the folder either. They are still taken and stored, with one
  // warning for each database.
  runWith("[Data]\nDatabase=/gone/C.MDB\n[PensionModel]\nPensionDatabase=/gone/P.MDB\n");
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "Warning - claimant database /gone/C.MDB not found - using default " +
                               inFolder("ZORIQPC.MDB"),
                           "Warning - Pension data database /gone/P.MDB not found - using "
                           "default " +
                               inFolder("PENDATA.MDB")}));
  const auto lines = settingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PensionDatabase=" + inFolder("PENDATA.MDB")),
            lines.end());
  EXPECT_EQ(state.Settings.PensionDatabase, inFolder("PENDATA.MDB"));
}

// Only the data components that open a file have their database checked.
struct DataLink {
  // The value of DataLinkClass that selects the data component.
  const char* dataLinkClass;
  // Whether start-up looks for the pension database as a file and falls back when it is missing.
  bool checked;
};

class PensionDatabaseCheck : public Startup, public ::testing::WithParamInterface<DataLink> {};

TEST_P(PensionDatabaseCheck, DependsOnTheDataComponent) {
  // Keeps the claimant check quiet, so that the count of boxes below speaks for the pension
  // database alone.
  writeFile("ZORIQ.MDB", "");
  // The value is a connection text and not a path. It contains equals signs itself, so the value
  // runs from the first one to the end of the line. Taken as a file name it is not found, which is
  // right only for components that open a file.
  runWith(std::string("[PensionModel]\nPensionDatabase=Driver=SQLite3;Database=/gone.mdb\n"
                      "DataLinkClass=") +
          GetParam().dataLinkClass + "\n");
  EXPECT_EQ(messages.shown.size(), GetParam().checked ? 1u : 0u);
  // Compares two truths: the setting is replaced by the default when the component is checked, and
  // left alone when it is not.
  EXPECT_EQ(state.Settings.PensionDatabase == inFolder("PENDATA.MDB"), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(Components, PensionDatabaseCheck,
                         ::testing::Values(DataLink{"QVRPData2.PCData", true},
                                           DataLink{"qvrpdatatemp2.pcdata", true},
                                           DataLink{"QVRPADO2.PCData", false}));

TEST_F(Startup, AMalformedSettingStopsWithTheSplashLeftForTheUser) {
  createDatabases();
  // The databases exist, so the boxes that follow come from the settings alone.
  runWith("[Output]\nAutoCalc=\n");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_TRUE(messages.shown[0].prompt.starts_with(
      "An error occurred reading INI while: \nGetting settings: AllowDustEdit\nError detail: "))
      << messages.shown[0].prompt;
  // The reader has dealt with its error: the second box has none to detail.
  EXPECT_EQ(messages.shown[1].prompt,
            "Errors occurred reading the INI settings file\nError detail: \nSource: \nNumber: 0");
  EXPECT_EQ(messages.shown[1].style, mb::Critical);
  // The first box is the reader's, the second is from Main. No part of the program has been
  // called, not even the updates.
  EXPECT_EQ(log, (EventLog{"box: Pension Loss Calculator", "box: Pension Loss Calculator"}));

  // The splash stays until the user dismisses it; then no window is left.
  frmSplash* open = splash();
  // Must be an ASSERT, as the window is used in the next line.
  ASSERT_NE(open, nullptr);
  QTest::mouseClick(open->versionLabel(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(splash(), nullptr);
}

TEST_F(Startup, TheSystemFileIsReadAndWhatItImposesIsWrittenBack) {
  createDatabases();
  const std::string shared = writeFile("SHARED.MDB", "");
  // Kept as a variable so that the file can be compared with it at the end: start-up reads the
  // system file but must not change it.
  const std::string systemText = "[PensionModel]\nPensionDatabase=" + shared +
                                 "\nDataLinkClass=QVRPADO2.PCData\n[Data]\nJurisdiction=2\n";
  const std::string system = writeFile("SYSTEM.INI", systemText);
  // The settings file itself names neither database nor jurisdiction, so what is found in it
  // afterwards was imposed by the system file.
  runWith("[Setup]\nSystemIni=" + system + "\n");
  EXPECT_TRUE(messages.shown.empty());
  const auto lines = settingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "PensionDatabase=" + shared), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Jurisdiction=2"), lines.end());
  // The component is overridden for the run but not stored, unlike the path and the jurisdiction.
  for (const std::string& line : lines) EXPECT_FALSE(line.starts_with("DataLinkClass=")) << line;
  EXPECT_EQ(fileText(system), systemText);
}

TEST_F(Startup, AMissingSettingsFileShowsTheOptionsWindowThenGivesUp) {
  // Start-up has to clear this itself, which is seen in the recorded opening further down.
  state.CanUpdate = true;
  run();
  const std::string path = inFolder("ZORIQPC.INI");
  EXPECT_EQ(prompts(), (std::vector<std::string>{
                           "Cannot find INI file " + path,
                           "Errors occurred reading the INI settings file\nError detail: \n"
                           "Source: \nNumber: 0"}));
  // Start-up does not read the settings again after the options window has closed. It reports the
  // failure and ends.
  EXPECT_EQ(log, (EventLog{"box: Pension Loss Calculator", "options: modal",
                           "box: Pension Loss Calculator"}));
  ASSERT_EQ(options.openings.size(), 1u);
  EXPECT_FALSE(options.openings[0].canUpdate);
  EXPECT_NE(splash(), nullptr);
}

// The command line names the settings file.
struct CommandLine {
  const char* name;
  // As the shell would hand them over, already split. "<prog>" stands for the program folder,
  // whose path is not known when the table is built.
  std::vector<std::string> arguments;
  const char* file;  // in the program folder; "" for the default
};

class SettingsFileArgument : public Startup, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(SettingsFileArgument, NamesTheFile) {
  createDatabases();
  // Both files exist, so a wrong choice shows up in IniPath and not as a missing file.
  writeFile("ZORIQPC.INI", "");
  writeFile("MY SETTINGS.INI", "");
  std::vector<std::string> arguments = GetParam().arguments;
  // Works on a copy, since the parameter is constant. The 6 is the length of "<prog>".
  for (std::string& a : arguments)
    if (const auto at = a.find("<prog>"); at != std::string::npos)
      a.replace(at, 6, folder.path().string());
  run(arguments);
  const std::string expected =
      *GetParam().file ? inFolder(GetParam().file) : inFolder("ZORIQPC.INI");
  EXPECT_EQ(state.IniPath, expected);
  // The first prompt is evaluated only when the check fails, that is, when there is one.
  EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].prompt;
}

// The arguments are joined with a blank before blanks around the text and quotes are taken off:
// <prog>/MY and SETTINGS.INI become <prog>/MY SETTINGS.INI. A path with a blank therefore works
// without quotes too, and arguments of nothing but blanks count as none.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SettingsFileArgument,
    ::testing::Values(
        CommandLine{"None", {}, ""}, CommandLine{"Blanks", {"  ", " "}, ""},
        CommandLine{"Quoted", {"\"<prog>/MY", "SETTINGS.INI\""}, "MY SETTINGS.INI"},
        CommandLine{"QuotedWithBlanksAround", {" \"<prog>/MY SETTINGS.INI\" "}, "MY SETTINGS.INI"},
        CommandLine{"SplitByTheShell", {"<prog>/MY", "SETTINGS.INI"}, "MY SETTINGS.INI"}),
    [](const auto& info) { return info.param.name; });

// A part that cannot be set up: what the user is told, and how the options
// window opens for the paths to be corrected.
struct PartFailure {
  const char* name;
  // Sets the switch on the fake that makes this part fail. It is called before start-up runs.
  std::function<void(FakeMainWindow&, FakeClaimantDatabase&)> fail;
  const char* prompt;
  bool modal;
  // What CanUpdate must be at the moment the options window opens.
  bool canUpdate;
  // The end of the event log. Earlier events are the same as in a normal start and are not
  // repeated here.
  EventLog lastEvents;
};

class FailingPart : public Startup, public ::testing::WithParamInterface<PartFailure> {};

TEST_P(FailingPart, IsExplainedThenTheOptionsWindowOpens) {
  createDatabases();
  // Both update flags start as true, so a false in the recorded opening was set during start-up
  // and is not left over from the beginning.
  updates.canUpdate = true;
  state.CanUpdate = true;
  GetParam().fail(mainWindow, database);
  runWith("");
  EXPECT_EQ(messages.shown, (std::vector<Shown>{{GetParam().prompt, mb::Critical,
                                                 "ZORIQ Pension Loss Calculator Error"}}));
  ASSERT_EQ(options.openings.size(), 1u);
  EXPECT_EQ(options.openings[0].modal, GetParam().modal);
  EXPECT_EQ(options.openings[0].canUpdate, GetParam().canUpdate);
  const EventLog& last = GetParam().lastEvents;
  // Without this, stepping back from the end in the next line could go before the start of the
  // log.
  ASSERT_GE(log.size(), last.size());
  EXPECT_EQ(EventLog(log.end() - static_cast<std::ptrdiff_t>(last.size()), log.end()), last);
  EXPECT_EQ(splash(), nullptr);
}

// When the engine fails the main window is loaded already, so it is unloaded first and the options
// window opens modally with updates allowed. When the database fails the options window is not
// modal and updates are off. The updates part is unloaded last in both cases.
INSTANTIATE_TEST_SUITE_P(
    Parts, FailingPart,
    ::testing::Values(
        PartFailure{
            "Engine", [](FakeMainWindow& w, FakeClaimantDatabase&) { w.engineFails = true; },
            "An error in setting up Pension Loss Calculation Engine means that the program "
            "cannot load.\nYou may want to check configuration settings - options screen "
            "will now show",
            true, true,
            EventLog{"main: load", "main: unload", "box: ZORIQ Pension Loss Calculator Error",
                     "options: modal", "updates: unload"}},
        // The main window is never loaded; the program lives on in the options window.
        PartFailure{"ClaimantDatabase",
                    [](FakeMainWindow&, FakeClaimantDatabase& d) { d.opens = false; },
                    "An error in setting up the claimant information database means that the "
                    "program cannot load.\nYou may want to check configuration settings - options "
                    "screen will now show",
                    false, false,
                    EventLog{"database", "box: ZORIQ Pension Loss Calculator Error",
                             "options: not modal", "updates: unload"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Startup, AnUpdateCheckJustAfterChangingThePensionPathIsRefused) {
  createDatabases();
  // The failing engine is the way to a modal options window. The fake passes on an update request
  // only when it was opened modally.
  mainWindow.engineFails = true;
  options.updateRequested = true;
  // Runs while the window is open, as a change made by the user would, so start-up sees it when
  // the window returns.
  options.whenShown = [](modDataEntry& s) { s.PensionPathChanged = true; };
  runWith("");
  // The first box is about the engine, the second is the refusal.
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1],
            (Shown{"You cannot perform a data update check just after changing the pension data "
                   "database path - first exit the program and restart then retry your update "
                   "check",
                   mb::OkOnly, "ZORIQ Pension Loss Calculator"}));
  for (const std::string& event : log) EXPECT_FALSE(event.starts_with("updates: get")) << event;
}

TEST_F(Startup, AnUpdateCheckFromTheOptionsWindowFetchesUpdates) {
  createDatabases();
  mainWindow.engineFails = true;
  updates.downloaded = true;
  // The version to be handed to GetUpdates, which the fake adds to its log entry.
  state.DataVersion = "60";
  options.updateRequested = true;
  runWith("");
  EXPECT_NE(std::find(log.begin(), log.end(), "updates: get 60"), log.end());
  // Set because the fake reports a download. The program has to start again for it to be
  // installed.
  EXPECT_TRUE(state.RestartNeeded);
}

TEST_F(Startup, AMainWindowThatAsksToQuitEndsWithoutAWord) {
  createDatabases();
  mainWindow.quits = true;
  runWith("");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(options.openings.empty());
  // The window is unloaded right after loading, with no box, no options window and no "main: show"
  // after it.
  EXPECT_EQ(log.back(), "main: unload");
  EXPECT_EQ(splash(), nullptr);
}

TEST_F(Startup, AnErrorWhileInstallingUpdatesEndsStartUpNamingTheStep) {
  createDatabases();
  // Thrown by the fake from InstallUpdates, so Main has to catch it. The second argument is the
  // source that appears at the end of the message.
  updates.installFailure = Error(err::PathFileAccess, "ProcessUpdateIni", "Path/File access error");
  runWith("");
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& prompt = messages.shown[0].prompt;
  EXPECT_NE(prompt.find(" - While :Checking for updates to install"), std::string::npos) << prompt;
  // The place is given as a chain: first the method that caught the error, then the source the
  // error came with.
  EXPECT_NE(prompt.find(" in modDataEntry:Main->ProcessUpdateIni"), std::string::npos) << prompt;
  EXPECT_EQ(messages.shown[0].title, "ZORIQ Pension Loss Calculator Error");
  // The box is the last event, so neither the database nor the main window was touched after the
  // failure.
  EXPECT_EQ(log.back(), "box: ZORIQ Pension Loss Calculator Error");
  EXPECT_EQ(splash(), nullptr);
  // Shown once and cleared: nothing is left pending.
  EXPECT_EQ(state.AppErrorHandler->Number(), 0);
  // Logged where the program logs (beside it, or in the test run's own folder).
  EXPECT_EQ(std::filesystem::path(state.AppErrorHandler->LogFile()).filename(),
            "ZORIQ Pension Loss Calculator_Error.log");
  EXPECT_NE(fileText(state.AppErrorHandler->LogFile()).find("Checking for updates to install"),
            std::string::npos);
}

}  // namespace
}  // namespace pc::app::testing
