/*
 * Runs the queries over a grid of dates, years, ages and grades and looks for arguments that get a
 * missing or malformed answer. Most tests build the arguments, run the query and add each fault to
 * a Gaps collector that is checked once at the end, so one run lists the gaps together instead of
 * stopping at the first. Shared helpers cover three common shapes: no Null in the named columns,
 * one row for each date, and an unbroken series of years. Tests on a few fixed arguments use plain
 * expectations instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Domain.h"
#include "Gaps.h"
#include "PendataDatabase.h"

// Every standing query over its whole domain: dates from 1 January 1900 to
// 31 December 2035, years 1900-2035 (employment from 1940 and calculation
// years included), ages 0-110, both jurisdictions, both sexes, every Ogden
// edition and every grade. Each test names the query and the values of any
// gap it finds.
namespace pc::pendata {
namespace {

// Takes the grades from the data itself, so a grade added there is covered without a change here.
std::vector<std::string> gradeNames() {
  std::vector<std::string> grades;
  const Rows rows = sampleDatabase().run("qGRADELIST");
  for (size_t r = 0; r < rows.size(); ++r) grades.push_back(*text(rows.at(r, "Grade")));
  return grades;
}

// Splits the parameter at its colons: "A:B" gives "A" and "B", and a text without a colon gives
// itself as the only edition.
std::vector<std::string> ogdenEditions() {
  std::vector<std::string> editions;
  const std::string list = describe(modelParameter("OGDENLIST"));
  size_t start = 0;
  while (start <= list.size()) {
    // After the last colon find returns npos, which min turns into the end of the text. The next
    // start is then one past the end and stops the loop.
    const size_t colon = std::min(list.find(':', start), list.size());
    editions.push_back(list.substr(start, colon - start));
    start = colon + 1;
  }
  return editions;
}

// Checks that every named column of every row holds a value.
void expectValues(Gaps& gaps, const std::string& query, const Arguments& arguments, const Rows& rows,
                  const std::vector<const char*>& columns) {
  // An empty result adds no gap here, so callers for which no rows is a fault must check the count
  // themselves.
  for (size_t r = 0; r < rows.size(); ++r)
    for (const char* column : columns)
      if (isNull(rows.at(r, column))) gaps.add(query, arguments, std::string("Null ") + column);
}

// One row with a value in each column, for every date of the sample.
void expectOneRowForEveryDate(const char* query, const char* dateParameter, const std::vector<const char*>& columns) {
  Gaps gaps;
  for (const Date date : sampleDates()) {
    const Arguments arguments{{dateParameter, date.iso()}};
    const Rows rows = sampleDatabase().run(query, arguments);
    // Goes on to the column check even when the count is wrong: several rows are each checked, and
    // with none there is nothing to check.
    if (rows.size() != 1) gaps.add(query, arguments, std::to_string(rows.size()) + " rows");
    expectValues(gaps, query, arguments, rows, columns);
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

// Year-indexed series: for every year asked, rows from that year back, newest
// first, one for each year without a gap, as the loaders place row y at
// y minus the oldest year.
void expectYearSeries(const char* query, const char* yearParameter, const char* yearColumn,
                      const std::vector<const char*>& columns) {
  // The length of the series is not checked, only that it starts at the year asked and has no
  // hole.
  Gaps gaps;
  for (int64_t year = kFirstYear; year <= kLastYear; ++year) {
    const Arguments arguments{{yearParameter, year}};
    const Rows rows = sampleDatabase().run(query, arguments);
    if (rows.empty()) {
      gaps.add(query, arguments, "no rows");
      continue;
    }
    expectValues(gaps, query, arguments, rows, columns);
    for (size_t r = 0; r < rows.size(); ++r) {
      const auto y = number(rows.at(r, yearColumn));
      // Row r must hold year minus r: asked for 2000, row 0 is 2000 and row 3 is 1997. A missing,
      // repeated or unreadable year breaks this.
      if (!y || *y != static_cast<double>(year) - static_cast<double>(r)) {
        gaps.add(query, arguments, "row " + std::to_string(r) + " is year " + describe(rows.at(r, yearColumn)));
        // One missing year shifts all the rows after it, so only the first wrong row is reported.
        break;
      }
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

// Each birth date must lead to a retirement date in one of two ways, an age in BIRTHDAY or a date
// in FIXEDDATE. Both values of the scheme flag are tried for each date.
TEST(Coverage, NormalRetirementDateForEveryBirthDateOfBothSchemes) {
  Gaps gaps;
  for (const int64_t bcsss : {int64_t{0}, int64_t{-1}}) {
    for (const Date born : sampleDates()) {
      const Arguments arguments{{"WhatBirthDate", born.iso()}, {"BCSSS", bcsss}};
      const Rows rows = sampleDatabase().run("qNORMALRETIREMENTDATE", arguments);
      if (rows.size() != 1) {
        gaps.add("qNORMALRETIREMENTDATE", arguments, std::to_string(rows.size()) + " rows");
        continue;
      }
      const auto age = number(rows.at(0, "BIRTHDAY"));
      const auto fixed = isoDate(rows.at(0, "FIXEDDATE"));
      if (!age && !fixed) gaps.add("qNORMALRETIREMENTDATE", arguments, "neither BIRTHDAY nor FIXEDDATE");
      // Tells an unreadable date from a Null one. It is reported even when BIRTHDAY has an age and
      // the date would not be needed.
      if (!isNull(rows.at(0, "FIXEDDATE")) && !fixed)
        gaps.add("qNORMALRETIREMENTDATE", arguments, "FIXEDDATE is no date");
      // Applies only where the fixed date stands alone; a date equal to the birth date is a gap
      // too.
      if (!age && fixed && *fixed <= born) gaps.add("qNORMALRETIREMENTDATE", arguments, "retires before birth");
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, ExpectedLeavingDateForEveryBirthDate) {
  Gaps gaps;
  for (const Date born : sampleDates()) {
    const Arguments arguments{{"WhatBirthDate", born.iso()}};
    const Rows rows = sampleDatabase().run("qEXPECTEDLEAVINGDATE", arguments);
    if (rows.size() != 1) {
      gaps.add("qEXPECTEDLEAVINGDATE", arguments, std::to_string(rows.size()) + " rows");
      continue;
    }
    // Null and an unreadable FIXEDDATE count alike here, as isoDate yields no date for either. The
    // date matters only when BIRTHDAY is Null.
    if (isNull(rows.at(0, "BIRTHDAY")) && !isoDate(rows.at(0, "FIXEDDATE")))
      gaps.add("qEXPECTEDLEAVINGDATE", arguments, "neither BIRTHDAY nor a FIXEDDATE");
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, WeeklyEarningsOfEveryGradeAtEveryDate) {
  Gaps gaps;
  for (const std::string& grade : gradeNames()) {
    for (const Date date : sampleDates()) {
      const Arguments arguments{{"WhatDate", date.iso()}, {"WhatGrade", grade}};
      const Rows rows = sampleDatabase().run("qGETEARNINGS", arguments);
      // No row, several rows and an unreadable amount all end as an empty pay, so one test below
      // catches them together with zero and negative amounts.
      const auto pay = rows.size() == 1 ? number(rows.at(0, "WEEKLYPAY")) : std::nullopt;
      if (!pay || *pay <= 0) gaps.add("qGETEARNINGS", arguments, "no weekly pay");
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, GradeListHoldsTheSpecialGradesAndEveryGradeChecks) {
  const auto grades = gradeNames();
  // The set ignores capitals, so the names below are found however the data spells them.
  const std::set<std::string, text::LessNoCase> known(grades.begin(), grades.end());
  for (const char* special : {"Small Mine", "Contractor", "Outside"}) EXPECT_TRUE(known.contains(special)) << special;
  EXPECT_TRUE(known.contains(describe(modelParameter("BCSSSGRADE"))));
  EXPECT_TRUE(known.contains(describe(modelParameter("BCSSSTRANGRADE"))));
  for (const auto& grade : grades) {
    // Holds grade names to at most 20 characters.
    EXPECT_LE(grade.size(), 20u) << grade;
    EXPECT_EQ(sampleDatabase().run("qCHECKGRADE", {{"WhatGrade", grade}}).size(), 1u) << grade;
    // The query must find the grade in lower case too, and find it once: two rows would mean that
    // grades differ only in capitals or are repeated.
    EXPECT_EQ(sampleDatabase().run("qCHECKGRADE", {{"WhatGrade", text::lower(grade)}}).size(), 1u) << grade;
  }
}

TEST(Coverage, AccrualRatesLimitsAndStatePensionAtEveryDate) {
  expectOneRowForEveryDate("qMPSACCRUALRATE", "WhatDate",
                           {"PENSIONNUMERATOR", "PENSIONDENOMINATOR", "LUMPNUMERATOR", "LUMPDENOMINATOR"});
  expectOneRowForEveryDate("qBCSSSACCRUAL", "WhatDate", {"PARB", "LSARB"});
  expectOneRowForEveryDate("qSERPSLEL", "WhatDate", {"LEL"});
  expectOneRowForEveryDate("qSTATEPENSION", "WhatDate", {"AMOUNT"});

  // No denominator of 0: the member would fail dividing by it.
  Gaps gaps;
  // A separate pass is needed because the helper accepts 0 as a value. A Null denominator has been
  // reported above and does not equal 0.0, so it is not listed again.
  for (const Date date : sampleDates()) {
    const Arguments arguments{{"WhatDate", date.iso()}};
    const Rows rows = sampleDatabase().run("qMPSACCRUALRATE", arguments);
    for (const char* column : {"PENSIONDENOMINATOR", "LUMPDENOMINATOR"})
      if (rows.size() == 1 && number(rows.at(0, column)) == 0.0) gaps.add("qMPSACCRUALRATE", arguments, column);
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, YearIndexedSeriesAreNewestFirstWithoutGaps) {
  // The parameter and the year column have different names from query to query, so both are passed
  // along with the columns that must hold a value.
  expectYearSeries("qDEFERINCREASE", "WhatYear", "IndexYear", {"IndexYear", "STANDARDDATA", "SECTION148DATA"});
  expectYearSeries("qSERPSRF", "WhatTaxYear", "TaxYear", {"TaxYear", "StartDate", "SRFData"});
  expectYearSeries("qBCSSSINCREASELIST", "WhatYear", "IndexYear", {"IndexYear", "NPIx"});
}

TEST(Coverage, YearlyBCSSSFiguresForEveryYear) {
  Gaps gaps;
  for (int64_t year = kFirstYear; year <= kLastYear; ++year) {
    const Arguments arguments{{"WhatYear", year}};
    // Each query is paired with the columns it must fill, and each has to give exactly one row for
    // each year.
    for (const auto& [query, columns] : std::vector<std::pair<const char*, std::vector<const char*>>>{
             {"qBCSSSINCREASES", {"NPIx", "MCIx", "MSIx"}}, {"qBCSSSPIF5", {"PIF5"}}, {"qBCSSSPIF6", {"PIF6"}}}) {
      const Rows rows = sampleDatabase().run(query, arguments);
      if (rows.size() != 1) gaps.add(query, arguments, std::to_string(rows.size()) + " rows");
      expectValues(gaps, query, arguments, rows, columns);
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

// Both queries must list their increases by strictly falling date. Only the last and oldest row
// may lie after the calculation date, so that an early date still gets a row.
TEST(Coverage, MPSIncreasesInPaymentAreNeverEmptyAndNewestFirst) {
  Gaps gaps;
  for (const Date date : sampleDates()) {
    const Arguments arguments{{"CalcDate", date.iso()}};
    for (const char* query : {"qMPSPAYMENTINCREASE", "qMPSADDITIONALINCREASE"}) {
      const Rows rows = sampleDatabase().run(query, arguments);
      if (rows.empty()) gaps.add(query, arguments, "no rows");
      // Starts empty for each query, so the first row has nothing to be compared with.
      std::optional<Date> previous;
      for (size_t r = 0; r < rows.size(); ++r) {
        const auto indexDate = isoDate(rows.at(r, "IndexDate"));
        if (!indexDate) {
          gaps.add(query, arguments, "IndexDate is no date");
          break;
        }
        // Two rows of the same date are a gap as well, since their order would be undecided.
        if (previous && *indexDate >= *previous) gaps.add(query, arguments, "not newest first at " + indexDate->iso());
        // For 1 January 1900 a single row of a later date passes, but with two rows the first must
        // not be later.
        if (*indexDate > date && r + 1 < rows.size()) gaps.add(query, arguments, "increase after the date");
        previous = indexDate;
      }
    }
    // Only this query has further columns that must be filled; the loop above looks at nothing but
    // IndexDate.
    const Rows additional = sampleDatabase().run("qMPSADDITIONALINCREASE", arguments);
    expectValues(gaps, "qMPSADDITIONALINCREASE", arguments, additional,
                 {"IndexDate", "FullAmount", "AIPPIndexDate", "Mode"});
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, MPSPaymentIndexHasAnIncreaseBeforeEveryDateItIsAskedAbout) {
  // The engine divides by the index in force before the 65th birthday and
  // before the date of an additional increase it is measured against: the
  // base of the index must lie before every such date.
  const Rows rows = sampleDatabase().run("qMPSPAYMENTINCREASE", {{"CalcDate", "2035-12-31"}});
  ASSERT_FALSE(rows.empty());
  // The rows come newest first, so the last one is the base of the index.
  const auto oldest = isoDate(rows.at(rows.size() - 1, "IndexDate"));
  ASSERT_TRUE(oldest);
  EXPECT_LE(*oldest, Date::fromYmd(kFirstYear, 1, 1));
  const Rows additional = sampleDatabase().run("qMPSADDITIONALINCREASE", {{"CalcDate", "2035-12-31"}});
  for (size_t r = 0; r < additional.size(); ++r) {
    // Rows with Mode 0 are skipped, and their AIPPIndexDate is not compared with the base. For any
    // other mode it must be a date on or after the base.
    if (number(additional.at(r, "Mode")) == 0.0) continue;
    const auto measuredAt = isoDate(additional.at(r, "AIPPIndexDate"));
    ASSERT_TRUE(measuredAt) << describe(additional.at(r, "IndexDate"));
    EXPECT_LE(*oldest, *measuredAt) << describe(additional.at(r, "IndexDate"));
  }
}

// Checks two lists of extra increases for each date: the first must hold none later than the date,
// the second must fit the years of the factor list.
TEST(Coverage, ExtraIncreasesAreKnownAtTheDateAndFitTheBCSSSFactorList) {
  Gaps gaps;
  for (const Date date : sampleDates()) {
    const Arguments arguments{{"CalcDate", date.iso()}};
    const Rows extra = sampleDatabase().run("qMPSEXTRADEFERINCREASE", arguments);
    expectValues(gaps, "qMPSEXTRADEFERINCREASE", arguments, extra, {"IndexDate", "IndexData"});
    // An unreadable date compares as less than any date, so it is not reported here; a Null one is
    // caught by the check above.
    for (size_t r = 0; r < extra.size(); ++r)
      if (isoDate(extra.at(r, "IndexDate")) > date) gaps.add("qMPSEXTRADEFERINCREASE", arguments, "after the date");

    // The loader places each extra increase by its year in the factor list of
    // the calculation year; a year outside the list fails it.
    const Rows pif = sampleDatabase().run("qBCSSSEXTRAPIF", arguments);
    expectValues(gaps, "qBCSSSEXTRAPIF", arguments, pif, {"IndexDate", "IndexYear", "FullAmount"});
    // Without extra increases nothing has to be placed, so a missing factor list does no harm at
    // this date.
    if (pif.empty()) continue;
    const Rows list = sampleDatabase().run("qBCSSSINCREASELIST", {{"WhatYear", int64_t{date.year()}}});
    if (list.empty()) {
      gaps.add("qBCSSSINCREASELIST", {{"WhatYear", int64_t{date.year()}}}, "no factor list for extra increases");
      continue;
    }
    // The list is newest first, so its first and last rows are the limits. If it runs from 2010
    // down to 1980, an increase of 1979 or 2011 is a gap, while 1980 and 2010 still fit.
    const double newest = *number(list.at(0, "IndexYear"));
    const double oldest = *number(list.at(list.size() - 1, "IndexYear"));
    for (size_t r = 0; r < pif.size(); ++r) {
      const auto year = number(pif.at(r, "IndexYear"));
      if (!year || *year < oldest || *year > newest)
        gaps.add("qBCSSSEXTRAPIF", arguments, "IndexYear " + describe(pif.at(r, "IndexYear")) + " outside the list");
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

// The ages go far beyond a human life, from -60 to 200, and each must still get one row with both
// rates.
TEST(Coverage, SERPSAccrualForEveryAgeAndBeyond) {
  Gaps gaps;
  for (int64_t age = -60; age <= 200; ++age) {
    const Arguments arguments{{"WhatAge", age}};
    const Rows rows = sampleDatabase().run("qSERPSACCRUAL", arguments);
    if (rows.size() != 1) gaps.add("qSERPSACCRUAL", arguments, std::to_string(rows.size()) + " rows");
    expectValues(gaps, "qSERPSACCRUAL", arguments, rows, {"SAR1", "SAR2"});
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, RedundancyEnhancementForEveryAgeAndDate) {
  Gaps gaps;
  // Each age is combined with the start and end of every year rather than with the larger set of
  // sampled dates.
  for (int64_t age = 0; age <= kOldestAge; ++age)
    for (const Date date : yearEdgeDates()) {
      const Arguments arguments{{"WhatAge", age}, {"WhatDate", date.iso()}};
      const Rows rows = sampleDatabase().run("qBCSSSREDUNDENHANCE", arguments);
      if (rows.size() != 1) gaps.add("qBCSSSREDUNDENHANCE", arguments, std::to_string(rows.size()) + " rows");
      expectValues(gaps, "qBCSSSREDUNDENHANCE", arguments, rows, {"ENHANCE"});
    }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

TEST(Coverage, LifeExpectancyGivesTwoRowsForEveryAgeOfEveryEdition) {
  Gaps gaps;
  for (const std::string& edition : ogdenEditions()) {
    // The last step is three quarters past the oldest age, so the table must also hold the age one
    // year above it.
    for (int quarter = 0; quarter <= kOldestAge * 4 + 3; ++quarter) {
      const double age = quarter / 4.0;
      const Arguments arguments{{"WhatAge", age}, {"OgdenVersion", edition}};
      const Rows rows = sampleDatabase().run("qLIFEEXPECT", arguments);
      if (rows.size() != 2) {
        gaps.add("qLIFEEXPECT", arguments, std::to_string(rows.size()) + " rows");
        // The checks below read rows 0 and 1, so they can run only when both are there.
        continue;
      }
      expectValues(gaps, "qLIFEEXPECT", arguments, rows, {"AGE", "Male", "Female"});
      // Rounds down, so the first row is the age already reached and the second the next birthday.
      const double whole = std::floor(age);
      if (number(rows.at(0, "AGE")) != whole || number(rows.at(1, "AGE")) != whole + 1)
        gaps.add("qLIFEEXPECT", arguments, "rows are not the ages around it");
      // Both sexes: the female figure exceeds the male, and neither rises with age.
      if (number(rows.at(0, "Female")) <= number(rows.at(0, "Male")))
        gaps.add("qLIFEEXPECT", arguments, "female figure not above male");
      // Equal figures pass here, because only a rise from one age to the next is a fault. The
      // comparison between the sexes above is strict.
      if (number(rows.at(1, "Male")) > number(rows.at(0, "Male")) ||
          number(rows.at(1, "Female")) > number(rows.at(0, "Female")))
        gaps.add("qLIFEEXPECT", arguments, "life expectancy rises with age");
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

// Each period has to come back as pieces that join without a gap or overlap and together cover it
// exactly, for both jurisdictions.
TEST(Coverage, CourtInterestCutsEveryPeriodIntoContiguousPieces) {
  // Short periods from every sampled date, and periods to the end of the
  // data from the start and end of every year.
  const Date last = Date::fromYmd(kLastYear, 12, 31);
  std::vector<std::pair<Date, Date>> periods;
  for (const Date start : sampleDates()) {
    // A period of a single day is the shortest possible and must count as 1 day.
    periods.emplace_back(start, start);
    // Both ends count, so this covers 401 days and always crosses a year end, unless it is cut off
    // at the end of the data.
    periods.emplace_back(start, std::min(start.addDays(400), last));
  }
  for (const Date start : yearEdgeDates()) periods.emplace_back(start, last);

  Gaps gaps;
  for (const int64_t jurisdiction : {int64_t{1}, int64_t{2}}) {
    for (const auto& [start, end] : periods) {
      const Arguments arguments{
          {"WhatJurisdiction", jurisdiction}, {"WhatStartDate", start.iso()}, {"WhatEndDate", end.iso()}};
      const Rows rows = sampleDatabase().run("qCOURTINTEREST", arguments);
      if (rows.empty()) {
        gaps.add("qCOURTINTEREST", arguments, "no rate");
        continue;
      }
      expectValues(gaps, "qCOURTINTEREST", arguments, rows, {"Rate", "DAYS", "ADJSTART", "ADJEND"});
      // Holds the day on which the next piece must start; the first piece must start with the
      // period itself.
      Date expected = start;
      int64_t days = 0;
      for (size_t r = 0; r < rows.size(); ++r) {
        const auto from = isoDate(rows.at(r, "ADJSTART"));
        const auto to = isoDate(rows.at(r, "ADJEND"));
        const auto count = number(rows.at(r, "DAYS"));
        // DAYS counts both ends: a piece from 1 to 31 January has a serial difference of 30 and
        // must say 31. The missing values are tested first, because the later comparisons read
        // them.
        if (!from || !to || !count || *from != expected || *to < *from ||
            *count != static_cast<double>(to->serial() - from->serial() + 1)) {
          gaps.add("qCOURTINTEREST", arguments, "piece " + std::to_string(r) + " is not contiguous");
          break;
        }
        days += static_cast<int64_t>(*count);
        expected = to->addDays(1);
      }
      // For 1 January to 10 February, pieces of 31 and 10 days leave expected at 11 February and
      // days at 41, which matches. Pieces that stop early or run past the end fail here, though
      // each may be contiguous with the one before.
      if (expected != end.addDays(1) || days != end.serial() - start.serial() + 1)
        gaps.add("qCOURTINTEREST", arguments, "pieces do not cover the period");
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps.report();
}

}  // namespace
}  // namespace pc::pendata
