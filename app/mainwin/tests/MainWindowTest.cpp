/*
 * Runs the main window over a claimant database in the fixture's folder and checks its captions,
 * control texts, tabs, menus, messages and error log. A test inserts its rows with runSql, then
 * calls load(), after which window is ready to be driven by method calls, menu items or simulated
 * keys. Settings are put in state before load(), because the load reads them. Messages collect in
 * messages.shown, so a test can count them and read their wording.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/FieldRules.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmSearch.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/core/Error.h"
#include "common/tests/support/FileText.h"
#include "controls/combo/QCombo.h"

namespace pc::app {
namespace {

using namespace testing;

// The leading :: on ::testing::Test is needed: inside pc::app, plain testing also names the
// project's own test namespace.
class MainWindowTest : public ::testing::Test, public MainWindowFixture {
 protected:
  // Three claimants: Smith and Smyth with pension inputs, Jones (2) without.
  void threeClaimants() {
    // IDs run in the order the record captions count, so Jones is record 2 of 3. LASTEMPLOYER
    // holds the item data of the employer list: 1 is British Coal and 3 is Contractor. "Sm*"
    // matches claimants 1 and 3 and passes over 2.
    runSql(
        "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME, ADD1, ADD4) VALUES (1, 'Smith', 'Alan', 'High St', 'Leeds');"
        "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (2, 'Jones', 'Bert');"
        "INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (3, 'Smyth', 'Carl');"
        "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, LASTEMPLOYER, GRADE, MPSSERVICE, MARRIED) "
        "VALUES (1, '1950-03-04', 1, 'Collier', -1, 1);"
        "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, LASTEMPLOYER, MPSSERVICE) VALUES (3, '1948-01-02', 3, 0);");
  }
  QString caption() const { return window->datClaimant()->caption(); }
  // The cast is unchecked, so the name must be that of a bound line edit; combos go through
  // combo().
  QString text(const char* control) const {
    return static_cast<QLineEdit*>(window->bound(control)->widget())->text();
  }
  QAction* item(const char* name) const { return &findMenuAction(*window->menus(), QString::fromLatin1(name)); }
  // findChild gives null for an unknown name and the callers use the result at once, so a renamed
  // button crashes the test instead of failing an expectation.
  QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
  controls::QCombo* combo(const char* name) const {
    return static_cast<controls::QCombo*>(window->bound(name)->widget());
  }
  // Sends the pair straight to picEditButtons, so the result does not hang on which widget has the
  // focus.
  void keyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = window->findChild<QWidget*>(QStringLiteral("picEditButtons"));
    QTest::keyPress(target, key, modifiers);
    QTest::keyRelease(target, key, modifiers);
  }
};

TEST_F(MainWindowTest, AnEmptyDatabaseLoadsIntoNoRecords) {
  ASSERT_TRUE(load());
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
  EXPECT_EQ(caption(), "No Records - Click Add");
  EXPECT_FALSE(window->tbCoal()->isTabEnabled(2));
  // isHidden reads the button's own hidden state, which holds even when the window is not on
  // screen; isVisible would be false for every button of a window that is not shown.
  EXPECT_FALSE(button("cmdAdd")->isHidden());
  for (const char* hidden : {"cmdEdit", "cmdDelete", "cmdSave", "cmdCancel"}) EXPECT_TRUE(button(hidden)->isHidden()) << hidden;
  for (const char* menu : {"mnuFile", "mnuView", "mnuTools", "mnuHelp"}) EXPECT_TRUE(item(menu)->isEnabled()) << menu;
  for (const char* testOnly : {"mnuFileRunTests", "mnuFileOpenDatabase", "mnuFileEditIni", "mnuFileRefreshOutput"})
    EXPECT_FALSE(item(testOnly)->isVisible()) << testOnly;
}

TEST_F(MainWindowTest, TestMenusShowOnlyForAnExistingTestResultsFile) {
  state.Settings.TestResults = inFolder("missing.mdb");
  ASSERT_TRUE(load());
  EXPECT_FALSE(item("mnuFileRunTests")->isVisible());
  // The load decides which menu items show, so the changed setting needs a new window.
  window.reset();
  // The content is no database: that the file exists is enough to show the items.
  state.Settings.TestResults = writeFile("RESULTS.MDB", "x");
  ASSERT_TRUE(load());
  for (const char* testOnly : {"mnuFileRunTests", "mnuFileOpenDatabase", "mnuFileEditIni", "mnuFileRefreshOutput"})
    EXPECT_TRUE(item(testOnly)->isVisible()) << testOnly;
}

TEST_F(MainWindowTest, BrowsingShowsEachClaimantAndNeverWrites) {
  threeClaimants();
  // Taken after the inserts and before the load, so any difference at the end comes from the
  // window or from opening the database.
  const auto before = claimantdb::testing::fileBytes(folder / "ZORIQ.MDB");
  ASSERT_TRUE(load());
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  EXPECT_EQ(caption(), "Record: 1 of 3");
  EXPECT_EQ(text("txtSurname"), "Smith");
  EXPECT_EQ(text("txtAddress1"), "High St");
  EXPECT_EQ(text("txtAddress4"), "Leeds");
  EXPECT_EQ(combo("qcboLastEmployer")->Text(), "British Coal");
  EXPECT_EQ(combo("qcboMarried")->Text(), "Yes");

  window->datClaimant()->moveNext();
  EXPECT_EQ(caption(), "Record: 2 of 3");
  EXPECT_EQ(text("txtSurname"), "Jones");
  // No pension inputs: every pension field shows empty.
  EXPECT_EQ(combo("qcboLastEmployer")->Text(), "");
  EXPECT_EQ(combo("qcboGrade")->Text(), "");
  // Filling the controls from a record must not count as a change, or browsing alone would leave
  // edits pending.
  for (auto* control : window->datClaimant()->boundControls()) EXPECT_FALSE(control->changed());

  window->datClaimant()->moveLast();
  EXPECT_EQ(caption(), "Record: 3 of 3");
  // The window goes before the opening whose connection it uses. Both are closed before the bytes
  // are compared, so a write held back until closing would show too.
  window.reset();
  opening.reset();
  EXPECT_EQ(claimantdb::testing::fileBytes(folder / "ZORIQ.MDB"), before);
}

TEST_F(MainWindowTest, AChangeByCodeSetsTheFlagAndAMoveClearsIt) {
  threeClaimants();
  ASSERT_TRUE(load());
  static_cast<QLineEdit*>(window->bound("txtSurname")->widget())->setText("Smithers");
  EXPECT_TRUE(window->bound("txtSurname")->changed());
  // Moving away and back reads Smith's record again: the text set by code is dropped, not stored.
  window->datClaimant()->moveNext();
  window->datClaimant()->movePrevious();
  EXPECT_FALSE(window->bound("txtSurname")->changed());
  EXPECT_EQ(text("txtSurname"), "Smith");
}

TEST_F(MainWindowTest, SearchFiltersAndClearSearchKeepsTheClaimant) {
  threeClaimants();
  ASSERT_TRUE(load());
  search("Sm*");
  EXPECT_EQ(caption(), "Filtered record: 1 of 2");
  search("Nobody");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
  EXPECT_EQ(caption(), "No Records - Click Add or Clear Search");

  // Back to all; then clear from the claimant without pension inputs.
  window->mnuToolsSearchClear_Click();
  // The search for "Nobody" left no claimant to keep, so clearing it lands on the first record.
  EXPECT_EQ(caption(), "Record: 1 of 3");
  window->datClaimant()->moveNext();
  search("Jo*");
  EXPECT_EQ(text("txtSurname"), "Jones");
  window->mnuToolsSearchClear_Click();
  // Jones was the only filtered record; clearing finds the same claimant at his place among all
  // three, not at position 1.
  EXPECT_EQ(caption(), "Record: 2 of 3");
  EXPECT_EQ(text("txtSurname"), "Jones");
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(MainWindowTest, SearchTextsWithQuotesAreValuesNotSql) {
  threeClaimants();
  runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (4, 'O''Brien');");
  ASSERT_TRUE(load());
  // A single quote as a user would type it; the doubled one in the insert is only SQL's way of
  // writing it.
  search("O'B*");
  EXPECT_EQ(caption(), "Filtered record: 1 of 1");
  EXPECT_EQ(text("txtSurname"), "O'Brien");
}

TEST_F(MainWindowTest, SearchIgnoresTheCaseOfEveryLetter) {
  // The quote after \x93 also ends the hex escape. A letter B directly behind it would be read as
  // another hex digit.
  runSql("INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'Smith'), (2, '\xC3\x93''Brien'), (3, 'O''Brien');");
  ASSERT_TRUE(load());
  const struct {
    const char* pattern;
    const char* surname;
  } cases[] = {
      {"\xC3\xB3*", "\xC3\x93'Brien"},  // ó* finds Ó'Brien
      {"\xC3\x93*", "\xC3\x93'Brien"},  // Ó* too
      {"o*", "O'Brien"},                // a plain letter is not its accented one
      {"SM*", "Smith"},
  };
  // No clearing between cases: each search starts from all claimants, not from the result of the
  // one before.
  for (const auto& c : cases) {
    search(c.pattern);
    EXPECT_EQ(caption(), "Filtered record: 1 of 1") << c.pattern;
    EXPECT_EQ(text("txtSurname"), QString::fromUtf8(c.surname)) << c.pattern;
  }
}

TEST_F(MainWindowTest, TheSearchWindowTakesTypingInItsFirstBoxAndTabsDownTheBoxesThenTheButtons) {
  runSql("INSERT INTO CLAIMANT (ID, SURNAME, REF) VALUES (1, 'Smith', 'A/1'), (2, 'Jones', 'B/2');");
  ASSERT_TRUE(load());
  std::vector<std::string> order;
  // Set up before the click, because mnuToolsSearch_Click returns only after the search window has
  // closed.
  onModal([&order](QWidget& w) {
    const auto focused = [&w] { return w.focusWidget() ? w.focusWidget()->objectName().toStdString() : ""; };
    // Keys go where the focus is, or to the window while nothing has it.
    const auto target = [&w] { return w.focusWidget() ? w.focusWidget() : &w; };
    // Typed straight away, before any click: the solicitor's reference.
    QTest::keyClicks(target(), QStringLiteral("b*"));
    order.push_back(focused());
    // The box typed in, then seven tabs: three more boxes, three buttons and the wrap to the first
    // box make the eight names expected below.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(target(), Qt::Key_Tab);
      order.push_back(focused());
    }
    // Round to the first box again, where Return presses OK.
    QTest::keyClick(target(), Qt::Key_Return);
    // If Return did not close the window, reject it, so that the test fails on its expectations
    // instead of hanging.
    if (w.isVisible()) static_cast<QDialog&>(w).reject();
  });
  window->mnuToolsSearch_Click();
  EXPECT_EQ(order, (std::vector<std::string>{"txtSearch(0)", "txtSearch(1)", "txtSearch(2)", "txtSearch(3)", "cmdOkay",
                                             "cmdClear", "cmdCancel", "txtSearch(0)"}));
  EXPECT_EQ(state.SearchRef, "b*");
  // The lower-case "b*" finds the reference B/2, so references ignore case as surnames do.
  EXPECT_EQ(caption(), "Filtered record: 1 of 1");
  EXPECT_EQ(text("txtSurname"), "Jones");
}

TEST_F(MainWindowTest, SetCaptionShowsAndLogsItsOwnErrorAndPassesItOn) {
  threeClaimants();
  ASSERT_TRUE(load());
  // The pension inputs go from under the window: counting the rows reads the last one again.
  runSql("DROP TABLE PENSIONDATA;");
  EXPECT_THROW(window->SetCaption(true), Error);
  // Exactly one message: the error is passed on to the caller after being shown, not shown a
  // second time.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].prompt.find(" in Main Form:SetCaption->"), std::string::npos) << messages.shown[0];
  const std::string logged = fileText(state.AppErrorHandler->LogFile());
  EXPECT_NE(logged.find(" in Main Form:SetCaption->"), std::string::npos) << logged;
}

TEST(RecordMoveRules, ARulesErrorIsLoggedOnceUnderTheRulesNameNotShownAndCleared) {
  ProgramFixture program;
  // The inner catch adds the rule's name and passes the error on; the outer call ends it, so
  // nothing reaches the test.
  passOverRuleError(program.state, [&] {
    try {
      raiseError(err::InvalidCall, "Inner", "No lighter work");
    } catch (...) {
      passOnRuleError(program.state, "SetLW");
    }
  });
  EXPECT_TRUE(program.messages.shown.empty()) << program.messages.shown.front();
  const std::string logged = fileText(program.state.AppErrorHandler->LogFile());
  const std::string entry = "No lighter work, number 5 in Main Form:SetLW->Inner";
  const size_t at = logged.find(entry);
  EXPECT_NE(at, std::string::npos) << logged;
  // Searches behind the first entry: another " in Main Form:" there would mean the error was
  // logged twice.
  EXPECT_EQ(logged.find(" in Main Form:", at + entry.size()), std::string::npos) << logged;
  EXPECT_EQ(program.state.AppErrorHandler->Number(), 0);
}

// Help contexts are set by the load, inside its trap: when that fails the
// load is reported with its step and the engine counts as not set up.
TEST_F(MainWindowTest, HelpContextsThatCannotBeSetFailTheLoad) {
  // Opens the database and builds the window step by step instead of through load(), to leave a
  // gap before Form_Load in which the menu item can be removed.
  opening = std::make_unique<ClaimantDatabaseOpening>(state);
  ASSERT_TRUE(opening->SetupDatabase());
  window = std::make_unique<frmMAIN>(state, *opening->connection());
  // A menu item that only the help contexts reach is gone before the load.
  delete item("mnuHelpSep2");
  window->Form_Load();
  // Form_Load does not throw here; the failure is read from this flag, the message and the log.
  EXPECT_TRUE(state.EngineSetupFailed);
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string& shown = messages.shown[0].prompt;
  EXPECT_NE(shown.find("No menu item mnuHelpSep2 - Setting help contexts, number 91 in Main Form:Form_Load->"),
            std::string::npos)
      << shown;
  const std::string logged = fileText(state.AppErrorHandler->LogFile());
  EXPECT_NE(logged.find("Setting help contexts, number 91 in Main Form:Form_Load->"), std::string::npos) << logged;
}

TEST_F(MainWindowTest, PageKeysMoveInBrowseOnly) {
  threeClaimants();
  ASSERT_TRUE(load());
  window->show();
  keyUp(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(caption(), "Record: 3 of 3");
  // Already on the last record, so the key changes nothing and does not wrap to the first.
  keyUp(Qt::Key_PageDown);
  EXPECT_EQ(caption(), "Record: 3 of 3");
  keyUp(Qt::Key_PageUp);
  EXPECT_EQ(caption(), "Record: 2 of 3");
  keyUp(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(caption(), "Record: 1 of 3");

  // Away from tab 0 the page keys leave the record alone, even in Browse.
  window->RequestTab(2);
  keyUp(Qt::Key_PageDown);
  EXPECT_EQ(caption(), "Record: 1 of 3");
  // Back on tab 0, so that Edit mode is the one thing left to stop the key.
  window->RequestTab(0);
  window->EditMode(EditModes::Edit);
  keyUp(Qt::Key_PageDown);
  // AbsolutePosition counts from 0, so this is the record captioned 1 of 3.
  EXPECT_EQ(window->datClaimant()->recordset()->AbsolutePosition(), 0);
}

TEST_F(MainWindowTest, CtrlTabSkipsTheDisabledCalculationTab) {
  ASSERT_TRUE(load());
  window->show();
  // With no records tab 2 is disabled, so going forward from 1 wraps to 0, and going back from 0
  // wraps to 1.
  window->RequestTab(1);
  keyUp(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(window->tbCoal()->currentIndex(), 0);
  // Qt reports Shift+Tab as the key Backtab, so the backward step is sent that way.
  keyUp(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window->tbCoal()->currentIndex(), 1);
}

TEST_F(MainWindowTest, EditingWithoutALastEmployerKeepsTabZeroAndTheWindowOpen) {
  threeClaimants();
  ASSERT_TRUE(load());
  window->show();
  window->datClaimant()->moveNext();  // Jones: no last employer
  window->EditMode(EditModes::Edit);
  EXPECT_FALSE(window->RequestTab(1));
  EXPECT_EQ(window->tbCoal()->currentIndex(), 0);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, "You must enter a Last Employer before you can proceed");
  // Lets pending events run before the focus is read.
  QApplication::processEvents();
  // The focus may rest on the combo itself or on a widget inside it; either will do.
  EXPECT_TRUE(window->bound("qcboLastEmployer")->widget()->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == window->bound("qcboLastEmployer")->widget());

  // Closing is refused while editing, and silently: the message count below stays at 1.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(messages.shown.size(), 1u);
  for (const char* menu : {"mnuFile", "mnuView", "mnuTools"}) EXPECT_FALSE(item(menu)->isEnabled()) << menu;
  EXPECT_TRUE(item("mnuHelp")->isEnabled());
}

TEST_F(MainWindowTest, TheSampleDataFillTheEnginesLists) {
  ASSERT_TRUE(load());
  auto* lastEmployer = combo("qcboLastEmployer");
  ASSERT_EQ(lastEmployer->ListCount(), 4);
  // The blank entry comes last with item data 0, so "no employer" can be chosen.
  const std::pair<const char*, int> employers[] = {{"British Coal", 1}, {"Small Mine", 2}, {"Contractor", 3}, {"", 0}};
  for (int16_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lastEmployer->List(i), employers[i].first);
    EXPECT_EQ(lastEmployer->ItemData(i), employers[i].second);
  }
  const std::string ogden = window->engine()->ModelParm("OGDENLIST").toString();
  EXPECT_EQ(combo("qcboOgden")->ListCount(), 5) << ogden;
  const std::string grades = window->engine()->objPCalc()->GradeListForUser();
  // The engine returns the grades as one string with a NUL after each, so the NULs count the
  // entries: "A\0B\0" would give 2.
  const auto expected = static_cast<int16_t>(std::count(grades.begin(), grades.end(), '\0'));
  for (const char* list : {"qcboGrade", "qcboGradeMLW"}) {
    EXPECT_EQ(combo(list)->ListCount(), expected) << list;
    // Unlike the employer list, the grade lists hold no blank entry; one would point to a wrong
    // split at the NULs.
    for (int16_t i = 0; i < combo(list)->ListCount(); ++i) EXPECT_NE(combo(list)->List(i), "") << list;
  }
}

}  // namespace
}  // namespace pc::app
