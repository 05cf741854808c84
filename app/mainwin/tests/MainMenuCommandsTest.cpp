// The menus' own commands in the real window: views, refresh, options,
// help, the support pages, the data reports and the About window.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTest>

#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmAbout.h"
#include "app/mainwin/frmSearch.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/frmOptions.h"
#include "common/core/Text.h"
#include "engine/api/PCalcInterface.h"
#include "common/qt/HelpContext.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/DocumentReaders.h"
#include "common/tests/support/FileText.h"
#include "controls/combo/QCombo.h"
#include "reports/api/ReportsApplication.h"

namespace pc::app {
namespace {

using namespace testing;

// Shown when a calculation starts without a claimant. On an empty database it serves the tests as
// proof that a calculation was attempted.
constexpr const char* kNoRecord = "No current record to calculate";
constexpr const char* kRestart =
    "You must exit and restart the program for changes to take effect, exit now ?";

// A reports component that records its calls and answers as told.
class FakeReports : public reports::ReportsApplication {
 public:
  // Holds copies of the arguments, so a test can read them after the call has returned.
  struct Call {
    std::string dataLinkClass, databaseConnect, password, identifier;
  };
  bool ShowReports(const std::string& dataLinkClass, const std::string& databaseConnect,
                   const std::string& password, const std::string& identifier) override {
    // Recorded before the throw, so a call that fails is counted too.
    calls.push_back({dataLinkClass, databaseConnect, password, identifier});
    // A set failure takes precedence over the answer and stays in force for later calls until a
    // test clears it.
    if (failure) throw *failure;
    return answer;
  }
  std::vector<Call> calls;
  bool answer = true;
  std::optional<Error> failure;
};

// The real main window with its help and web page services replaced by recorders, so a command's
// effect can be read from what it asked for.
class MainMenuCommands : public ::testing::Test, public MainWindowFixture {
 protected:
  // The lookup throws on an unknown name, as the first test below shows, so the pointer is never
  // null.
  QAction* item(const char* name) const {
    return &findMenuAction(*window->menus(), QString::fromLatin1(name));
  }
  // The prompts shown so far, then forgotten.
  std::vector<std::string> prompts() {
    std::vector<std::string> result;
    for (const auto& box : messages.shown) result.push_back(box.prompt);
    // Forgetting matters as much as returning: tests call this and ignore the result to drop the
    // messages of loading before the command under test runs.
    messages.shown.clear();
    return result;
  }
  void threeClaimants() {
    // The search "Sm*" used below matches Smith and Smyth but not Jones.
    runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'Smith'), (2, 'Jones'), (3, 'Smyth');");
  }

