#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <optional>
#include <random>
#include <string>

#include "Fixture.h"
#include "LoadMarkerFile.h"
#include "MemoryLimit.h"
#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/query/ConnectionString.h"
#include "pensiondata/query/ParameterDeclarations.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/query/ReadOnlyQuery.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/query/StoredQuery.h"
#include "pensiondata/query/StoredReal.h"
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

// Every real is read as its decimal form at 15 significant digits, the
// form the ODBC driver passes on: exactly what "%.15g" and strtod give.
TEST(StoredReal, IsTheRealAtFifteenSignificantDigits) {
  const double values[] = {0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1.005, 530.25, 61.0625, -2.345,
                           1e15 - 1, 1e15, 123456789012345678.0, 9007199254740993.0, 1e-300,
                           5e-324, 1e308, -0.0, 0.0, 42.0, 3.14159265358979323846};
  for (const double v : values) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    EXPECT_EQ(storedReal(v), std::strtod(text, nullptr)) << text;
  }
  EXPECT_EQ(storedReal(0.1 + 0.2), 0.3);
  EXPECT_TRUE(std::isinf(storedReal(HUGE_VAL)));
  EXPECT_TRUE(std::isnan(storedReal(NAN)));
}

// The reading without text against the reading through it, bit for bit,
// over values on, beside and between 15-digit halves at every magnitude
// the quick reading takes, and beyond. PC_STORED_REAL_PROOF_COUNT raises
// the count for a one-off longer proof.
TEST(StoredReal, ReadsAsItsTextWouldEverywhere) {
  size_t count = 100000;
  if (const char* asked = std::getenv("PC_STORED_REAL_PROOF_COUNT")) count = std::stoull(asked);
  std::mt19937_64 random(15);
  std::uniform_int_distribution<int64_t> digits(100000000000000, 999999999999999);
  std::uniform_int_distribution<int> exponent(-24, 18), nudge(-3, 3), kind(0, 3);
  size_t differences = 0;
  for (size_t i = 0; i < count && differences < 5; ++i) {
    const double scale = std::pow(10.0, exponent(random));
    double v = 0;
    switch (kind(random)) {
      case 0: v = static_cast<double>(digits(random)) * scale; break;            // 15 digits
      case 1: v = (static_cast<double>(digits(random)) + 0.5) * scale; break;    // a half beyond
      case 2: v = std::bit_cast<double>(random() & 0x7fefffffffffffff); break;  // any bits
      default: v = std::ldexp(static_cast<double>(digits(random)), exponent(random)); break;
    }
    for (int n = nudge(random); n > 0; --n) v = std::nextafter(v, 1e300);
    for (int n = nudge(random); n < 0; ++n) v = std::nextafter(v, -1e300);
    if (i % 2) v = -v;
    const double quick = storedReal(v), byText = storedRealByText(v);
    if (std::bit_cast<uint64_t>(quick) != std::bit_cast<uint64_t>(byText)) {
      ++differences;
      ADD_FAILURE() << std::setprecision(17) << v << ": " << quick << " against " << byText;
    }
  }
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
  EXPECT_EQ(passwordsIn("Driver=X;PWD={a;b}};c};Password=;Database Password=d"),
            (std::vector<std::string>{"a;b};c", "d"}));
}

TEST(Secrets, EverySecretIsHidden) {
  EXPECT_EQ(withoutSecrets("PWD=s3;UID=me;Password=x9 at /d/s3/x9.mdb", {"s3", "x9", ""}),
            "PWD=***;UID=me;Password=*** at /d/***/***.mdb");
}

TEST(ConnectionString, ItemsAreReadAsADriverReadsThem) {
  const auto items = connectionItems("Driver=SQLite3; Database = {/a;b}}c} ;NoCreat;PWD=");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].key, "Driver");
  EXPECT_EQ(items[0].value, "SQLite3");
  EXPECT_EQ(items[1].key, "Database");
  EXPECT_EQ(items[1].value, "/a;b}c");
  EXPECT_EQ(items[2].key, "NoCreat");
  EXPECT_FALSE(items[2].hasValue());
  EXPECT_TRUE(items[3].hasValue());
  EXPECT_EQ(items[3].value, "");
  EXPECT_EQ(itemValue("dbq=/x;Database=/y", {"Database", "DBQ"}), "/y");
  EXPECT_EQ(itemValue("Driver=X", {"Database"}), std::nullopt);
}

