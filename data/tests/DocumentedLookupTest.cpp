/*
 * Runs stored queries against the sample database and compares the results with figures written
 * into the tests. A query is named together with its arguments, and cells are read by column name
 * and turned into numbers or text before they are compared. Queries expected to give one value go
 * through a helper that insists on a single row; the other tests look at the rows themselves. The
 * tests share one open database but no results, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "PendataDatabase.h"

// Published figures that the lookups must give back, at the level of the
// stored queries and the columns the data components read.
namespace pc::pendata {
namespace {

// Throws unless exactly one row comes back, so a lookup that matches two periods or none fails
// with its row count instead of passing on the first row. A null or text cell throws too, from
// value().
double single(std::string_view query, const Arguments& arguments, std::string_view column) {
  const Rows rows = sampleDatabase().run(query, arguments);
  if (rows.size() != 1) throw std::runtime_error(std::string(query) + " gave " + std::to_string(rows.size()) + " rows");
  return number(rows.at(0, column)).value();
}

TEST(DocumentedLookups, StatePensionIsTheYearlyBasicPensionOfTheDate) {
  // 2010/11: 97.65 a week, from the first Monday of the tax year.
  EXPECT_DOUBLE_EQ(single("qSTATEPENSION", {{"WhatDate", "2010-06-01"}}, "AMOUNT"), 97.65 * 52);
  // 12 April 2010 was a Monday, the first in the tax year that began on the 6th, so the 11th below
  // still gives the older 95.25. A year counts as 52 weeks: 97.65 * 52 = 5077.80.
  EXPECT_DOUBLE_EQ(single("qSTATEPENSION", {{"WhatDate", "2010-04-12"}}, "AMOUNT"), 97.65 * 52);
  EXPECT_DOUBLE_EQ(single("qSTATEPENSION", {{"WhatDate", "2010-04-11"}}, "AMOUNT"), 95.25 * 52);
  EXPECT_DOUBLE_EQ(single("qSTATEPENSION", {{"WhatDate", "2025-12-31"}}, "AMOUNT"), 176.45 * 52);
  EXPECT_DOUBLE_EQ(single("qSTATEPENSION", {{"WhatDate", "1981-07-01"}}, "AMOUNT"), 27.15 * 52);
}

TEST(DocumentedLookups, LowerEarningsLimitIsTheWeeklyLimitInYearlyTerms) {
  struct Case {
    const char* date;
    double weekly;
  };
  // Neighbouring dates pin the change of tax year: 5 April 1990 gives 43.00 * 52 = 2236 and 6
  // April gives 46.00 * 52 = 2392. The 1985 pair covers a limit that falls, and does so in the
  // middle of a tax year.
  for (const Case& c : {Case{"1990-07-01", 46.00}, Case{"1990-04-06", 46.00}, Case{"1990-04-05", 43.00},
                        Case{"1978-04-06", 17.50}, Case{"1985-09-30", 35.50}, Case{"1985-10-06", 35.00},
                        Case{"2015-05-01", 112.00}})
    EXPECT_DOUBLE_EQ(single("qSERPSLEL", {{"WhatDate", c.date}}, "LEL"), c.weekly * 52) << c.date;
}

TEST(DocumentedLookups, CourtInterestOverTwoRatesGivesPiecesWhoseDayWeightedMeanIsTheRate) {
  // The special account rate rose from 0.1% to 0.645% on 29 April 2022.
  const Rows rows = sampleDatabase().run(
      "qCOURTINTEREST", {{"WhatJurisdiction", int64_t{1}}, {"WhatStartDate", "2022-04-01"}, {"WhatEndDate", "2022-05-31"}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(describe(rows.at(0, "ADJSTART")), "2022-04-01");
  EXPECT_EQ(describe(rows.at(0, "ADJEND")), "2022-04-28");
  EXPECT_EQ(describe(rows.at(1, "ADJSTART")), "2022-04-29");
  EXPECT_EQ(describe(rows.at(1, "ADJEND")), "2022-05-31");
  double weighted = 0, days = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    weighted += *number(rows.at(r, "Rate")) * *number(rows.at(r, "DAYS"));
    days += *number(rows.at(r, "DAYS"));
  }
  // Both ends of a piece count: 1 to 28 April is 28 days, and 29 April to 31 May is 2 + 31 = 33,
  // together the 61 days that divide the weighted sum below.
  EXPECT_EQ(*number(rows.at(0, "DAYS")), 28);
  EXPECT_EQ(*number(rows.at(1, "DAYS")), 33);
  EXPECT_NEAR(weighted / days, (0.1 * 28 + 0.645 * 33) / 61, 1e-12);
}

TEST(DocumentedLookups, CourtInterestOfASingleDayOrAReversedPeriodIsTheRateOfTheEnd) {
  // The second start lies after the end. It must still give one row of one day, so that dividing
  // by the sum of DAYS stays possible.
  for (const char* start : {"2023-07-01", "2024-01-01"}) {
    const Rows rows = sampleDatabase().run(
        "qCOURTINTEREST", {{"WhatJurisdiction", int64_t{1}}, {"WhatStartDate", start}, {"WhatEndDate", "2023-07-01"}});
    ASSERT_EQ(rows.size(), 1u) << start;
    EXPECT_EQ(*number(rows.at(0, "Rate")), 4.5);
    EXPECT_EQ(*number(rows.at(0, "DAYS")), 1);
  }
}

TEST(DocumentedLookups, EachJurisdictionHasItsOwnRates) {
  const auto rates = [](int64_t jurisdiction) {
    const Rows rows = sampleDatabase().run(
        "qCOURTINTEREST", {{"WhatJurisdiction", jurisdiction}, {"WhatStartDate", "2022-04-01"}, {"WhatEndDate", "2022-05-31"}});
    std::vector<double> found;
    for (size_t r = 0; r < rows.size(); ++r) found.push_back(*number(rows.at(r, "Rate")));
    return found;
  };
  EXPECT_EQ(rates(1), (std::vector<double>{0.1, 0.645}));
  EXPECT_EQ(rates(2).size(), 1u);
  EXPECT_NE(rates(2), rates(1));
  EXPECT_TRUE(rates(3).empty()) << "no third jurisdiction";
}

TEST(DocumentedLookups, OgdenSeventhEditionFemaleFiguresInterpolate) {
  const Rows rows = sampleDatabase().run("qLIFEEXPECT", {{"WhatAge", 45.75}, {"OgdenVersion", "7"}});
  ASSERT_EQ(rows.size(), 2u);
  // Row order matters here: the row for age 45 comes first and the one for 46 second. Swapped, the
  // formula below would weight the wrong end; as it stands it gives 0.75 * (42.87 - 43.93) + 43.93
  // = 43.135.
  const double lower = *number(rows.at(0, "Female")), upper = *number(rows.at(1, "Female"));
  EXPECT_DOUBLE_EQ(lower, 43.93);
  EXPECT_DOUBLE_EQ(upper, 42.87);
  // The data component's interpolation between the two rows.
  EXPECT_NEAR((45.75 - 45) / (46 - 45) * (upper - lower) + lower, 43.135, 1e-9);
}

TEST(DocumentedLookups, NormalRetirementAgesAndDates) {
  // Returns the rows by value. The cell reference that at() takes from this temporary is good only
  // until the end of the full expression, by which time describe has made its own string.
  const auto row = [](const char* born, int64_t bcsss) {
    return sampleDatabase().run("qNORMALRETIREMENTDATE", {{"WhatBirthDate", born}, {"BCSSS", bcsss}});
  };
  EXPECT_EQ(describe(row("1920-06-15", 0).at(0, "BIRTHDAY")), "65");
  EXPECT_EQ(describe(row("1925-06-15", 0).at(0, "FIXEDDATE")), "1988-04-06");
  EXPECT_EQ(describe(row("1940-02-29", 0).at(0, "BIRTHDAY")), "60");
  EXPECT_EQ(describe(row("1940-02-29", -1).at(0, "BIRTHDAY")), "60");
  EXPECT_EQ(describe(row("1915-01-01", -1).at(0, "BIRTHDAY")), "65");
  // A birth date bound with a time part, as an ODBC timestamp, still matches.
  EXPECT_EQ(describe(row("1925-06-15 00:00:00", 0).at(0, "FIXEDDATE")), "1988-04-06");
}

}  // namespace
}  // namespace pc::pendata