  FakeHelpEngine help;
  FakeShellService shell;
  // Must stay below the two recorders whose addresses it holds. Members are destroyed in reverse
  // order, so this one goes before them.
  ScopedWindowServices windowServices{WindowServices{nullptr, &shell, &help, nullptr, nullptr}};
};

// A menu item the window reaches by name is there, or the reach fails
// naming it: never a null item used unseen.
TEST(MainMenus, AnItemReachedByNameIsThereOrTheErrorNamesIt) {
  // A bare menu bar is enough here; the lookup needs no window.
  QMenuBar bar;
  buildMainMenus(bar);
  EXPECT_EQ(findMenuAction(bar, "mnuViewDetail").objectName(), "mnuViewDetail");
  try {
    findMenuAction(bar, "mnuNoSuchItem");
    // Reached only when the lookup returns, which would mean that a missing item went unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const pc::Error& e) {
    EXPECT_EQ(e.number(), 91);
    EXPECT_NE(e.description().find("mnuNoSuchItem"), std::string::npos) << e.description();
  }
}

TEST_F(MainMenuCommands, ViewCommandsRecalculateOnlyOnTheCalculationTab) {
  // No claimant is added, so each calculation ends at once with the "no record" message, which
  // makes it easy to count.
  ASSERT_TRUE(load());
  prompts();
  item("mnuViewPrintPreview")->trigger();
  // Output mode 1 is the preview and 0 the screen. The two menu items exclude each other, so both
  // ticks are checked after each command.
  EXPECT_EQ(state.Settings.OutputMode, 1);
  EXPECT_TRUE(item("mnuViewPrintPreview")->isChecked());
  EXPECT_FALSE(item("mnuViewScreen")->isChecked());
  EXPECT_TRUE(prompts().empty());  // tab 0: only the tick moves

  window->tbCoal()->setCurrentIndex(2);
  // Drops whatever the change of tab itself may have shown, so that only the menu command is
  // measured.
  prompts();
  item("mnuViewScreen")->trigger();
  EXPECT_EQ(state.Settings.OutputMode, 0);
  EXPECT_TRUE(item("mnuViewScreen")->isChecked());
  EXPECT_FALSE(item("mnuViewPrintPreview")->isChecked());
  EXPECT_EQ(prompts(), std::vector<std::string>{kNoRecord});  // the calculation ran

  // Detail is switched over, not set, so the starting value is remembered and the second trigger
  // must bring it back.
  const bool detail = state.Settings.Detail;
  item("mnuViewDetail")->trigger();
  EXPECT_EQ(state.Settings.Detail, !detail);
  EXPECT_EQ(item("mnuViewDetail")->isChecked(), !detail);
  item("mnuViewDetail")->trigger();
  EXPECT_EQ(state.Settings.Detail, detail);
  EXPECT_EQ(item("mnuViewDetail")->isChecked(), detail);
  // Two switches on the calculation tab, so two calculations.
  EXPECT_EQ(prompts(), (std::vector<std::string>{kNoRecord, kNoRecord}));
}

TEST_F(MainMenuCommands, RefreshKeepsTheSearchAndShowsNewRows) {
  threeClaimants();
  ASSERT_TRUE(load());
  search("Sm*");
  // The first refresh runs with unchanged rows and shows that the filter survives: 2 of the 3
  // claimants match.
  item("mnuToolsRefresh")->trigger();
  EXPECT_EQ(window->datClaimant()->caption(), "Filtered record: 1 of 2");
  // Smart matches the search too, so the next refresh must count 3. Had the filter been lost, it
  // would count all 4.
  runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (4, 'Smart');");
  item("mnuToolsRefresh")->trigger();
  EXPECT_EQ(window->datClaimant()->caption(), "Filtered record: 1 of 3");
}

// Another copy of the program adds the first claimant to an empty
// database; Refresh finds him and the window browses him as a search would.
TEST_F(MainMenuCommands, RefreshThatFindsTheFirstClaimantGoesToBrowse) {
  ASSERT_TRUE(load());
  window->show();
  QApplication::setActiveWindow(window.get());
  // The mouse and menu steps below need an active window, hence the wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The starting point matters: the window must leave this mode by itself, without being loaded
  // again.
  ASSERT_EQ(window->CurrentEditMode(), EditModes::NoRecords);

  runSql("INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (1, 'Dunn', 'Colin');"
         "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, LASTEMPLOYER) VALUES (1, '1950-03-04', 1);");
  // Tools, then Refresh, with the mouse.
  QMenuBar* bar = window->menus();
  // actionGeometry gives the item's rectangle in the bar's own coordinates, which is what
  // mouseClick expects.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(item("mnuTools")).center());
  // The opened menu is fetched as the active popup, which is null if the click did not open it.
  auto* tools = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(tools, nullptr);
  QTest::mouseClick(tools, Qt::LeftButton, Qt::NoModifier, tools->actionGeometry(item("mnuToolsRefresh")).center());
  QApplication::processEvents();

  EXPECT_EQ(window->datClaimant()->caption(), "Record: 1 of 1");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  EXPECT_TRUE(window->datClaimant()->isEnabled());
  // Tab 2 is the calculation tab, which can be used now that there is a claimant.
  EXPECT_TRUE(window->tbCoal()->isTabEnabled(2));
  EXPECT_EQ(static_cast<QLineEdit*>(window->bound("txtSurname")->widget())->text(), "Dunn");
  for (const char* shown : {"cmdAdd", "cmdEdit", "cmdDelete"})
    EXPECT_TRUE(window->findChild<QPushButton*>(shown)->isVisible()) << shown;
  // Pressing Edit shows that the browse mode really works and is not just a label.
  QTest::mouseClick(window->findChild<QPushButton*>("cmdEdit"), Qt::LeftButton);
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Edit);
}