TEST(ConnectionString, AnItemIsSetOnceWhateverTheStringHeld) {
  EXPECT_EQ(withItem("Driver=SQLite3;NoCreat=0;Database=/x;nocreat=0;", "NoCreat", "1"),
            "Driver=SQLite3;Database=/x;NoCreat=1");
  EXPECT_EQ(withItem("", "NoCreat", "1"), "NoCreat=1");
  EXPECT_EQ(quotedItemValue("p;w}d"), "{p;w}}d}");
  EXPECT_EQ(quotedItemValue("plain"), "plain");
}

// What a stored query's text may be: one statement that only reads.
TEST(ReadOnlyQuery, OneSelectIsAcceptedWhateverSurroundsIt) {
  for (const char* sql : {
           "SELECT Grade FROM Grade",
           "select Grade from Grade;",
           "SELECT 1;;  -- done\n",
           "  /* why */ SELECT ';' AS \"a;b\", [x;y], `DELETE` FROM Grade -- ; DELETE",
           "WITH p(d, g) AS (SELECT ?, ?) SELECT d FROM p",
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3), "
           "m AS MATERIALIZED (VALUES (1)) SELECT i FROM n, m",
           "SELECT 'it''s; DELETE' AS t",
           "SELECT 'load_extension(1)' AS t, load_extension_count FROM Grade",
       })
    EXPECT_EQ(whyNotOneSelect(sql), "") << sql;
}

