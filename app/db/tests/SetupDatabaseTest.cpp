/*
 * Tests SetupDatabase, which opens a claimant file for the program. An older file is upgraded
 * after a question and a backup, a file at the current step or later opens directly, and a refusal
 * shows one error. The fixture stands in for the user: box_ answers the question and keeps the
 * messages shown, dialogs_ keeps the save requests, and saveBackupAs picks the backup's name.
 * These must be set before setup(), which asks in the middle of its run. Comparing fileBytes from
 * before and after shows whether a file was touched.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "app/db/AppErrors.h"
#include "app/db/DbErrors.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/SetupSupport.h"
#include "common/tests/support/OrdinaryUser.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

class SetupDatabase : public ProgramFixture {
 protected:
  bool setup(const std::filesystem::path& file) { return connection_.SetupDatabase(file.string()); }
  // The database, both queries, the records and the update query count only together: one missing
  // handle makes the connection not ready.
  bool handlesReady() const {
    return connection_.ClaimantDatabase && connection_.ClaimantPensionQuery && connection_.ClaimantRecords &&
           connection_.AppendResultsQuery && connection_.UpdateResultsQuery;
  }
  std::string pcVersion() { return scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"); }

  std::string currentStep_;
  // Not empty at the start, so that a test can see SetupDatabase clear them.
  std::string searchName_ = "Sm*", searchRef_ = "R1", searchVorna_ = "V1", searchId_ = "1#";
  // Writes back into currentStep_ and the search texts. Members are built in the order they are
  // declared, so the connection has to come after the strings it is given.
  ClaimantDatabaseConnection connection_{errors_, currentStep_, {searchName_, searchRef_, searchVorna_, searchId_}};
};

TEST_F(SetupDatabase, ANewFileIsUpdatedAfterOneQuestionAndABackup) {
  createStartFile(file_);
  runSql(file_, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith'), ('Jones')");
  // Taken before the opening, because the upgrade changes the file and the backup must match the
  // old content.
  const std::string before = fileBytes(file_);
  box_.answer = mb::AnswerYes;
  const auto backup = folder_ / "saved.mdb";
  saveBackupAs(backup);

  ASSERT_TRUE(setup(file_));

  // Exactly one message, and an ASSERT because the lines below index into the list.
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].title, "Claimant Data Database Update");
  // DefaultButton2 makes No the default, so pressing Enter without reading does not start the
  // update.
  EXPECT_EQ(box_.shown[0].style, mb::YesNo | mb::Question | mb::DefaultButton2);
  EXPECT_EQ(box_.shown[0].prompt,
            "Warning the claimant data database structure needs updating.\n"
            "If there are other users in the system using the same database the update may fail\n"
            "Please make sure you are the only user in the system before proceeding\n\n"
            "If you continue you will be prompted to backup the database - if you do not do this the program can\n"
            "not update the database structure and so will not load with the current claimant database\n\n"
            "Do you want to continue ....");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  const FileDialogRequest& request = dialogs_.requests[0];
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.title, "Backup claimant database");
  EXPECT_EQ(request.filters, (std::vector<FileFilterPair>{{"Databases (*.mdb)", "*.mdb"}}));
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.defaultExtension, "mdb");
  EXPECT_EQ(request.initialFile, (folder_ / "ZORIQBackup20080203.mdb").string());
  EXPECT_TRUE(request.overwritePrompt);

  // The backup equals the file as it was, so it was made before the upgrade's first change.
  EXPECT_EQ(fileBytes(backup), before);
  EXPECT_EQ(pcVersion(), "26");
  EXPECT_TRUE(errorsShown().empty());
  ASSERT_TRUE(handlesReady());
  // Had the search "Sm*" still applied, only Smith would be found. Two rows show that the search
  // was cleared before the records were opened.
  EXPECT_EQ(connection_.ClaimantRecords->RecordCount(), 2);
  EXPECT_EQ(connection_.ClaimantRecords->field("SURNAME").toString(), "Smith");
  // The joined text is empty only if all four search texts are.
  EXPECT_EQ(searchName_ + searchRef_ + searchVorna_ + searchId_, "");
  EXPECT_EQ(currentStep_, "Initialising claimant information records");
}

TEST_F(SetupDatabase, AFileAtTheCurrentStepOrLaterOpensWithoutAQuestion) {
  for (const char* step : {"26", "27"}) {
    const auto file = folder_ / (std::string("STEP") + step + ".MDB");
    createFileAtStep(file, kCurrentSchemaStep);
    // Only the recorded step differs between the two files. A 27, above the current step, must not
    // be taken for a file in need of an update.
    runSql(file, std::string("UPDATE PARMS SET Value = ") + step + " WHERE PARM = 'PCVERSION'");
    EXPECT_TRUE(setup(file)) << step;
    // Errors appear in this list as well as questions, so an empty one rules out both.
    EXPECT_TRUE(box_.shown.empty()) << step;
    EXPECT_TRUE(dialogs_.requests.empty()) << step;
    EXPECT_TRUE(handlesReady()) << step;
  }
}

struct RefusalCase {
  const char* name;
  int16_t step;           // the file's step before the fixture SQL
  const char* fixture;    // SQL that spoils it, "" for none
  int answer;             // to the question
  bool backupChosen;      // in the save dialog
  int32_t error;          // shown once
  bool asked;             // the question came first
};

class SetupRefuses : public SetupDatabase, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SetupRefuses, ShowsOneErrorWithTheOpeningStepAndLeavesTheFileAsItWas) {
  const RefusalCase& c = GetParam();
  createFileAtStep(file_, c.step);
  // Tests the first character: an empty fixture text means there is no SQL to run.
  if (*c.fixture) runSql(file_, c.fixture);
  // Read after the fixture SQL, so that a later difference can only come from setup().
  const std::string before = fileBytes(file_);
  box_.answer = c.answer;
  // Without a chosen file the save dialog counts as cancelled, which ends the update just as a No
  // does.
  if (c.backupChosen) saveBackupAs(folder_ / "saved.mdb");

  EXPECT_FALSE(setup(file_));

  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  const std::string message = errorMessage(MessageTable::MainProgram, c.error);
  // The shown text holds the number in brackets, then a colon and the table's message for that
  // number.
  EXPECT_NE(shown[0].find("(" + std::to_string(c.error) + "): " + message), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find(" - While: Opening database " + file_.string() + ","), std::string::npos) << shown[0];
  EXPECT_EQ(questionsAsked(), c.asked ? 1u : 0u);
  EXPECT_EQ(fileBytes(file_), before);
  EXPECT_FALSE(handlesReady());
  // handlesReady() is false as soon as one handle is missing, so the database handle is checked by
  // itself: it must not stay behind, open on a refused file.
  EXPECT_FALSE(connection_.ClaimantDatabase);
}

// A missing PARMS table is the one case refused before the question. The others are asked about
// first, and a No or a cancelled backup both end in UpdateFailed.
INSTANTIATE_TEST_SUITE_P(
    Files, SetupRefuses,
    ::testing::Values(
        RefusalCase{"VersionBelow3", 0, "UPDATE PARMS SET Value = 2 WHERE PARM = 'VERSION'", mb::AnswerYes, true,
                    apperr::PreRelease, true},
        RefusalCase{"NoVersionRow", 0, "DELETE FROM PARMS WHERE PARM = 'VERSION'", mb::AnswerYes, true,
                    apperr::NoVersionRow, true},
        RefusalCase{"NoParmsTable", 0, "DROP TABLE PARMS", mb::AnswerYes, true, apperr::NoParmsTable, false},
        RefusalCase{"PreReleaseStep", 20, "UPDATE PARMS SET Value = 22 WHERE PARM = 'PCVERSION'", mb::AnswerYes,
                    true, apperr::PreRelease, true},
        RefusalCase{"AnsweredNo", 0, "", mb::AnswerNo, true, apperr::UpdateFailed, true},
        RefusalCase{"BackupCancelled", 12, "", mb::AnswerYes, false, apperr::UpdateFailed, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(SetupDatabase, APreReleaseFileIsRefusedOnlyAfterTheBackupWasMade) {
  createFileAtStep(file_, 20);
  runSql(file_, "UPDATE PARMS SET Value = 22 WHERE PARM = 'PCVERSION'");
  box_.answer = mb::AnswerYes;
  saveBackupAs(folder_ / "saved.mdb");
  EXPECT_FALSE(setup(file_));
  // The copy exists and matches the file, so the step was refused after the backup and before any
  // change.
  EXPECT_EQ(fileBytes(folder_ / "saved.mdb"), fileBytes(file_));
}

TEST_F(SetupDatabase, AMissingFileIsReportedWithWhereToSetIt) {
  const auto missing = folder_ / "gone.mdb";
  EXPECT_FALSE(setup(missing));
  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("(807): Failed to find the data database - Cannot locate Claimant Data Database file " +
                          missing.string() + "\nUse menu Tools/Options to set the true location of the file"),
            std::string::npos)
      << shown[0];
  // Reporting a missing file must not create it.
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(SetupDatabase, AFileThatIsNoDatabaseIsReportedWithTheOpeningStep) {
  // Long enough to hold a database header but without SQLite's signature at its start, so the
  // content is what gets it refused, not the size.
  std::ofstream(file_, std::ios::binary) << std::string(4096, 'x');
  EXPECT_FALSE(setup(file_));
  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  // The database layer's own number is shown here, not one from the program's message table.
  EXPECT_NE(shown[0].find("(" + std::to_string(dberr::NotADatabase) + ")"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("While: Opening database " + file_.string()), std::string::npos) << shown[0];
}

TEST_F(SetupDatabase, AnotherUserKeepsTheUpgradeOffButTheBackupIsMade) {
  createFileAtStep(file_, 12);
  const std::string before = fileBytes(file_);
  // Must stay open through setup(). The upgrade needs the file to itself and cannot have it beside
  // a shared opener.
  const auto otherUser = Database::open(file_.string(), Database::Mode::Shared);
  box_.answer = mb::AnswerYes;
  saveBackupAs(folder_ / "saved.mdb");

  EXPECT_FALSE(setup(file_));

  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Could not use '" + file_.string() + "'; file already in use."), std::string::npos)
      << shown[0];
  EXPECT_EQ(fileBytes(file_), before);
  // The backup does not need the file alone, so it was already complete when the upgrade was
  // refused.
  EXPECT_EQ(fileBytes(folder_ / "saved.mdb"), before);
}

TEST_F(SetupDatabase, TheQuestionIsAskedAgainAtTheNextOpeningAfterANo) {
  createStartFile(file_);
  box_.answer = mb::AnswerNo;
  EXPECT_FALSE(setup(file_));
  box_.answer = mb::AnswerYes;
  saveBackupAs(folder_ / "saved.mdb");
  EXPECT_TRUE(setup(file_));
  // Messages from both openings add up, as box_ was not cleared: 2 means the No was not
  // remembered.
  EXPECT_EQ(questionsAsked(), 2u);
  EXPECT_EQ(pcVersion(), "26");
}

TEST_F(SetupDatabase, OpeningAnotherFileReplacesTheHandlesAndClearsTheSearch) {
  createFileAtStep(file_, kCurrentSchemaStep);
  runSql(file_, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith')");
  const auto second = folder_ / "SECOND.MDB";
  createFileAtStep(second, kCurrentSchemaStep);
  runSql(second, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Jones'), ('Brown')");

  ASSERT_TRUE(setup(file_));
  // A search left over from the first file would find only Jones in the second. The count of 2
  // below shows that it was cleared.
  searchName_ = "J*";
  ASSERT_TRUE(setup(second));
  EXPECT_EQ(connection_.ClaimantRecords->RecordCount(), 2);
  EXPECT_EQ(connection_.ClaimantRecords->field("SURNAME").toString(), "Jones");
  EXPECT_EQ(searchName_, "");
  // The first file is free again: its handles were let go.
  EXPECT_NO_THROW(Database::open(file_.string(), Database::Mode::Exclusive));
  // Opening the same file again works too.
  EXPECT_TRUE(setup(second));
}

TEST_F(SetupDatabase, AFileThatCannotBeOpenedLeavesTheOpenDatabaseAndTheSearchInPlace) {
  createFileAtStep(file_, kCurrentSchemaStep);
  runSql(file_, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith'), ('Jones')");
  ASSERT_TRUE(setup(file_));
  // Moves to the second row so that a kept recordset can be told from a reopened one, which would
  // stand at Smith again.
  connection_.ClaimantRecords->MoveNext();
  const auto noQuery = folder_ / "NOQUERY.MDB";
  createFileAtStep(noQuery, kCurrentSchemaStep);
  // This file is a proper database that lacks one stored query, so its opening fails late, after
  // the database itself was opened.
  runSql(noQuery, "DELETE FROM StoredQuery WHERE Name = 'qUpdatePensionResults'");
  const auto notADatabase = folder_ / "NOTES.MDB";
  std::ofstream(notADatabase) << "not a database";
  // Set after the first setup(), whose success clears the search texts.
  searchName_ = "J*";

  // The three files fail at different points, and after each one the old handles, the current row
  // and the search must be as before. New handles may therefore replace the old ones only once all
  // of them are there.
  for (const auto& refused : {noQuery, notADatabase, folder_ / "MISSING.MDB"}) {
    // Drops the previous file's message, so the count below covers this file alone.
    box_.shown.clear();
    EXPECT_FALSE(setup(refused)) << refused;
    EXPECT_EQ(errorsShown().size(), 1u) << refused;
    ASSERT_TRUE(handlesReady()) << refused;
    EXPECT_EQ(connection_.ClaimantRecords->field("SURNAME").toString(), "Jones") << refused;
    EXPECT_EQ(searchName_, "J*") << refused;
  }
}

TEST_F(SetupDatabase, AMissingStoredQueryIsReportedWithItsStep) {
  createFileAtStep(file_, kCurrentSchemaStep);
  runSql(file_, "DELETE FROM StoredQuery WHERE Name = 'qUpdatePensionResults'");
  EXPECT_FALSE(setup(file_));
  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  // The step named is the one under way when the error came, here the update query and not the
  // opening of the database.
  EXPECT_NE(shown[0].find("While: Setting claimant update results data query"), std::string::npos) << shown[0];
  EXPECT_FALSE(handlesReady());
}

// At the start, a hot journal another user left beside the claimant
// database in a shared folder (as /tmp is) would rename a claimant: the
// opening is refused with 75 naming the journal, and the data stay as
// they are.
TEST_F(SetupDatabase, AJournalAnotherUserLeftInASharedFolderIsRefusedByName) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can leave a file that another user owns";
  const auto shared = folder_ / "shared";
  const auto database = shared / "ZORIQ.MDB";
  // SQLite looks for a rollback journal under the database's name with "-journal" added, and plays
  // a hot one back into the database before reading it.
  const auto journal = database.string() + "-journal";
  std::filesystem::create_directories(shared);
  createFileAtStep(database, kCurrentSchemaStep);
  runSql(database, "INSERT INTO CLAIMANT (SURNAME) VALUES ('Smith')");
  const auto forged = folder_ / "forged.mdb";
  std::filesystem::copy_file(database, forged);
  // A rollback journal holds pages as they were before a change. Made from this copy, it holds
  // 'Forged', and playing it back into the real database would replace 'Smith' with that.
  runSql(forged, "UPDATE CLAIMANT SET SURNAME = 'Forged'");
  ASSERT_TRUE(pc::testing::plantFile(journal, hotJournalOf(forged, "UPDATE CLAIMANT SET SURNAME = 'Anyone'"),
                                     pc::testing::kAnotherUser, 0644, 0));

  EXPECT_FALSE(setup(database));

  const auto shown = errorsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("(75)"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find(journal), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("While: Opening database " + database.string()), std::string::npos) << shown[0];
  EXPECT_FALSE(handlesReady());
  // Still 'Smith', so the journal was not played back; 'Forged' would mean that it was.
  EXPECT_EQ(scalarAsStored(database, "SELECT SURNAME FROM CLAIMANT"), "Smith");
}

}  // namespace
}  // namespace pc::claimantdb
