#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "common/tests/support/ChildRun.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/query/Snapshot.h"
#include "pensiondata/sqlite/SqliteConnection.h"

namespace pc::pensiondata::testing {
namespace {

// SQL of a text of `count` characters `c`.
std::string repeated(size_t count, char c) {
  return "printf('%." + std::to_string(count) + "c', '" + std::string(1, c) + "')";
}

// What one value comes back as, the same through either side: its type
// and its bytes.
std::string shown(const std::string& expression) {
  return "SELECT typeof(" + expression + ") || ':' || hex(" + expression + ") AS V";
}

// The value an expression takes on a plain SQLite connection, with the
// built-in functions and the same bound on a value's length, or the error it raises there.
struct Plain {
  std::string value;  // as `shown` makes it
  int code = SQLITE_OK;
  std::string error;
};
Plain onPlainSqlite(const std::string& expression) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(kMaxValueBytes));
  sqlite3_stmt* statement = nullptr;
  Plain plain;
  if (sqlite3_prepare_v2(db, shown(expression).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    plain.value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  } else {
    plain.code = sqlite3_errcode(db);
    plain.error = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return plain;
}

// Each back end's connection to a pension data file.
class BoundedFunctions : public ::testing::TestWithParam<Kind> {
 protected:
  std::unique_ptr<Connection> connect() const {
    if (GetParam() == Kind::Sqlite) return openSqliteFile(db_.path());
    return openOdbc(db_.connectionString(), "", "");
  }
  FixtureDatabase db_;
};

// Ordinary calls, of every form replaced and of those left alone, give
// exactly what SQLite's own functions give: texts, binary values, numbers,
// NULLs, UTF-8, escapes, GLOB's classes, and the built-ins' own errors
// (an escape of two characters, a pattern past SQLite's length for one, a
// result past the value bound) raised as they raise them, even where the
// texts' lengths pass the bound on work, since the built-in answers
// those at once.
TEST_P(BoundedFunctions, OrdinaryCallsGiveTheBuiltInsResults) {
  const size_t atBound = kMaxFunctionWorkBytePairs / 10000;
  const std::vector<std::string> expressions = {
      "instr('hello world', 'o')", "instr('hello', '')", "instr('', 'a')", "instr(NULL, 'a')",
      "instr('a', NULL)", "instr(x'00010203', x'0203')", "instr(x'616263', 'c')",
      "instr('héllo wörld', 'ö')", "instr(12345, 34)", "instr(1.5, '.')",
      "replace('banana', 'an', 'AN')", "replace('banana', '', 'x')", "replace('abc', 'b', NULL)",
      "replace(NULL, 'a', 'b')", "replace(x'00610062', x'00', x'ff')", "replace('ééé', 'é', 'e')",
      "replace(123123, 2, 9)", "replace('abc', 'b', '')",
      "trim('  xx  ', ' ')", "ltrim('xxhixx', 'x')", "rtrim('xxhixx', 'x')",
      "trim('ééaéé', 'é')", "trim('abc', '')", "trim(NULL, 'a')", "trim('abc', NULL)",
      "ltrim(x'0000410000', x'00')", "rtrim(12300, '0')", "trim('  a  ')", "ltrim('  a  ')",
      "rtrim('  a  ')", "trim(NULL)",
      "'abc' LIKE 'A%'", "'abc' LIKE 'a_c'", "'ABC' NOT LIKE 'abd'", "'a%c' LIKE 'a\\%c' ESCAPE '\\'",
      "'abc' LIKE 'a\\%c' ESCAPE '\\'", "'é' LIKE 'É'", "'é' LIKE '_'", "NULL LIKE 'a'",
      "'a' LIKE NULL", "'a' LIKE 'a' ESCAPE NULL", "like('a%', 'abc')", "like('a', 'a', '\\')",
      "x'616263' LIKE 'a%'", "12 LIKE '1%'",
      "'abc' GLOB 'a*'", "'abc' GLOB 'A*'", "'abc' GLOB 'a?c'", "'b' GLOB '[a-c]'",
      "'d' GLOB '[^a-c]'", "']' GLOB '[]]'", "'é' GLOB '[é]'", "'a' GLOB NULL", "glob('a*', 'abc')",
      // At the bound itself the built-in runs.
      "instr(" + repeated(10000, 'a') + ", " + repeated(atBound, 'b') + ")",
      "length(ltrim(" + repeated(atBound, 'a') + ", " + repeated(10000, 'b') + "))",
      repeated(atBound, 'a') + " LIKE " + repeated(10000, 'b'),
      // The built-ins' own errors.
      "'a' LIKE 'a' ESCAPE 'ab'", "'a' LIKE " + repeated(50001, 'a'),
      repeated(atBound + 1, 'a') + " LIKE " + repeated(10000, 'b') + " ESCAPE 'ab'",
      repeated(atBound + 1, 'a') + " LIKE " + repeated(10000, 'b') + " ESCAPE x'8080'",
      repeated(atBound + 1, 'a') + " LIKE " + repeated(10000, 'b') + " ESCAPE NULL",
      repeated(50000, 'a') + " GLOB " + repeated(60000, 'a'),
      "replace(" + repeated(1000, 'a') + ", 'a', zeroblob(20000))"};
  auto connection = connect();
  for (const std::string& expression : expressions) {
    SCOPED_TRACE(expression.substr(0, 80));
    const Plain plain = onPlainSqlite(expression);
    Snapshot rows;
    const Raised e = raisedBy([&] { connection->prepare(shown(expression), "qCall")->run({}, rows); });
    if (plain.code == SQLITE_OK) {
      EXPECT_FALSE(e.raised) << e.description;
      if (!e.raised) {
        EXPECT_EQ(rows.field(0, "V").toString(), plain.value);
      }
    } else if (plain.code == SQLITE_TOOBIG) {
      EXPECT_EQ(e.number, 3183) << e.description;
      EXPECT_NE(e.description.find("qCall holds a value or text of more than"), std::string::npos)
          << e.description;
    } else {
      EXPECT_NE(e.number, 3183) << e.description;
      EXPECT_NE(e.description.find(plain.error), std::string::npos) << e.description;
    }
  }
}

// One call whose work grows with the product of two texts' lengths runs
// to its end whatever interrupts the run: past the bound it is refused at
// once with the error that names it. Just past the bound, and at sizes
// SQLite's own functions take minutes on (a child run that outlasts the
// patience fails).
TEST_P(BoundedFunctions, ACallPastTheWorkBoundIsRefusedNamingIt) {
  const size_t over = kMaxFunctionWorkBytePairs / 10000 + 1;
  const std::string a8m = repeated(8'000'000, 'a');
  const std::string needle4m = repeated(4'000'000, 'a') + " || 'b'";
  const std::string a500k = repeated(500'000, 'a');
  const std::string set500k = repeated(500'000, 'b') + " || 'a'";
  const std::string pattern = repeated(49'998, 'a') + " || 'b'";
  const struct {
    const char* function;
    std::string expression;
  } cases[] = {
      {"instr", "instr(" + repeated(over, 'a') + ", " + repeated(10000, 'b') + ")"},
      {"instr", "instr(" + a8m + ", " + needle4m + ")"},
      {"replace", "replace(" + a8m + ", " + needle4m + ", 'x')"},
      {"trim", "trim(" + repeated(10000, 'a') + ", " + repeated(over, 'b') + ")"},
      {"trim", "trim(" + a500k + ", " + set500k + ")"},
      {"ltrim", "ltrim(" + a500k + ", " + set500k + ")"},
      {"rtrim", "rtrim(" + a500k + ", " + set500k + ")"},
      {"like", repeated(over, 'a') + " LIKE " + repeated(10000, 'b')},
      {"like", a8m + " LIKE '%' || " + pattern},
      {"like", a8m + " LIKE '%' || " + pattern + " ESCAPE '\\'"},
      {"glob", a8m + " GLOB '*' || " + pattern},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression.substr(0, 80));
    const std::string why = std::string("qCall asks ") + c.function + "() for more than " +
                            std::to_string(kMaxFunctionWorkBytePairs) + " byte pairs of work";
    const std::string ended = pc::testing::howChildEnded([&] {
      auto connection = connect();
      Snapshot rows;
      const Raised e = raisedBy(
          [&] { connection->prepare("SELECT " + c.expression + " AS V", "qCall")->run({}, rows); });
      if (e.number == 3183 && e.description.find(why) != std::string::npos) return 0;
      std::fprintf(stderr, "raised %d: %s\n", e.number, e.description.c_str());
      return 1;
    });
    EXPECT_EQ(ended, "exited 0");
  }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, BoundedFunctions,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
