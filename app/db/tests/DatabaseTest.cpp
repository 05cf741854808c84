/*
 * Tests claimant database files at the level of Database: which files open, how shared and
 * exclusive openers affect each other, how the lock file is treated, and how SQL, table lookups
 * and stored queries behave. DatabaseFile creates file_ before each test, and the tests open it
 * through Database::open. Results are often read back with scalar, which goes to the file and not
 * through the handle under test. Calls expected to fail run in a lambda: errorNumberOf gives the
 * number raised, errorRaisedBy the error itself where its text matters too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/tests/ClaimantFileTest.h"
#include "common/core/Error.h"
#include "common/tests/support/OrdinaryUser.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

class DatabaseFile : public ClaimantFileTest {
 protected:
  void SetUp() override { createStartFile(file_); }
};

TEST_F(DatabaseFile, OpeningNeverCreatesAFile) {
  const auto missing = folder_ / "missing.mdb";
  EXPECT_EQ(errorNumberOf([&] { Database::open(missing.string(), Database::Mode::Shared); }), dberr::FileNotFound);
  // The error number alone would not prove the name: SQLite can create a missing file when it
  // opens one, so the folder is checked as well.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(DatabaseFile, AFileThatIsNoDatabaseIsRefusedAtOpening) {
  // An empty file is what SQLite would take for a new database.
  const std::pair<const char*, std::string> files[] = {
      {"notes.mdb", "These are notes, not a database: they are long enough to fill a header page. "
                    "................................................................"},
      {"empty.mdb", ""},
  };
  for (const auto& [name, content] : files) {
    const auto file = folder_ / name;
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the open below.
    std::ofstream(file, std::ios::binary) << content;
    EXPECT_EQ(errorNumberOf([&] { Database::open(file.string(), Database::Mode::Shared); }), dberr::NotADatabase)
        << name;
    // A refused file must not gain a database header either: the empty one has to stay at 0 bytes.
    EXPECT_EQ(std::filesystem::file_size(file), content.size()) << name;
  }
}

TEST_F(DatabaseFile, ItsJournalIsRemovedAtEachCommitSoTheFileAloneIsWhole) {
  auto db = Database::open(file_.string(), Database::Mode::Shared);
  db->execute("INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith')");
  const auto mode = db->openRecordset("PRAGMA journal_mode", RecordsetType::Snapshot);
  EXPECT_EQ(mode->field("journal_mode").toString(), "delete");
  EXPECT_FALSE(std::filesystem::exists(file_.string() + "-journal"));
  EXPECT_FALSE(std::filesystem::exists(file_.string() + "-wal"));
}

// A pair of openers: the first keeps the file open while the second tries, and allowed tells
// whether the second gets in.
struct LockCase {
  const char* name;
  Database::Mode first;
  Database::Mode second;
  bool allowed;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from DatabaseFile.
class DatabaseLocking : public DatabaseFile, public ::testing::WithParamInterface<LockCase> {};

TEST_P(DatabaseLocking, AnExclusiveOpenerHasTheFileToItself) {
  const LockCase& c = GetParam();
  // Held in a variable so that its lock lasts while the second opener tries. A discarded result
  // would free the file at once and let each pair pass.
  const auto first = Database::open(file_.string(), c.first);
  const auto raised = errorRaisedBy([&] { Database::open(file_.string(), c.second); });
  if (c.allowed) {
    EXPECT_FALSE(raised) << raised->description();
  } else {
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number(), dberr::FileInUse);
    // The message must name the file, so that a user can tell which database is in use.
    EXPECT_NE(raised->description().find(file_.string()), std::string::npos) << raised->description();
  }
}

// Sharing works only when both sides ask for it: one of the four pairs is allowed. The lambda
// turns each case's name into the end of its test name.
INSTANTIATE_TEST_SUITE_P(
    Openers, DatabaseLocking,
    ::testing::Values(LockCase{"SharedBesideShared", Database::Mode::Shared, Database::Mode::Shared, true},
                      LockCase{"ExclusiveBesideShared", Database::Mode::Shared, Database::Mode::Exclusive, false},
                      LockCase{"SharedBesideExclusive", Database::Mode::Exclusive, Database::Mode::Shared, false},
                      LockCase{"ExclusiveBesideExclusive", Database::Mode::Exclusive, Database::Mode::Exclusive,
                               false}),
    [](const auto& info) { return info.param.name; });

TEST_F(DatabaseFile, TheLockGoesWithTheConnection) {
  // Destroys the connection right away. Were its lock to outlast it, the next open would fail as
  // in ExclusiveBesideExclusive; 0 stands for no error raised.
  Database::open(file_.string(), Database::Mode::Exclusive).reset();
  EXPECT_EQ(errorNumberOf([&] { Database::open(file_.string(), Database::Mode::Exclusive); }), 0);
}

// A claimant database in a shared folder (as /tmp is): a link another user
// left there under its lock file's name would have the opener make a file
// wherever it points (root: any file at all). It is refused as a save's
// target would be, nothing is made, and the link stays; the opener's own
// link still leads to its lock file (which must be there, as a save's
// link must lead to a file).
TEST_F(DatabaseFile, ALockFileLinkAnotherUserLeftInASharedFolderIsRefused) {
  namespace fs = std::filesystem;
  const fs::path shared = folder_ / "shared";
  const fs::path database = shared / "ZORIQ.MDB";
  const fs::path lock = LockFile::pathFor(database.string());
  // This target is not created, so the link dangles, and opening through it with leave to create
  // would bring the file into being.
  const fs::path planted = folder_ / "planted-target";
  const fs::path own = folder_ / "own.lock";
  if (!pc::testing::plantLink(planted, lock, pc::testing::kAnotherUser, 0))
    GTEST_SKIP() << "only root can give a link to another user";
  createStartFile(database);
  ASSERT_EQ(::chown(database.c_str(), pc::testing::nobodyUid(), 0), 0);
  for (const bool asRoot : {true, false}) {
    SCOPED_TRACE(asRoot ? "root" : "ordinary user");
    // Holds the change of user for one pass of the loop; in root's pass it stays empty.
    std::optional<pc::testing::AsOrdinaryUser> user;
    if (!asRoot) user.emplace(folder_.path());
    const auto raised = errorRaisedBy([&] { Database::open(database.string(), Database::Mode::Shared); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(realErrorNumber(raised->number()), err::PathFileAccess);
    EXPECT_NE(raised->description().find(lock.string()), std::string::npos) << raised->description();
    // symlink_status looks at the name itself without following it, so even a dangling link left
    // at this place would count as something made.
    EXPECT_FALSE(fs::exists(fs::symlink_status(planted)));
    // is_symlink is asked because exists would follow the link to its missing target and report
    // false.
    EXPECT_TRUE(fs::is_symlink(lock));
  }
  // The opener's own link is followed to its lock file.
  fs::remove(lock);
  std::ofstream(own).close();
  ASSERT_EQ(::chown(own.c_str(), pc::testing::nobodyUid(), 0), 0);
  ASSERT_TRUE(pc::testing::plantLink(own, lock, pc::testing::nobodyUid(), 0));
  {
    const pc::testing::AsOrdinaryUser user(folder_.path());
    const auto raised = errorRaisedBy([&] { Database::open(database.string(), Database::Mode::Shared); });
    EXPECT_FALSE(raised) << raised->description();
  }
  EXPECT_TRUE(fs::is_regular_file(own));
  EXPECT_TRUE(fs::is_symlink(lock));
}

TEST_F(DatabaseFile, ExecutedSqlTakesEffectWhollyOrNotAtAll) {
  auto db = Database::open(file_.string(), Database::Mode::Shared);
  // The second statement breaks the key of PARMS: the first is undone with it.
  const int number = errorNumberOf([&] {
    db->execute("INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith'); INSERT INTO PARMS (PARM, Value) VALUES ('VERSION', 4)");
  });
  EXPECT_EQ(number, dberr::RowNotStored);
  // The start file holds no claimants, so 0 shows that Smith was undone; statements committed one
  // by one would leave 1.
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM CLAIMANT"), "0");
}

TEST_F(DatabaseFile, ValuesAreBoundNeverSplicedIntoTheSql) {
  auto db = Database::open(file_.string(), Database::Mode::Shared);
  const BindValue surname = std::string("O'Brien'); DROP TABLE CLAIMANT; --");
  // Spliced in, the quote in the name would end the literal and the DROP TABLE would run as a
  // further statement. Bound to ?1, the whole text is stored as a surname.
  db->execute("INSERT INTO CLAIMANT (SURNAME) VALUES (?1)", {&surname, 1});
  EXPECT_EQ(scalar(file_, "SELECT SURNAME FROM CLAIMANT"), "O'Brien'); DROP TABLE CLAIMANT; --");
}

TEST_F(DatabaseFile, TablesAndTheirColumnsAreLookedUpByName) {
  auto db = Database::open(file_.string(), Database::Mode::Shared);
  EXPECT_TRUE(db->hasTable("parms"));
  EXPECT_FALSE(db->hasTable("PENSIONDATA"));
  EXPECT_EQ(errorNumberOf([&] { db->columnsOf("PENSIONDATA"); }), dberr::ItemNotFound);
  const auto columns = db->columnsOf("CLAIMANT");
  // Guards the indexing below, which would otherwise read past the end of a short list.
  ASSERT_GE(columns.size(), 2u);
  EXPECT_EQ(columns[0].name, "ID");
  EXPECT_TRUE(columns[0].primaryKey);
  EXPECT_EQ(columns[1].name, "SURNAME");
  EXPECT_EQ(columns[1].type.type, ColumnType::Text);
  EXPECT_EQ(columns[1].type.size, 50);
}

TEST_F(DatabaseFile, StoredQueriesAreFoundInAnyCaseWithTheirParameters) {
  auto db = Database::open(file_.string(), Database::Mode::Shared);
  EXPECT_EQ(errorNumberOf([&] { db->queryDef("qNames"); }), dberr::ItemNotFound);
  db->createQueryDef("qNames", "WhatName TEXT(50)", "SELECT * FROM CLAIMANT WHERE SURNAME = ?1");
  // The name differs from the stored one only in case and so counts as a duplicate.
  EXPECT_EQ(errorNumberOf([&] { db->createQueryDef("QNAMES", "", "SELECT 1"); }), dberr::RowNotStored);
  // A declaration the text does not match is refused when the query is read.
  db->createQueryDef("qWrong", "A LONG, B LONG", "SELECT * FROM CLAIMANT WHERE ID = ?1");
  // Two parameters are declared but the text uses only ?1. Creating the query went through; the
  // mismatch comes up when it is fetched.
  EXPECT_EQ(errorNumberOf([&] { db->queryDef("qwrong"); }), dberr::EngineFailure);
  // The name comes back as it was stored, not as it was asked for.
  EXPECT_EQ(db->queryDef("QNAMES")->name(), "qNames");
}

}  // namespace
}  // namespace pc::claimantdb
