// The system's rounding on every real the sample pension data store, at
// every number of places the calculation uses and more: the quick rounding
// gives what rounding the printed 15-digit form gives, bit for bit.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <string>
#include <vector>

#include "common/core/Rounding.h"

namespace {

// Every stored real (and every whole number, which rounds to itself) of
// every table.
std::vector<double> storedNumbers() {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(PC_PENDATA_FILE, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  std::vector<double> numbers;
  for (const std::string& table : tables) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(rows); ++c) {
        const int type = sqlite3_column_type(rows, c);
        if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
          numbers.push_back(sqlite3_column_double(rows, c));
      }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return numbers;
}

TEST(StoredValueRounding, QuickRoundingEqualsThePrintedFormOnEveryStoredValue) {
  const std::vector<double> numbers = storedNumbers();
  ASSERT_GT(numbers.size(), 1000u);
  size_t differences = 0;
  for (const double value : numbers)
    for (int places = 0; places <= 8 && differences < 5; ++places)
      for (const double v : {value, value / 100, value * 1.5})  // percentages and products too
        for (const bool even : {true, false}) {
          const double quick = even ? pc::roundTo(v, places) : pc::roundHalfAway(v, places);
          const double printed = pc::detail::roundByDecimalForm(v, places, even);
          if (std::bit_cast<uint64_t>(quick) != std::bit_cast<uint64_t>(printed)) {
            ++differences;
            ADD_FAILURE() << std::setprecision(17) << v << " at " << places << ": " << quick
                          << " against " << printed;
          }
        }
}

}  // namespace
