/*
 * Runs SetupDatabase once on a database file that exists and once on a path with no file. The path
 * reaches the opening through state.Settings.Database; the outcome is read from the return value,
 * the connection, the shared state and the recorded message boxes.
 */
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/shell/ClaimantDatabaseOpening.h"

namespace pc::app {
namespace {

using namespace testing;

// Start-up's opening of the claimant database: the real connection on the
// program's state.
class ClaimantDatabaseOpeningTest : public ::testing::Test, public ProgramFixture {
 protected:
  // Bound to the fixture's state, so a test must set the path there before it calls SetupDatabase.
  ClaimantDatabaseOpening opening{state};
};

TEST_F(ClaimantDatabaseOpeningTest, OpensTheDatabaseOfTheSettingAndClearsTheSearch) {
  state.Settings.Database = inFolder("ZORIQ.MDB");
  claimantdb::testing::createFileAtStep(state.Settings.Database, claimantdb::kCurrentSchemaStep);
  // One row, so that the opened records have a surname to read.
  claimantdb::testing::runSql(state.Settings.Database, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith')");
  state.SearchName = "Sm*";
  state.SearchID = "1";

  ASSERT_TRUE(opening.SetupDatabase());

  ASSERT_TRUE(opening.connection() && opening.connection()->ClaimantRecords);
  EXPECT_EQ(opening.connection()->ClaimantRecords->field("SURNAME").toString(), "Smith");
  // Joined texts are empty only when both are, so one check covers name and ID.
  EXPECT_EQ(state.SearchName + state.SearchID, "");
  EXPECT_EQ(state.CurrentStep, "Initialising claimant information records");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ClaimantDatabaseOpeningTest, AMissingDatabaseIsShownThroughTheProgramsErrorObject) {
  state.Settings.Database = inFolder("GONE.MDB");
  EXPECT_FALSE(opening.SetupDatabase());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "ZORIQ Pension Loss Calculator Error");
  EXPECT_NE(messages.shown[0].prompt.find("(807): Failed to find the data database"), std::string::npos);
}

}  // namespace
}  // namespace pc::app
