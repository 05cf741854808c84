/*
 * Drives the main window's Add, Edit, Save, Cancel and Delete buttons and checks the result in
 * three places: the database, the message boxes and what the window shows. A claimant is spread
 * over a CLAIMANT and a PENSIONDATA row, and much of the checking is that both change together or
 * not at all. Tests prepare rows and triggers first, then open the window with loadShown(), and
 * set the answer to a question before the click that raises it. Messages gather in messages.shown,
 * whose order shows the order of the steps.
 */
#include <QTabWidget>

#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/tests/EditingFixture.h"

namespace pc::app {
namespace {

using namespace testing;
using Shown = LoggingMessageBox::Shown;

class ClaimantEditingTest : public EditingTest {
 protected:
  QString navigatorCaption() const { return window->datClaimant()->caption(); }
  // The count comes back as text, like all results of db(), so tests compare it with "0" or "1"
  // and not with numbers. The table name goes straight into the SQL and must be a literal from the
  // test.
  std::string rows(const char* table) const { return db(std::string("SELECT COUNT(*) FROM ") + table); }
};

// Nothing is typed between Add and Save, so the values stored are the ones Add itself put into the
// controls.
TEST_F(ClaimantEditingTest, AddThenSaveStoresTheClaimantAndItsPensionRowWithTheDefaults) {
  loadShown();
  messages.answer = mb::AnswerYes;  // to the case input's question
  click("cmdAdd");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Add);
  click("cmdSave");

  ASSERT_EQ(rows("CLAIMANT"), "1");
  ASSERT_EQ(rows("PENSIONDATA"), "1");
  // SQLite gives a comparison as 1 or 0, so "1" means that the pension row carries the new
  // claimant's ID.
  EXPECT_EQ(db("SELECT CLAIMANTID = (SELECT ID FROM CLAIMANT) FROM PENSIONDATA"), "1");
  // The values are SQLite's own text for what is stored: a real number keeps its decimal, as in
  // "100.0", ticked boxes are stored as -1, and an empty percentage appears as "NULL".
  const std::pair<const char*, const char*> stored[] = {
      {"SEX", "Male"},          {"COMORBIDPCT", "100.0"},   {"IMPAIRCOPD", "0.0"},      {"OGDENVER", "4"},
      {"LEADJ", "0"},           {"MPSSERVICE", "-1"},       {"CMCPSSERVICE", "-1"},   {"DEFAULTSTRIKE", "-1"},
      {"BCSSSSERVICE", "0"},    {"CALCBASEDATE", "2009-01-04"}, {"STDPERIODPCT", "NULL"}, {"LASTEMPLOYER", "1"},
      {"JURISDICTION", "1"},    {"DECEASED", "0"},
  };
  // Each column is queried separately, so a failure names the column that differs.
  for (const auto& [column, value] : stored)
    EXPECT_EQ(db(std::string("SELECT ") + column + " FROM CLAIMANT JOIN PENSIONDATA ON CLAIMANTID = CLAIMANT.ID"), value)
        << column;
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  EXPECT_EQ(navigatorCaption(), "Record: 1 of 1");
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().title, "Data Validation");
  EXPECT_EQ(messages.shown.back().style, mb::YesNo | mb::Question);
}

// The date is changed while its field has the focus, so its check is still pending when Save is
// clicked. Exactly two titles are expected, which shows that the field asks before the record's
// validation does and that it does not ask a second time.
TEST_F(ClaimantEditingTest, SaveQuestionsADoubtfulDateInTheFocusedFieldOnce) {
  loadShown();
  click("cmdAdd");
  focus("dtpDOB");
  date("dtpDOB")->setValue(Date::fromYmd(1849, 12, 31));
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  std::vector<std::string> titles;
  for (const auto& box : messages.shown) titles.push_back(box.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Date check", "Data Validation"}));
  // The answer Yes accepts the doubtful date, so it is stored as entered.
  EXPECT_EQ(db("SELECT BIRTHDATE FROM PENSIONDATA"), "1849-12-31");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
}

TEST_F(ClaimantEditingTest, SaveWithoutALastEmployerAsksForItAndKeepsEditing) {
  // Set before the window opens, so that Add has no last employer to propose.
  state.Settings.LastEmployer = 0;
  loadShown();
  click("cmdAdd");
  click("cmdSave");
  EXPECT_EQ(messages.shown,
            (std::vector<Shown>{{"Validation Error: \r\nYou must specify the Last coal mining employer",
                                 mb::Critical, "Data Validation"}}));
  // A critical validation error leaves the user where the value can be supplied: still adding, on
  // the first tab, with the focus in the employer list and nothing written.
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Add);
  EXPECT_EQ(window->tbCoal()->currentIndex(), 0);
  EXPECT_TRUE(hasFocus("qcboLastEmployer"));
  EXPECT_EQ(rows("CLAIMANT"), "0");
}