TEST(ReadOnlyQuery, AnythingElseIsRefusedWithTheReason) {
  const struct {
    const char* sql;
    const char* why;
  } cases[] = {
      {"DELETE FROM Grade RETURNING Grade", "is not a SELECT"},
      {"UPDATE Grade SET Grade = 'x' RETURNING *", "is not a SELECT"},
      {"WITH g AS (SELECT 1) DELETE FROM Grade RETURNING Grade", "is not a SELECT"},
      {"WITH g AS (DELETE FROM Grade RETURNING Grade) SELECT * FROM g", "is not a SELECT"},
      {"PRAGMA writable_schema = 1", "is not a SELECT"},
      {"SELECT Grade FROM Grade; DELETE FROM Grade", "holds more than one statement"},
      {"SELECT 1;\nSELECT 2", "holds more than one statement"},
      {"SELECT load_extension('/tmp/x.so')", "calls load_extension, which reaches outside"},
      {"SELECT \"Load_Extension\"('/tmp/x.so')", "calls Load_Extension, which reaches outside"},
      {"SELECT `load_extension` -- call\n ('/tmp/x.so')", "calls load_extension"},
      {"SELECT 1 FROM Grade WHERE [blob_export](x'00', '/tmp/y') IS NULL", "calls blob_export"},
      {"", "is empty"},
      {" -- nothing\n ;", "is empty"},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(whyNotOneSelect(c.sql).starts_with(c.why)) << c.sql << ": " << whyNotOneSelect(c.sql);
}

// A text that is one name and nothing more names a table or a query;
// anything else is SQL text.
TEST(ReadOnlyQuery, OneNameIsTakenWithoutItsQuotes) {
  const struct {
    const char* text;
    std::optional<std::string> name;
  } cases[] = {
      {"ModelParameter", "ModelParameter"},
      {"  qLISTPARMS ; -- every parameter\n", "qLISTPARMS"},
      {"[Model; Parameter]", "Model; Parameter"},
      {"\"Pay \"\"Rates\"\";\"", "Pay \"Rates\";"},
      {"`a``b`", "a`b"},
      {"SELECT * FROM Grade", std::nullopt},
      {"Grade; DELETE FROM Grade", std::nullopt},
      {"Grade.Grade", std::nullopt},
      {"'Grade'", std::nullopt},     // a string
      {"\"Grade", std::nullopt},     // a quote left open
      {"\"Grade\"\"", std::nullopt},  // the last quote doubled, so still open
      {"[Grade", std::nullopt},
      {"\"\"", std::nullopt},
      {" -- nothing\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(oneName(c.text), c.name) << c.text;
}

// A run stops at the first bound a row would pass, keeping the rows
// before it whole, and says which; the next run starts afresh.
TEST(Snapshot, ARunStopsAtTheFirstBoundItWouldPass) {
  const std::string kilobyte(1024, 'x');
  const size_t rowBytes = 2 * sizeof(Variant) + kilobyte.size();  // a row of a number and the text
  const struct {
    ResultLimits limits;
    size_t kept;       // rows kept of five offered
    std::string why;   // the bound passed, in words
  } cases[] = {
      {{}, 5, ""},
      {{.rows = 5}, 5, ""},
      {{.rows = 3}, 3, "returns more than 3 rows"},
      {{.rows = 0}, 0, "returns more than 0 rows"},
      {{.bytes = 5 * rowBytes}, 5, ""},
      {{.bytes = 5 * rowBytes - 1}, 4, "returns more than " + std::to_string(5 * rowBytes - 1) + " bytes of values"},
      {{.bytes = rowBytes - 1}, 0, "returns more than " + std::to_string(rowBytes - 1) + " bytes of values"},
      {{.columns = 2}, 5, ""},
      {{.columns = 1}, 0, "returns more than 1 columns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept);
    Snapshot rows;
    rows.limit(c.limits);
    for (int pass = 0; pass < 2; ++pass) {  // the second run as the first
      rows.begin(std::vector<std::string>{"N", "T"});
      size_t added = 0;
      for (int32_t i = 0; i < 5; ++i) {
        Variant row[] = {Variant(i), Variant(kilobyte)};
        if (!rows.addRow(row)) break;
        ++added;
      }
      EXPECT_EQ(added, c.kept);
      EXPECT_EQ(rows.rowCount(), c.kept);
      EXPECT_EQ(rows.cutShort(), c.kept < 5);
      EXPECT_EQ(rows.whyCutShort(), c.why);
      if (c.kept > 0) {
        EXPECT_EQ(rows.field(c.kept - 1, "N"), Variant(static_cast<int32_t>(c.kept - 1)));
      }
      EXPECT_EQ(raisedBy([&] { rows.field(c.kept, "N"); }).number, 3021);
    }
  }
}

// A row's values are counted as they are read: no value is read once the
// bytes pass their bound, however many the row has left.
TEST(Snapshot, AWideRowStopsAtTheValuePastTheBytesBound) {
  const std::string kilobyte(1024, 'x');
  const size_t valueBytes = heldBytes(Variant(kilobyte));
  const std::vector<std::string> columns(60, "T");
  for (const size_t fitting : {size_t{0}, size_t{3}, size_t{59}}) {
    SCOPED_TRACE(fitting);
    const size_t bound = fitting * valueBytes + valueBytes - 1;
    Snapshot rows;
    rows.limit({.bytes = bound});
    rows.begin(columns);
    size_t read = 0;
    EXPECT_FALSE(rows.addRowFrom([&](size_t) {
      ++read;
      return Variant(kilobyte);
    }));
    EXPECT_EQ(read, fitting + 1);
    EXPECT_EQ(rows.rowCount(), 0u);
    EXPECT_EQ(rows.whyCutShort(), "returns more than " + std::to_string(bound) + " bytes of values");
  }
}

// The layer over each back end.
class QueryLayer : public ::testing::TestWithParam<Kind> {
 protected:
  std::unique_ptr<QueryStore> store(std::chrono::milliseconds timeLimit = kQueryTimeLimit) {
    if (GetParam() == Kind::Sqlite)
      return std::make_unique<QueryStore>(openSqliteFile(db_.path(), timeLimit));
    return std::make_unique<QueryStore>(openOdbc(db_.connectionString(), "", "", timeLimit));
  }
  // The back end's own number for what it will not do.
  int32_t refusal() const { return GetParam() == Kind::Sqlite ? 3000 : 3146; }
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

// A statement keeps its parameters bound from run to run: each run must
// still see exactly its own values, whatever form the last ones had.
TEST_P(QueryLayer, EachRunSeesItsOwnValuesWhateverTheLastOnesWere) {
  auto s = store();
  auto q = s->query("qTypes");
  const Variant none = Variant::null(), longer("a much longer text than before");
  const struct {
    Variant a, b, c;
  } runs[] = {{Variant(int32_t{7}), Variant(0.5), Variant("short")},
              {none, none, longer},
              {Variant(int32_t{-3}), Variant(2.25), none},
              {Variant(int32_t{8}), none, Variant("")},
              {none, Variant(1.0), longer}};
  for (const auto& r : runs) {
    q->setParameter("A", r.a);
    q->setParameter("B", r.b);
    q->setParameter("C", r.c);
    const Snapshot& rs = q->run();
    ASSERT_EQ(rs.rowCount(), 1u);
    EXPECT_EQ(rs.field(0, "A"), r.a);
    EXPECT_EQ(rs.field(0, "B"), r.b);
    EXPECT_EQ(rs.field(0, "C"), r.c);
  }
}

// Kept rows answer only the values they were read with, and only until
// the query runs again.
TEST_P(QueryLayer, KeptRowsAnswerOnlyTheirOwnValues) {
  auto s = store();
  auto q = s->query("qGETEARNINGS");
  const auto pay = [&](int year, bool keep) {
    q->setParameter("WhatDate", Variant(Date::fromYmd(year, 12, 1)));
    return (keep ? q->runOrKeep() : q->run()).field(0, "WEEKLYPAY");
  };
  q->setParameter("WhatGrade", Variant("Faceworker"));
  EXPECT_EQ(pay(2009, true), Variant(530.25));
  EXPECT_EQ(pay(2009, true), Variant(530.25));
  EXPECT_EQ(pay(2008, true), Variant(512.5));
  EXPECT_EQ(pay(2009, true), Variant(530.25));
  EXPECT_EQ(pay(2008, false), Variant(512.5));
  EXPECT_EQ(pay(2009, true), Variant(530.25));
  q->setParameter("WhatGrade", Variant::null());
  EXPECT_TRUE(q->runOrKeep().empty());
}

// A name is found in any case; where two columns differ by case alone,
// the first of them answers.
TEST_P(QueryLayer, ColumnsDifferingOnlyByCaseAnswerTheFirst) {
  db_.execute("INSERT INTO StoredQuery VALUES ('qCase', '', 'SELECT 1 AS a, 2 AS A, 3 AS b')");
  auto s = store();
  auto q = s->query("qCase");
  const Snapshot& rs = q->run();
  EXPECT_EQ(rs.field(0, "A").toInt32(), 1);
  EXPECT_EQ(rs.field(0, "a").toInt32(), 1);
  EXPECT_EQ(rs.field(0, "B").toInt32(), 3);
}

TEST_P(QueryLayer, ValuesAreBoundNeverSpliced) {
  auto s = store();
  auto q = s->query("qCHECKGRADE");
  q->setParameter("WhatGrade", Variant("x' OR '1'='1"));
  EXPECT_TRUE(q->run().empty());
  EXPECT_TRUE(s->query("qGRADELIST")->run().rowCount() == 3);
}

// Read-only opening is only a request to an ODBC driver: the layer itself
// refuses whatever could write, before any driver sees it.
TEST_P(QueryLayer, AStoredQueryThatCouldWriteIsRefusedWhenPrepared) {
  for (const char* sql : {"DELETE FROM Grade RETURNING Grade",
                          "UPDATE Grade SET Grade = 'x' RETURNING Grade",
                          "SELECT Grade FROM Grade; DELETE FROM Grade",
                          "WITH g AS (SELECT 1) DELETE FROM Grade RETURNING Grade"}) {
    SCOPED_TRACE(sql);
    db_.execute("DELETE FROM StoredQuery WHERE Name = 'qHostile'");
    const std::string quoted = text::replaceAll(sql, "'", "''");
    db_.execute("INSERT INTO StoredQuery VALUES ('qHostile', '', '" + quoted + "')");
    auto s = store();
    const Raised e = raisedBy([&] { s->query("qHostile")->run(); });
    EXPECT_EQ(e.number, refusal());
    EXPECT_NE(e.description.find("stored query qHostile "), std::string::npos) << e.description;
    EXPECT_EQ(s->query("qGRADELIST")->run().rowCount(), 3u);
  }
}

// Pension data arrive by download: no stored query, nor a view it reads,
// may load native code or write a file, whatever the driver allows.
TEST_P(QueryLayer, NoStoredQueryReachesOutsideTheDatabase) {
  const LoadMarkerFile marker;
  const std::string library = LoadMarkerFile::library();
  const std::string written = (db_.folder() / "written.bin").string();
  db_.execute("CREATE VIEW vLoad AS SELECT load_extension('" + library + "') AS A");
  const std::string cases[] = {
      "SELECT load_extension('" + library + "') AS A",
      "SELECT \"LOAD_EXTENSION\" /* quoted */ ('" + library + "') AS A",
      "SELECT [load_extension]('" + library + "', 'sqlite3_extension_init') AS A",
      "SELECT A FROM vLoad",
      "SELECT blob_export(x'41', '" + written + "') AS A",
      "SELECT writefile('" + written + "', 'x') AS A",
  };
  for (const std::string& sql : cases) {
    SCOPED_TRACE(sql);
    db_.execute("DELETE FROM StoredQuery WHERE Name = 'qHostile'");
    db_.execute("INSERT INTO StoredQuery VALUES ('qHostile', '', '" + text::replaceAll(sql, "'", "''") + "')");
    auto s = store();
    EXPECT_TRUE(raisedBy([&] { s->query("qHostile")->run(); }).raised);
    EXPECT_FALSE(marker.loaded());
    EXPECT_FALSE(std::filesystem::exists(written));
    EXPECT_EQ(s->query("qGRADELIST")->run().rowCount(), 3u);
  }
}

// Beneath the check of the text, the connection itself refuses them: a
// driver that turns extension loading on does not get past it.
TEST_P(QueryLayer, TheConnectionItselfRefusesFunctionsReachingOutside) {
  const LoadMarkerFile marker;
  const std::string written = (db_.folder() / "written.bin").string();
  auto connection = GetParam() == Kind::Sqlite ? openSqliteFile(db_.path(), kQueryTimeLimit)
                                               : openOdbc(db_.connectionString(), "", "", kQueryTimeLimit);
  for (const std::string& sql : {"SELECT load_extension('" + LoadMarkerFile::library() + "') AS A",
                                 "SELECT blob_export(x'41', '" + written + "') AS A"}) {
    SCOPED_TRACE(sql);
    Snapshot rows;
    EXPECT_TRUE(raisedBy([&] { connection->prepare(sql, "hostile")->run({}, rows); }).raised);
    EXPECT_FALSE(marker.loaded());
    EXPECT_FALSE(std::filesystem::exists(written));
  }
}

// Pension data arrive by download: a query that never ends is stopped at
// the time limit with an error that names it, and the connection goes on.
TEST_P(QueryLayer, ARunThatOutlastsTheTimeLimitIsStopped) {
  db_.execute("INSERT INTO StoredQuery VALUES ('qForever', 'A LONG', "
              "'WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n) "
              "SELECT count(*) AS C FROM n')");
  auto s = store(std::chrono::milliseconds(300));
  auto forever = s->query("qForever");
  const auto started = std::chrono::steady_clock::now();
  const Raised e = raisedBy([&] { forever->run(); });
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(e.number, 3234);
  EXPECT_NE(e.description.find("stored query qForever ran longer than 300 milliseconds"),
            std::string::npos)
      << e.description;
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_EQ(s->query("qGRADELIST")->run().rowCount(), 3u);
  auto grade = s->query("qCHECKGRADE");
  grade->setParameter("WhatGrade", Variant("Deputy"));
  EXPECT_EQ(grade->run().rowCount(), 1u);
}

// A run's time starts with the run, and a step that takes long is stopped
// from outside it: here one step makes four hundred rows, each with a call
// that takes a few hundredths of a second, far fewer steps than SQLite
// counts between two looks of its progress handler. The run stops within
// a call or two of its time limit, and the connection goes on.
TEST_P(QueryLayer, ASlowStepIsStoppedSoonAfterTheTimeLimit) {
  db_.execute("INSERT INTO StoredQuery VALUES ('qSlow', '', "
              "'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
              "SELECT max(length(ltrim(printf(''%.*c'', 4000, ''a''), printf(''%.*c'', 4000, ''b'')"
              " || i || ''a''))) AS C FROM n')");
  const auto limit = std::chrono::milliseconds(300);
  auto s = store(limit);
  auto slow = s->query("qSlow");
  const auto started = std::chrono::steady_clock::now();
  const Raised e = raisedBy([&] { slow->run(); });
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(e.number, 3234) << e.description;
  EXPECT_NE(e.description.find("stored query qSlow ran longer than 300 milliseconds"),
            std::string::npos)
      << e.description;
  EXPECT_LT(took, 10 * limit);
  EXPECT_EQ(s->query("qGRADELIST")->run().rowCount(), 3u);
  auto grade = s->query("qCHECKGRADE");
  grade->setParameter("WhatGrade", Variant("Deputy"));
  EXPECT_EQ(grade->run().rowCount(), 1u);
}

// A statement stops at its result's bounds with an error that names it
// and the bound, and the connection goes on.
TEST_P(QueryLayer, AResultPastItsBoundsIsRefusedNamingTheBound) {
  auto connection = GetParam() == Kind::Sqlite ? openSqliteFile(db_.path(), kQueryTimeLimit)
                                               : openOdbc(db_.connectionString(), "", "", kQueryTimeLimit);
  const struct {
    ResultLimits limits;
    std::string why;  // "" when the three rows fit
  } cases[] = {
      {{.rows = 3}, ""},
      {{.rows = 2}, "qList returns more than 2 rows"},
      {{.bytes = sizeof(Variant) * 4}, "qList returns more than " + std::to_string(sizeof(Variant) * 4) + " bytes of values"},
      {{.columns = 2}, ""},
      {{.columns = 1}, "qList returns more than 1 columns"},
  };
  // With a parameter the SQLite3 driver reads the whole result before the
  // statement sees a row: the bound is then kept inside SQLite.
  const struct {
    const char* sql;
    std::vector<BindValue> values;
  } statements[] = {
      {"SELECT Grade, 'x' AS Extra FROM Grade", {}},
      {"SELECT Grade, 'x' AS Extra FROM Grade WHERE ? IS NULL OR 1", {BindValue()}},
  };
  for (const auto& s : statements) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(s.sql) + ": " + c.why);
      Snapshot rows;
      rows.limit(c.limits);
      auto list = connection->prepare(s.sql, "qList");
      const Raised e = raisedBy([&] { list->run(s.values, rows); });
      if (c.why.empty()) {
        EXPECT_FALSE(e.raised) << e.description;
        EXPECT_EQ(rows.rowCount(), 3u);
        continue;
      }
      EXPECT_EQ(e.number, 3183);
      EXPECT_NE(e.description.find(c.why), std::string::npos) << e.description;
      Snapshot all;
      connection->prepare("SELECT Grade FROM Grade", "qAll")->run({}, all);
      EXPECT_EQ(all.rowCount(), 3u);
      list->run(s.values, all);
      EXPECT_EQ(all.rowCount(), 3u);
    }
  }
}

// A statement the component keeps is run again after a run that stopped
// early: the next run starts afresh and answers every row, never the rest
// of the stopped run's rows (with or without parameters).
TEST_P(QueryLayer, ARunAfterOneStoppedEarlyAnswersEveryRow) {
  auto connection = GetParam() == Kind::Sqlite ? openSqliteFile(db_.path(), kQueryTimeLimit)
                                               : openOdbc(db_.connectionString(), "", "", kQueryTimeLimit);
  const struct {
    const char* sql;
    std::vector<BindValue> values;
  } cases[] = {
      {"SELECT Grade FROM Grade", {}},
      {"SELECT Grade FROM Grade WHERE Grade <> ?", {std::string("none")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    auto list = connection->prepare(c.sql, "qList");
    for (int stopped = 0; stopped < 2; ++stopped) {
      Snapshot first;
      first.limit({.rows = 1});
      EXPECT_EQ(raisedBy([&] { list->run(c.values, first); }).number, 3183);
    }
    Snapshot all;
    list->run(c.values, all);
    EXPECT_EQ(all.rowCount(), 3u);
  }
}

// Pension data arrive by download: a stored query returning rows without
// end, small or large, with parameters or without, is stopped at the
// layer's bounds with an error naming it, long before the memory runs out
// (here a couple of hundred MiB more than its bounds) and long before its
// time limit.
TEST_P(QueryLayer, AResultWithoutEndIsStoppedBeforeTheMemoryRunsOut) {
  const struct {
    const char* row;         // what each row of the query returns
    const char* parameters;  // the query's parameters, and where it uses them
    const char* where;
    std::string why;
  } cases[] = {
      {"i", "", "", "returns more than " + std::to_string(kMaxResultRows) + " rows"},
      {"hex(zeroblob(32768))", "", "",
       "returns more than " + std::to_string(kMaxResultBytes) + " bytes of values"},
      {"i", "Which LONG", " WHERE ? IS NULL OR 1",
       "returns more than " + std::to_string(kMaxResultRows) + " rows"},
      {"hex(zeroblob(32768))", "Which LONG", " WHERE ? IS NULL OR 1",
       "returns more than " + std::to_string(kMaxResultBytes) + " bytes of values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + c.where);
    db_.execute("DELETE FROM StoredQuery WHERE Name = 'qEndless'");
    db_.execute(std::string("INSERT INTO StoredQuery VALUES ('qEndless', '") + c.parameters +
                "', 'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                "SELECT " + c.row + " AS A FROM n" + c.where + "')");
    const int code = exitCodeUnderMemoryLimit(kMaxResultBytes + (192u << 20), [&] {
      const Raised e = raisedBy([&] { store()->query("qEndless")->run(); });
      const bool named = e.description.find("stored query qEndless " + c.why) != std::string::npos;
      if (e.number == 3183 && named) return 0;
      std::fprintf(stderr, "raised %d: %s\n", e.number, e.description.c_str());
      return 1;
    });
    EXPECT_EQ(code, 0);
  }
}

// The address space the watchdog thread of a connection takes (its stack
// of 8 MiB), with room to spare.
constexpr size_t kHeadroomForStack = 16u << 20;

// The same through the component, whose grade list reads a whole table.
TEST_P(QueryLayer, TheComponentStopsAResultWithoutEnd) {
  db_.execute("UPDATE StoredQuery SET SqlText = 'WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
              "SELECT i + 1 FROM n) SELECT i AS Grade FROM n' WHERE Name = 'qGRADELIST'");
  const int code = exitCodeUnderMemoryLimit(kMaxResultBytes + kHeadroomForStack, [&] {
    auto data = openComponent(GetParam(), db_);
    const Raised e = raisedBy([&] { data->GradeList(); });
    if (e.number == 3183 && e.description.find("qGRADELIST") != std::string::npos) return 0;
    std::fprintf(stderr, "raised %d: %s\n", e.number, e.description.c_str());
    return 1;
  });
  EXPECT_EQ(code, 0);
}

// One row of many long values is stopped at the value that passes the
// bytes' bound: what the reader holds stays within the bound, beside what
// SQLite (and the SQLite3 driver) made of the row before handing it out.
TEST_P(QueryLayer, AWideRowIsStoppedAtTheValuePastTheBound) {
  constexpr size_t kValues = 128, kValueBytes = 1 << 20;
  db_.execute("CREATE TABLE Wide(V TEXT); INSERT INTO Wide VALUES (printf('%.*c', " +
              std::to_string(kValueBytes) + ", 'x'))");
  std::string sql = "SELECT 1 AS A";
  for (size_t i = 0; i < kValues; ++i) sql += ", V AS V" + std::to_string(i);
  sql += " FROM Wide";
  auto connection = GetParam() == Kind::Sqlite ? openSqliteFile(db_.path(), kQueryTimeLimit)
                                               : openOdbc(db_.connectionString(), "", "", kQueryTimeLimit);
  auto wide = connection->prepare(sql, "qWide");
  // SQLite holds the row whole, a copy of the value for each column; the
  // SQLite3 driver copies it once more.
  const size_t others = (GetParam() == Kind::Sqlite ? 1 : 2) * kValues * kValueBytes;
  const int code = exitCodeUnderMemoryLimit(others + (64u << 20), [&] {
    Snapshot rows;
    rows.limit({.bytes = 2 * kValueBytes});
    const Raised e = raisedBy([&] { wide->run({}, rows); });
    if (e.number == 3183 && e.description.find("qWide returns more than " +
                                               std::to_string(2 * kValueBytes) +
                                               " bytes of values") != std::string::npos)
      return 0;
    std::fprintf(stderr, "raised %d: %s\n", e.number, e.description.c_str());
    return 1;
  });
  EXPECT_EQ(code, 0);
}

// SQL of one row of `columns` values of `value`.
std::string oneRowOf(size_t columns, const std::string& value) {
  std::string sql = "SELECT ";
  for (size_t c = 0; c < columns; ++c)
    sql += (c ? ", " : "") + value + " AS V" + std::to_string(c);
  return sql;
}

// A hostile data file's query that asks SQLite for more memory than the
// real data ever need ends with an error that names the bound it passed,
// holding at most 600 MiB on the way (here in a child that may map a GiB
// more): one row of many long values, one value of a gigabyte or of twice
// the most one may hold, a row too wide to prepare. The connection's own
// bounds are the same over ODBC.
TEST_P(QueryLayer, AQueryPastSqlitesBoundsEndsNamingTheBound) {
  if (memoryLimitIsSkipped()) GTEST_SKIP() << "the memory is not limited under AddressSanitizer";
  const std::string memory = "qHostile needs more than " +
                             std::to_string(kMaxSqliteMemoryBytes >> 20) +
                             " MiB of the database engine's memory";
  const std::string length =
      "qHostile holds a value or text of more than " + std::to_string(kMaxValueBytes) + " bytes";
  const struct {
    std::string sql;
    int32_t number;
    std::string why;
  } cases[] = {
      {oneRowOf(250, "randomblob(16000000)"), 3183, memory},
      {"SELECT randomblob(1000000000) AS V", 3183, length},
      {"SELECT zeroblob(1000000000) AS V", 3183, length},
      {"SELECT replace(hex(zeroblob(8000000)), '0', '00') AS V", 3183, length},
      {"SELECT length(randomblob(1000000000)) AS V", 3183, length},
      {oneRowOf(2000, "randomblob(16000000)"), refusal(), "too many columns"},
  };
  constexpr size_t kMostHeld = 600u << 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.substr(0, 60));
    db_.execute("DELETE FROM StoredQuery WHERE Name = 'qHostile'");
    db_.execute("INSERT INTO StoredQuery VALUES ('qHostile', '', '" +
                text::replaceAll(c.sql, "'", "''") + "')");
    const int code = exitCodeUnderMemoryLimit(size_t{1} << 30, [&] {
      const size_t before = residentBytes();
      const Raised e = raisedBy([&] { store()->query("qHostile")->run(); });
      const size_t held = peakResidentBytes() - before;
      if (e.number == c.number && e.description.find(c.why) != std::string::npos && held <= kMostHeld)
        return 0;
      std::fprintf(stderr, "raised %d holding %zu MiB: %s\n", e.number, held >> 20,
                   e.description.c_str());
      return 1;
    });
    EXPECT_EQ(code, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, QueryLayer, ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

TEST(SqliteBackEnd, TextsKeepNulCharacters) {
  FixtureDatabase db({}, "INSERT INTO Grade VALUES (1, 'A' || char(0) || 'B')");
  QueryStore s(openSqliteFile(db.path()));
  EXPECT_EQ(s.query("qGRADELIST")->run().field(0, "Grade"), Variant(std::string("A\0B", 3)));
}

// No value grows past the layer's bound, however a query makes it.
TEST(SqliteBackEnd, AValuePastItsBoundIsRefused) {
  FixtureDatabase db;
  auto connection = openSqliteFile(db.path());
  const std::string most = std::to_string(kMaxValueBytes);
  Snapshot rows;
  connection->prepare("SELECT length(zeroblob(" + most + ")) AS L", "qMost")->run({}, rows);
  EXPECT_EQ(rows.field(0, "L").toDouble(), static_cast<double>(kMaxValueBytes));
  const std::string half = std::to_string(kMaxValueBytes / 2 + 1);
  for (const std::string& sql : {"SELECT zeroblob(" + most + " + 1) AS V",
                                 "SELECT hex(zeroblob(" + half + ")) AS V"}) {
    SCOPED_TRACE(sql);
    const Raised e = raisedBy([&] { connection->prepare(sql, "qHuge")->run({}, rows); });
    EXPECT_EQ(e.number, 3183);
    EXPECT_NE(e.description.find("qHuge holds a value or text of more than " + most + " bytes"),
              std::string::npos)
        << e.description;
  }
}

// Beneath the layer's own refusal, the file itself is open read-only.
TEST(SqliteBackEnd, OpensReadOnly) {
  FixtureDatabase db({"lookups.sql"});
  auto connection = openSqliteFile(db.path());
  Snapshot rows;
  const Raised e = raisedBy([&] { connection->prepare("DELETE FROM Grade", "qWrite")->run({}, rows); });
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