// A claimant calculated in the preview, found by a search, then removed
// by another user: Refresh finds no rows and the window keeps nothing of him.
TEST_F(MainMenuCommands, RefreshThatFindsNoRowsLeavesNothingOfTheClaimantGone) {
  addCalculableClaimant();
  // Set before loading, so that the calculation goes to the preview whose text is read below.
  state.Settings.OutputMode = 1;
  ASSERT_TRUE(load());
  search("Pitt");
  ASSERT_TRUE(window->RequestTab(2));
  window->cmdCalc_Click();
  // Makes sure the name was there in the first place; without this, finding it gone later would
  // prove nothing.
  ASSERT_TRUE(previewText().contains("Arthur Pitt"));
  ASSERT_TRUE(window->RequestTab(0));

  // The pension rows refer to the claimant by number, so they are removed before him.
  runSql("DELETE FROM PENSIONDATA; DELETE FROM CLAIMANT;");
  prompts();
  item("mnuToolsRefresh")->trigger();
  EXPECT_EQ(window->datClaimant()->caption(), "No Records - Click Add or Clear Search");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
  // Fields from several parts of the form are sampled: names, numbers, dates and a yes/no answer.
  // Each must be null, not merely look blank.
  for (const char* field : {"txtSurname", "txtFirstname", "txtReference", "txtID", "dtpDOB", "dtpDoC", "bynCD"})
    EXPECT_TRUE(window->bound(field)->value().isNull()) << field;
  EXPECT_FALSE(previewText().contains("Arthur Pitt"));

  // Print has no statement to fall back on: it calculates, and that finds no claimant.
  ASSERT_FALSE(window->CalcSucceeded());
  item("mnuFilePrint")->trigger();
  // The order shows the path taken: the calculation reports first, then Print gives up because of
  // it.
  EXPECT_EQ(prompts(), (std::vector<std::string>{kNoRecord, "Cannot print because calculation failed"}));
}

// One visit to the options window: what the user did there, how he answers the question that
// follows, and what the program then shows and does.
struct OptionsCase {
  const char* name;
  bool restartNeeded;
  bool updateRequested;
  bool pensionPathChanged;
  bool downloaded;
  // Given to every message box, so it is also set in cases where no question is expected.
  int answer;
  // The messages in the order they must appear; empty when the command has to stay silent.
  std::vector<std::string> prompts;
  bool programEnds;
};

class OptionsCommand : public MainMenuCommands,
                       public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(OptionsCommand, AsksForARestartOnlyWhenOneIsNeeded) {
  const OptionsCase& c = GetParam();
  ASSERT_TRUE(load());
  window->show();
  prompts();
  // Passed on to the options window, which is checked below through the recorded opening.
  updates.canUpdate = true;
  updates.downloaded = c.downloaded;
  options.updateRequested = c.updateRequested;
  // Stands in for the user's changes: it runs when the options window is shown and sets the flags
  // the command reads once the window is closed.
  options.whenShown = [&c](modDataEntry& s) {
    s.RestartNeeded = c.restartNeeded;
    s.PensionPathChanged = c.pensionPathChanged;
  };
  messages.answer = c.answer;
  item("mnuToolsOptions")->trigger();
  // Stops here if the window did not open exactly once, because the next lines read the first
  // opening.
  ASSERT_EQ(options.openings.size(), 1u);
  EXPECT_TRUE(options.openings[0].modal);
  EXPECT_TRUE(options.openings[0].canUpdate);
  // Has to come before prompts(), which empties the list. The title is checked only when the
  // restart question was the last message.
  if (!messages.shown.empty() && messages.shown.back().prompt == kRestart) {
    EXPECT_EQ(messages.shown.back().title, "ZORIQ Options Change");
  }
  EXPECT_EQ(prompts(), c.prompts);
  // The end of the program is seen as the main window closing.
  EXPECT_EQ(window->isVisible(), !c.programEnds);
}

