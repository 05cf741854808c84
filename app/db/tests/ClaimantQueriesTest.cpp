/*
 * Tests the stored queries behind the claimant search and the loss totals on a real file at the
 * current schema step. ClaimantSearch fills the file through SQLite, opens it with Database and
 * compares the claimant numbers that each set of patterns gives, order included. PensionResults
 * builds on the same claimants, stores totals through the append and update queries and reads them
 * back over a separate connection. A last test checks the text form of a date with its time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/FieldValues.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFileTest.h"

namespace pc::claimantdb {
namespace {

using namespace testing;

// Claimants 1 to 25 with surnames, references and handler references,
// some of them Null, and pension inputs for every claimant but 7.
class ClaimantSearch : public ClaimantFileTest {
 protected:
  // The rows are written and their connection closed before the database is opened. Numbers 10 to
  // 19 keep their generated values, which the pattern tests count on; the special cases are 1 to
  // 6, 8, 9 and 20.
  void SetUp() override {
    createFileAtStep(file_, kCurrentSchemaStep);
    std::string sql;
    for (int id = 1; id <= 25; ++id)
      sql += "INSERT INTO CLAIMANT (ID, SURNAME, REF, VORNAREF) VALUES (" + std::to_string(id) + ", 'Claimant" +
             std::to_string(id) + "', 'R" + std::to_string(id) + "', 'V" + std::to_string(id) + "');";
    sql +=
        "UPDATE CLAIMANT SET SURNAME = 'Smith' WHERE ID = 1;"
        "UPDATE CLAIMANT SET SURNAME = 'SMYTHE' WHERE ID = 2;"
        "UPDATE CLAIMANT SET SURNAME = 'smart' WHERE ID = 3;"
        "UPDATE CLAIMANT SET SURNAME = 'Osmond' WHERE ID = 4;"
        "UPDATE CLAIMANT SET SURNAME = 'O''Brien' WHERE ID = 5;"
        "UPDATE CLAIMANT SET SURNAME = NULL, REF = NULL, VORNAREF = NULL WHERE ID = 6;"
        "UPDATE CLAIMANT SET REF = 'No#1' WHERE ID = 8;"
        "UPDATE CLAIMANT SET SURNAME = '\xC3\x93''Brien' WHERE ID = 9;"  // Ó'Brien
        "UPDATE CLAIMANT SET SURNAME = '\xC3\x89MILE' WHERE ID = 20;"    // ÉMILE
        "INSERT INTO PENSIONDATA (CLAIMANTID, GRADE) SELECT ID, 'Collier' FROM CLAIMANT WHERE ID <> 7;";
    runSql(file_, sql);
    db_ = Database::open(file_.string(), Database::Mode::Shared);
    query_ = db_->queryDef("qdClaimantPension2");
  }

  // The claimant numbers the search gives, in order.
  std::vector<int32_t> search(const char* name, const char* ref, const char* vorna, const char* id) {
    // Sets the four parameters on each call, since query_ is shared by the searches of a test and
    // an earlier pattern must not linger.
    query_->setParameter("WHATNAME", name);
    query_->setParameter("WHATREF", ref);
    query_->setParameter("WHATVORNA", vorna);
    query_->setParameter("WHATID", id);
    const auto records = query_->openRecordset(RecordsetType::Snapshot);
    std::vector<int32_t> ids;
    // Named with its table because PENSIONDATA has an ID column as well.
    for (; !records->isEOF(); records->MoveNext()) ids.push_back(records->field("CLAIMANT.ID").toInt32());
    return ids;
  }

  // Both ends are included: range(10, 19) gives ten numbers.
  static std::vector<int32_t> range(int32_t from, int32_t to) {
    std::vector<int32_t> ids;
    for (int32_t id = from; id <= to; ++id) ids.push_back(id);
    return ids;
  }

  std::unique_ptr<Database> db_;
  // Declared after db_, so it is released before the database it came from.
  std::unique_ptr<QueryDef> query_;
};

TEST_F(ClaimantSearch, EmptyParametersListEveryClaimantNullColumnsIncluded) {
  // 6 has Null surname and references; 8's reference holds a Like wildcard.
  EXPECT_EQ(search("", "", "", ""), range(1, 25));
}

// Smith, SMYTHE and smart match; the generated surnames all begin with "Claimant".
TEST_F(ClaimantSearch, ASurnamePatternMatchesInAnyCase) {
  EXPECT_EQ(search("sm*", "", "", ""), (std::vector<int32_t>{1, 2, 3}));
}

// Letters are given as UTF-8 bytes. Claimants 5 and 9 differ only in the accent of the first
// letter, so a search that dropped accents would return both.
TEST_F(ClaimantSearch, AccentedLettersMatchInAnyCaseAndPlainLettersAsBefore) {
  EXPECT_EQ(search("\xC3\xB3*", "", "", ""), (std::vector<int32_t>{9}));      // ó*
  EXPECT_EQ(search("\xC3\x93*", "", "", ""), (std::vector<int32_t>{9}));      // Ó*
  EXPECT_EQ(search("\xC3\xA9mile", "", "", ""), (std::vector<int32_t>{20}));  // émile
  // A plain letter is not its accented one.
  EXPECT_EQ(search("o*", "", "", ""), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(search("O'BRIEN", "", "", ""), (std::vector<int32_t>{5}));
}

TEST_F(ClaimantSearch, AnIdPatternMatchesTheNumbersText) {
  // "#" stands for exactly one digit, so 1 is too short. Without a wildcard the whole text must
  // match, so "7" below does not find 17.
  EXPECT_EQ(search("", "", "", "1#"), range(10, 19));
  EXPECT_EQ(search("", "", "", "7"), (std::vector<int32_t>{7}));
}

TEST_F(ClaimantSearch, ParametersCombineAndFilterTheirOwnColumns) {
  // "?" needs one character after "R1", which leaves out claimant 1 with reference R1 and gives
  // R10 to R19.
  EXPECT_EQ(search("Claimant1*", "R1?", "", ""), range(10, 19));
  EXPECT_EQ(search("Claimant1*", "R1?", "V12", ""), (std::vector<int32_t>{12}));
  // In brackets "#" is an ordinary character; outside them it would ask for a digit and miss the
  // reference "No#1".
  EXPECT_EQ(search("", "No[#]1", "", ""), (std::vector<int32_t>{8}));
}

// Number 5 shows that a quote in a pattern still matches. The other two would list claimants if
// the text were read as SQL instead of compared.
TEST_F(ClaimantSearch, QuotesAndSqlInASearchAreOnlyCharactersToMatch) {
  EXPECT_EQ(search("O'Brien", "", "", ""), (std::vector<int32_t>{5}));
  EXPECT_TRUE(search("' OR '1'='1", "", "", "").empty());
  EXPECT_TRUE(search("", "", "", "1 OR 1=1").empty());
}

TEST_F(ClaimantSearch, AnUnclosedBracketInASearchIsAnInvalidPattern) {
  EXPECT_EQ(errorNumberOf([&] { search("[Sm", "", "", ""); }), dberr::InvalidPattern);
}

TEST_F(ClaimantSearch, AClaimantWithoutPensionInputsIsListedWithNullPensionColumns) {
  // Only this parameter is set; the test expects the three left alone to filter nothing.
  query_->setParameter("WHATID", "7");
  const auto records = query_->openRecordset(RecordsetType::Dynaset);
  ASSERT_EQ(records->RecordCount(), 1);
  // The claimant has no row in PENSIONDATA, so its columns must come back Null without the
  // claimant dropping out of the list.
  EXPECT_TRUE(records->isNull("PENSIONDATA.ID"));
  EXPECT_TRUE(records->isNull("GRADE"));
  EXPECT_TRUE(records->isNull("CLAIMANTID"));
  EXPECT_EQ(records->field("SURNAME").toString(), "Claimant7");
}

class PensionResults : public ClaimantSearch {
 protected:
  // Four totals get the same amount and WhatTotalLossA gets half of it, so a mix-up between that
  // one and the others shows in the stored row.
  void store(const char* queryName, int32_t claimant, const char* release, double total) {
    auto query = db_->queryDef(queryName);
    query->setParameter("WhatClaimantID", claimant);
    query->setParameter("WhatRelease", release);
    query->setParameter("WhatRunDate", "2008-02-03 14:05:09");
    for (const char* name : {"WhatTotalLoss", "WhatPastLoss", "WhatPastLossSpouse", "WhatFutureLoss"})
      query->setParameter(name, total);
    query->setParameter("WhatTotalLossA", total / 2);
    query->execute();
  }
};

TEST_F(PensionResults, OneRowPerClaimantAndRelease) {
  store("qAppendPensionResults", 1, "Release 60", 1234.5);
  // The same claimant and release again must fail, while claimant 2 may use the same release. That
  // leaves two rows, and the first total is still 1234.5, not 99.
  EXPECT_EQ(errorNumberOf([&] { store("qAppendPensionResults", 1, "Release 60", 99); }), dberr::RowNotStored);
  EXPECT_EQ(errorNumberOf([&] { store("qAppendPensionResults", 2, "Release 60", 99); }), 0);
  EXPECT_EQ(scalar(file_, "SELECT count(*) FROM PENSIONRESULTS"), "2");
  EXPECT_EQ(scalar(file_, "SELECT TOTALLOSS FROM PENSIONRESULTS WHERE CLAIMANTID = 1"), "1234.5");
}

TEST_F(PensionResults, TheUpdateSetsTheRunDateWithItsTimeAndTheTotalsOfThatRowOnly) {
  store("qAppendPensionResults", 1, "Release 60", 10);
  store("qAppendPensionResults", 1, "Release 61", 20);
  store("qUpdatePensionResults", 1, "Release 60", 30.25);
  // Release 60 goes from 10 to 30.25 and its half to 15.125, while Release 61 keeps 20 and 10.
  // These amounts are exact in binary, so the texts compare without rounding.
  EXPECT_EQ(columnTexts(file_, "SELECT RELEASE || ' ' || RUNDATE || ' ' || TOTALLOSS || ' ' || TOTALLOSSA "
                               "FROM PENSIONRESULTS ORDER BY RELEASE"),
            (std::vector<std::string>{"Release 60 2008-02-03 14:05:09 30.25 15.125",
                                      "Release 61 2008-02-03 14:05:09 20 10"}));
  // Read back, a time of day keeps its text and the totals are money.
  const auto rows = db_->openRecordset("SELECT * FROM PENSIONRESULTS ORDER BY RELEASE", RecordsetType::Snapshot);
  EXPECT_EQ(rows->field("RUNDATE"), Variant("2008-02-03 14:05:09"));
  EXPECT_EQ(rows->field("TOTALLOSSA"), Variant(Currency::fromDouble(15.125)));
}

TEST(DateTimeText, IsTheLocalMomentToTheSecond) {
  const auto text = dateTimeText(std::chrono::system_clock::now());
  // Ten characters of date, a space and eight of time make 19. Asserted first, because the lines
  // below index into the text.
  ASSERT_EQ(text.size(), 19u);
  EXPECT_EQ(text[10], ' ');
  EXPECT_TRUE(Date::parseIso(text.substr(0, 10)));
}

}  // namespace
}  // namespace pc::claimantdb