// The engine's refusal of a grade does not block the save. The failed step is reported first, then
// the usual validation question follows, and answering Yes stores the grade text just as it was
// typed.
TEST_F(ClaimantEditingTest, ACaseInputThatFailsIsReportedAndTheRecordCanStillBeSaved) {
  loadShown();
  click("cmdAdd");
  edit("txtSurname")->setText("Smith");
  combo("qcboGrade")->setText("No such grade");  // not in the engine's grade list
  messages.answer = mb::AnswerYes;  // to the validation question
  click("cmdSave");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[0].prompt.find("Setting grade for loss of earnings"), std::string::npos)
      << messages.shown[0].prompt;
  EXPECT_EQ(messages.shown[1].title, "Data Validation");
  EXPECT_EQ(messages.shown[1].style, mb::YesNo | mb::Question);
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse);
  EXPECT_EQ(db("SELECT SURNAME || ' ' || GRADE FROM CLAIMANT JOIN PENSIONDATA ON CLAIMANTID = CLAIMANT.ID"),
            "Smith No such grade");
}

// Answering No must return to the open edit before anything is written; the claimant count is
// checked because the new record does not exist until Save goes through.
TEST_F(ClaimantEditingTest, AnswerNoToTheCaseInputQuestionKeepsEditingAndStoresNothing) {
  loadShown();
  click("cmdAdd");
  messages.answer = mb::AnswerNo;
  click("cmdSave");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Add);
  EXPECT_EQ(rows("CLAIMANT"), "0");
}

// Cancel after Add goes back to what was shown before Add.
struct CancelCase {
  const char* name;
  bool claimants;       // three claimants, the second shown; else an empty database
  // The edit mode expected after the cancel: Browse when a claimant is shown again, NoRecords when
  // the database is empty.
  EditModes mode;
  const char* caption;
  const char* surname;
  // The expected claimant count as text, the same as before Add, since cancelling must store
  // nothing.
  const char* rows;
};

