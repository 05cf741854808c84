// The main window's lifecycle in the real window: the settings kept at
// exit, the statement following the record, automatic calculation on the
// Calculation tab, the tab strip's help and another claimant database.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

#include "app/mainwin/MainMenus.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/shell/SettingsFile.h"
#include "common/qt/HelpContext.h"
#include "common/qt/PreviewDocument.h"
#include "common/qt/PreviewWidget.h"
#include "common/tests/qt/RecordingServices.h"

namespace pc::app {
namespace {

using namespace testing;

// Runs the real main window from load() to close and checks what a user would see: statement text,
// captions, visible views, message boxes and the settings file. Each test first puts its rows and
// `state.Settings` in place, then calls load(), and only then acts through menus, tabs or the
// navigator. `state` and `messages` outlive a load, so tests that start twice or count messages
// clear them in between. The derived fixtures add test parameters, or a second claimant database
// with a scripted file dialog.
class MainWindowLifecycle : public ::testing::Test, public MainWindowFixture {
 protected:
  // Goes through `window` at each call, so it needs a successful load() first, and after a second
  // load() it looks in the menus of the window then current.
  QAction* item(const char* name) const { return &findMenuAction(*window->menus(), QString::fromLatin1(name)); }
  std::vector<std::string> prompts() const {
    std::vector<std::string> result;
    for (const auto& shown : messages.shown) result.push_back(shown.prompt);
    return result;
  }
};

TEST_F(MainWindowLifecycle, WhatChangedInTheSessionIsInTheSettingsFileAfterExit) {
  ASSERT_TRUE(load());
  // Detail has to start off, or finding it on after the restart would not show that the menu
  // command had set it.
  ASSERT_FALSE(state.Settings.Detail);
  item("mnuViewDetail")->trigger();
  item("mnuViewPrintPreview")->trigger();
  item("mnuFileSaveOpen")->trigger();
  const Date remindOn = clock.today().addDays(10);
  state.Settings.NextOldDataWarnDate = remindOn;  // "Remind in 10 Days"
  // Copied now because the whole settings object is replaced further down, before the comparison.
  const std::string seenVersion = state.Settings.LastPensionDataVersion;
  ASSERT_FALSE(seenVersion.empty());  // the engine's binding noted the data version
  item("mnuFileExit")->trigger();
  ASSERT_TRUE(window->isHidden() || !window->isVisible());

  // The next start reads them back and the menus show them.
  state.Settings = IniSettings{};
  // The settings were just put back to their defaults, so the values checked next come from the
  // file and not from the session before.
  ASSERT_TRUE(ReadIniSettings(state, state.IniPath));
  EXPECT_TRUE(state.Settings.Detail);
  EXPECT_EQ(state.Settings.OutputMode, 1);
  EXPECT_TRUE(state.Settings.Navigate);
  EXPECT_EQ(state.Settings.NextOldDataWarnDate, remindOn);
  EXPECT_EQ(state.Settings.LastPensionDataVersion, seenVersion);
  EXPECT_EQ(state.Settings.Database, inFolder("ZORIQ.MDB"));
  // The settings object was replaced as a whole, so the class name is put in again before the
  // second load.
  state.Settings.DataLinkClass = "QVRPData2.PCData";
  // Leaves only the second start's messages for the loop at the end, which fails on each one.
  messages.shown.clear();
  ASSERT_TRUE(load());
  EXPECT_TRUE(item("mnuViewDetail")->isChecked());
  EXPECT_TRUE(item("mnuViewPrintPreview")->isChecked());
  // The warning was put off: the new start does not show it again.
  for (const auto& shown : messages.shown) ADD_FAILURE() << shown.title << ": " << shown.prompt;
}

TEST_F(MainWindowLifecycle, ASettingsFileThatCannotBeWrittenIsReportedOnceAndTheWindowStillCloses) {
  ASSERT_TRUE(load());
  state.IniPath = folder.path().string();  // a folder: no file can be written there
  messages.shown.clear();
  // close() returns true only when the window accepts the close, so a failed write must not hold
  // it open.
  EXPECT_TRUE(window->close());
  const auto shown = prompts();
  // An assertion that stops the test, since the next line reads the first element.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].starts_with("An error occurred writing INI while: ")) << shown[0];
}

TEST_F(MainWindowLifecycle, AMoveOnTheCalculationTabShowsTheNewRecordsStatement) {
  addCalculableClaimant();
  addSecondCalculableClaimant();
  ASSERT_TRUE(load());
  ASSERT_TRUE(window->RequestTab(2));
  // Calculates explicitly, so there is a statement for the first claimant whatever the automatic
  // setting is.
  window->cmdCalc_Click();
  ASSERT_TRUE(statementText().contains("Arthur Pitt"));

  window->datClaimant()->findChild<QToolButton*>("cmdNext")->click();
  EXPECT_EQ(window->datClaimant()->caption(), "Record: 2 of 2");
  // No calculation is asked for after the move: the move itself has to bring the second claimant's
  // statement.
  EXPECT_TRUE(statementText().contains("Brenda Moss")) << statementText().left(300).toStdString();
  EXPECT_FALSE(statementText().contains("Arthur Pitt"));
  EXPECT_TRUE(window->CalcSucceeded());

  // Off the Calculation tab a move only makes the statement stale.
  ASSERT_TRUE(window->RequestTab(0));
  window->datClaimant()->findChild<QToolButton*>("cmdFirst")->click();
  EXPECT_FALSE(window->CalcSucceeded());
}

struct AutoCalcCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and made of
  // letters and digits.
  const char* name;
  bool autoCalc;
  // 0 shows the statement in the text box, 1 in the preview.
  int32_t outputMode;
};

// WithParamInterface adds only the parameter: the base fixture already derives from
// ::testing::Test, which TestWithParam would bring in a second time.
class AutomaticCalculation : public MainWindowLifecycle, public ::testing::WithParamInterface<AutoCalcCase> {};

TEST_P(AutomaticCalculation, TheCalculationTabCalculatesOnlyWhenAskedAndShowsTheChosenView) {
  const AutoCalcCase& c = GetParam();
  addCalculableClaimant();
  state.Settings.AutoCalc = c.autoCalc;
  state.Settings.OutputMode = c.outputMode;
  ASSERT_TRUE(load());
  // Changing tab before the window is shown, as the load does, starts nothing.
  window->tbCoal()->setCurrentIndex(2);
  // Holds for the automatic cases too: the tab is changed directly while the window is still
  // hidden.
  EXPECT_FALSE(window->CalcSucceeded());
  // Back to the first tab, so that the request below is a real change of tab, this time in a shown
  // window.
  window->tbCoal()->setCurrentIndex(0);

  window->show();
  ASSERT_TRUE(window->RequestTab(2));
  EXPECT_EQ(window->CalcSucceeded(), c.autoCalc);
  const bool preview = c.outputMode == 1;
  // The cast gives both branches the common type QWidget*, which the conditional needs.
  QWidget* shown = preview ? static_cast<QWidget*>(window->findChild<preview::PreviewWidget*>("vsP"))
                           : window->findChild<QTextEdit*>("rtfBox");
  EXPECT_TRUE(shown->isVisible());
  const QString text = preview ? previewText() : statementText();
  // The name is expected exactly when calculation is automatic: AutoBox and AutoPreview must show
  // it, ManualBox must not.
  EXPECT_EQ(text.contains("Arthur Pitt"), c.autoCalc) << text.left(200).toStdString();
  for (const auto& box : messages.shown) ADD_FAILURE() << box.title << ": " << box.prompt;
}

INSTANTIATE_TEST_SUITE_P(Settings, AutomaticCalculation,
                         ::testing::Values(AutoCalcCase{"AutoBox", true, 0}, AutoCalcCase{"AutoPreview", true, 1},
                                           AutoCalcCase{"ManualBox", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calculated on the Calculation tab, then a move to the next claimant from
// the first tab, then back, calculation not automatic: in either output
// mode neither view shows the claimant calculated before, and the mode's
// view is the only one shown.
class MoveOffTheCalculationTab : public MainWindowLifecycle, public ::testing::WithParamInterface<int32_t> {};

TEST_P(MoveOffTheCalculationTab, TheStatementOfTheClaimantLeftIsGoneOnReturn) {
  const bool preview = GetParam() == 1;
  addCalculableClaimant();
  addSecondCalculableClaimant();
  // With automatic calculation on, the return to the tab could replace the old statement and hide
  // one that had been left standing.
  state.Settings.AutoCalc = false;
  state.Settings.OutputMode = GetParam();
  ASSERT_TRUE(load());
  window->show();
  ASSERT_TRUE(window->RequestTab(2));
  window->cmdCalc_Click();
  // Proves there was a statement to lose; without it the checks for its absence could pass on
  // views that were never filled.
  ASSERT_TRUE((preview ? previewText() : statementText()).contains("Arthur Pitt"));

  ASSERT_TRUE(window->RequestTab(0));
  window->datClaimant()->findChild<QToolButton*>("cmdNext")->click();
  ASSERT_TRUE(window->RequestTab(2));
  EXPECT_EQ(window->datClaimant()->caption(), "Record: 2 of 2");
  EXPECT_FALSE(window->CalcSucceeded());
  // Both views are read in both modes, so text left in the hidden one is found as well.
  EXPECT_FALSE(previewText().contains("Arthur Pitt")) << previewText().left(200).toStdString();
  EXPECT_FALSE(statementText().contains("Arthur Pitt")) << statementText().left(200).toStdString();
  EXPECT_EQ(window->findChild<preview::PreviewWidget*>("vsP")->isVisible(), preview);
  EXPECT_EQ(window->findChild<QTextEdit*>("rtfBox")->isVisible(), !preview);

  // Do Calculation then shows the claimant in hand.
  window->findChild<QPushButton*>("cmdCalc")->click();
  EXPECT_TRUE((preview ? previewText() : statementText()).contains("Brenda Moss"));
  for (const auto& box : messages.shown) ADD_FAILURE() << box.title << ": " << box.prompt;
}

INSTANTIATE_TEST_SUITE_P(OutputModes, MoveOffTheCalculationTab, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 1 ? "Preview" : "Box"); });

// The view chosen in the View menu on the first tab is the only one the
// Calculation tab shows, before any calculation.
struct ViewChoiceCase {
  const char* name;
  // The opposite of the view the command chooses, so the test passes only if the command changes
  // something: Screen starts from 1 and must end with the box.
  int32_t loadedMode;
  const char* command;
  bool preview;
};

class ViewChosenOnAnotherTab : public MainWindowLifecycle, public ::testing::WithParamInterface<ViewChoiceCase> {};

TEST_P(ViewChosenOnAnotherTab, TheCalculationTabShowsThatViewAlone) {
  const ViewChoiceCase& c = GetParam();
  addCalculableClaimant();
  state.Settings.AutoCalc = false;
  state.Settings.OutputMode = c.loadedMode;
  ASSERT_TRUE(load());
  window->show();
  item(c.command)->trigger();
  ASSERT_TRUE(window->RequestTab(2));
  EXPECT_EQ(window->findChild<preview::PreviewWidget*>("vsP")->isVisible(), c.preview);
  EXPECT_EQ(window->findChild<QTextEdit*>("rtfBox")->isVisible(), !c.preview);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewChosenOnAnotherTab,
                         ::testing::Values(ViewChoiceCase{"PrintPreview", 0, "mnuViewPrintPreview", true},
                                           ViewChoiceCase{"Screen", 1, "mnuViewScreen", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowLifecycle, EachTabGivesTheTabStripItsHelpTopicAndHelpLine) {
  runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'Smith');");
  ASSERT_TRUE(load());
  // The first tab comes last, so its topic and line have to be put back after the other two tabs
  // have set theirs.
  const struct {
    int tab;
    int32_t context;
    // Only the beginning of the help line, as the comparison is with startsWith.
    const char* line;
  } tabs[] = {
      {1, 2009, "Enter the information required to perform the pension loss calculation"},
      {2, 2002, "Tick the box if you want the detailed (Debug) output option and choose how"},
      {0, 2064, "Enter the basic details about the claimant - while this is not needed for the pension loss model"},
  };
  for (const auto& t : tabs) {
    ASSERT_TRUE(window->RequestTab(t.tab));
    EXPECT_EQ(helpContextOf(window->tbCoal()), t.context) << t.tab;
    EXPECT_TRUE(window->lblHelp()->text().startsWith(QString::fromLatin1(t.line))) << t.tab;
  }
}

TEST_F(MainWindowLifecycle, TheNavigatorsOwnDataErrorIsPassedOverAndOthersAreShown) {
  ASSERT_TRUE(load());
  for (const int number : {383, 3021}) {
    messages.shown.clear();
    // Starts at 1 so that the 0 expected afterwards must have been written by the handler, for the
    // silent error and the reported one alike.
    int response = 1;
    emit window->datClaimant()->error(number, &response);
    EXPECT_EQ(response, 0);
    EXPECT_EQ(messages.shown.size(), number == 383 ? 0u : 1u) << number;
  }
  // Each round clears the messages, so what is left here is the report for 3021, the last number.
  EXPECT_TRUE(prompts().at(0).starts_with("Data error event hit err:"));
}

class OpenCaseDatabase : public MainWindowLifecycle {
 protected:
  // The two files differ in surnames and in record count, two against one, so the caption and
  // surname() each tell which is bound.
  OpenCaseDatabase() {
    runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'Smith'), (2, 'Jones');");
    other_ = folder.path() / "other" / "ZORIQPC.MDB";
    std::filesystem::create_directories(other_.parent_path());
    claimantdb::testing::createFileAtStep(other_, claimantdb::kCurrentSchemaStep);
    claimantdb::testing::runSql(other_, "INSERT INTO CLAIMANT (ID, SURNAME) VALUES (7, 'Owen');");
  }
  void choose(const std::filesystem::path& file) {
    // The answer is set before the trigger because the dialog is asked for while the command runs.
    dialogs.answer = {.accepted = true, .files = {file.string()}, .filterIndex = 1};
    item("mnuFileOpenDatabase")->trigger();
  }
  // Reads the bound recordset and not the form's surname box, so it shows where the data stand.
  QString surname() const {
    return window->datClaimant()->recordset()->field("SURNAME").toString().c_str();
  }

  std::filesystem::path other_;
  FakeFileDialogs dialogs;
  // Declared after `dialogs`, whose address it holds: members are destroyed in reverse order, so
  // the services go before the dialog object does.
  ScopedWindowServices windowServices{WindowServices{&dialogs, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(OpenCaseDatabase, TheChosenDatabaseIsBoundAndKeptForTheNextStart) {
  ASSERT_TRUE(load());
  choose(other_);

  ASSERT_EQ(dialogs.requests.size(), 1u);
  const FileDialogRequest& asked = dialogs.requests[0];
  EXPECT_FALSE(asked.save);
  EXPECT_EQ(asked.owner, window.get());
  EXPECT_EQ(asked.title, "Claimant Data Database");
  EXPECT_EQ(asked.defaultExtension, "mdb");
  // The dialog starts from the database bound at the time.
  EXPECT_EQ(asked.initialFile, inFolder("ZORIQ.MDB"));
  EXPECT_EQ(asked.filterIndex, 1);
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].patterns, "ZORIQ.MDB;ZORIQPC.MDB");
  EXPECT_EQ(asked.filters[1].patterns, "*.mdb");

  EXPECT_EQ(window->datClaimant()->caption(), "Record: 1 of 1");
  EXPECT_EQ(surname(), "Owen");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  // The settings file is read only after the close, which is when the window writes it.
  window->close();
  const auto lines = settingsLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Database=" + other_.string()), lines.end());
}

TEST_F(OpenCaseDatabase, AFileThatIsNoClaimantDatabaseLeavesTheOneBoundBefore) {
  ASSERT_TRUE(load());
  // Moves off the first record, so that "2 of 2" below shows the position was kept and not merely
  // the file bound again from its start.
  window->datClaimant()->moveNext();
  const std::filesystem::path notADatabase = writeFile("notes.mdb", "not a database");
  messages.shown.clear();
  choose(notADatabase);

  EXPECT_EQ(messages.shown.size(), 1u);  // the opening's own report
  EXPECT_EQ(window->datClaimant()->caption(), "Record: 2 of 2");
  EXPECT_EQ(surname(), "Jones");
  // A move that still works shows the earlier recordset is live, not just a caption left on the
  // form.
  window->datClaimant()->moveFirst();
  EXPECT_EQ(surname(), "Smith");
  // The choice itself is kept, as the command keeps every choice.
  EXPECT_EQ(state.Settings.Database, notADatabase.string());
}

TEST_F(OpenCaseDatabase, ACancelledDialogChangesNothing) {
  ASSERT_TRUE(load());
  // An empty answer stands for Cancel: no file is chosen.
  dialogs.answer = {};
  item("mnuFileOpenDatabase")->trigger();
  // Unlike a file that fails to open, whose path is still kept, a cancelled dialog leaves the
  // stored path alone.
  EXPECT_EQ(state.Settings.Database, inFolder("ZORIQ.MDB"));
  EXPECT_EQ(window->datClaimant()->caption(), "Record: 1 of 2");
}

}  // namespace
}  // namespace pc::app
