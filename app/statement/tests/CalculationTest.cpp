// The calculation command over the real engine and the sample pension data
// (a copy without court interest rates makes the calculation fail, which
// exercises the error trap), and the storing of the totals in a real
// claimant database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/db/Database.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/statement/CalculationRun.h"
#include "app/statement/PensionResultsStore.h"
#include "common/core/MessageTables.h"
#include "engine/api/CaseFile.h"
#include "engine/tests/SampleDataSupport.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

using claimantdb::testing::columnTexts;
using claimantdb::testing::createFileAtStep;
using claimantdb::testing::scalar;
using pc::testing::TempFolder;

// Runs DoCalculation on a real engine, with the window's part played by lambdas that count their
// calls and message boxes that are recorded instead of shown. A test picks its case with useCase
// and then calls run. calculation_ holds references to the other members and is declared last, so
// it is built after them and destroyed before them.
class Calculation : public ::testing::Test {
 protected:
  Calculation() : services_({nullptr, &box_}) {
    state_.AppErrorHandler = std::make_unique<ErrorHandler>(std::string(kAppTitle), folder_.path(),
                                                            MessageTable::MainProgram);
    engine_ = engine::programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
    engine_->setPCDataLink(engine::openSampleData());
  }

  // Fills the input from a case text.
  void useCase(const std::string& text) { caseText_ = text; }

