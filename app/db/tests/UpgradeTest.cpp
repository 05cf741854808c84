#include <gtest/gtest.h>

#include "app/db/AppErrors.h"
#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/SchemaUpgrade.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFileTest.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

class Upgrade : public ClaimantFileTest {
 protected:
  // Upgrades the file as the program does, counting the steps it confirms.
  bool upgrade(int* stepsRun = nullptr) {
    auto db = Database::open(file_.string(), Database::Mode::Exclusive);
    const int16_t from = readSchemaStep(*db);
    checkLayoutVersion(*db);
    int confirmed = 0;
    const bool done = runUpgradeSteps(*db, from, [&] { return ++confirmed > 0; });
    if (stepsRun) *stepsRun = confirmed;
    return done;
  }

  std::vector<std::string> columns(const std::string& table) {
    return columnTexts(file_, "SELECT name FROM pragma_table_info('" + table + "')");
  }
};

TEST_F(Upgrade, ANewFileIsBuiltToTheCurrentLayout) {
  createStartFile(file_);
  int steps = 0;
  ASSERT_TRUE(upgrade(&steps));
  EXPECT_EQ(steps, 21);
  EXPECT_EQ(columnTexts(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), std::vector<std::string>{"26"});
  for (const char* table : {"PENSIONDATA", "PENSIONRESULTS", "USERFACTOR"})
    EXPECT_EQ(scalar(file_, std::string("SELECT name FROM pragma_table_info('") + table + "') WHERE pk = 1"), "ID")
        << table;
  EXPECT_EQ(columnTexts(file_, "SELECT name || ':' || \"unique\" FROM pragma_index_list('PENSIONRESULTS') "
                               "WHERE origin = 'c' ORDER BY name"),
            (std::vector<std::string>{"CLAIMANTID:0", "UNIQUERELEASE:1"}));
  EXPECT_EQ(columnTexts(file_, "SELECT name FROM pragma_index_info('UNIQUERELEASE') ORDER BY seqno"),
            (std::vector<std::string>{"CLAIMANTID", "RELEASE"}));
  EXPECT_EQ(columnTexts(file_, "SELECT Name FROM StoredQuery ORDER BY Name COLLATE NOCASE"),
            (std::vector<std::string>{"qAppendPensionResults", "qdClaimantPension", "qdClaimantPension2",
                                      "qdPension", "qUpdatePensionResults"}));
  EXPECT_EQ(columns("CLAIMANT").back(), "JURISDICTION");
}

TEST_F(Upgrade, PensionDataHasItsColumnsInOrder) {
  createStartFile(file_);
  ASSERT_TRUE(upgrade());
  const std::vector<std::string> expected = {
      "ID", "CLAIMANTID", "GRADE", "LIGHTERWORK", "LIGHTERWORKDATE", "LEFTDUETOCOPD", "PREVENTEDFROMWORK",
      "OTHERWORKSTANDARD", "OTHERWORKSTARTDATE", "OTHERWORKENDDATE", "BIRTHDATE", "DECEASED", "DEATHDATE",
      "DEATHDUETOCOPD", "MARRIED", "SPOUSEBIRTHDATE", "SPOUSEDEATHDATE", "IMPAIRCOPD", "IMPAIROTHER",
      "ENTERMPSDATE", "LEFTMPSDATE", "STRIKE", "DEFAULTSTRIKE", "STRIKESTARTDATE", "STRIKEENDDATE",
      "CALCBASEDATE", "CALCDATE", "ENGINEVERSION", "PENSIONDATAVERSION", "ENTERBCSSSDATE", "LEFTBCSSSDATE",
      "LEFTBCSSSREASON", "EARNINGSLOSSDATE", "COMORBIDPCT", "MAPLIFEEXPECT", "OGDENVER", "GRADEMLW",
      "STDPERIODPCT", "MPSSERVICE", "BCSSSSERVICE", "SERPSSERVICE", "SERPSDOE", "SERPSDOL", "BCSSSREASON",
      "MAPDATE", "SPOUSEALIVE", "EXPECTEDSTRIKE", "LEADJ", "LASTEMPLOYER", "ERLCI", "DOLCIA", "InputDOLCIE",
      "CMCPSSERVICE", "ENTERCMCPSDATE", "LEFTCMCPSDATE", "DoECE"};
  EXPECT_EQ(expected.size(), 56u);
  EXPECT_EQ(columns("PENSIONDATA"), expected);
  // Only LEADJ keeps a default.
  EXPECT_EQ(columnTexts(file_, "SELECT name || '=' || dflt_value FROM pragma_table_info('PENSIONDATA') "
                               "WHERE dflt_value IS NOT NULL"),
            std::vector<std::string>{"LEADJ=0"});
  // The kinds tell apart what the table holds.
  EXPECT_EQ(columnTexts(file_, "SELECT type FROM pragma_table_info('PENSIONDATA') "
                               "WHERE name IN ('LIGHTERWORK', 'STRIKE', 'IMPAIRCOPD', 'BIRTHDATE', 'GRADE') ORDER BY cid"),
            (std::vector<std::string>{"VARCHAR(20)", "YESNO", "DATETIME", "DOUBLE", "SMALLINT"}));
}