class CancelAfterAddTest : public ClaimantEditingTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelAfterAddTest, ReturnsToWhatWasShownBefore) {
  const auto& c = GetParam();
  if (c.claimants) threeEmployers();
  loadShown();
  // Moves to the second claimant so that going back to the first, or staying on the last, would
  // show up in the caption and the surname.
  if (c.claimants) window->datClaimant()->moveNext();
  click("cmdAdd");
  // Shows that Add really cleared the fields; otherwise finding "Jones" again after the cancel
  // would prove little.
  EXPECT_EQ(edit("txtSurname")->text(), "");
  messages.answer = mb::AnswerYes;
  click("cmdCancel");
  EXPECT_EQ(messages.shown.back(), (Shown{"Are you sure you want to cancel without saving your changes",
                                          mb::YesNo | mb::Question, "Cancel Edit/Add"}));
  EXPECT_EQ(window->CurrentEditMode(), c.mode);
  EXPECT_EQ(edit("txtSurname")->text(), c.surname);
  EXPECT_EQ(navigatorCaption(), c.caption);
  EXPECT_EQ(rows("CLAIMANT"), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Before, CancelAfterAddTest,
                         ::testing::Values(CancelCase{"TheClaimantShownBefore", true, EditModes::Browse,
                                                      "Record: 2 of 3", "Jones", "3"},
                                           CancelCase{"NoRecords", false, EditModes::NoRecords,
                                                      "No Records - Click Add", "", "0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClaimantEditingTest, CancelDropsAFieldThatWouldBeRefusedWithoutCheckingIt) {
  loadShown();
  click("cmdAdd");
  // The field lies on the second tab, which must be in front before the field can take the focus.
  window->RequestTab(1);
  focus("txtCoMorbid");
  edit("txtCoMorbid")->setText("abc");
  messages.shown.clear();
  // The answers are used up in order: No to the first cancel question, OK to the field's error,
  // Yes to the second cancel question.
  messages.answers = {mb::AnswerNo, mb::AnswerOk, mb::AnswerYes};
  click("cmdCancel");
  // No: back to the field, whose check runs.
  ASSERT_EQ(prompts().size(), 2u);
  EXPECT_EQ(messages.shown[1].prompt,
            "The comorbid % must be a valid number (decimals allowed) - use 100 for no comorbidity");
  EXPECT_TRUE(hasFocus("txtCoMorbid"));
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Add);
  click("cmdCancel");
  // Only one message is added by the second cancel, the question itself. After Yes the bad text
  // "abc" is dropped without its check running again.
  EXPECT_EQ(prompts().size(), 3u);
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
}

// One value is changed in each table, so the save has to update both rows of claimant 1. Claimant
// 2 is read as well, to show that the update did not reach other rows.
TEST_F(ClaimantEditingTest, EditAndSaveUpdatesBothRowsOfTheClaimant) {
  threeEmployers();
  loadShown();
  click("cmdEdit");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Edit);
  edit("txtSurname")->setText("Smithson");
  window->bound("txtCoMorbid")->set("80");
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  EXPECT_EQ(db("SELECT SURNAME FROM CLAIMANT WHERE ID = 1"), "Smithson");
  EXPECT_EQ(db("SELECT COMORBIDPCT FROM PENSIONDATA WHERE CLAIMANTID = 1"), "80.0");
  EXPECT_EQ(db("SELECT SURNAME FROM CLAIMANT WHERE ID = 2"), "Jones");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Browse) << ::testing::PrintToString(messages.shown);
  EXPECT_EQ(edit("txtSurname")->text(), "Smithson");
}

TEST_F(ClaimantEditingTest, ARowAnotherUserChangedDuringTheEditIsRefusedAndTheirChangeKept) {
  threeEmployers();
  loadShown();
  click("cmdEdit");
  // Written straight to the database between Edit and Save, as another user's change would be, so
  // the row no longer matches what the window read.
  runSql("UPDATE CLAIMANT SET SURNAME = 'Theirs' WHERE ID = 1;");
  edit("txtSurname")->setText("Mine");
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  EXPECT_EQ(db("SELECT SURNAME FROM CLAIMANT WHERE ID = 1"), "Theirs");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::Edit);
  // The style combines buttons and icon in one number, so the mask picks out the icon before it is
  // compared.
  EXPECT_EQ(messages.shown.back().style & mb::IconMask, mb::Critical);
}