// The last two cases are the subtle ones. After a path change the requested update is refused, so
// the download flag has no effect and the restart question follows; "No" keeps the window open.
// Without a path change, a downloaded update ends the program with no question, even though the
// answer is set to "No".
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsCommand,
    ::testing::Values(
        OptionsCase{"NothingChanged", false, false, false, false, mb::AnswerYes, {}, false},
        OptionsCase{"RestartDeclined", true, false, false, false, mb::AnswerNo, {kRestart}, false},
        OptionsCase{"RestartAccepted", true, false, false, false, mb::AnswerYes, {kRestart}, true},
        OptionsCase{"UpdateAfterPathChange", true, true, true, true, mb::AnswerNo,
                    {"You cannot perform a data update check just after changing the pension "
                     "data database path - first exit the program and restart then retry your "
                     "update check",
                     kRestart},
                    false},
        OptionsCase{"DownloadedEndsWithoutAsking", false, true, false, true, mb::AnswerNo, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuCommands, HelpCommandsReachTheHelpLink) {
  ASSERT_TRUE(load());
  // The fixture starts without a help link, so the test supplies the real one. It passes its calls
  // to the recorder.
  state.HelpInterface = std::make_unique<clsHelpDialog>();
  state.HelpInterface->InitialiseHelp(window.get(), inFolder("help"));
  item("mnuHelpContents")->trigger();
  item("mnuHelpSupport")->trigger();
  ASSERT_EQ(help.calls.size(), 2u);
  EXPECT_EQ(help.calls[0].command, 3);  // the contents
  EXPECT_EQ(help.calls[1].command, 1);
  // Support is asked for as a single topic by number, unlike the contents, which use a command of
  // their own.
  EXPECT_EQ(help.calls[1].data, HelpData(int32_t{9000}));
}

TEST_F(MainMenuCommands, WebPagesOpenOnlyAsWebAddresses) {
  state.Settings.MakerWebAddress = "https://www.example.org/";
  ASSERT_TRUE(load());
  prompts();
  item("mnuSupportWeb")->trigger();
  item("mnuHelpQuorvane")->trigger();
  ASSERT_EQ(shell.opened.size(), 2u);
  // The support page is not the address set above: it comes from the pension data, as the next
  // test shows by changing it there. The maker's page comes from the settings.
  EXPECT_EQ(shell.opened[0].address, "https://example.org/pension/support");
  EXPECT_EQ(shell.opened[1].address, "https://www.example.org/");
  EXPECT_TRUE(prompts().empty());
}

TEST_F(MainMenuCommands, ASupportAddressThatIsNoWebPageIsRefused) {
  // Works on a copy, so the shipped data file stays as it is for other tests.
  const auto data = folder / "PENDATA.MDB";
  std::filesystem::copy_file(programFolder() / "PENDATA.MDB", data);
  claimantdb::testing::runSql(
      data, "UPDATE ModelParameter SET ParmValue = 'file:///etc/passwd' WHERE ParmName = 'SUPPORTURL'");
  // Must be set before loading, since the address is read from the database that the window opens.
  state.Settings.PensionDatabase = data.string();
  ASSERT_TRUE(load());
  prompts();
  item("mnuSupportWeb")->trigger();
  // The address is turned down before anything reaches the shell, so a file address opens nothing.
  EXPECT_TRUE(shell.opened.empty());
  const auto shown = prompts();
  ASSERT_EQ(shown.size(), 1u);
  // The message gives the full error number in hexadecimal and, in brackets, its low part:
  // 0x80040005 ends in 5.
  EXPECT_NE(shown[0].find("0x80040005(5)"), std::string::npos) << shown[0];
}

TEST_F(MainMenuCommands, DataReportsGetTheSettingsPasswordAndDataVersion) {
  // The semicolon would split a connection string, so the password has to arrive as an argument of
  // its own and unchanged.
  state.PensionPassword = "Hush;Secret";
  auto fake = std::make_unique<FakeReports>();
  // Taken before the pointer is moved. Moving hands over ownership but leaves the object where it
  // is, so the reference stays valid while the state owns it.
  FakeReports& reports = *fake;
  state.DataReportObject = std::move(fake);
  ASSERT_TRUE(load());
  prompts();
  item("mnuHelpDataReports")->trigger();
  ASSERT_EQ(reports.calls.size(), 1u);
  EXPECT_EQ(reports.calls[0].dataLinkClass, "QVRPData2.PCData");
  EXPECT_EQ(reports.calls[0].databaseConnect, state.Settings.PensionDatabase);
  EXPECT_EQ(reports.calls[0].password, "Hush;Secret");
  EXPECT_EQ(reports.calls[0].identifier, "60(01 Dec 2026)");
  EXPECT_TRUE(prompts().empty());

  // A plain "false" and a thrown error are reported differently: the first with a fixed sentence,
  // the second with the chain of the failing command.
  reports.answer = false;
  item("mnuHelpDataReports")->trigger();
  EXPECT_EQ(prompts(), std::vector<std::string>{"Failed to show the data reports"});

  reports.failure = Error(comErrorNumber(2000), "frmShowReport:Connect", "could not open");
  item("mnuHelpDataReports")->trigger();
  const auto shown = prompts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("mnuHelpDataReports_Click"), std::string::npos) << shown[0];
  // The password was passed to the failing call, but it must not turn up in what the user reads.
  EXPECT_EQ(shown[0].find("Hush"), std::string::npos);
}

