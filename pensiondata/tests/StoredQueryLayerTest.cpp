#include <gtest/gtest.h>

#include "Fixture.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/query/ParameterDeclarations.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/query/StoredQuery.h"
#include "pensiondata/sqlite/SqliteConnection.h"

namespace pc::pensiondata::testing {
namespace {

TEST(ParameterDeclarations, ReadsNamesAndTypesInOrder) {
  const auto p = parseParameterDeclarations(
      " WhatYear SHORT, WhatDate datetime,WhatGrade TEXT (20), Flag YESNO, Amount CURRENCY ", "q");
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].name, "WhatYear");
  EXPECT_EQ(p[0].type, ParameterType::Short);
  EXPECT_EQ(p[1].type, ParameterType::Date);
  EXPECT_EQ(p[2].name, "WhatGrade");
  EXPECT_EQ(p[2].type, ParameterType::Text);
  EXPECT_EQ(p[3].type, ParameterType::Boolean);
  EXPECT_EQ(p[4].type, ParameterType::Currency);
  EXPECT_TRUE(parseParameterDeclarations("", "q").empty());
  EXPECT_TRUE(parseParameterDeclarations("  ", "q").empty());
}

TEST(ParameterDeclarations, RefusesWhatItCannotRead) {
  for (const char* bad : {"WhatYear", "WhatYear WIBBLE", "A SHORT,", "A TEXT(20"})
    EXPECT_EQ(raisedBy([&] { parseParameterDeclarations(bad, "q"); }).number, 3000) << bad;
}

TEST(ParameterDeclarations, ValuesBindInTheDatabaseForms) {
  EXPECT_EQ(bindValueOf(ParameterType::Boolean, Variant(true)), BindValue(int64_t{-1}));
  EXPECT_EQ(bindValueOf(ParameterType::Boolean, Variant(false)), BindValue(int64_t{0}));
  EXPECT_EQ(bindValueOf(ParameterType::Date, Variant(Date::fromYmd(1940, 2, 29))),
            BindValue(std::string("1940-02-29")));
  EXPECT_EQ(bindValueOf(ParameterType::Short, Variant(2005.0)), BindValue(int64_t{2005}));
  EXPECT_EQ(bindValueOf(ParameterType::Currency, Variant(1.23456)), BindValue(1.2346));
  EXPECT_EQ(bindValueOf(ParameterType::Text, Variant(int32_t{7})), BindValue(std::string("7")));
  EXPECT_EQ(bindValueOf(ParameterType::Date, Variant::null()), BindValue());
  EXPECT_EQ(raisedBy([] { bindValueOf(ParameterType::Short, Variant(40000.0)); }).number, 6);
  EXPECT_EQ(raisedBy([] { bindValueOf(ParameterType::Date, Variant("soon")); }).number, 13);
}

TEST(Secrets, PasswordItemsAreMasked) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Driver=SQLite3;Database=/x/PENDATA.MDB;NoCreat=1", "Driver=SQLite3;Database=/x/PENDATA.MDB;NoCreat=1"},
      {"Driver=SQLite3;Database=/x;PWD=abc", "Driver=SQLite3;Database=/x;PWD=***"},
      {"pwd=abc;Database=/x", "pwd=***;Database=/x"},
      {"Driver=X;PWD={a;b}};c};UID=me", "Driver=X;PWD=***;UID=me"},
      {"Provider=P;Jet OLEDB:Database Password=s3;Data Source=d", "Provider=P;Jet OLEDB:Database Password=***;Data Source=d"},
      {"Password = abc ;User=me", "Password =***;User=me"},
      {"/just/a/path.mdb", "/just/a/path.mdb"},
  };
  for (const auto& c : cases) EXPECT_EQ(maskConnectionString(c.in), c.out) << c.in;
  EXPECT_EQ(withoutSecret("bad key abc for abc", "abc"), "bad key *** for ***");
  EXPECT_EQ(withoutSecret("nothing here", ""), "nothing here");
}

// The layer over each back end.
class QueryLayer : public ::testing::TestWithParam<Kind> {
 protected:
  std::unique_ptr<QueryStore> store() {
    if (GetParam() == Kind::Sqlite) return std::make_unique<QueryStore>(openSqliteFile(db_.path()));
    return std::make_unique<QueryStore>(openOdbc(db_.connectionString(), "", ""));
  }
  FixtureDatabase db_{{"lookups.sql"},
                      "INSERT INTO StoredQuery VALUES ('qTypes', 'A LONG, B DOUBLE, C TEXT, D DATETIME',"
                      " 'SELECT ? AS A, ? AS B, ? AS C, ? AS D, NULL AS E, 2.5 AS F')"};
};

