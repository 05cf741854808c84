/*
 * Fills the main window's controls by name, has SetupDataInput() copy them into the calculation
 * engine's case input, and compares the engine's fields, read as text, with expected values. Entry
 * does the filling and field() the reading; a table of InputCase rows drives one parameterized
 * test through both. The fixture first loads the window and enters a date of calculation, a grade
 * and an Ogden version, so each row states only what differs from that start. The tests after the
 * table cover a setting used as fallback, a value held back, and input that stops the copying part
 * way.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <functional>
#include <utility>
#include <vector>

#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {
namespace {

using namespace testing;

// What a case worker put into the window's controls.
class Entry {
 public:
  // Holds a reference to the window and no copy, so an Entry must not outlive it. The setters
  // below return the Entry itself, which lets a case write its input as one chain, applied from
  // left to right.
  explicit Entry(frmMAIN& window) : window_(window) {}
  Entry& type(const char* box, const char* text) {
    find<QLineEdit>(box).setText(QString::fromUtf8(text));
    return *this;
  }
  Entry& tick(const char* box, bool ticked = true) {
    find<QCheckBox>(box).setChecked(ticked);
    return *this;
  }
  Entry& date(const char* picker, Date day) {
    find<controls::DatePick>(picker).setValue(day);
    return *this;
  }
  Entry& yesNo(const char* box, bool yes) {
    find<controls::BoolYN>(box).setValue(yes);
    return *this;
  }
  // Chooses the entry with that code in a list bound by number.
  Entry& code(const char* list, int32_t value) {
    // Selects by the number bound to the entry and not by its position in the list. choose() below
    // goes by text instead, and the failure tests use it to enter a grade that the list does not
    // have.
    find<controls::QCombo>(list).setBoundID(value);
    return *this;
  }
  Entry& choose(const char* list, const std::string& text) {
    find<controls::QCombo>(list).setText(text);
    return *this;
  }

 private:
  template <class Control>
  Control& find(const char* name) {
    // findChild matches the control's class as well as its object name, so a control that keeps
    // its name but changes its type is reported here too.
    auto* control = window_.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  frmMAIN& window_;
};

// A case's field as the engine's case input holds it; Null reads as "(Null)".
std::string field(PCalcInterface& engine, const char* name) {
  const Variant value = engine.DataInput()->getProperty(name);
  return value.isNull() ? "(Null)" : value.toString();
}

// One row of the table: enter fills the controls and expected lists the engine fields to compare
// afterwards. Fields left out of expected are not checked, so a row proves nothing about them.
struct InputCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters and digits.
  const char* name;
  // Runs after SetUp() has entered the starting claimant, so it may overwrite those values.
  std::function<void(Entry&)> enter;
  std::vector<std::pair<const char*, const char*>> expected;  // field, value as text
  // gtest finds this function by argument lookup and prints the case's name; without it the
  // parameter would be shown as raw bytes.
  friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

class CaseInputTest : public ::testing::TestWithParam<InputCase>, public MainWindowFixture {
 protected:
  // load() has to come first, because the grade and the Ogden version are taken from the lists of
  // the loaded window. Using the first entry of each list keeps the tests free of any particular
  // grade or version name.
  void SetUp() override {
    ASSERT_TRUE(load());
    grade = firstGrade();
    // Every case starts from a claimant the engine takes: a date of
    // calculation, and a grade and an Ogden version from its lists.
    Entry(*window)
        .date("dtpDoC", ymd(2009, 6, 1))
        .choose("qcboGrade", grade)
        .choose("qcboOgden", combo("qcboOgden").List(0));
  }
  controls::QCombo& combo(const char* name) { return *window->findChild<controls::QCombo*>(name); }
  std::string firstGrade() { return combo("qcboGrade").List(0); }
  PCalcInterface& engine() { return *window->engine()->objPCalc(); }
  std::string grade;
};

// The controls are filled, copied and compared in that order. The check for no messages stands
// before the comparison, since SetupDataInput() reports a failed step in a message and leaves
// later fields unset, which would otherwise show up as a string of misleading mismatches.
TEST_P(CaseInputTest, CopiesTheControlsIntoTheCaseInput) {
  const InputCase& c = GetParam();
  Entry entry(*window);
  c.enter(entry);
  window->SetupDataInput();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().prompt;
  for (const auto& [name, value] : c.expected) EXPECT_EQ(field(engine(), name), value) << name;
}

// Three different days, so that an expected date shows which picker it came from. The engine's
// text puts the day first: kDay2, 12 March 1984, reads "12/03/1984" and kDay3 reads "05/03/1985".
const Date kDay1 = ymd(1950, 3, 4), kDay2 = ymd(1984, 3, 12), kDay3 = ymd(1985, 3, 5);

// Each row becomes a test of its own, named by the function at the end of the list. The first row
// enters nothing and so fixes the defaults, such as "100" for CoMorbidPct and "-1" for CSex, that
// later rows depart from.
INSTANTIATE_TEST_SUITE_P(
    SetupDataInput, CaseInputTest,
    ::testing::Values(
        InputCase{"EmptyBoxesTakeTheirDefaults",
                  [](Entry&) {},
                  {{"CoMorbidPct", "100"},
                   {"ImpC", "0"},
                   {"ImpO", "0"},
                   {"CSex", "-1"},
                   {"OW", "False"},
                   {"SP", "True"},
                   {"CD", "False"},
                   {"DoEL", "(Null)"}}},
        InputCase{"NamesAndAddressSkipEmptyParts",
                  [](Entry& e) {
                    // The surname has a space on each side and must come out trimmed, giving "Mr
                    // Alan Smith".
                    e.type("txtTitle", "Mr").type("txtFirstname", "Alan").type("txtSurname", " Smith ");
                    // The second address line is left empty, and the result is "High St, Leeds,
                    // LS1 1AA" with no doubled comma where it would have stood.
                    e.type("txtAddress1", "High St").type("txtAddress3", "Leeds").type("txtPostcode", "LS1 1AA");
                    e.type("txtReference", "S/1").type("txtVORNAREF", "V/2");
                  },
                  {{"ClaimantName", "Mr Alan Smith"},
                   {"ClaimantExtraLabel", "Claimant Address: "},
                   {"ClaimantExtra", "High St, Leeds, LS1 1AA"},
                   {"SolicitorRef", "S/1"},
                   {"VORNARef", "V/2"}}},
        InputCase{"AContractorIsNeverAnMpsMember",
                  [](Entry& e) {
                    // The MPS tick and its date are entered on purpose although employer 3 rules
                    // them out: MMPS must read False and DoEM Null, while the contractor's own
                    // dates still pass.
                    e.code("qcboLastEmployer", 3).tick("chkMPS").date("dtpDOE", kDay1).date("dtpDoECE", kDay2);
                    e.date("dtpDoLCIA", kDay3);
                  },
                  {{"LastEmp", "3"},
                   {"MMPS", "False"},
                   {"DoEM", "(Null)"},
                   {"ERLCI", "3"},
                   {"MCMCPS", "False"},
                   {"DoECE", "12/03/1984"},
                   {"DoLCIA", "05/03/1985"}}},
        InputCase{"AContractorInCmcpsGetsTheCmcpsDatesOnly",
                  [](Entry& e) {
                    // With the CMCPS box ticked, the two CMCPS dates pass and the ordinary
                    // contractor date does not. DoECE is Null although dtpDoECE was given kDay1.
                    e.code("qcboLastEmployer", 3).tick("chkCMCPS").date("dtpDoECMC", kDay2);
                    e.date("dtpDoLCMCA", kDay3).date("dtpDoECE", kDay1);
                  },
                  {{"MCMCPS", "True"}, {"DoECMC", "12/03/1984"}, {"DoLCMCA", "05/03/1985"}, {"DoECE", "(Null)"}}},
        InputCase{"BritishCoalInMpsGetsTheMpsDates",
                  [](Entry& e) { e.code("qcboLastEmployer", 1).tick("chkMPS").date("dtpDOE", kDay2); },
                  {{"MMPS", "True"}, {"DoEM", "12/03/1984"}, {"ERLCI", "0"}}},
        InputCase{"ASmallMineTakesItsExpectedReason",
                  [](Entry& e) { e.code("qcboLastEmployer", 2).code("qcboSmallMineERL", 2).date("dtpDoLCIA", kDay3); },
                  {{"ERLCI", "2"}, {"DoLCIA", "05/03/1985"}}},
        InputCase{"MarriedNoPassesNoSpouse",
                  [](Entry& e) { e.code("qcboMarried", 2).date("dtpSDOB", kDay1).code("qcboSpAlive", 2); },
                  {{"Married", "2"}, {"SpDoB", "(Null)"}, {"SpouseAlive", "1"}}},
        InputCase{"AWidowerPassesTheSpousesDates",
                  [](Entry& e) {
                    // The same spouse entries as in the row before, with code 1 for married in
                    // place of 2. There SpouseAlive fell back to "1" and SpDoB to Null; here the
                    // entered 2 and both dates go through.
                    e.code("qcboMarried", 1).date("dtpSDOB", kDay1).code("qcboSpAlive", 2).date("dtpSDOD", kDay3);
                  },
                  {{"SpDoB", "04/03/1950"}, {"SpouseAlive", "2"}, {"SDoD", "05/03/1985"}}},
        InputCase{"StrikeYesWithTheDefaultTickGivesNoStrikeDates",
                  [](Entry& e) {
                    // The dates are filled in although the default tick is set, and must still
                    // arrive as Null. The next row enters the same dates without the tick and
                    // expects them to pass.
                    e.yesNo("bynStrike", true).tick("chkStrikeDefault").date("dtpSS", kDay2).date("dtpSE", kDay3);
                  },
                  {{"Strike", "True"}, {"StrikeStart", "(Null)"}, {"StrikeEnd", "(Null)"}}},
        InputCase{"StrikeYesWithOwnDatesPassesThem",
                  [](Entry& e) { e.yesNo("bynStrike", true).date("dtpSS", kDay2).date("dtpSE", kDay3); },
                  {{"Strike", "True"}, {"StrikeStart", "12/03/1984"}, {"StrikeEnd", "05/03/1985"}}},
        InputCase{"ExpectedStrikeNoForcesNoExpectedStrike",
                  [](Entry& e) { e.yesNo("bynExpectedStrike", false); },
                  {{"ForceNoExpectedStrike", "True"}}},
        InputCase{"ADeadMinerPassesTheDeath",
                  [](Entry& e) { e.yesNo("bynCD", true).date("dtpDOD", kDay3).yesNo("bynDC", true); },
                  {{"CD", "True"}, {"DoD", "05/03/1985"}, {"DC", "True"}}},
        InputCase{"ALivingMinerPassesNoDeath",
                  [](Entry& e) { e.yesNo("bynCD", false).date("dtpDOD", kDay3).yesNo("bynDC", true); },
                  {{"CD", "False"}}},
        InputCase{"OtherWorkOutsideTheStandardPeriodPassesItsDates",
                  [](Entry& e) { e.tick("chkOW").date("dtpOWS", kDay2).date("dtpOWE", kDay3); },
                  {{"OW", "True"}, {"OEProp", "30"}, {"SP", "False"}, {"NSEDoJOE", "12/03/1984"}}},
        InputCase{"ScalesAndChoicesPassAsNumbersAndCodes",
                  [](Entry& e) {
                    // Blanks around a number are ignored, so " 2.5" gives "2.5", and a box holding
                    // only blanks counts as empty and gives "0".
                    e.type("txtCoMorbid", "75").type("txtImpC", " 2.5").type("txtImpO", "   ");
                    // "Female" must become "0", which differs from the "-1" that an unset sex
                    // gives in the first row.
                    e.choose("qcboLEAdj", "-1").choose("qcboSex", "Female").code("qcboJurisdiction", 2);
                    // The reason is chosen by its text but reaches the engine as its code, "3".
                    e.tick("chkBCSSS").choose("qcboBCSSSReason", "Incapacity Retirement");
                    e.tick("chkDoEL").date("dtpDoEL", kDay2);
                  },
                  {{"CoMorbidPct", "75"},
                   {"ImpC", "2.5"},
                   {"ImpO", "0"},
                   {"LEAdj", "-1"},
                   {"CSex", "0"},
                   {"Jurisdiction", "2"},
                   {"MBCSSS", "True"},
                   {"RfLBA", "3"},
                   {"DoEL", "12/03/1984"}}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

// Inherits the loaded window and starting claimant but runs as plain TEST_F, with no parameter
// set. Neither SetUp() nor these tests may call GetParam(), which gtest allows only in
// parameterized tests.
class CaseInputFailureTest : public CaseInputTest {};

// A percentage is typed while no dust calculation has been entered. The test asks only that the
// engine does not hold 40 and leaves open which value it has instead.
TEST_F(CaseInputFailureTest, AQuantumWithoutADustCalculationIsNotPassed) {
  Entry(*window).type("txtQuantumPercent", "40");
  window->SetupDataInput();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().prompt;
  const double cleared = engine().DataInput()->getProperty("RecoverableQuantum").toDouble();
  EXPECT_NE(cleared, 40.0);
}

TEST_F(CaseInputFailureTest, NoJurisdictionChosenFallsBackToTheSetting) {
  // Changed after SetUp() has loaded the window, so the test passes only if SetupDataInput() reads
  // the setting when it runs.
  state.Settings.Jurisdiction = 2;
  window->SetupDataInput();
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().prompt;
  EXPECT_EQ(field(engine(), "Jurisdiction"), "2");
}

// SetupDataInput() works in a fixed order of steps and stops at the first that fails, reporting it
// itself and returning normally. The surname and the impairment lie on either side of the grade
// step, which shows where the copying ended: ClaimantName is "Smith", but ImpC is "0" although 3
// was typed.
TEST_F(CaseInputFailureTest, ABadGradeStopsWithOneMessageNamingItsStep) {
  // Fields before the grade are set; the deceased flag and impairments after it are not.
  Entry(*window)
      .type("txtSurname", "Smith")
      .choose("qcboGrade", "No such grade")
      .type("txtImpC", "3")
      .yesNo("bynCD", true)
      .date("dtpDOD", ymd(2001, 5, 6));
  window->SetupDataInput();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].prompt.find("Setting grade for loss of earnings"), std::string::npos)
      << messages.shown[0].prompt;
  EXPECT_NE(messages.shown[0].prompt.find("SetupDataInput"), std::string::npos) << messages.shown[0].prompt;
  // The step text is left at the step that failed, so it can still be read after the call returns.
  EXPECT_EQ(window->StepText(), "Setting grade for loss of earnings");
  EXPECT_EQ(field(engine(), "ClaimantName"), "Smith");
  EXPECT_EQ(field(engine(), "ImpC"), "0");
  EXPECT_EQ(field(engine(), "CD"), "False");
}

TEST_F(CaseInputFailureTest, ATextThatIsNoNumberStopsAtItsStep) {
  Entry(*window).type("txtCoMorbid", "lots");
  window->SetupDataInput();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(window->StepText(), "Setting comorbidity");
}

}  // namespace
}  // namespace pc::app