TEST_F(MainMenuCommands, AboutShowsTheProgramAndTheEngineRelease) {
  ASSERT_TRUE(load());
  prompts();
  // Built directly, without the menu, so its labels and commands can be reached without a modal
  // loop.
  frmAbout about(state, window->engine(), window.get());
  EXPECT_EQ(about.windowTitle(), "About ZORIQ Pension Loss Calculator");
  EXPECT_TRUE(about.lblVersion()->text().startsWith("Version "));
  EXPECT_EQ(about.lblFile()->text().toStdString(), "File: ZORIQPC in " + folder.path().string());
  const std::string release = window->engine()->objPCalc()->Release();
  // An empty release would let the comparison below succeed with a label that says nothing.
  ASSERT_FALSE(release.empty());
  EXPECT_EQ(about.lblEVer()->text().toStdString(), "Release: " + release);

  about.StartSysInfo();  // no command set
  EXPECT_EQ(prompts(), std::vector<std::string>{"System Information Is Unavailable At This Time"});
  state.Settings.SysInfoCommand = "/nonexistent/sysinfo --all";
  // A command that cannot be started gives the same message as no command at all.
  about.StartSysInfo();
  EXPECT_EQ(prompts(), std::vector<std::string>{"System Information Is Unavailable At This Time"});
  // A program that exists and takes an argument: the command line has to be split for it to start.
  state.Settings.SysInfoCommand = "/bin/true --report";
  about.StartSysInfo();
  EXPECT_TRUE(prompts().empty());

  // Set after the window was built, so the click must read the address at that moment.
  state.Settings.MakerWebAddress = "https://www.example.org/";
  about.lblWeb_Click();
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].address, "https://www.example.org/");
}

