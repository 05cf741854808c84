// What other users leave in a folder every user may write (as /tmp is),
// under a claimant database's name or beside it. Only root can give a file
// to another account, so these tests need root (as CI runs them) and are
// skipped elsewhere.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/db/Database.h"
#include "app/db/SharedFolderVfs.h"
#include "app/db/tests/ClaimantFileTest.h"
#include "common/core/Error.h"
#include "common/tests/support/OrdinaryUser.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::claimantdb {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using pc::testing::kAnotherUser;

constexpr uid_t kRoot = 0;

// Puts a file in log mode ("wal") or back ("delete"), outside a transaction.
void setJournalMode(const fs::path& file, const std::string& mode) {
  sqlite3* db = nullptr;
  const bool done = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, ("PRAGMA journal_mode = " + mode).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  if (!done) throw std::runtime_error("cannot set the journal mode of " + file.string());
}

class SharedFolderFiles : public ClaimantFileTest {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a file that another user owns";
    fs::create_directories(shared_);
    createStartFile(database_);
    runSql(database_, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith')");
  }

  std::string surname() const { return scalarAsStored(database_, "SELECT SURNAME FROM CLAIMANT"); }

  // A copy of the database whose claimant is named "Forged", elsewhere.
  fs::path forgedCopy() const {
    const fs::path copy = folder_ / "forged.mdb";
    fs::copy_file(database_, copy);
    runSql(copy, "UPDATE CLAIMANT SET SURNAME = 'Forged'");
    return copy;
  }

  // What the error raised by opening the database says, "" when it opened.
  void expectRefused(const fs::path& named) const {
    const auto raised = errorRaisedBy([&] { Database::open(database_.string(), Database::Mode::Shared); });
    ASSERT_TRUE(raised) << "opened";
    EXPECT_EQ(realErrorNumber(raised->number()), err::PathFileAccess) << raised->description();
    EXPECT_NE(raised->description().find(named.string()), std::string::npos) << raised->description();
  }

  fs::path shared_ = folder_ / "shared";
  fs::path database_ = shared_ / "ZORIQ.MDB";
};

// A link another user left under the database's name would have the
// program change whatever private file it names; a file they left there
// would receive what the program writes, for them to read.
TEST_F(SharedFolderFiles, TheDatabaseNameAnotherUserLeftIsRefused) {
  const fs::path privateFile = folder_ / "private.mdb";
  fs::rename(database_, privateFile);
  ASSERT_TRUE(pc::testing::plantLink(privateFile, database_, kAnotherUser, kRoot));
  expectRefused(database_);
  fs::remove(database_);
  ASSERT_TRUE(pc::testing::plantFile(database_, fileBytes(privateFile), kAnotherUser, 0666, kRoot));
  expectRefused(database_);
  // The user's own file there, or the folder owner's, is theirs to open.
  for (const uid_t owner : {kRoot, pc::testing::nobodyUid()}) {
    ASSERT_EQ(::chown(shared_.c_str(), owner, owner), 0);
    ASSERT_EQ(::chown(database_.c_str(), owner, owner), 0);
    EXPECT_EQ(errorNumberOf([&] { Database::open(database_.string(), Database::Mode::Shared); }), 0);
  }
}

struct JournalCase {
  const char* name;
  mode_t folderMode;  // 01777: shared, as /tmp is
  uid_t folderOwner;
  uid_t journalOwner;
  bool rolledBack;
};

class HotJournal : public SharedFolderFiles, public ::testing::WithParamInterface<JournalCase> {};

