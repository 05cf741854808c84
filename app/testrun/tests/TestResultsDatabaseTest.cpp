// The test-results database in a folder every user may write (as /tmp is):
// what another user leaves under its name or beside it. Only root can give
// a file to another account, so these tests need root (as CI runs them) and
// are skipped elsewhere.
#include "app/testrun/TestResultsDatabase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/db/tests/ClaimantFiles.h"
#include "common/core/Error.h"
#include "common/tests/support/OrdinaryUser.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

namespace fs = std::filesystem;
using namespace claimantdb::testing;
using pc::testing::errorRaisedBy;
using pc::testing::kAnotherUser;

constexpr uid_t kRoot = 0;
constexpr std::string_view kForgingTrigger =
    "CREATE TRIGGER Forge AFTER INSERT ON MAIN BEGIN "
    "UPDATE MAIN SET RESULT = 'forged' WHERE rowid = new.rowid; END";

class SharedResultsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a file that another user owns";
    fs::create_directories(shared_);
  }

  // A results file with one result in MAIN.
  static void createResults(const fs::path& file) {
    createStartFile(file);
    runSql(file, "CREATE TABLE MAIN (CLAIMANTID INTEGER, RESULT TEXT); INSERT INTO MAIN VALUES (1, 'kept')");
  }

  static void expectRefused(const fs::path& file, const fs::path& named) {
    const auto raised = errorRaisedBy([&] { TestResultsDatabase results(file.string()); });
    ASSERT_TRUE(raised) << "opened";
    EXPECT_EQ(realErrorNumber(raised->number()), err::PathFileAccess) << raised->description();
    EXPECT_NE(raised->description().find(named.string()), std::string::npos) << raised->description();
  }

  pc::testing::TempFolder folder_;
  fs::path shared_ = folder_ / "shared";
  fs::path results_ = shared_ / "TESTRESULTS.MDB";
};

// Another user's link under the results' name would have a run empty the
// tables of a private file elsewhere; a file of theirs there would receive
// the run's results, for them to read.
TEST_F(SharedResultsFolder, TheResultsNameAnotherUserLeftIsRefused) {
  const fs::path privateFile = folder_ / "private.mdb";
  createResults(privateFile);
  ASSERT_TRUE(pc::testing::plantLink(privateFile, results_, kAnotherUser, kRoot));
  expectRefused(results_, results_);
  EXPECT_EQ(scalarAsStored(privateFile, "SELECT RESULT FROM MAIN"), "kept");
  fs::remove(results_);
  ASSERT_TRUE(pc::testing::plantFile(results_, fileBytes(privateFile), kAnotherUser, 0666, kRoot));
  expectRefused(results_, results_);
}

// A log ("-wal") beside the results is read in by the next opener: one that
// adds a trigger would forge every later result. Another user's is refused
// and left unread; the user's own, which a killed run leaves, is read in.
TEST_F(SharedResultsFolder, ALogAnotherUserLeftIsRefusedTheUsersOwnIsReadIn) {
  for (const uid_t owner : {kAnotherUser, kRoot}) {
    SCOPED_TRACE(owner);
    createResults(results_);
    const fs::path log = results_.string() + "-wal";
    ASSERT_TRUE(pc::testing::plantFile(log, logOf(results_, std::string(kForgingTrigger)), owner, 0644, kRoot));
    if (owner == kAnotherUser) {
      expectRefused(results_, log);
      EXPECT_EQ(scalarAsStored(results_, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), "0");
      EXPECT_TRUE(fs::exists(log));
    } else {
      {
        TestResultsDatabase results(results_.string());
        results.database().execute("INSERT INTO MAIN VALUES (2, 'calculated')");
      }
      EXPECT_EQ(scalarAsStored(results_, "SELECT RESULT FROM MAIN WHERE CLAIMANTID = 2"), "forged");
    }
    fs::remove_all(shared_);
    fs::create_directories(shared_);
  }
}

}  // namespace
}  // namespace pc::app