  // A case the input validation passes, from the engine's sample cases.
  static std::string validCase() {
    // A file that can't be opened gives an empty text, which then fails validation like the empty
    // case below.
    std::ifstream in(std::string(PC_SOURCE_DIR) + "/engine/tests/cases/mps-live.case");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool run(bool silent) { return calculation_.DoCalculation(silent); }

  // Binds the engine to a copy of the sample data without court interest
  // rates: a case still validates, and its calculation fails in the engine.
  void useDataWithoutCourtInterest() {
    // The rates are deleted from a copy in the test's own folder, so the sample data stays whole
    // for other tests. copy_file fails when the target exists, so call this once per test.
    const std::filesystem::path data = folder_.path() / "PENDATA.MDB";
    std::filesystem::copy_file(engine::programFolder() / "PENDATA.MDB", data);
    claimantdb::testing::runSql(data, "DELETE FROM CourtInterestRate");
    std::shared_ptr<PCData> link = engine::programRegistry().createAs<PCData>("QVRPData2.PCData");
    link->setPassword("");
    link->setPensionDatabase(data.string());
    // Replaces the link to the full sample data that the constructor set.
    engine_->setPCDataLink(link);
  }

  TempFolder folder_;
  pc::testing::RecordingMessageBox box_;
  ScopedServices services_;
  modDataEntry state_;
  std::unique_ptr<PCalcInterface> engine_;
  std::string caseText_;
  bool hasRecord_ = true;
  // Counts how often the run fetched the engine; 0 shows that it stopped before reaching it.
  int engineAsked_ = 0;
  int cleared_ = 0;
  int saved_ = 0;
  std::string stepText_;
  CalculationRun calculation_{{state_, stepText_,
                               [this] {
                                 ++engineAsked_;
                                 return engine_.get();
                               },
                               [this] { return hasRecord_; },
                               [this] {
                                 // The case text is parsed afresh whenever the run asks for input,
                                 // so a test may change it between runs.
                                 std::istringstream in(caseText_);
                                 engine::loadCase(in, *engine_->DataInput(), "test");
                               },
                               [this] { ++cleared_; }, [this] { ++saved_; }}};
};

// The missing record is reported even in a silent run, once each time, and the run ends before the
// engine is fetched.
TEST_F(Calculation, WithoutACurrentRecordNothingIsAskedOfTheEngine) {
  hasRecord_ = false;
  for (const bool silent : {false, true}) {
    box_.shown.clear();
    EXPECT_FALSE(run(silent));
    ASSERT_EQ(box_.shown.size(), 1u);
    EXPECT_EQ(box_.shown[0].prompt, "No current record to calculate");
    EXPECT_EQ(box_.shown[0].style, mb::OkOnly);
    EXPECT_EQ(box_.shown[0].title, kAppTitle);
  }
  EXPECT_EQ(engineAsked_, 0);
  EXPECT_EQ(saved_, 0);
}

TEST_F(Calculation, InputErrorsAreShownUnlessSilentAndNothingIsCalculated) {
  useCase("");  // a case with nothing in it
  EXPECT_FALSE(run(false));
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_TRUE(box_.shown[0].prompt.starts_with("Validation Error: \r\n")) << box_.shown[0].prompt;
  // Longer than the heading alone, so at least one validation error is listed after it.
  EXPECT_GT(box_.shown[0].prompt.size(), std::string("Validation Error: \r\n").size());
  EXPECT_EQ(box_.shown[0].style, mb::Critical | mb::OkOnly);
  EXPECT_EQ(box_.shown[0].title, "Data Validation Error");
  EXPECT_EQ(calculation_.ContinueAnswer(), CalculationRun::kStop);
  EXPECT_EQ(calculation_.StepText(), "Checking model validation");

  // The same empty case run silently still fails, but shows no message.
  box_.shown.clear();
  EXPECT_FALSE(run(true));
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_EQ(saved_, 0);
  EXPECT_GE(cleared_, 2) << "the statement is emptied at the start and after a failure";
}

TEST_F(Calculation, AValidCaseCalculatesAndItsTotalsAreStored) {
  useCase(validCase());
  EXPECT_TRUE(run(true));
  EXPECT_TRUE(box_.shown.empty());
  // The totals are saved exactly once per successful run.
  EXPECT_EQ(saved_, 1);
}

TEST_F(Calculation, AnEngineErrorInTheCalculationOffersDetailAndStoresNothing) {
  useDataWithoutCourtInterest();
  useCase(validCase());
  // `silent` holds back validation messages but not engine errors, so both runs must end with the
  // question. Answering No keeps the full detail from following it.
  for (const bool silent : {false, true}) {
    box_.shown.clear();
    box_.answer = mb::AnswerNo;
    EXPECT_FALSE(run(silent));
    ASSERT_FALSE(box_.shown.empty());
    // The last box is the one checked, which leaves room for other messages before it.
    const auto& error = box_.shown.back();
    EXPECT_TRUE(error.prompt.starts_with("Error: ")) << error.prompt;
    EXPECT_TRUE(error.prompt.ends_with("\nShow full error detail ?")) << error.prompt;
    EXPECT_EQ(error.style, mb::YesNo | mb::Critical);
    EXPECT_EQ(error.title, "Error");
    EXPECT_EQ(calculation_.StepText(), "Doing the calculation");
  }
  EXPECT_EQ(saved_, 0);

  // Answered Yes, the full error follows in the program's error box.
  box_.shown.clear();
  box_.answer = mb::AnswerYes;
  EXPECT_FALSE(run(true));
  // The silent run shows two boxes: the question, then the full error with the step that failed.
  ASSERT_EQ(box_.shown.size(), 2u);
  EXPECT_NE(box_.shown[1].prompt.find("An error occurred while calculating - Doing the calculation"),
            std::string::npos)
      << box_.shown[1].prompt;
}

TEST_F(Calculation, ACaseInputThatStoppedHalfwayGoesOnToTheValidationThatNamesItsGaps) {
  // The window has reported the step that failed; the fields after it stay cleared.
  const std::string whole = validCase();
  // Cuts the text just before the Married field. If that field were not found, substr would keep
  // the whole case, which calculates, and the next expectation would fail.
  useCase(whole.substr(0, whole.find("Married=")));
  EXPECT_FALSE(run(false));
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].title, "Data Validation Error");
  EXPECT_NE(box_.shown[0].prompt.find("You must indicate whether or not the miner is married"), std::string::npos)
      << box_.shown[0].prompt;
  EXPECT_EQ(calculation_.StepText(), "Checking model validation");
  EXPECT_EQ(saved_, 0);
}