// A save the database refuses half way leaves neither table changed, and
// offers to cancel the edit.
TEST_F(ClaimantEditingTest, ARefusedPensionRowLeavesNoClaimantRowBehind) {
  // The trigger refuses the pension row, which is inserted after the claimant row. Both counts can
  // only be zero if the claimant's insert is undone with it.
  runSql("CREATE TRIGGER refuse BEFORE INSERT ON PENSIONDATA BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  loadShown();
  click("cmdAdd");
  messages.answer = mb::AnswerYes;
  click("cmdSave");
  EXPECT_EQ(rows("CLAIMANT"), "0");
  EXPECT_EQ(rows("PENSIONDATA"), "0");
  std::vector<std::string> titles;
  for (const auto& box : messages.shown) titles.push_back(box.title);
  // The third title is the offer to cancel the edit. The standing answer Yes accepts it, which is
  // why the window ends in NoRecords and not in Add.
  EXPECT_EQ(titles, (std::vector<std::string>{"Data Validation", "Error saving record", "Cancel Edit/Add"}));
  EXPECT_NE(prompts()[1].find("You cannot save an empty record - the edit will be cancelled instead\r\n\r\n"
                              "Underlying error message was:\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
}

TEST_F(ClaimantEditingTest, DeleteOfTheOnlyClaimantKeepsItsResults) {
  // The rows are linked by claimant ID 7 and include a results row, which the delete must leave in
  // place while it removes the other two.
  runSql(
      "INSERT INTO CLAIMANT (ID, SURNAME) VALUES (7, 'Smith');"
      "INSERT INTO PENSIONDATA (CLAIMANTID, LASTEMPLOYER) VALUES (7, 1);"
      "INSERT INTO PENSIONRESULTS (CLAIMANTID, RELEASE) VALUES (7, 'R1');");
  loadShown();
  messages.answer = mb::AnswerYes;
  click("cmdDelete");
  EXPECT_EQ(messages.shown,
            (std::vector<Shown>{{"Are you sure you want to delete this record", mb::YesNo | mb::Question,
                                 "Delete Entry"}}));
  EXPECT_EQ(rows("CLAIMANT"), "0");
  EXPECT_EQ(rows("PENSIONDATA"), "0");
  EXPECT_EQ(rows("PENSIONRESULTS"), "1");
  EXPECT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
  EXPECT_EQ(navigatorCaption(), "No Records - Click Add");
}

// The statement goes with the claimant, so an output command has none of his to fall back on.
TEST_F(ClaimantEditingTest, DeleteOfTheLastClaimantDropsHisStatement) {
  addCalculableClaimant();
  state.Settings.OutputMode = 1;
  loadShown();
  ASSERT_TRUE(window->RequestTab(2));
  window->cmdCalc_Click();
  // The statement must be seen in the preview before the delete; without this the later check for
  // its absence would pass even if nothing had been shown.
  ASSERT_TRUE(previewText().contains("Arthur Pitt"));
  messages.answer = mb::AnswerYes;
  click("cmdDelete");
  ASSERT_EQ(window->CurrentEditMode(), EditModes::NoRecords);
  EXPECT_FALSE(window->CalcSucceeded());
  EXPECT_FALSE(previewText().contains("Arthur Pitt"));
  EXPECT_TRUE(edit("txtSurname")->text().isEmpty());
}

// The last of three claimants is deleted. The window then goes to the first record and not to the
// neighbour of the deleted one, and both tables keep IDs 1 and 2.
TEST_F(ClaimantEditingTest, DeleteEndsOnTheFirstRemainingClaimant) {
  threeEmployers();
  loadShown();
  window->datClaimant()->moveLast();
  messages.answer = mb::AnswerYes;
  click("cmdDelete");
  EXPECT_EQ(db("SELECT GROUP_CONCAT(ID) FROM CLAIMANT"), "1,2");
  EXPECT_EQ(db("SELECT GROUP_CONCAT(CLAIMANTID) FROM PENSIONDATA"), "1,2");
  EXPECT_EQ(navigatorCaption(), "Record: 1 of 2");
  EXPECT_EQ(edit("txtSurname")->text(), "Smith");
}

// The second delete fails: the first is undone with it.
TEST_F(ClaimantEditingTest, AFailedDeleteLeavesBothTablesAsTheyWere) {
  threeEmployers();
  // The delete of the pension row is refused by a trigger, so the claimant row's delete before it
  // has to be taken back.
  runSql("CREATE TRIGGER refuse BEFORE DELETE ON PENSIONDATA BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  loadShown();
  messages.answer = mb::AnswerYes;
  click("cmdDelete");
  EXPECT_EQ(rows("CLAIMANT"), "3");
  EXPECT_EQ(rows("PENSIONDATA"), "3");
  ASSERT_EQ(messages.shown.size(), 2u);
  // rfind with position 0 tests whether the prompt starts with this text; whatever error detail
  // follows is left open.
  EXPECT_EQ(messages.shown[1].prompt.rfind("An error has occurred while deleting the record", 0), 0u);
  EXPECT_EQ(navigatorCaption(), "Record: 1 of 3");
  EXPECT_EQ(edit("txtSurname")->text(), "Smith");
}

TEST_F(ClaimantEditingTest, DeleteAnsweredNoKeepsTheClaimant) {
  threeEmployers();
  loadShown();
  messages.answer = mb::AnswerNo;
  click("cmdDelete");
  EXPECT_EQ(rows("CLAIMANT"), "3");
}

// The calculation tab has index 2 and the pension tab index 1, so Edit has to change the tab by
// itself before the record can be worked on.
TEST_F(ClaimantEditingTest, EditFromTheCalculationTabGoesToThePensionTab) {
  threeEmployers();
  loadShown();
  window->RequestTab(2);
  click("cmdEdit");
  EXPECT_EQ(window->tbCoal()->currentIndex(), 1);
}

}  // namespace
}  // namespace pc::app
