// The column rules of the test-results tables: how a declared type decides
// a column's kind, what each kind stores, and rows written into a real file.
#include <gtest/gtest.h>

#include "app/db/Database.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/testrun/ResultColumn.h"
#include "app/testrun/TestResultsTable.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

using claimantdb::testing::columnTexts;
using claimantdb::testing::scalar;

// A declaration with the kind and size expected of it; the size is 0 wherever no length applies.
struct KindCase {
  const char* declared;
  ResultKind kind;
  int size;
};

// A column of that declaration as the table's layout lists it.
claimantdb::ColumnInfo columnInfo(const char* declared) {
  // Both the parsed type and the declaration as written are filled in, because resultColumnOf
  // starts from the first and decides the kind from the second.
  claimantdb::ColumnInfo info;
  info.name = "C";
  info.type = claimantdb::parseDeclaredType(declared);
  info.declared = declared;
  return info;
}

class ColumnKinds : public ::testing::TestWithParam<KindCase> {};

// The declaration is added to each failure message, so a failing case can be told from the others.
TEST_P(ColumnKinds, FollowTheDeclaredType) {
  const ResultColumn column = resultColumnOf(columnInfo(GetParam().declared));
  EXPECT_EQ(column.kind, GetParam().kind) << GetParam().declared;
  EXPECT_EQ(column.size, GetParam().size) << GetParam().declared;
}

// "text(30)" shows that case does not matter, and TEXT with and without a length lands in two
// different kinds. The empty declaration matches no type name and stays Other.
INSTANTIATE_TEST_SUITE_P(
    Declarations, ColumnKinds,
    ::testing::Values(KindCase{"VARCHAR(10)", ResultKind::Text, 10}, KindCase{"text(30)", ResultKind::Text, 30},
                      KindCase{"TEXT", ResultKind::LongText, 0}, KindCase{"MEMO", ResultKind::LongText, 0},
                      KindCase{"LONGTEXT", ResultKind::LongText, 0}, KindCase{"DOUBLE", ResultKind::Other, 0},
                      KindCase{"DATETIME", ResultKind::Other, 0}, KindCase{"YESNO", ResultKind::Other, 0},
                      KindCase{"", ResultKind::Other, 0}));

// Shortens the rule tests below, which care only about the declaration.
ResultColumn column(const char* declared) { return resultColumnOf(columnInfo(declared)); }

TEST(ColumnRules, TextIsCutToItsColumnAndKeepsNa) {
  // Twelve characters cut to ten lose the final "rs".
  EXPECT_EQ(columnValue(column("VARCHAR(10)"), Variant("twelve chars")), Variant("twelve cha"));
  // Characters, not bytes.
  EXPECT_EQ(columnValue(column("VARCHAR(3)"), Variant("£1234")), Variant("£12"));
  // In a text column "na" is ordinary text; it means unset only in Other columns.
  EXPECT_EQ(columnValue(column("VARCHAR(10)"), Variant("na")), Variant("na"));
  // A number is turned into text before it is measured against the size.
  EXPECT_EQ(columnValue(column("VARCHAR(10)"), Variant(2.5)), Variant("2.5"));
  EXPECT_EQ(pc::testing::errorNumberOf([] { columnValue(column("VARCHAR(10)"), Variant::null()); }),
            err::InvalidUseOfNull);
}

TEST(ColumnRules, OtherColumnsLeaveNaAndNullUnset) {
  EXPECT_EQ(columnValue(column("DOUBLE"), Variant("na")), std::nullopt);
  EXPECT_EQ(columnValue(column("DATETIME"), Variant::null()), std::nullopt);
  // Only the exact lower-case "na".
  EXPECT_EQ(columnValue(column("DOUBLE"), Variant("NA")), Variant("NA"));
  EXPECT_EQ(columnValue(column("DOUBLE"), Variant(3.0)), Variant(3.0));
  // Far longer than any sized column here, to show that a MEMO column does not cut.
  const std::string longText(5000, 'x');
  EXPECT_EQ(columnValue(column("MEMO"), Variant(longText)), Variant(longText));
}

// Gives each test a new results file with one table. The members depend on their order: the folder
// exists before the path is built from it, and the database, declared last, is closed before the
// folder object goes.
class ResultsTable : public ::testing::Test {
 protected:
  ResultsTable() {
    pc::testing::writeFile(file_, "");  // an empty file is an empty database
    // The names are awkward on purpose: a table name with a space, and a column whose name holds
    // double quotes, written doubled in SQL. They work only if every name is quoted properly on
    // its way into the INSERT.
    claimantdb::testing::runSql(file_, "CREATE TABLE \"T one\" (CLAIMANTID INTEGER, \"Odd \"\"name\"\"\" VARCHAR(4), "
                                       "N DOUBLE, D DATETIME, B YESNO, Note VARCHAR(10) DEFAULT 'kept')");
    db_ = claimantdb::Database::open(file_.string(), claimantdb::Database::Mode::Shared);
  }
  pc::testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "RESULTS.MDB";
  std::unique_ptr<claimantdb::Database> db_;
};

TEST_F(ResultsTable, StoresEachKindAndLeavesUnsetColumnsAtTheirDefault) {
  TestResultsTable table(*db_, "T one");
  ASSERT_EQ(table.columns().size(), 6u);
  // The two rows set different columns, as N is unset in the first and 1.25 in the second, so each
  // needs an INSERT of its own.
  for (int id = 1; id <= 2; ++id) {
    table.AddNew();
    // The lower-case name must find CLAIMANTID.
    table.setField("claimantid", Variant(int32_t{id}));
    // Index 1 is the column with quotes in its name; its size of 4 turns "abcdef" into "abcd".
    table.setField(1, Variant("abcdef"));
    table.setField("N", id == 1 ? Variant("na") : Variant(1.25));
    table.setField("D", Variant(Date::fromYmd(2009, 1, 4)));
    table.setField("B", Variant(true));
    table.Update();
  }
  // IFNULL is needed because joining a NULL with || would make the whole text NULL. Note is never
  // set and so reads 'kept', and the Boolean True is stored as -1.
  EXPECT_EQ(columnTexts(file_, "SELECT \"Odd \"\"name\"\"\" || '|' || IFNULL(N, 'NULL') || '|' || D || '|' || B || '|' "
                               "|| Note FROM \"T one\" ORDER BY CLAIMANTID"),
            (std::vector<std::string>{"abcd|NULL|2009-01-04|-1|kept", "abcd|1.25|2009-01-04|-1|kept"}));
}

TEST_F(ResultsTable, NamesTheTableLacksAndTablesTheFileLacksAreErrors) {
  TestResultsTable table(*db_, "T one");
  table.AddNew();
  // The name is only compared with the table's columns, so it raises the error without becoming
  // part of any SQL.
  EXPECT_EQ(pc::testing::errorNumberOf([&] { table.setField("x'); DROP TABLE \"T one\"; --", Variant(1.0)); }), 3265);
  EXPECT_EQ(pc::testing::errorNumberOf([&] { TestResultsTable(*db_, "MISSING"); }), 3265);
  // A value the column's kind cannot take fails its row.
  EXPECT_EQ(pc::testing::errorNumberOf([&] { table.setField("N", Variant("abc")); }), err::TypeMismatch);
  // No Update was called, so no row is stored; that the count can be read at all shows the table
  // is still there.
  EXPECT_EQ(scalar(file_, "SELECT COUNT(*) FROM \"T one\""), "0");
}

}  // namespace
}  // namespace pc::app