// The shipped release map names the release of this program with the
// sample data through either data component: About shows it, and the
// results of a calculation are stored under it.
TEST_F(MainMenuCommands, AboutAndTheStoredResultsNameTheShippedRelease) {
  // Both cases use the same data file. The first component takes its plain path, the second a
  // connection string naming it.
  const std::string data = (programFolder() / "PENDATA.MDB").string();
  const struct {
    const char* dataLinkClass;
    std::string pensionDatabase;
  } cases[] = {
      {"QVRPData2.PCData", data},
      {"QVRPADO2.PCData", "Driver=SQLite3;Database=" + data + ";NoCreat=1"},
  };
  addCalculableClaimant();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataLinkClass);
    // The window goes first, then the opening behind it, so that the new settings apply from a
    // clean load.
    window.reset();
    opening.reset();
    state.Settings.DataLinkClass = c.dataLinkClass;
    state.Settings.PensionDatabase = c.pensionDatabase;
    ASSERT_TRUE(load());
    PCalcInterface& engine = *window->engine()->objPCalc();
    // Rebuilds the key from the three versions, engine, pension data and program, joined by
    // slashes and in upper case, so a new version needs no change here.
    const std::string key = text::upper(engine.EngineVersion() + "/" + engine.PensionDataVersion() + "/" +
                                        AppVersion());
    const std::string release = "Release 2026.12 (sample data) (" + key + ")";
    frmAbout about(state, window->engine(), window.get());
    EXPECT_EQ(about.lblEVer()->text().toStdString(), "Release: " + release);

    prompts();
    window->cmdCalc_Click();
    EXPECT_TRUE(prompts().empty());
    // The label shown by About and the value stored with the results must be the same text.
    // Exactly one row is expected after each pass, the second included.
    EXPECT_EQ(claimantdb::testing::scalar(folder / "ZORIQ.MDB", "SELECT COUNT(*) FROM PENSIONRESULTS WHERE CLAIMANTID = 1 AND "
                                           "RELEASE = '" + release + "'"),
              "1");
  }
  // Neither pass may have stored its results under a release starting with "Mixed".
  EXPECT_EQ(claimantdb::testing::scalar(folder / "ZORIQ.MDB", "SELECT COUNT(*) FROM PENSIONRESULTS WHERE RELEASE LIKE 'Mixed%'"), "0");
}

TEST_F(MainMenuCommands, TheAboutCommandShowsTheWindowModallyWithItsHelpNumbers) {
  ASSERT_TRUE(load());
  window->show();
  std::vector<int32_t> contexts;
  // Has to be set up before the menu item is triggered, because the trigger returns only after the
  // modal window has closed.
  onModal([&contexts](QWidget& w) {
    auto& about = static_cast<frmAbout&>(w);
    contexts = {helpContextOf(&about), helpContextOf(about.cmdOK()),
                helpContextOf(about.cmdSysInfo()), helpContextOf(about.picLogo())};
    // Ends the modal loop; without it the trigger below would not return.
    about.cmdOK()->click();
  });
  item("mnuHelpAbout")->trigger();
  EXPECT_EQ(contexts, (std::vector<int32_t>{1600, 1601, 1602, 1603}));
}

// F1 in the small windows the menus open: each control's help topic, or
// the window's own when the focus is on none of its controls.
struct HelpKeyCase {
  const char* name;     // the window, as the test is named
  const char* command;  // the menu item that opens it
  // The null entry stands for the window itself with the focus on none of its controls.
  std::vector<std::pair<const char*, int32_t>> topics;  // control (null: none) -> topic
};

class SmallWindowHelpKey : public MainMenuCommands, public ::testing::WithParamInterface<HelpKeyCase> {};

