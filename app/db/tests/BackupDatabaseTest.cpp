#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/db/tests/SetupSupport.h"
#include "common/tests/support/OrdinaryUser.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

struct NameCase {
  const char* path;
  const char* proposed;
};

class BackupFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupFileName, RewritesOnlyTheFileNamesFinalMdb) {
  EXPECT_EQ(backupFileName(GetParam().path, Date::fromYmd(2008, 2, 3)), GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BackupFileName,
    ::testing::Values(NameCase{"/data/ZORIQ.MDB", "/data/ZORIQBackup20080203.mdb"},
                      NameCase{"/data/claims.mdb", "/data/claimsBackup20080203.mdb"},
                      NameCase{"/data/Claims.Mdb", "/data/ClaimsBackup20080203.mdb"},
                      // A folder named like a database keeps its name.
                      NameCase{"/old.mdb/cases.mdb/ZORIQ.MDB", "/old.mdb/cases.mdb/ZORIQBackup20080203.mdb"},
                      NameCase{"/data/a.mdb.mdb", "/data/a.mdbBackup20080203.mdb"},
                      // Without ".mdb" the name is proposed as it is.
                      NameCase{"/data/ZORIQ.db", "/data/ZORIQ.db"}, NameCase{"/data.mdb/ZORIQ", "/data.mdb/ZORIQ"}));

class BackupDatabase : public ProgramFixture {
 protected:
  void SetUp() override {
    createStartFile(file_);
    before_ = fileBytes(file_);
  }
  bool backup() { return zoriq_.BackupDatabase(file_.string()); }
  // A backup to `target` fails with one message: 75, naming the target.
  void expectBackupRefusedWith75(const std::filesystem::path& target) {
    saveBackupAs(target);
    EXPECT_FALSE(backup());
    const auto shown = errorsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("(75)"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(target.string()), std::string::npos) << shown[0];
  }

  modZORIQDatabase zoriq_{errors_};
  std::string before_;
};

TEST_F(BackupDatabase, CopiesTheFileToTheChosenName) {
  const auto target = folder_ / "copy.mdb";
  saveBackupAs(target);
  EXPECT_TRUE(backup());
  EXPECT_EQ(fileBytes(target), before_);
  EXPECT_EQ(zoriq_.DatabaseStep(), "Releasing file dialog");
}

TEST_F(BackupDatabase, ReplacesAnotherFileWholeAfterTheDialogAsked) {
  const auto target = folder_ / "copy.mdb";
  std::ofstream(target) << "an older copy";
  saveBackupAs(target);
  EXPECT_TRUE(backup());
  EXPECT_TRUE(dialogs_.requests.at(0).overwritePrompt);
  EXPECT_EQ(fileBytes(target), before_);
  // Written beside it and renamed: nothing else is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ZORIQ.MDB", "copy.mdb"}));
}

TEST_F(BackupDatabase, RefusesTheDatabaseItselfByAnyName) {
  const auto link = folder_ / "link.mdb";
  std::filesystem::create_symlink(file_, link);
  for (const auto& target : {file_, link, folder_ / "." / "ZORIQ.MDB"}) {
    box_.shown.clear();
    saveBackupAs(target);
    EXPECT_FALSE(backup()) << target;
    const auto shown = errorsShown();
    ASSERT_EQ(shown.size(), 1u) << target;
    EXPECT_NE(shown[0].find("The backup copy cannot be the claimant database itself"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("While: Checking destination file name"), std::string::npos) << shown[0];
    EXPECT_EQ(fileBytes(file_), before_);
  }
}

// The copy goes where the user chose, so an existing file the user may not
// write is refused as any save refuses it, and kept.
TEST_F(BackupDatabase, AFileTheUserMayNotWriteIsRefusedAndKept) {
  const auto target = folder_ / "copy.mdb";
  std::ofstream(target) << "an older copy";
  pc::testing::keepFromOrdinaryUser(target);
  const pc::testing::AsOrdinaryUser user(folder_.path());
  expectBackupRefusedWith75(target);
  EXPECT_EQ(fileBytes(target), "an older copy");
}

// The copy is a claimant database too: in a shared folder (as /tmp is) a
// link another user left under its name would have the copy written over a
// private file, and a file of theirs there would hand them the claimants'
// data. Both are refused as any save refuses them, and left alone.
TEST_F(BackupDatabase, ANameAnotherUserLeftInASharedFolderIsRefused) {
  const auto shared = folder_ / "shared";
  const auto target = shared / "copy.mdb";
  const auto privateFile = folder_ / "private.mdb";
  std::ofstream(privateFile) << "private";
  if (!pc::testing::plantLink(privateFile, target, pc::testing::kAnotherUser, 0))
    GTEST_SKIP() << "only root can leave a file that another user owns";
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "file");
    if (!link) {
      std::filesystem::remove(target);
      ASSERT_TRUE(pc::testing::plantFile(target, "theirs", pc::testing::kAnotherUser, 0666, 0));
    }
    box_.shown.clear();
    expectBackupRefusedWith75(target);
    EXPECT_EQ(fileBytes(privateFile), "private");
    if (link)
      EXPECT_TRUE(std::filesystem::is_symlink(target));
    else
      EXPECT_EQ(fileBytes(target), "theirs");
  }
}

TEST_F(BackupDatabase, ACancelledDialogMakesNoCopyAndNoMessage) {
  dialogs_.answer = {};
  EXPECT_FALSE(backup());
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(BackupDatabase, AFailedCopyIsShownWithItsStep) {
  const auto target = folder_ / "no such folder" / "copy.mdb";
  saveBackupAs(target);
  EXPECT_FALSE(backup());
  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("While: Trying to copy claimant database " + file_.string() + " to " + target.string()),
            std::string::npos)
      << shown[0];
  EXPECT_NE(shown[0].find("modZORIQDatabase:Backing up claimant database"), std::string::npos) << shown[0];
}

TEST_F(BackupDatabase, TheQuestionIsAskedOnceUntilReset) {
  box_.answer = mb::AnswerYes;
  saveBackupAs(folder_ / "copy.mdb");
  zoriq_.setDatabasePath(file_.string());
  EXPECT_TRUE(zoriq_.ConfirmDatabaseUpdate());
  EXPECT_TRUE(zoriq_.ConfirmDatabaseUpdate());
  EXPECT_EQ(box_.shown.size(), 1u);
  zoriq_.ResetUpdateConfirmed();
  box_.answer = mb::AnswerNo;
  EXPECT_FALSE(zoriq_.ConfirmDatabaseUpdate());
  EXPECT_EQ(box_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.requests.size(), 1u);
}

}  // namespace
}  // namespace pc::claimantdb
