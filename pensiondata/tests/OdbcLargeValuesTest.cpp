// Long values through the ODBC component: read whole and safely however
// small the time limit, and refused above the most one value may hold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Fixture.h"
#include "MemoryLimit.h"
#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/query/StoredQuery.h"
#include "pensiondata/sqlite/SqliteConnection.h"

namespace pc::pensiondata::testing {
namespace {

// "0123456789" over and over, `bytes` long: a piece read twice or left out
// shows as a wrong length or a wrong digit.
std::string repeatedDigits(size_t bytes) {
  std::string text;
  text.reserve(bytes + 10);
  while (text.size() < bytes) text += "0123456789";
  text.resize(bytes);
  return text;
}

// The same text made by SQL, no step of it longer than the text.
std::string digitsSql(size_t bytes) {
  return "(replace(printf('%.*c', " + std::to_string(bytes / 10) +
         ", 'x'), 'x', '0123456789') || substr('0123456789', 1, " + std::to_string(bytes % 10) +
         "))";
}

// The pension data with one more grade, of `bytes` bytes, read last.
FixtureDatabase withLongGrade(size_t bytes) {
  return FixtureDatabase({"lookups.sql"}, "INSERT INTO Grade VALUES (4, " + digitsSql(bytes) + ")");
}

// The pension data with the grade list reading one grade of `bytes` bytes,
// made as it is read rather than stored.
FixtureDatabase withLongGradeListed(size_t bytes) {
  return FixtureDatabase({"lookups.sql"},
                         "UPDATE StoredQuery SET SqlText = 'SELECT " +
                             text::replaceAll(digitsSql(bytes), "'", "''") +
                             " AS Grade' WHERE Name = 'qGRADELIST'");
}

constexpr size_t kFewMegabytes = 4 * 1024 * 1024 + 7;

// A run's time limit used to cancel the statement from another thread,
// which the SQLite3 driver did not survive while it was handing out a long
// value. Now SQLite's own interrupt stops a run, which only raises a flag
// SQLite reads as it steps: however small the time limit, a run reads
// every value whole or is stopped with 3234, and the connection goes on.
TEST(OdbcLargeValues, AreReadWholeOrNotAtAllHoweverSmallTheTimeLimit) {
  const FixtureDatabase db = withLongGrade(kFewMegabytes);
  const std::string expected = repeatedDigits(kFewMegabytes);
  for (const auto limit : {std::chrono::milliseconds(20), kQueryTimeLimit}) {
    QueryStore store(openOdbc(db.connectionString(), "", "", limit));
    for (int run = 0; run < 5; ++run) {
      SCOPED_TRACE(std::to_string(limit.count()) + " ms, run " + std::to_string(run));
      std::unique_ptr<StoredQuery> grades;
      const Snapshot* rs = nullptr;
      const Raised e = raisedBy([&] {
        grades = store.query("qGRADELIST");
        rs = &grades->run();
      });
      if (e.raised) {
        EXPECT_EQ(e.number, 3234) << e.description;
        EXPECT_LT(limit, kQueryTimeLimit);
        continue;
      }
      ASSERT_EQ(rs->rowCount(), 4u);
      EXPECT_EQ(rs->field(0, "Grade"), Variant("Deputy"));
      const std::string read = rs->field(3, "Grade").toString();
      EXPECT_EQ(read.size(), expected.size());
      EXPECT_TRUE(read == expected) << "the long value differs from what was stored";
    }
  }
}

// Far above any real value, and a clear error rather than memory running
// short: a stored query's value and one the data members read alike. The
// driver's SQLite connection refuses to make it, as the SQLite component's
// does. One of exactly the most is read whole.
TEST(OdbcLargeValues, OneOverTheMostAValueMayHoldIsRefused) {
  FixedToday today;
  const std::string refused = "The query result is too large: stored query ";
  const std::string most =
      " holds a value or text of more than " + std::to_string(kMaxValueBytes) + " bytes";
  {
    SCOPED_TRACE("a stored query making the value");
    const FixtureDatabase db({"lookups.sql"},
                             "INSERT INTO StoredQuery VALUES ('qHuge', '', "
                             "'SELECT hex(zeroblob(" + std::to_string(kMaxValueBytes / 2 + 1) +
                                 ")) AS Grade')");
    QueryStore store(openOdbc(db.connectionString(), "", ""));
    const Raised e = raisedBy([&] { store.query("qHuge")->run(); });
    EXPECT_EQ(e.number, 3183);
    EXPECT_NE(e.description.find(refused + "qHuge" + most), std::string::npos) << e.description;
    // The connection goes on.
    EXPECT_EQ(store.query("qGRADELIST")->run().rowCount(), 3u);
  }
  {
    SCOPED_TRACE("the grade list");
    const FixtureDatabase db = withLongGradeListed(kMaxValueBytes + 1);
    const auto data = openComponent(Kind::Odbc, db);
    const Raised e = raisedBy([&] { data->GradeList(); });
    EXPECT_EQ(e.number, 3183);
    EXPECT_NE(e.description.find(refused + "qGRADELIST" + most), std::string::npos)
        << e.description;
  }
  {
    SCOPED_TRACE("exactly the most");
    const FixtureDatabase db = withLongGradeListed(kMaxValueBytes);
    QueryStore store(openOdbc(db.connectionString(), "", ""));
    const auto grades = store.query("qGRADELIST");
    const Snapshot& rs = grades->run();
    ASSERT_EQ(rs.rowCount(), 1u);
    EXPECT_TRUE(rs.field(0, "Grade").toString() == repeatedDigits(kMaxValueBytes));
  }
}

// The SQLite3 driver reads the whole result of a statement with parameters
// before the statement sees a row: SQLite stops such a run within a row or
// two of the one that passes a bound, however long the rows.
TEST(OdbcLargeValues, ARunWithParametersStopsAtItsBoundHoweverLongTheRows) {
  if (memoryLimitIsSkipped()) GTEST_SKIP() << "the memory is not limited under AddressSanitizer";
  const FixtureDatabase db;
  auto endless = openOdbc(db.connectionString(), "", "")->prepare(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
      "SELECT hex(zeroblob(8000000)) AS A FROM n WHERE ? IS NULL OR 1", "qEndless");
  // A row as SQLite makes it and two as the driver holds them, and room to spare.
  const int code = exitCodeUnderMemoryLimit(3 * 16'000'000 + (64u << 20), [&] {
    Snapshot rows;
    rows.limit({.rows = 1});
    const std::vector<BindValue> values{BindValue()};
    const Raised e = raisedBy([&] { endless->run(values, rows); });
    if (e.number == 3183 && e.description.find("qEndless returns more than 1 rows") != std::string::npos)
      return 0;
    std::fprintf(stderr, "raised %d: %s\n", e.number, e.description.c_str());
    return 1;
  });
  EXPECT_EQ(code, 0);
}

// The SQLite3 driver hands a binary value out in hex, twice its length: it
// is read as its own bytes, as the SQLite component reads it, and bounded
// by them (a longer one stored in the file is refused as SQLite reads it).
TEST(OdbcLargeValues, ABinaryValueIsBoundedByItsOwnBytes) {
  const std::string most = std::to_string(kMaxValueBytes);
  const FixtureDatabase db({}, "CREATE TABLE Packed(Seq INTEGER PRIMARY KEY, V BLOB);"
                               "INSERT INTO Packed VALUES (1, randomblob(" + most + " / 2)),"
                               " (2, randomblob(" + most + ")), (3, zeroblob(" + most + " + 1));"
                               "INSERT INTO StoredQuery VALUES ('qPacked', 'Which LONG', "
                               "'SELECT V FROM Packed WHERE Seq = ?')");
  QueryStore odbc(openOdbc(db.connectionString(), "", ""));
  QueryStore sqlite(openSqliteFile(db.path()));
  const auto packed = odbc.query("qPacked");
  const auto packedHere = sqlite.query("qPacked");
  for (const int64_t seq : {1, 2}) {
    SCOPED_TRACE(seq);
    packed->setParameter("Which", Variant(static_cast<int32_t>(seq)));
    packedHere->setParameter("Which", Variant(static_cast<int32_t>(seq)));
    const std::string read = packed->run().field(0, "V").toString();
    EXPECT_EQ(read.size(), seq == 1 ? kMaxValueBytes / 2 : kMaxValueBytes);
    EXPECT_TRUE(read == packedHere->run().field(0, "V").toString())
        << "the binary value differs from the SQLite component's";
  }
  packed->setParameter("Which", Variant(int32_t{3}));
  const Raised e = raisedBy([&] { packed->run(); });
  EXPECT_EQ(e.number, 3183);
  EXPECT_NE(e.description.find("stored query qPacked holds a value or text of more than " + most +
                               " bytes"),
            std::string::npos)
      << e.description;
}

}  // namespace
}  // namespace pc::pensiondata::testing