// Gives each test an empty claimant database at the current schema step. The members are built in
// order, folder, path, then database, and destroyed in reverse, so the database is closed before
// its folder goes.
class StoredTotals : public ::testing::Test {
 protected:
  StoredTotals() {
    createFileAtStep(file_, claimantdb::kCurrentSchemaStep);
    db_ = claimantdb::Database::open(file_.string(), claimantdb::Database::Mode::Shared);
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "ZORIQ.MDB";
  std::unique_ptr<claimantdb::Database> db_;
};

// Claimant and release together identify a row. The second store for 7 and Release 60 replaces 100
// with 200 in place; Release 61 and claimant 8 then add a row each, which makes three and leaves
// the 200 untouched.
TEST_F(StoredTotals, OneRowPerClaimantAndReleaseUpdatedByLaterRuns) {
  const auto now = std::chrono::system_clock::now();
  storePensionResults(*db_, 7, "Release 60", now, {100, 40, 5, 60, 90});
  storePensionResults(*db_, 7, "Release 60", now, {200, 80, 10, 120, 180});
  EXPECT_EQ(columnTexts(file_, "SELECT RELEASE || ' ' || TOTALLOSS || ' ' || PASTLOSS || ' ' || "
                               "PASTLOSSSPOUSE || ' ' || FUTURELOSS || ' ' || TOTALLOSSA FROM PENSIONRESULTS"),
            (std::vector<std::string>{"Release 60 200 80 10 120 180"}));
  storePensionResults(*db_, 7, "Release 61", now, {1, 1, 1, 1, 1});
  storePensionResults(*db_, 8, "Release 60", now, {2, 2, 2, 2, 2});
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM PENSIONRESULTS"), "3");
  EXPECT_EQ(scalar(file_, "SELECT TOTALLOSS FROM PENSIONRESULTS WHERE CLAIMANTID = 7 AND RELEASE = 'Release 60'"),
            "200");
}

// The first store inserts the row, so the second has to update it. RAISE(IGNORE) makes SQLite skip
// the change without an error, so only the number of changed rows can reveal the failure, which
// must be raised under the saving source.
TEST_F(StoredTotals, AnUpdateThatChangesNoRowIsAFailure) {
  const auto now = std::chrono::system_clock::now();
  storePensionResults(*db_, 7, "Release 60", now, {100, 40, 5, 60, 90});
  // Another program keeps the row from changing.
  db_->execute(
      "CREATE TRIGGER keep BEFORE UPDATE ON PENSIONRESULTS BEGIN SELECT RAISE(IGNORE); END");
  const auto raised = pc::testing::errorRaisedBy(
      [&] { storePensionResults(*db_, 7, "Release 60", now, {1, 1, 1, 1, 1}); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->source(), kSavingResultsSource);
}

TEST_F(StoredTotals, TheEnginesTotalsGoUnderItsReleaseAndTheClocksDay) {
  pc::testing::RecordingMessageBox box;
  // A fixed clock makes the stored run date predictable; substr keeps its first ten characters,
  // the day.
  FixedClock clock(Date::fromYmd(2026, 12, 17));
  ScopedServices services({&clock, &box});
  modDataEntry state;
  state.AppErrorHandler = std::make_unique<ErrorHandler>(std::string(kAppTitle), folder_.path(),
                                                         MessageTable::MainProgram);
  // The variable may share its name with the namespace: before `::` the compiler looks only for
  // namespaces and types, so engine::openSampleData still resolves.
  auto engine = engine::programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
  engine->setPCDataLink(engine::openSampleData());
  SaveCalcResults(state, *db_, 12, *engine);
  // Saving twice must still leave one row. Nothing was calculated on this engine, so the total
  // loss stored is 0.
  SaveCalcResults(state, *db_, 12, *engine);
  EXPECT_EQ(columnTexts(file_, "SELECT RELEASE || '|' || substr(RUNDATE, 1, 10) || '|' || TOTALLOSS "
                               "FROM PENSIONRESULTS WHERE CLAIMANTID = 12"),
            (std::vector<std::string>{engine->Release() + "|2026-12-17|0"}));
  EXPECT_TRUE(box.shown.empty());

  // A store that fails is shown with its source and passed on.
  db_->execute("DROP TABLE PENSIONRESULTS");
  // With the table gone the store fails: the error is shown once, naming its source, and still
  // reaches the caller.
  EXPECT_ANY_THROW(SaveCalcResults(state, *db_, 12, *engine));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_NE(box.shown[0].prompt.find(kSavingResultsSource), std::string::npos) << box.shown[0].prompt;
}

}  // namespace
}  // namespace pc::app
