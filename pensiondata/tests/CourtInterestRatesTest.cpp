// Court interest answered from the rates held in memory, against the same
// stored query run for every period: the sample pension data twice, the
// second copy's query text changed by a trailing space so that it runs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "common/tests/support/TempFolder.h"
#include "pensiondata/component/CourtInterestRates.h"
#include "pensiondata/tests/Fixture.h"

namespace pc::pensiondata::testing {
namespace {

void executeOn(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

std::string storedCourtInterestSql(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT SqlText FROM StoredQuery WHERE Name = 'qCOURTINTEREST'", -1,
                     &statement, nullptr);
  std::string sql;
  if (sqlite3_step(statement) == SQLITE_ROW)
    sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return sql;
}

class CourtInterestInMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path sample = std::filesystem::path(PC_PROGRAM_DIR) / "PENDATA.MDB";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    std::filesystem::copy_file(sample, memory_);
    std::filesystem::copy_file(sample, query_);
    // Rates that test the text and the weighting harder than whole numbers:
    // a fraction, a one-day rate and a long gap in Scotland; a first rate
    // from before the years held in memory, and a rate without an end that
    // no period's answer holds.
    const std::string extra =
        "UPDATE CourtInterestRate SET Rate = 7.125 WHERE Jurisdiction = 2 AND FromDate = "
        "(SELECT min(FromDate) FROM CourtInterestRate WHERE Jurisdiction = 2 AND FromDate > "
        "'1990-01-01');"
        "UPDATE CourtInterestRate SET FromDate = '0900-01-01' WHERE Jurisdiction = 2 AND "
        "FromDate = (SELECT min(FromDate) FROM CourtInterestRate WHERE Jurisdiction = 2);"
        "INSERT INTO CourtInterestRate (Jurisdiction, FromDate, ToDate, Rate, Basis) "
        "VALUES (2, '1950-06-01', NULL, 9.5, 'illustrative');";
    executeOn(memory_, extra);
    executeOn(query_, extra +
                          "UPDATE StoredQuery SET SqlText = SqlText || ' ' "
                          "WHERE Name = 'qCOURTINTEREST';");
  }

  pc::testing::TempFolder folder_;
  const std::filesystem::path memory_ = folder_ / "memory.mdb";
  const std::filesystem::path query_ = folder_ / "query.mdb";
};

TEST_F(CourtInterestInMemory, KnowsTheSampleQueryOnly) {
  const std::string sql = storedCourtInterestSql(memory_);
  EXPECT_TRUE(CourtInterestRates::knows(sql));
  EXPECT_FALSE(CourtInterestRates::knows(storedCourtInterestSql(query_)));
  EXPECT_FALSE(CourtInterestRates::knows(""));
}

// Every period the same mean rate to the bit and the same text: short and
// long, reversed, single days, before the first rate, on rate changes and
// in both jurisdictions and one with no rates.
TEST_F(CourtInterestInMemory, GivesTheStoredQuerysFiguresAndTexts) {
  auto memory = makeComponent(Kind::Sqlite);
  memory->setPensionDatabase(memory_.string());
  auto query = makeComponent(Kind::Sqlite);
  query->setPensionDatabase(query_.string());

  std::mt19937 random(936);
  const auto day = [&](int from, int to) {
    return Date::fromSerial(std::uniform_int_distribution<int>(from, to)(random));
  };
  const int first = ymd(1890, 1, 1).serial(), last = ymd(2030, 12, 31).serial();
  for (int i = 0; i < 1500; ++i) {
    Date start = day(first, last);
    Date end = i % 3 == 0 ? start.addDays(std::uniform_int_distribution<int>(-40, 800)(random))
                          : day(first, last);
    if (i % 50 == 0) end = start;
    if (i % 7 == 0) start = ymd(start.year(), 1, 1);  // rates change on the first of a month
    const auto jurisdiction = static_cast<Jurisdiction>(i % 11 == 0 ? 3 : 1 + i % 2);
    std::string memoryText = "left over", queryText = "left over";
    const double fromMemory = memory->GetCourtInterestRate(start, end, memoryText, jurisdiction);
    const double fromQuery = query->GetCourtInterestRate(start, end, queryText, jurisdiction);
    ASSERT_EQ(std::bit_cast<uint64_t>(fromMemory), std::bit_cast<uint64_t>(fromQuery))
        << start.iso() << " to " << end.iso() << " in " << jurisdiction;
    ASSERT_EQ(memoryText, queryText) << start.iso() << " to " << end.iso();
  }
}

// The worked figure: two pieces at 8% and 6% of 100 and 300 days.
TEST_F(CourtInterestInMemory, WeighsPiecesByTheirDays) {
  executeOn(memory_,
            "DELETE FROM CourtInterestRate WHERE Jurisdiction = 1;"
            "INSERT INTO CourtInterestRate (Jurisdiction, FromDate, ToDate, Rate, Basis) VALUES"
            " (1, '2000-01-01', '2000-04-09', 8, 'illustrative'),"
            " (1, '2000-04-10', '9999-12-31', 6, 'illustrative');");
  auto memory = makeComponent(Kind::Sqlite);
  memory->setPensionDatabase(memory_.string());
  std::string text;
  EXPECT_DOUBLE_EQ(memory->GetCourtInterestRate(ymd(2000, 1, 1), ymd(2001, 2, 3), text,
                                                PC_JurEnglandWales),
                   6.5);
  EXPECT_EQ(text,
            "8% from 01/01/2000 to 09/04/2000(100 days) ,6% from 10/04/2000 to 03/02/2001(300 "
            "days) ");
}

}  // namespace
}  // namespace pc::pensiondata::testing