// A writer that stopped halfway leaves a journal of the pages as they were;
// whoever opens the database next writes them back. One another user made
// up in a shared folder would change the claimant's data at the user's next
// opening: it is refused and left alone. The user's own, the folder
// owner's, and in a folder only trusted users may write a colleague's, are
// rolled back as ever.
TEST_P(HotJournal, IsRolledBackUnlessAnotherUserLeftItInASharedFolder) {
  const JournalCase& c = GetParam();
  const fs::path journal = database_.string() + "-journal";
  ASSERT_TRUE(pc::testing::plantFile(journal, hotJournalOf(forgedCopy(), "UPDATE CLAIMANT SET SURNAME = 'Anyone'"),
                                     c.journalOwner, 0644, c.folderOwner, c.folderMode));
  if (c.rolledBack) {
    const auto raised = errorRaisedBy([&] { Database::open(database_.string(), Database::Mode::Shared); });
    EXPECT_FALSE(raised) << raised->description();
    EXPECT_EQ(surname(), "Forged");
    EXPECT_FALSE(fs::exists(journal));
  } else {
    expectRefused(journal);
    EXPECT_EQ(surname(), "Smith");
    EXPECT_TRUE(fs::exists(journal));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Journals, HotJournal,
    ::testing::Values(JournalCase{"AnotherUsersInASharedFolder", 01777, kRoot, kAnotherUser, false},
                      JournalCase{"AnotherUsersInASharedFolderOfAThirdUser", 01777, 4243, kAnotherUser, false},
                      JournalCase{"TheUsersOwnInASharedFolder", 01777, kRoot, kRoot, true},
                      JournalCase{"TheFolderOwnersInASharedFolder", 01777, kAnotherUser, kAnotherUser, true},
                      JournalCase{"AColleaguesInATeamFolder", 0775, kRoot, kAnotherUser, true}),
    [](const auto& info) { return info.param.name; });

// A database another opener left in log mode is read with its log ("-wal")
// and the shared memory ("-shm") that indexes it. Either file left by
// another user in a shared folder is refused and left unread; so is one in
// the place of a journal that blocks whoever opens it (a pipe).
TEST_F(SharedFolderFiles, ALogSharedMemoryOrPipeAnotherUserLeftIsRefused) {
  setJournalMode(database_, "wal");
  const std::string log = logOf(database_, "UPDATE CLAIMANT SET SURNAME = 'Forged'");
  struct Planted {
    const char* ending;
    std::string content;
  };
  for (const auto& [ending, content] : {Planted{"-wal", log}, Planted{"-shm", std::string(32768, '\0')}}) {
    SCOPED_TRACE(ending);
    const fs::path planted = database_.string() + ending;
    ASSERT_TRUE(pc::testing::plantFile(planted, content, kAnotherUser, 0666, kRoot));
    expectRefused(planted);
    EXPECT_EQ(surname(), "Smith");
    EXPECT_TRUE(fileBytes(planted) == content) << "the planted file was changed";
    fs::remove(planted);
  }
  setJournalMode(database_, "delete");
  const fs::path pipe = database_.string() + "-journal";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
  ASSERT_EQ(::chown(pipe.c_str(), kAnotherUser, kAnotherUser), 0);
  expectRefused(pipe);
}

// The guard the ODBC component puts over every SQLite file-system layer
// (SqliteGuard.h) and this layer each keep their say, whichever came first.
// Each test runs in a process of its own, so the order is the test's.
class UnderTheConnectionGuard : public SharedFolderFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(UnderTheConnectionGuard, AnotherUsersJournalIsStillRefusedAndTheUsersOwnRolledBack) {
  if (GetParam()) pensiondata::guardEverySqliteConnection();
  sharedFolderVfs();
  pensiondata::guardEverySqliteConnection();
  const fs::path journal = database_.string() + "-journal";
  const std::string forged = hotJournalOf(forgedCopy(), "UPDATE CLAIMANT SET SURNAME = 'Anyone'");
  ASSERT_TRUE(pc::testing::plantFile(journal, forged, kAnotherUser, 0644, kRoot));
  expectRefused(journal);
  EXPECT_EQ(surname(), "Smith");
  ASSERT_EQ(::chown(journal.c_str(), kRoot, kRoot), 0);
  const auto raised = errorRaisedBy([&] { Database::open(database_.string(), Database::Mode::Shared); });
  EXPECT_FALSE(raised) << raised->description();
  EXPECT_EQ(surname(), "Forged");
}

INSTANTIATE_TEST_SUITE_P(Orders, UnderTheConnectionGuard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "GuardFirst" : "GuardSecond"; });

}  // namespace
}  // namespace pc::claimantdb
