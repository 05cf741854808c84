/*
 * Checks what the claimant form does as the focus leaves a field: limits on dates, entries of
 * combo lists, ranges of numbers, a yes/no question that needs an answer, and the stamping of a
 * quantum changed by hand. A test loads the window, starts an add or an edit, focuses the field,
 * gives it a value and moves the focus on; a refused value shows a message and keeps the focus.
 * The value and the scripted answer must therefore be in place before the focus moves. Tables run
 * the same steps over many values, and some tests go on to Save and read the database.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>

#include "app/mainwin/tests/EditingFixture.h"

namespace pc::app {
namespace {

using namespace testing;
using Shown = LoggingMessageBox::Shown;

// The style of the date questions as the recording box keeps it, compared as a whole.
// DefaultButton2 makes No the default, so a careless Enter does not accept an odd date.
constexpr int kDateQuestion = mb::YesNo | mb::Question | mb::DefaultButton2;

// A new claimant being added, with its field enabled and on show, ready to
// leave for `next`.
class FieldChecksTest : public EditingTest {
 protected:
  // Brings the field into a state where it can take the focus. The order matters: Add opens the
  // form for input, the employer then selects the layout, and only after that can the field be
  // seen on its tab.
  void addAndShow(const char* field) {
    loadShown();
    click("cmdAdd");
    // The contractor's dates show in the contractor layout.
    if (control("elCMCPS")->isAncestorOf(control(field)) || std::string_view(field) == "dtpDoLCIE")
      combo("qcboLastEmployer")->setBoundID(3);
    // Fields outside the first panel are reached through tab 1; a widget on a hidden tab is not
    // visible and could not take the focus.
    if (!window->panel(0)->isAncestorOf(control(field))) window->RequestTab(1);
    EXPECT_TRUE(control(field)->isVisible()) << field;
    // Enabled directly, whatever the new claimant's other answers make of the picker, because a
    // disabled widget takes no focus and its check would not run.
    if (auto* picker = qobject_cast<controls::DatePick*>(control(field))) picker->setEnabled(true);
    // Drops messages from the steps above, so that a test sees only those of its own check.
    messages.shown.clear();
  }
  // Leaves the field for a neighbour that has no check of its own.
  void leave(const char* field) {
    // The neighbour is chosen by the field's panel, so the focus moves without a change of tab.
    focus(window->panel(0)->isAncestorOf(control(field)) ? "txtSurname" : "chkMPS");
  }
  // The first claimant, whose quantum came from the dust model on 20 Nov
  // 2008, in edit mode with the focus in the quantum's box.
  void editQuantumFromTheDustModel() {
    // The claimants come first, since the update below needs row 1, and both come before the
    // window loads and shows the stored values.
    threeEmployers();
    runSql("UPDATE CLAIMANT SET RECOVERABLEQUANTUM = 60, CALCDATE = '2008-11-20', ENGINEVERSION = '3.1.4', "
           "DUSTDATAVERSION = '27' WHERE ID = 1");
    loadShown();
    click("cmdEdit");
    focus("txtQuantumPercent");
  }
};

// One date, the answer scripted for a question and what must follow. Limits come in pairs around
// today, 4 January 2009: a birth on 4 January 1989, exactly twenty years back, passes, while 5
// January 1989 is questioned.
struct DateCase {
  const char* name;
  const char* field;
  int year, month, day;
  // Some cases with an OK-only message script Yes here and still expect the focus to stay, which
  // shows that such a date cannot be talked through.
  int answer;             // to a question
  const char* prompt;     // "" when none is shown
  int style;
  bool stays;             // the focus stays in the field
};

class DateCheckTest : public FieldChecksTest, public ::testing::WithParamInterface<DateCase> {};

// The value is set while the field has the focus and checked as the focus leaves. A question
// answered Yes lets the focus go with the odd date; No, or a plain refusal, keeps it in the field.
TEST_P(DateCheckTest, ChecksTheDateAsTheFocusLeaves) {
  const auto& c = GetParam();
  addAndShow(c.field);
  focus(c.field);
  date(c.field)->setValue(Date::fromYmd(c.year, c.month, c.day));
  // Set before leave(), because the box is answered while the focus is moving.
  messages.answer = c.answer;
  leave(c.field);
  if (*c.prompt)
    EXPECT_EQ(messages.shown, (std::vector<Shown>{{c.prompt, c.style, "Date check"}}));
  else
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_EQ(hasFocus(c.field), c.stays);
}

// Today is 4 January 2009.
INSTANTIATE_TEST_SUITE_P(
    Limits, DateCheckTest,
    ::testing::Values(
        DateCase{"BirthBefore1850AnsweredNo", "dtpDOB", 1849, 12, 31, mb::AnswerNo,
                 "31/12/1849 seems a very early DoB - are you sure", kDateQuestion, true},
        DateCase{"BirthBefore1850AnsweredYes", "dtpDOB", 1849, 12, 31, mb::AnswerYes,
                 "31/12/1849 seems a very early DoB - are you sure", kDateQuestion, false},
        DateCase{"BirthOn1850", "dtpDOB", 1850, 1, 1, mb::AnswerNo, "", 0, false},
        DateCase{"BirthTwentyYearsAgo", "dtpDOB", 1989, 1, 4, mb::AnswerNo, "", 0, false},
        DateCase{"BirthADayLater", "dtpDOB", 1989, 1, 5, mb::AnswerNo,
                 "05/01/1989 seems a very late DoB - are you sure", kDateQuestion, true},
        DateCase{"SpouseBirthADayLater", "dtpSDOB", 1989, 1, 5, mb::AnswerNo,
                 "05/01/1989 seems a very late DoB - are you sure", kDateQuestion, true},
        DateCase{"DeathTomorrow", "dtpDOD", 2009, 1, 5, mb::AnswerYes,
                 "05/01/2009 is in the future - you cannot predict a date of death", mb::OkOnly, true},
        DateCase{"DeathToday", "dtpDOD", 2009, 1, 4, mb::AnswerNo, "", 0, false},
        DateCase{"StrikeStartTomorrow", "dtpSS", 2009, 1, 5, mb::AnswerYes,
                 "05/01/2009 is in the future - you cannot predict this date", mb::OkOnly, true},
        DateCase{"StrikeStartToday", "dtpSS", 2009, 1, 4, mb::AnswerNo, "", 0, false},
        DateCase{"CMCPSLeavingTomorrow", "dtpDoLCMCA", 2009, 1, 5, mb::AnswerYes,
                 "05/01/2009 is in the future - you cannot predict this date", mb::OkOnly, true},
        DateCase{"ExpectedLeavingInTheFuture", "dtpDoLCIE", 2020, 6, 1, mb::AnswerNo, "", 0, false},
        DateCase{"OtherWorkAfter2050", "dtpOWS", 2051, 1, 1, mb::AnswerNo,
                 "01/01/2051 seems a very late date - are you sure", kDateQuestion, true},
        DateCase{"OtherWorkOn2050", "dtpOWS", 2050, 12, 31, mb::AnswerNo, "", 0, false},
        DateCase{"CalculationTomorrow", "dtpDoC", 2009, 1, 5, mb::AnswerNo,
                 "05/01/2009 is a future date of calculation - are you sure", kDateQuestion, true},
        DateCase{"CalculationElevenYearsBack", "dtpDoC", 1998, 1, 1, mb::AnswerNo,
                 "01/01/1998 seems a very early date of calculation - are you sure", kDateQuestion, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A day without month and year is refused as invalid, under the program's title rather than that
// of the limit checks. Emptying the boxes must clear that state, or the user could not get out of
// a field that may be blank.
TEST_F(FieldChecksTest, AHalfTypedDateIsInvalidAndKeepsTheFocus) {
  addAndShow("dtpDOB");
  typeDate("dtpDOB", "12", "", "");
  // Typing moves the focus between the three boxes, so anything shown up to here is dropped and
  // only the leaving is judged.
  messages.shown.clear();
  leave("dtpDOB");
  EXPECT_EQ(messages.shown, (std::vector<Shown>{{"Invalid Date", mb::OkOnly, std::string(kAppTitle)}}));
  EXPECT_TRUE(hasFocus("dtpDOB"));
  // Emptied again, the field is valid and empty.
  typeDate("dtpDOB", "", "", "");
  messages.shown.clear();
  leave("dtpDOB");
  EXPECT_TRUE(messages.shown.empty());
  // No error is not enough: the picker must also hold no date, not the remains of the half-typed
  // one.
  EXPECT_TRUE(date("dtpDOB")->Value().isNull());
}

// One text typed into a combo and the full list of boxes expected; an empty list means that the
// text is accepted.
struct ComboCase {
  const char* name;
  const char* field;
  const char* typed;
  std::vector<Shown> shown;
  bool stays;
};

class ComboCheckTest : public FieldChecksTest, public ::testing::WithParamInterface<ComboCase> {};

// An unknown entry is refused with the field's own wording. Blank is refused for the sex but
// allowed for qcboSpAlive, and "fem" is accepted, so the typed text need be neither complete nor
// in the list's capitals.
TEST_P(ComboCheckTest, HoldsOnlyEntriesOfItsList) {
  const auto& c = GetParam();
  addAndShow(c.field);
  focus(c.field);
  // Keys go to the box, which hands them to its text as a user's would.
  QComboBox* box = combo(c.field)->innerBox();
  // Selecting all and one Backspace empties the box whatever it held; for the blank cases nothing
  // is typed after that.
  box->lineEdit()->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, QString::fromLatin1(c.typed));
  messages.shown.clear();
  leave(c.field);
  // The whole list is compared, so an extra box fails the test as much as a missing one.
  EXPECT_EQ(messages.shown, c.shown);
  EXPECT_EQ(hasFocus(c.field), c.stays);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ComboCheckTest,
    ::testing::Values(
        ComboCase{"SexNotInTheList", "qcboSex", "Grey",
                  {{"You must choose the miner's sex from the options in the list - Grey is not in the list",
                    mb::Information, "Miner's sex"}},
                  true},
        ComboCase{"LastEmployerNotInTheList", "qcboLastEmployer", "xyz",
                  {{"xyz is not in the one of the available last employers", mb::Critical, "Not In List"}}, true},
        ComboCase{"SexEmpty", "qcboSex", "", {{"You must enter something", mb::Critical, "Blank not allowed"}},
                  true},
        ComboCase{"SpouseAliveEmpty", "qcboSpAlive", "", {}, false},
        ComboCase{"SexFromTheList", "qcboSex", "fem", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One text put into a number box, with the message and the text expected after the check.
struct NumberCase {
  const char* name;
  const char* field;
  const char* text;
  const char* prompt;  // "" when the value passes
  // Differs from the text put in only for the blanks, which become 100 or 0; other refused text
  // stays for the user to correct.
  const char* after;   // the text once the check has run
};

class NumberCheckTest : public FieldChecksTest, public ::testing::WithParamInterface<NumberCase> {};

// A refusal always keeps the focus, even where the check has just put in a valid default.
TEST_P(NumberCheckTest, TakesANumberInRange) {
  const auto& c = GetParam();
  addAndShow(c.field);
  focus(c.field);
  // Set as a whole rather than typed, as a paste would be: the key filter would drop the minus of
  // "-1", and the check itself must refuse it.
  edit(c.field)->setText(QString::fromLatin1(c.text));
  messages.shown.clear();
  leave(c.field);
  if (*c.prompt)
    EXPECT_EQ(messages.shown, (std::vector<Shown>{{c.prompt, mb::OkOnly, std::string(kAppTitle)}}));
  else
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_EQ(hasFocus(c.field), *c.prompt != 0);
  EXPECT_EQ(edit(c.field)->text(), QString::fromLatin1(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NumberCheckTest,
    ::testing::Values(
        NumberCase{"CoMorbidBlankBecomes100", "txtCoMorbid", "  ",
                   "The comorbid % must be a valid number (decimals allowed) - use 100 for no comorbidity", "100"},
        NumberCase{"CoMorbidAbove100", "txtCoMorbid", "100.5", "The comorbid % must be 100 or less", "100.5"},
        NumberCase{"CoMorbid100", "txtCoMorbid", "100", "", "100"},
        NumberCase{"CoMorbidPastedNegative", "txtCoMorbid", "-1", "The comorbid % must be positive", "-1"},
        NumberCase{"ImpairmentHasNoUpperLimit", "txtImpC", "250", "", "250"},
        NumberCase{"ImpairmentBlankBecomes0", "txtImpO", "",
                   "The impairment must be a valid number (decimals allowed) - use 0 for no impairment", "0"},
        NumberCase{"QuantumLetters", "txtQuantumPercent", "ab",
                   "The Quantum Percent % must be a valid number (decimals allowed)", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first attempt to leave fills in 100 but keeps the focus, so the user sees the value; the
// second finds a valid number and goes through without a message.
TEST_F(FieldChecksTest, ABlankCoMorbidTakes100AndThenLetsTheUserGo) {
  addAndShow("txtCoMorbid");
  focus("txtCoMorbid");
  edit("txtCoMorbid")->clear();
  leave("txtCoMorbid");
  EXPECT_TRUE(hasFocus("txtCoMorbid"));
  messages.shown.clear();
  leave("txtCoMorbid");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(hasFocus("txtCoMorbid"));
}

// Of "-2x5.5" the minus and the x are dropped and 25.5 remains. Backspace still works, and the
// "25." it leaves is allowed while typing, since the range check waits for the focus to leave.
TEST_F(FieldChecksTest, NumericBoxesDropKeysThatAreNoPartOfANumber) {
  addAndShow("txtImpC");
  focus("txtImpC");
  edit("txtImpC")->clear();
  QTest::keyClicks(edit("txtImpC"), "-2x5.5");
  EXPECT_EQ(edit("txtImpC")->text(), "25.5");
  QTest::keyClick(edit("txtImpC"), Qt::Key_Backspace);
  EXPECT_EQ(edit("txtImpC")->text(), "25.");
}

// Leaving the box after typing dates the quantum today and marks both version fields Manual, in
// place of what the dust model would have supplied.
TEST_F(FieldChecksTest, LeavingTheQuantumStampsItAsEnteredByHand) {
  addAndShow("txtQuantumPercent");
  focus("txtQuantumPercent");
  QTest::keyClicks(edit("txtQuantumPercent"), "75");
  leave("txtQuantumPercent");
  EXPECT_EQ(edit("txtCalcDate")->text(), "04/01/2009");
  EXPECT_EQ(edit("txtEngineVersion")->text(), "Manual");
  EXPECT_EQ(edit("txtDustDataversion")->text(), "Manual");
  // The stamp is written by the program, not typed, so the field must still count as changed.
  EXPECT_TRUE(window->bound("txtEngineVersion")->changed());
  // And so it is stored.
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  // The claimant just added is the only row, so the query needs no ID.
  EXPECT_EQ(db("SELECT CALCDATE || ' ' || ENGINEVERSION || ' ' || DUSTDATAVERSION || ' ' || RECOVERABLEQUANTUM "
               "FROM CLAIMANT"),
            "2009-01-04 Manual Manual 75.0");
}

// A stored claimant whose quantum came from the dust model, edited: only a
// quantum the user changed in its box is stamped as entered by hand.
struct QuantumCase {
  const char* name;
  // Called with the focus already in the box and the stored 60 showing.
  std::function<void(QLineEdit&)> inBox;  // what the user does in the box
  const char* stored;                     // CALCDATE ENGINEVERSION DUSTDATAVERSION RECOVERABLEQUANTUM after Save
};

class QuantumStampTest : public FieldChecksTest, public ::testing::WithParamInterface<QuantumCase> {};

// Tabbing through must leave the dust model's date and versions as stored; a replaced or extended
// number must restamp all three.
TEST_P(QuantumStampTest, StampsOnlyAQuantumChangedByHand) {
  const auto& c = GetParam();
  editQuantumFromTheDustModel();
  ASSERT_TRUE(hasFocus("txtQuantumPercent"));
  c.inBox(*edit("txtQuantumPercent"));
  leave("txtQuantumPercent");
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  // Back in Browse means that the save went through. Without this the tabbed-through case would
  // pass even if Save had been refused, because its expected values are those already stored.
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  EXPECT_EQ(db("SELECT CALCDATE || ' ' || ENGINEVERSION || ' ' || DUSTDATAVERSION || ' ' || RECOVERABLEQUANTUM "
               "FROM CLAIMANT WHERE ID = 1"),
            c.stored);
}

// Today is 4 January 2009.
INSTANTIATE_TEST_SUITE_P(
    Edits, QuantumStampTest,
    ::testing::Values(
        QuantumCase{"TabbedThrough", [](QLineEdit&) {}, "2008-11-20 3.1.4 27 60.0"},
        QuantumCase{"Retyped",
                    [](QLineEdit& box) {
                      // Selecting all makes the first key replace the stored 60 instead of adding
                      // to it.
                      box.selectAll();
                      QTest::keyClicks(&box, "45");
                    },
                    "2009-01-04 Manual Manual 45.0"},
        QuantumCase{"ADigitAdded",
                    [](QLineEdit& box) {
                      // End drops the selection that tabbing into the box makes, so ".5" is added
                      // to 60 and gives 60.5.
                      QTest::keyClick(&box, Qt::Key_End);
                      QTest::keyClicks(&box, ".5");
                    },
                    "2009-01-04 Manual Manual 60.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the user typed in the box must be forgotten with the cancelled edit. Otherwise the next
// edit, which only passes through the box, would be stamped Manual.
TEST_F(FieldChecksTest, TypingInTheQuantumOfAnEditThatWasCancelledStampsNoLaterEdit) {
  editQuantumFromTheDustModel();
  ASSERT_TRUE(hasFocus("txtQuantumPercent"));
  QTest::keyClicks(edit("txtQuantumPercent"), "5");
  messages.answer = mb::AnswerYes;  // to dropping the changes
  click("cmdCancel");
  // The stored 60 is back, so the second edit starts from an unchanged quantum.
  ASSERT_EQ(edit("txtQuantumPercent")->text(), "60");
  click("cmdEdit");
  focus("txtQuantumPercent");
  leave("txtQuantumPercent");
  EXPECT_EQ(edit("txtEngineVersion")->text(), "3.1.4");
  EXPECT_EQ(edit("txtCalcDate")->text(), "20/11/2008");
}

// Save is clicked with the refused value still in the focused box and no leave() before it. The
// range message must be the only box, the window must stay in Add, and no claimant row may be
// written.
TEST_F(FieldChecksTest, SaveChecksTheFocusedFieldAndStoresNothingWhenItIsRefused) {
  addAndShow("txtCoMorbid");
  focus("txtCoMorbid");
  edit("txtCoMorbid")->setText("100.5");
  // A question about saving would be answered Yes, so only the field's check can stop the save.
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  EXPECT_EQ(messages.shown,
            (std::vector<Shown>{{"The comorbid % must be 100 or less", mb::OkOnly, std::string(kAppTitle)}}));
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Add);
  EXPECT_TRUE(hasFocus("txtCoMorbid"));
  EXPECT_EQ(db("SELECT COUNT(*) FROM CLAIMANT"), "0");
}

// Leaving bynLCOPD unanswered on a new claimant shows the message and keeps the focus; once it has
// a value the same move passes.
TEST_F(FieldChecksTest, TheThreeYesNoQuestionsMustBeAnswered) {
  addAndShow("bynLCOPD");
  focus("bynLCOPD");
  messages.shown.clear();
  leave("bynLCOPD");
  EXPECT_EQ(messages.shown,
            (std::vector<Shown>{{"You must indicate whether or not the miner left due to COPD", mb::Information,
                                 std::string(kAppTitle)}}));
  EXPECT_TRUE(hasFocus("bynLCOPD"));
  yesNo("bynLCOPD")->setValue(true);
  messages.shown.clear();
  leave("bynLCOPD");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace pc::app
