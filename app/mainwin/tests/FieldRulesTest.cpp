/*
 * Checks how one answer on the claimant's form opens, closes, fills, empties or moves other
 * fields. A test loads records into the real window, works a tick box, list or yes/no answer, then
 * reads the fields that depend on it: value, enabled state, panel and changed flag. Editing tests
 * must load first, then press Edit or Add, since the rules are exercised on an open record.
 * Browsing tests stay out of edit mode and show that moving between stored records alters neither
 * the values nor the database file.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/mainwin/FieldRules.h"
#include "app/mainwin/tests/EditingFixture.h"
#include "common/qt/HelpContext.h"

namespace pc::app {
namespace {

using namespace testing;

class FieldRulesTest : public EditingTest {
 protected:
  // Found by object name on each call, so a test holds no widget pointer across a change of
  // layout.
  QCheckBox* tick(const char* name) const { return as<QCheckBox>(name); }
  Variant value(const char* name) const { return date(name)->Value(); }
  static Variant day(int y, int m, int d) { return Variant(Date::fromYmd(y, m, d)); }
  // Starts editing the first claimant on the Pension Data tab.
  void editSmith() {
    // The order matters: the rows must be in the database before the window loads, and Edit needs
    // a loaded record.
    threeEmployers();
    loadShown();
    click("cmdEdit");
    window->RequestTab(1);
  }
  // Sets the list by its stored number instead of by typing. The typing path has its own tests
  // below.
  void choose(const char* comboName, int32_t answer) { combo(comboName)->setBoundID(answer); }
  // Gives the form row a field stands in, so that two fields can be compared as above or below
  // each other. The parent's layout must be a form layout, because the cast is unchecked; a field
  // that is not in that layout gives -1.
  int row(const char* name) const {
    int at = -1;
    QFormLayout::ItemRole role;
    static_cast<QFormLayout*>(control(name)->parentWidget()->layout())->getWidgetPosition(control(name), &at, &role);
    return at;
  }
};

TEST_F(FieldRulesTest, TickingBCSSSStartsItTheDayAfterLeavingTheMPS) {
  editSmith();
  EXPECT_FALSE(date("dtpBCSSSDoE")->isEnabled());
  // Qt's click() does nothing on a disabled box, so this also needs the box to be open for
  // editing.
  tick("chkBCSSS")->click();
  EXPECT_TRUE(date("dtpBCSSSDoE")->isEnabled());
  // Smith left the MPS on 31 March 1990, so the day after is 1 April 1990, across the end of the
  // month.
  EXPECT_EQ(value("dtpBCSSSDoE"), day(1990, 4, 1));
  // A value filled in by the rule must count as an edit, just like one the user typed.
  EXPECT_TRUE(window->bound("dtpBCSSSDoE")->changed());

  // A start already there is kept.
  tick("chkBCSSS")->click();
  // Set while the box is unticked, so the next tick meets a field that is already filled and must
  // not put 1 April 1990 back.
  date("dtpBCSSSDoE")->setValue(day(1991, 5, 6));
  tick("chkBCSSS")->click();
  EXPECT_EQ(value("dtpBCSSSDoE"), day(1991, 5, 6));
}

// A rule logs its error under its own name and passes it on to the click,
// whose report names both.
TEST_F(FieldRulesTest, AFailingRuleIsLoggedUnderItsNameAndReportedByItsClick) {
  editSmith();
  // Left the MPS on the calendar's last day: no day follows it to start the BCSSS.
  date("dtpADoL")->setValue(day(9999, 12, 31));
  // Drops anything shown so far, so that the count below covers the click alone.
  messages.shown.clear();
  tick("chkBCSSS")->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  // The chain runs from the outside in: the click's handler first, then the rule it called.
  EXPECT_NE(messages.shown[0].prompt.find("(6): Overflow, number 6 in Main Form:chkBCSSS_Click->Main Form:SetBCSSS->"),
            std::string::npos)
      << messages.shown[0].prompt;
  // The rule failed before it had a date to write, so the start stays empty.
  EXPECT_TRUE(value("dtpBCSSSDoE").isNull());
  const std::string logged = fileText(state.AppErrorHandler->LogFile());
  // Two separate entries are needed. The first text has the rule's name directly after "number 6
  // in", which the click's longer chain does not contain, so the click's entry alone cannot
  // satisfy both searches.
  for (const char* link : {"number 6 in Main Form:SetBCSSS->", "number 6 in Main Form:chkBCSSS_Click->Main Form:SetBCSSS->"})
    EXPECT_NE(logged.find(link), std::string::npos) << link << "\n" << logged;
}

TEST_F(FieldRulesTest, MarriedNoEmptiesTheSpouseDatesAndKeepsTheSpouseAnswer) {
  editSmith();
  // In this list 2 is the "no" answer and 1 is "yes".
  choose("qcboMarried", 2);
  EXPECT_TRUE(value("dtpSDOB").isNull());
  EXPECT_TRUE(value("dtpSDOD").isNull());
  // The answer is kept though its list is closed, and it decides below whether the death date
  // opens again.
  EXPECT_EQ(combo("qcboSpAlive")->BoundID(), 2);
  EXPECT_FALSE(combo("qcboSpAlive")->isEnabled());
  EXPECT_FALSE(date("dtpSDOB")->isEnabled());
  EXPECT_TRUE(window->bound("dtpSDOB")->changed());

  // Married again: the spouse's death date is open unless the spouse is alive.
  choose("qcboMarried", 1);
  EXPECT_TRUE(combo("qcboSpAlive")->isEnabled());
  EXPECT_TRUE(date("dtpSDOB")->isEnabled());
  // Open because the spouse answer is still the 2 that was kept above.
  EXPECT_TRUE(date("dtpSDOD")->isEnabled());
  date("dtpSDOD")->setValue(day(2003, 3, 3));
  choose("qcboSpAlive", 1);
  // Answering that the spouse is alive closes the death date but keeps its value, unlike "not
  // married", which empties it.
  EXPECT_FALSE(date("dtpSDOD")->isEnabled());
  EXPECT_EQ(value("dtpSDOD"), day(2003, 3, 3));
}

TEST_F(FieldRulesTest, TheLastEmployerChoosesThePanelsAndMovesTheSharedLeavingDates) {
  editSmith();
  EXPECT_EQ(window->rules().EmployerLayout(), FieldRules::kBritishCoal);
  choose("qcboLastEmployer", 2);
  EXPECT_EQ(window->rules().EmployerLayout(), FieldRules::kSmallMine);
  // Qt reports a widget as visible only when its parents are too, so these checks rely on
  // editSmith having brought the Pension Data tab to the front.
  EXPECT_TRUE(control("elSmallMine")->isVisible());
  EXPECT_FALSE(control("elBCSSS")->isVisible());
  EXPECT_FALSE(control("qcboGrade")->isVisible());
  // The text box takes the place of the grade list in this layout and names the kind of employer.
  EXPECT_EQ(edit("txtGrade")->text(), "Small Mine");
  EXPECT_EQ(caption("dtpDoLCIA"), "Date actually left Small Mine:");
  EXPECT_EQ(helpContextOf(control("dtpDoLCIA")), 2207);
  // The actual leaving date above the reason, the expected one below it.
  EXPECT_LT(row("dtpDoLCIA"), row("qcboSmallMineERL"));
  EXPECT_GT(row("dtpDoLCIE"), row("qcboSmallMineERL"));

  choose("qcboLastEmployer", 3);
  // The same two date fields serve both layouts: they are moved into the contractor panel, and
  // their captions and help numbers change with them.
  EXPECT_EQ(control("dtpDoLCIA")->parentWidget(), control("elCMCPS"));
  EXPECT_EQ(control("dtpDoLCIE")->parentWidget(), control("elCMCPS"));
  EXPECT_EQ(caption("dtpDoLCIA"), "Date actually left Coal Industry:");
  EXPECT_EQ(caption("dtpDoLCIE"), "Expected date of leaving Coal Industry:");
  EXPECT_EQ(helpContextOf(control("dtpDoLCIA")), 2212);
  EXPECT_EQ(helpContextOf(control("dtpDoLCIE")), 2213);
  EXPECT_TRUE(date("dtpDoLCIE")->isEnabled());
  EXPECT_TRUE(control("elCMCPS")->isVisible());
  EXPECT_FALSE(control("elMPS")->isVisible());
  EXPECT_FALSE(control("elSmallMine")->isVisible());
  EXPECT_EQ(edit("txtGrade")->text(), "Contractor");

  choose("qcboLastEmployer", 1);
  EXPECT_FALSE(control("elCMCPS")->isVisible());
  EXPECT_TRUE(control("elBCSSS")->isVisible());
  EXPECT_TRUE(control("qcboGrade")->isVisible());
  EXPECT_FALSE(control("txtGrade")->isVisible());
  // The rule moves panels only: nothing was cleared on the way.
  EXPECT_EQ(value("dtpADoL"), day(1990, 3, 31));
}

TEST_F(FieldRulesTest, TypingALastEmployerSwitchesTheLayoutAsTheUserTypes) {
  loadShown();
  // A new record has no last employer yet, so the layout seen below can come only from the typing.
  click("cmdAdd");
  focus("qcboLastEmployer");
  QComboBox* box = combo("qcboLastEmployer")->innerBox();
  box->lineEdit()->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, "Sm");
  // Two letters are enough: the list completes "Sm" to its entry, and the layout follows before
  // the focus leaves the field.
  EXPECT_EQ(combo("qcboLastEmployer")->Text(), "Small Mine");
  EXPECT_EQ(window->rules().EmployerLayout(), FieldRules::kSmallMine);
  // Leaving the list runs whatever check it has on its text; the completed entry must pass without
  // a message.
  focus("txtSurname");
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
}

TEST_F(FieldRulesTest, Age62ClosesTheExpectedSmallMineLeavingDate) {
  editSmith();
  choose("qcboLastEmployer", 2);
  choose("qcboSmallMineERL", 2);
  EXPECT_TRUE(date("dtpDoLCIE")->isEnabled());
  date("dtpDoLCIE")->setValue(day(1995, 1, 1));
  // Reason 1 is "Age 62". It closes the expected date and empties it, so the 1995 date set above
  // is lost.
  choose("qcboSmallMineERL", 1);
  EXPECT_FALSE(date("dtpDoLCIE")->isEnabled());
  EXPECT_TRUE(value("dtpDoLCIE").isNull());
  choose("qcboSmallMineERL", 3);
  EXPECT_TRUE(date("dtpDoLCIE")->isEnabled());
  // Another reason opens the field again but does not bring the old date back.
  EXPECT_TRUE(value("dtpDoLCIE").isNull());
}

// Back in the small-mine layout the reason's rule holds again: a date typed
// while the contractor layout had it open does not slip through with "Age 62".
TEST_F(FieldRulesTest, BackToSmallMineTheReasonClosesAndEmptiesTheExpectedLeavingDate) {
  editSmith();
  messages.answer = mb::AnswerYes;  // to the case input's question at Save
  // An ASSERT inside this lambda leaves only the lambda. The test itself goes on, with the failure
  // recorded.
  const auto clickTab = [this](int tab) {
    QTabBar* bar = window->tbCoal()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
    QApplication::processEvents();
    ASSERT_EQ(window->tbCoal()->currentIndex(), tab);
  };
  // Clicks into a list and types the start of an entry in place of its text.
  const auto typeInto = [this](const char* name, const char* typed) {
    QComboBox* box = combo(name)->innerBox();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
  };
  clickTab(0);
  typeInto("qcboLastEmployer", "Sm");
  clickTab(1);
  typeInto("qcboSmallMineERL", "Age");
  ASSERT_EQ(combo("qcboSmallMineERL")->Text(), "Age 62");
  EXPECT_FALSE(date("dtpDoLCIE")->isEnabled());

  clickTab(0);
  // The contractor layout opens the expected date although the reason behind it is still "Age 62".
  typeInto("qcboLastEmployer", "Co");
  clickTab(1);
  ASSERT_TRUE(date("dtpDoLCIE")->isEnabled());
  // The parts are typed as day, month and year: 01, 02, 2013 is 1 February 2013.
  typeDate("dtpDoLCIE", "01", "02", "2013");
  ASSERT_EQ(value("dtpDoLCIE"), day(2013, 2, 1));

  clickTab(0);
  typeInto("qcboLastEmployer", "Sm");
  ASSERT_EQ(window->rules().EmployerLayout(), FieldRules::kSmallMine);
  clickTab(1);
  EXPECT_FALSE(date("dtpDoLCIE")->isEnabled());
  EXPECT_TRUE(value("dtpDoLCIE").isNull());

  click("cmdSave");
  ASSERT_EQ(window->CurrentEditMode(), EditModes::Browse) << ::testing::PrintToString(prompts());
  // Employer 2, reason 1 and no expected date. COALESCE is needed because joining a NULL with ||
  // would make the whole text NULL.
  EXPECT_EQ(db("SELECT LASTEMPLOYER || ' ' || ERLCI || ' ' || COALESCE(InputDOLCIE, 'none') FROM PENSIONDATA "
               "WHERE CLAIMANTID = 1"),
            "2 1 none");
}

// Ticking "paid from a different date" takes the first leaving date that applies.
struct EarningsLossCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool serps;
  bool bcsss;
  int32_t employer;
  int expectedYear;  // the year of the leaving date that wins
};

class EarningsLossDateTest : public FieldRulesTest, public ::testing::WithParamInterface<EarningsLossCase> {};

TEST_P(EarningsLossDateTest, TakesTheFirstLeavingDateThatApplies) {
  const auto& c = GetParam();
  loadShown();
  click("cmdAdd");
  window->RequestTab(1);
  choose("qcboLastEmployer", c.employer);
  tick("chkSerps")->setChecked(c.serps);
  tick("chkBCSSS")->setChecked(c.bcsss);
  // Each source gets a year of its own, so the year that ends up in the field tells which one was
  // taken.
  date("dtpSerpsDoL")->setValue(day(2004, 1, 1));
  date("dtpBCSSSDoL")->setValue(day(2003, 1, 1));
  date("dtpDoLCIA")->setValue(day(2002, 1, 1));
  date("dtpADoL")->setValue(day(2001, 1, 1));
  // An earlier value is put in first to show that this tick overwrites it, whereas the BCSSS tick
  // keeps a date it finds.
  date("dtpDoEL")->setValue(day(1999, 9, 9));
  tick("chkDoEL")->click();
  EXPECT_TRUE(date("dtpDoEL")->isEnabled());
  EXPECT_EQ(value("dtpDoEL"), day(c.expectedYear, 1, 1));
  tick("chkDoEL")->click();
  EXPECT_TRUE(value("dtpDoEL").isNull());
  EXPECT_FALSE(date("dtpDoEL")->isEnabled());
}

// Each row takes away the source that won the row before. With both ticks on, 2004 wins; without
// SERPS, 2003; with neither, the small mine's 2002. Under employer 1 that 2002 date is still
// filled in but does not apply, so 2001 wins.
INSTANTIATE_TEST_SUITE_P(Sources, EarningsLossDateTest,
                         ::testing::Values(EarningsLossCase{"OutsideEmploymentEnd", true, true, 2, 2004},
                                           EarningsLossCase{"BCSSSEnd", false, true, 2, 2003},
                                           EarningsLossCase{"SmallMineLeaving", false, false, 2, 2002},
                                           EarningsLossCase{"MPSLeaving", false, false, 1, 2001}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldRulesTest, StrikeAnswersDriveTheDefaultDatesTick) {
  editSmith();
  EXPECT_FALSE(tick("chkStrikeDefault")->isEnabled());
  yesNo("bynStrike")->setValue(true);
  EXPECT_TRUE(tick("chkStrikeDefault")->isEnabled());
  // Answering yes both opens the tick and sets it, and while it is set the strike dates stay
  // closed.
  EXPECT_TRUE(tick("chkStrikeDefault")->isChecked());
  EXPECT_FALSE(date("dtpSS")->isEnabled());

  tick("chkStrikeDefault")->click();
  EXPECT_TRUE(date("dtpSS")->isEnabled());
  date("dtpSS")->setValue(day(1984, 4, 1));
  // Going back to the default dates empties the date typed in the meantime.
  tick("chkStrikeDefault")->click();
  EXPECT_TRUE(value("dtpSS").isNull());

  yesNo("bynStrike")->setValue(false);
  EXPECT_FALSE(tick("chkStrikeDefault")->isChecked());
  EXPECT_FALSE(tick("chkStrikeDefault")->isEnabled());
  EXPECT_FALSE(date("dtpSS")->isEnabled());
}

TEST_F(FieldRulesTest, DeceasedNoWhileAddingEmptiesTheDeathFields) {
  loadShown();
  click("cmdAdd");
  yesNo("bynCD")->setValue(true);
  EXPECT_TRUE(date("dtpDOD")->isEnabled());
  date("dtpDOD")->setValue(day(2005, 5, 5));
  yesNo("bynDC")->setValue(true);
  yesNo("bynCD")->setValue(false);
  EXPECT_FALSE(date("dtpDOD")->isEnabled());
  EXPECT_TRUE(value("dtpDOD").isNull());
  // The answer goes back to unanswered, not to "no".
  EXPECT_TRUE(yesNo("bynDC")->Value().isNull());
}

TEST_F(FieldRulesTest, BrowsingStoredRecordsChangesNoValueAndSetsNoFlag) {
  threeEmployers();
  // Taken after the test rows are written and before the window opens the file, so any difference
  // at the end comes from browsing or closing.
  const auto before = claimantdb::testing::fileBytes(folder / "ZORIQ.MDB");
  loadShown();
  // Smith: not deceased, yet a stored date of death shows, disabled.
  EXPECT_EQ(value("dtpDOD"), day(2002, 2, 2));
  // Enabled() is the field's own state as the rule left it; the widget's isEnabled() would be
  // false here in any case, because the tabs are locked while browsing.
  EXPECT_FALSE(date("dtpDOD")->Enabled());
  for (int move = 0; move < 3; ++move) {
    for (auto* control : window->datClaimant()->boundControls())
      EXPECT_FALSE(control->changed()) << control->widget()->objectName().toStdString() << " on row " << move;
    if (move == 1) {
      // Jones: not married, the stored spouse's birth date stays.
      EXPECT_EQ(value("dtpSDOB"), day(1950, 1, 1));
      EXPECT_EQ(window->rules().EmployerLayout(), FieldRules::kSmallMine);
    }
    window->datClaimant()->moveNext();
  }
  EXPECT_EQ(window->rules().EmployerLayout(), FieldRules::kContractor);
  // Window and opening are closed before the file is compared, so a write made on closing would
  // show up as well.
  window.reset();
  opening.reset();
  EXPECT_EQ(claimantdb::testing::fileBytes(folder / "ZORIQ.MDB"), before);
}

TEST_F(FieldRulesTest, TheEarningsLossTickFollowsTheStoredDate) {
  runSql(
      "INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'Dated'), (2, 'Undated');"
      "INSERT INTO PENSIONDATA (CLAIMANTID, LASTEMPLOYER, EARNINGSLOSSDATE) VALUES (1, 1, '1993-05-06'), (2, 1, NULL);");
  loadShown();
  // Browsing, the tabs are locked: the field's own enabled state is what the rule set.
  EXPECT_TRUE(tick("chkDoEL")->isChecked());
  EXPECT_TRUE(date("dtpDoEL")->Enabled());
  EXPECT_EQ(value("dtpDoEL"), day(1993, 5, 6));
  window->datClaimant()->moveNext();
  EXPECT_FALSE(tick("chkDoEL")->isChecked());
  EXPECT_FALSE(date("dtpDoEL")->Enabled());
  window->datClaimant()->movePrevious();
  // Passing over the undated record must not empty or replace the date stored for the first one.
  EXPECT_EQ(value("dtpDoEL"), day(1993, 5, 6));
}

TEST_F(FieldRulesTest, UntickingOtherWorkDisablesWithoutClearing) {
  editSmith();
  tick("chkOW")->click();
  EXPECT_TRUE(tick("chkOWStd")->isEnabled());
  EXPECT_TRUE(date("dtpOWS")->isEnabled());
  date("dtpOWS")->setValue(day(2000, 1, 1));
  tick("chkOW")->click();
  EXPECT_FALSE(tick("chkOWStd")->isEnabled());
  EXPECT_FALSE(date("dtpOWS")->isEnabled());
  // The other-work fields close together, yet the date set above survives, unlike the earnings
  // loss date, which is emptied when its box is unticked.
  EXPECT_FALSE(combo("qcboSP")->isEnabled());
  EXPECT_EQ(value("dtpOWS"), day(2000, 1, 1));
}

}  // namespace
}  // namespace pc::app