// A file at layout version 6, with rows that the later upgrades convert
// (married and strike answers, spouse's death date, BCSSS leaving reason).
class UpgradeFromStep6 : public Upgrade {
 protected:
  void SetUp() override {
    createFileAtStep(file_, 6);
    before_ = columns("PENSIONDATA");
    runSql(file_,
           "INSERT INTO CLAIMANT (ID, SURNAME) VALUES (1, 'A'), (2, 'B'), (3, 'C');"
           "INSERT INTO PENSIONDATA (ID, CLAIMANTID, MARRIED, STRIKE, LEFTDUETOCOPD, SPOUSEDEATHDATE, LEFTBCSSSREASON) VALUES"
           " (1, 1, -1, -1, -1, NULL, 'Ill-health'),"
           " (2, 2, 0, 0, 0, '2001-05-06', 'Voluntary'),"
           " (3, 3, NULL, -1, 0, NULL, NULL);");
    ASSERT_TRUE(upgrade());
  }

  std::vector<std::string> byRow(const std::string& column) {
    return columnTexts(file_, "SELECT " + column + " FROM PENSIONDATA ORDER BY ID");
  }

  std::vector<std::string> before_;
};

TEST_F(UpgradeFromStep6, ConvertsTheAnswersOfEachRow) {
  EXPECT_EQ(byRow("MARRIED"), (std::vector<std::string>{"1", "2", "NULL"}));
  EXPECT_EQ(byRow("STRIKE"), (std::vector<std::string>{"-1", "0", "-1"}));
  EXPECT_EQ(byRow("LEFTDUETOCOPD"), (std::vector<std::string>{"-1", "0", "0"}));
  EXPECT_EQ(byRow("SPOUSEALIVE"), (std::vector<std::string>{"NULL", "2", "NULL"}));
  EXPECT_EQ(byRow("BCSSSREASON"), (std::vector<std::string>{"Incapacity Retirement", "Voluntary", "NULL"}));
  EXPECT_EQ(scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), "26");
}

TEST_F(UpgradeFromStep6, ReplacedColumnsStandWhereTheOldOnesStood) {
  const auto after = columns("PENSIONDATA");
  for (const char* column : {"STRIKE", "LEFTDUETOCOPD", "MARRIED"}) {
    const auto was = std::find(before_.begin(), before_.end(), column) - before_.begin();
    const auto is = std::find(after.begin(), after.end(), column) - after.begin();
    EXPECT_EQ(is, was) << column;
  }
  EXPECT_EQ(scalar(file_, "SELECT type FROM pragma_table_info('PENSIONDATA') WHERE name = 'MARRIED'"), "SMALLINT");
}

TEST_F(UpgradeFromStep6, DefaultsAreClearedExceptTheLaterLifeExpectancyAdjustment) {
  EXPECT_EQ(scalar(file_, "SELECT quote(dflt_value) FROM pragma_table_info('PENSIONDATA') WHERE name = 'STDPERIODPCT'"),
            "NULL");
  EXPECT_EQ(scalar(file_, "SELECT dflt_value FROM pragma_table_info('PENSIONDATA') WHERE name = 'LEADJ'"), "0");
}

TEST_F(UpgradeFromStep6, AutoNumbersGoOnPastTheRebuiltRows) {
  runSql(file_, "INSERT INTO PENSIONDATA (CLAIMANTID) VALUES (1)");
  EXPECT_EQ(scalar(file_, "SELECT max(ID) FROM PENSIONDATA"), "4");
}