TEST_P(QueryLayer, NamesMatchInAnyCase) {
  auto s = store();
  auto q = s->query("QcheckGRADE");
  EXPECT_EQ(q->name(), "qCHECKGRADE");
  q->setParameter("whatgrade", Variant("Deputy"));
  EXPECT_EQ(q->run().rowCount(), 1u);
}

TEST_P(QueryLayer, AMissingQueryOrParameterIsNotFound) {
  auto s = store();
  EXPECT_EQ(raisedBy([&] { s->query("qNOSUCH"); }).number, 3265);
  auto q = s->query("qCHECKGRADE");
  EXPECT_EQ(raisedBy([&] { q->setParameter("WhatYear", Variant(int16_t{1})); }).number, 3265);
}

TEST_P(QueryLayer, DeclaredAndMarkedParametersMustAgree) {
  db_.execute("INSERT INTO StoredQuery VALUES ('qBad', 'A SHORT', 'SELECT ? + ?')");
  auto s = store();
  EXPECT_EQ(raisedBy([&] { s->query("qBad"); }).number, 3000);
}

TEST_P(QueryLayer, ValuesComeBackInTheirTypes) {
  auto s = store();
  auto q = s->query("qTypes");
  q->setParameter("A", Variant(int32_t{42}));
  q->setParameter("B", Variant(1234.5678));
  q->setParameter("C", Variant("it's"));
  q->setParameter("D", Variant(Date::fromYmd(2008, 4, 10)));
  const Snapshot& rs = q->run();
  ASSERT_EQ(rs.rowCount(), 1u);
  EXPECT_EQ(rs.field(0, "F"), Variant(2.5));
  EXPECT_EQ(rs.field(0, "e"), Variant::null());
  EXPECT_EQ(rs.field(0, "C"), Variant("it's"));
  EXPECT_EQ(rs.field(0, "D").toDate(), Date::fromYmd(2008, 4, 10));
  EXPECT_EQ(rs.field(0, "A").toInt32(), 42);
  EXPECT_EQ(rs.field(0, "B").toDouble(), 1234.5678);
  EXPECT_EQ(raisedBy([&] { rs.field(0, "G"); }).number, 3265);
  EXPECT_EQ(raisedBy([&] { rs.field(1, "A"); }).number, 3021);
}

TEST_P(QueryLayer, AStandingQueryRunsAgainWithNewValues) {
  auto s = store();
  auto q = s->query("qGETEARNINGS");
  q->setParameter("WhatGrade", Variant("Faceworker"));
  q->setParameter("WhatDate", Variant(Date::fromYmd(2009, 12, 1)));
  EXPECT_EQ(q->run().field(0, "WEEKLYPAY"), Variant(530.25));
  q->setParameter("WhatDate", Variant(Date::fromYmd(2008, 12, 1)));
  EXPECT_EQ(q->run().field(0, "WEEKLYPAY"), Variant(512.5));
  q->setParameter("WhatGrade", Variant::null());
  EXPECT_TRUE(q->run().empty());
}

TEST_P(QueryLayer, ValuesAreBoundNeverSpliced) {
  auto s = store();
  auto q = s->query("qCHECKGRADE");
  q->setParameter("WhatGrade", Variant("x' OR '1'='1"));
  EXPECT_TRUE(q->run().empty());
  EXPECT_TRUE(s->query("qGRADELIST")->run().rowCount() == 3);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, QueryLayer, ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

TEST(SqliteBackEnd, TextsKeepNulCharacters) {
  FixtureDatabase db({}, "INSERT INTO Grade VALUES (1, 'A' || char(0) || 'B')");
  QueryStore s(openSqliteFile(db.path()));
  EXPECT_EQ(s.query("qGRADELIST")->run().field(0, "Grade"), Variant(std::string("A\0B", 3)));
}

TEST(SqliteBackEnd, OpensReadOnly) {
  FixtureDatabase db({}, "INSERT INTO StoredQuery VALUES ('qWrite', '', 'DELETE FROM Grade')");
  QueryStore s(openSqliteFile(db.path()));
  const Raised e = raisedBy([&] { s.query("qWrite")->run(); });
  EXPECT_EQ(e.number, 3000);
  EXPECT_NE(e.description.find("readonly"), std::string::npos) << e.description;
}

TEST(SqliteBackEnd, NeverCreatesAFile) {
  FixtureDatabase db;
  for (const auto& name : {db.folder() / "NEW.MDB", db.folder()}) {
    EXPECT_EQ(raisedBy([&] { openSqliteFile(name.string()); }).number, 3024);
  }
  EXPECT_FALSE(std::filesystem::exists(db.folder() / "NEW.MDB"));
  EXPECT_EQ(raisedBy([&] { openSqliteFile("file:" + (db.folder() / "URI.MDB").string() + "?mode=rwc"); }).number,
            3024);
  EXPECT_FALSE(std::filesystem::exists(db.folder() / "URI.MDB"));
}

}  // namespace
}  // namespace pc::pensiondata::testing