TEST_P(SmallWindowHelpKey, F1OpensTheTopicOfTheFocusedControl) {
  ASSERT_TRUE(load());
  state.HelpFile = inFolder("help");
  window->show();
  prompts();
  std::vector<int32_t> asked;
  bool stayedOpen = false;
  // Runs while the small window is open, inside the trigger below. The results are kept in outer
  // variables and checked after it has closed.
  onModal([&](QWidget& dialog) {
    QApplication::setActiveWindow(&dialog);
    for (const auto& [control, topic] : GetParam().topics) {
      QWidget* target = &dialog;
      if (control) {
        target = dialog.findChild<QWidget*>(QString::fromLatin1(control));
        EXPECT_NE(target, nullptr) << control;
        // Skips the missing control instead of leaving the lambda, because an early return would
        // pass over reject() and leave the modal window open.
        if (!target) continue;
        target->setFocus();
      } else if (QApplication::focusWidget()) {
        // Without this the control from the previous round would still have the focus and its
        // topic would open.
        QApplication::focusWidget()->clearFocus();
      }
      QTest::keyClick(target, Qt::Key_F1);
      asked.push_back(topic);
    }
    // A topic that cannot be shown is reported and the window goes on.
    help.failure = Error(53, "QtHelpEngine", "Help topic not found");
    QTest::keyClick(&dialog, Qt::Key_F1);
    // Read before reject(), which hides the window whatever happened.
    stayedOpen = dialog.isVisible();
    static_cast<QDialog&>(dialog).reject();
  });
  item(GetParam().command)->trigger();
  EXPECT_TRUE(stayedOpen);
  // One call for each topic plus the failing one: 8 + 1 = 9 for Search, 4 + 1 = 5 for About.
  ASSERT_EQ(help.calls.size(), asked.size() + 1);
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(help.calls[i].command, helpcmd::Context) << i;
    EXPECT_EQ(help.calls[i].helpFile, inFolder("help")) << i;
    EXPECT_EQ(help.calls[i].data, HelpData(asked[i])) << GetParam().topics[i].first;
    EXPECT_NE(help.calls[i].owner, window.get()) << "the help belongs to the small window";
  }
  const auto shown = prompts();
  // Just the failed key press may produce a message; the others must have been silent.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Help topic not found"), std::string::npos) << shown[0];
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SmallWindowHelpKey,
    ::testing::Values(
        HelpKeyCase{"Search",
                    "mnuToolsSearch",
                    {{"txtSearch(0)", 1707},
                     {"txtSearch(1)", 1706},
                     {"txtSearch(2)", 1705},
                     {"txtSearch(3)", 1701},
                     {"cmdOkay", 1703},
                     {"cmdCancel", 1702},
                     {"cmdClear", 1704},
                     {nullptr, 1700}}},
        HelpKeyCase{"About",
                    "mnuHelpAbout",
                    {{"cmdOK", 1601}, {"cmdSysInfo", 1602}, {"picLogo", 1603}, {nullptr, 1600}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The numbers a window and its controls and menu items carry.
std::set<int32_t> helpNumbersOf(const QWidget& window) {
  std::set<int32_t> numbers{helpContextOf(&window)};
  // Menu items are objects but not widgets, so the search covers all child objects. A child
  // without the property reads as 0 and is left out.
  for (const QObject* child : window.findChildren<QObject*>())
    if (const int32_t n = child->property("HelpContextID").toInt()) numbers.insert(n);
  return numbers;
}

// What a help page says about its topic: its paragraphs, without the links
// at its foot, as plain text.
std::string helpPageDescription(const std::filesystem::path& page) {
  const QString html = QString::fromStdString(fileText(page));
  // The match stops at the first closing tag, so each paragraph is taken separately, and the dot
  // also matches line breaks because a paragraph may run over several lines.
  static const QRegularExpression paragraph(QStringLiteral("<p>(.*?)</p>"),
                                            QRegularExpression::DotMatchesEverythingOption);
  QStringList said;
  for (auto match = paragraph.globalMatch(html); match.hasNext();) {
    const QString text = match.next().captured(1);
    // A paragraph that links to the contents page is the foot of the page. Counting it would give
    // every page some shared words.
    if (!text.contains(QStringLiteral("contents.html")))
      said << QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
  }
  return said.join(QLatin1Char(' ')).toStdString();
}

// Every help number a window of the program hands out opens a page of the
// shipped help, and each page says what its control is for in words of its
// own, not a placeholder that many pages share.
TEST_F(MainMenuCommands, EveryWindowsHelpNumberHasAPageSayingWhatItsControlIsFor) {
  ASSERT_TRUE(load());
  window->show();
  std::map<int32_t, std::string> used;  // number -> the window that uses it
  const auto collect = [&used](const QWidget& w, const char* name) {
    // emplace keeps the first entry, so a number used in several windows is reported under the one
    // collected first.
    for (const int32_t n : helpNumbersOf(w)) used.emplace(n, name);
  };
  collect(*window, "main window");
  // The leaving dates change their numbers with the last employer's layout.
  auto* lastEmployer = window->findChild<controls::QNSCombo*>(QStringLiteral("qcboLastEmployer"));
  ASSERT_NE(lastEmployer, nullptr);
  // Employer 3 gives the contractor layout, where the two leaving dates carry 2212 and 2213.
  // Without this step those pages would go unchecked.
  lastEmployer->setBoundID(3);
  collect(*window, "main window, contractor layout");
  // Built for the length of the call and never shown; the numbers are already set when the window
  // is constructed.
  collect(frmSearch(state, window.get()), "Search");
  collect(frmOptions(state, window.get()), "Options");
  onModal([&collect](QWidget& about) {
    collect(about, "About");
    static_cast<QDialog&>(about).accept();
  });
  item("mnuHelpAbout")->trigger();
  // Guards the loop below, which would pass without checking anything if the collection came back
  // empty. The numbers are samples from each window.
  for (const int32_t n : {1500, 1520, 1600, 1603, 1700, 1707, 2000, 2134, 2212, 2213})
    EXPECT_TRUE(used.contains(n)) << n;

  const auto help = programFolder() / "help";
  // Checks the markup without printing the page, so any output is a complaint. The pages are added
  // to this one command and checked in a single run.
  std::vector<std::string> lint{"xmllint", "--html", "--noout"};
  std::map<std::string, int32_t> saidBy;  // description -> the first number saying it
  for (const auto& [number, where] : used) {
    const auto page = help / (std::to_string(number) + ".html");
    // Stops the test at a missing page, because the next steps read it.
    ASSERT_TRUE(std::filesystem::is_regular_file(page)) << number << " of the " << where;
    lint.push_back(page.string());
    const std::string said = helpPageDescription(page);
    // Six words is the least that counts as a description; a bare title or a "see above" falls
    // short.
    EXPECT_GE(QString::fromStdString(said).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 6)
        << number << " of the " << where << " says only: " << said;
    // Inserting fails when an earlier page has the same text, and the entry returned then names
    // that page's number for the message.
    const auto [first, unique] = saidBy.emplace(said, number);
    EXPECT_TRUE(unique) << number << " says what " << first->second << " says: " << said;
  }
  const auto linted = pc::testing::runProgram(lint, folder.path());
  EXPECT_EQ(linted.out + linted.err, "");
  // A page of the small windows, as the list of topics writes it.
  EXPECT_NE(fileText(help / "1705.html").find("<title>Claimant Surname</title>"), std::string::npos);
  // Compares a whole description, which also shows that the links at the foot are left out and the
  // spacing is evened out.
  EXPECT_EQ(helpPageDescription(help / "1603.html"),
            "Click the logo to open the maker's web page in your web browser.");
}

}  // namespace
}  // namespace pc::app