struct ResumeCase {
  int16_t from;
  int stepsRun;
};

class UpgradeResumes : public Upgrade, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(UpgradeResumes, RunsOnlyTheStepsAfterTheFilesOwn) {
  createFileAtStep(file_, GetParam().from);
  // No upgrade brings a file to version 13, so a file stamped 13 has the same
  // layout as one at 12 and the upgrade must carry on from the next version.
  if (GetParam().from == 13) runSql(file_, "UPDATE PARMS SET Value = 13 WHERE PARM = 'PCVERSION'");
  int steps = 0;
  ASSERT_TRUE(upgrade(&steps));
  EXPECT_EQ(steps, GetParam().stepsRun);
  EXPECT_EQ(scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), "26");
}

INSTANTIATE_TEST_SUITE_P(Steps, UpgradeResumes,
                         ::testing::Values(ResumeCase{12, 9}, ResumeCase{13, 9}, ResumeCase{20, 2},
                                           ResumeCase{25, 1}, ResumeCase{26, 0}));

TEST_F(Upgrade, ARefusalStopsBeforeTheNextStepAndKeepsTheDoneOnes) {
  createStartFile(file_);
  auto db = Database::open(file_.string(), Database::Mode::Exclusive);
  int asked = 0;
  EXPECT_FALSE(runUpgradeSteps(*db, 0, [&] { return ++asked <= 3; }));
  EXPECT_EQ(asked, 4);
  db.reset();
  EXPECT_EQ(scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), "3");
}

TEST_F(Upgrade, AFailedStepLeavesTheFileAsTheStepBeforeLeftIt) {
  createFileAtStep(file_, 11);
  // An index already holding the name the results table's upgrade gives its
  // own index makes that upgrade fail after creating the table.
  runSql(file_, "CREATE INDEX CLAIMANTID ON CLAIMANT (SURNAME)");
  const auto schemaBefore = columnTexts(file_, "SELECT sql FROM sqlite_schema ORDER BY name");
  const auto raised = errorRaisedBy([&] { upgrade(); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), dberr::EngineFailure);
  EXPECT_EQ(scalar(file_, "SELECT Value FROM PARMS WHERE PARM = 'PCVERSION'"), "11");
  EXPECT_EQ(columnTexts(file_, "SELECT sql FROM sqlite_schema ORDER BY name"), schemaBefore);
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM StoredQuery WHERE Name LIKE '%PensionResults'"), "0");
}

struct RefusalCase {
  const char* name;
  const char* fixture;  // SQL run on a file at the starting layout (version 0)
  int32_t error;
};

class UpgradeRefuses : public Upgrade, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UpgradeRefuses, AFileItCannotTrustWithItsNumberedError) {
  createStartFile(file_);
  runSql(file_, GetParam().fixture);
  const std::string before = fileBytes(file_);
  EXPECT_EQ(errorNumberOf([&] { upgrade(); }), GetParam().error);
  EXPECT_EQ(fileBytes(file_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UpgradeRefuses,
    ::testing::Values(
        RefusalCase{"VersionBelow3", "UPDATE PARMS SET Value = 2 WHERE PARM = 'VERSION'", apperr::PreRelease},
        RefusalCase{"NoVersionRow", "DELETE FROM PARMS WHERE PARM = 'VERSION'", apperr::NoVersionRow},
        RefusalCase{"VersionNull", "UPDATE PARMS SET Value = NULL WHERE PARM = 'VERSION'", apperr::VersionNull},
        RefusalCase{"VersionNotNumeric", "UPDATE PARMS SET Value = 'abc' WHERE PARM = 'VERSION'",
                    apperr::VersionNotNumeric},
        RefusalCase{"NoParmsTable", "DROP TABLE PARMS", apperr::NoParmsTable},
        RefusalCase{"PreReleaseStep", "INSERT INTO PARMS VALUES ('PCVERSION', 22)", apperr::PreRelease},
        RefusalCase{"StepNotANumber", "INSERT INTO PARMS VALUES ('PCVERSION', 'two')", err::TypeMismatch},
        RefusalCase{"StepBeyond16Bits", "INSERT INTO PARMS VALUES ('PCVERSION', 70000)", err::Overflow}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pc::claimantdb
