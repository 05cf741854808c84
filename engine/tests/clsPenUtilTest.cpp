/*
 * Checks the calendar, period, rounding and comparison helpers against hand-worked figures, mostly
 * as tables of cases run through one shared object. Results that are rounded or come out whole are
 * compared exactly, while unrounded fractions use a floating-point tolerance. Many expected values
 * are written as fractions so that the day count and the year length behind them stay visible. The
 * year measures share one anniversary rule, so a change to it shows up in the age, period, overlap
 * and strike tests together.
 */
#include "engine/util/clsPenUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/core/Error.h"
#include "common/core/Rounding.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/RaisedError.h"

namespace pc::engine {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::ymd;

// One const object serves all the tests, since no call leaves anything behind for the next.
const clsPenUtil util;

// ---- Rounding ----

struct RoundCase {
  double value;
  int16_t places;
  double expected;
};

TEST(PenUtilRounding, RoundToGoesHalfToEvenAndHoldsADouble) {
  // The digit before the half decides the direction: 0.125 has an even 2 and stays at 0.12, 0.375
  // has an odd 7 and goes to 0.38, and 59.9995 has an odd 9 and carries through to 60.
  const RoundCase cases[] = {{2.5, 0, 2.0},    {3.5, 0, 4.0},     {-2.5, 0, -2.0},
                             {0.125, 2, 0.12}, {2.345, 2, 2.34},  {0.375, 2, 0.38},
                             {59.9995, 3, 60.0}, {0.33575, 4, 0.3358}};
  for (const auto& c : cases) {
    const Variant v = util.RoundTo(c.value, c.places);
    // The type must be right before the next line dereferences the double, so a mismatch ends the
    // test.
    ASSERT_EQ(v.type(), Variant::Type::Double) << c.value;
    EXPECT_EQ(*v.get<double>(), c.expected) << c.value << " at " << c.places;
  }
}

TEST(PenUtilRounding, RoundMoneyKeepsWholePoundsWithHalvesToEven) {
  // 1234.5 falls to the even 1234 and 1235.5 rises to the even 1236, so neighbouring halves move
  // in opposite directions. 99.4999 is below the half and simply rounds down.
  const RoundCase cases[] = {{-2.5, 0, -2.0}, {1234.5, 0, 1234.0}, {1235.5, 0, 1236.0},
                             {-3.5, 0, -4.0}, {99.4999, 0, 99.0}};
  for (const auto& c : cases) EXPECT_EQ(util.RoundMoney(c.value, c.places), c.expected) << c.value;
}

// ---- Ages and decimal years ----

struct AgeCase {
  Date birth, at;
  float expected;
};

TEST(PenUtilAges, DecimalAgeAtDateFollowsTheAnniversaryRule) {
  const AgeCase cases[] = {
      {ymd(1950, 6, 15), ymd(2010, 6, 14), 59.997f},  // 60 - 1/365
      {ymd(1950, 6, 15), ymd(2010, 6, 15), 60.0f},
      {ymd(1950, 6, 15), ymd(2010, 6, 16), 60.003f},
      {ymd(1952, 2, 29), ymd(2011, 2, 28), 58.997f},  // anniversary 1 March 2011
      {ymd(1952, 2, 29), ymd(2011, 3, 1), 59.0f},
      {ymd(1952, 2, 29), ymd(2012, 2, 29), 60.0f},
      {ymd(1950, 12, 31), ymd(2011, 1, 1), 60.003f},  // 61 - 364/365
      {ymd(2000, 6, 1), ymd(2000, 1, 1), -0.415f},    // reversed: negative, not clipped
  };
  // The expected values are float literals because the method returns a Single; a double literal
  // such as 59.997 would not compare equal to it.
  for (const auto& c : cases)
    EXPECT_EQ(util.DecimalAgeAtDate(c.birth, c.at, 3), c.expected)
        << c.birth.iso() << " at " << c.at.iso();
}

TEST(PenUtilAges, DecimalAgeIsHeldInSinglePrecision) {
  const float age = util.DecimalAgeAtDate(ymd(1950, 6, 15), ymd(2010, 6, 14), 3);
  // The single nearest to 59.997 widens to this double, which shows that the precision is lost
  // before the caller sees the age.
  EXPECT_EQ(static_cast<double>(age), 59.99700164794922);
  // With one decimal the same age rounds up to 60 on the day before the birthday.
  EXPECT_EQ(util.DecimalAgeAtDate(ymd(1950, 6, 15), ymd(2010, 6, 14), 1), 60.0f);
}

TEST(PenUtilAges, DecimalYearsIsUnroundedAndMayBeNegative) {
  const double years = util.DecimalYears(ymd(2000, 6, 1), ymd(2000, 1, 1));
  // Both dates lie in 2000, so the whole part is 0 and 1 January is 152 days short of the 1 June
  // anniversary.
  EXPECT_DOUBLE_EQ(years, -152.0 / 366.0);
  EXPECT_EQ(roundTo(years, 4), -0.4153);
  // The fraction is counted against the length of the later date's year.
  EXPECT_DOUBLE_EQ(util.DecimalYears(ymd(1952, 2, 29), ymd(2011, 2, 28)), 59.0 - 1.0 / 365.0);
  // The anniversary is 1 July 2000, 182 days after the end date, and 2000 has 366 days even though
  // the period began in 1999.
  EXPECT_DOUBLE_EQ(util.DecimalYears(ymd(1999, 7, 1), ymd(2000, 1, 1)), 1.0 - 182.0 / 366.0);
}

// ---- Periods ----

TEST(PenUtilPeriods, PeriodBetweenModesMoveTheEndDates) {
  struct Case {
    int32_t mode;
    double exact, sixPlaces;
  };
  // Mode 0 starts on 2 January and leaves 364 days, and mode 1 measures the dates as given. Mode 2
  // runs from 2 January 2000 to 1 January 2001, one day short of a year in 2001's 365 days. Mode 3
  // ends on 1 January 2001, exactly one year on.
  const Case cases[] = {{0, 364.0 / 366.0, 0.994536},
                        {1, 365.0 / 366.0, 0.997268},
                        {2, 1.0 - 1.0 / 365.0, 0.99726},
                        {3, 1.0, 1.0},
                        {7, 365.0 / 366.0, 0.997268}};  // unknown mode: as mode 1
  for (const auto& c : cases) {
    const double years = util.PeriodBetween(ymd(2000, 1, 1), ymd(2000, 12, 31), c.mode);
    EXPECT_DOUBLE_EQ(years, c.exact) << "mode " << c.mode;
    // Modes 1 and 2 part only in the sixth decimal, 0.997268 against 0.997260, so a coarser
    // rounding would not tell them apart.
    EXPECT_EQ(roundTo(years, 6), c.sixPlaces) << "mode " << c.mode;
  }
  // Dates in reverse order are not swapped: the result is negative, just as from DecimalYears.
  EXPECT_EQ(util.PeriodBetween(ymd(2000, 6, 1), ymd(2000, 1, 1), 1),
            util.DecimalYears(ymd(2000, 6, 1), ymd(2000, 1, 1)));
}

TEST(PenUtilPeriods, IncludingEndDatesCountsAWholeTaxYearAsOne) {
  // Moving the end to 6 April 2001 lands on the anniversary, which gives exactly 1. A single day
  // is measured from 1 to 2 January and gives 1/366.
  EXPECT_EQ(util.DecimalYearsIncludingEndDates(ymd(2000, 4, 6), ymd(2001, 4, 5)), 1.0);
  EXPECT_DOUBLE_EQ(util.DecimalYearsIncludingEndDates(ymd(2000, 1, 1), ymd(2000, 1, 1)),
                   1.0 / 366.0);
}

TEST(PenUtilPeriods, PeriodGoneProportionCountsTheDayItself) {
  // 30 June 2001 is day 181, and 181 / 365 rounds to 0.4959.
  EXPECT_EQ(util.PeriodGoneProportion(ymd(2001, 6, 30)), 0.4959);
  EXPECT_EQ(util.PeriodGoneProportion(ymd(2000, 12, 31)), 1.0);
  EXPECT_EQ(util.PeriodGoneProportion(ymd(2001, 1, 1)), 0.0027);
}

TEST(PenUtilPeriods, PeriodLeftProportion) {
  struct Case {
    Date start, end;
    double expected;
  };
  // The divisor is the day number of the last day counted, so 30 September 2000 gives 274 and not
  // 366. An end in a later year is cut back to 31 December of the starting year, which is why the
  // ends in 2003 and 2001 give the same figure.
  const Case cases[] = {
      {ymd(2000, 7, 1), ymd(2000, 9, 30), 0.3358},   // 92 / 274
      {ymd(2000, 7, 1), ymd(2003, 3, 1), 0.5027},    // 184 / 366
      {ymd(2000, 7, 1), ymd(2001, 1, 1), 0.5027},
      {ymd(2000, 9, 30), ymd(2000, 9, 30), 0.0036},  // 1 / 274
      {ymd(2000, 10, 1), ymd(2000, 9, 30), 0.0},     // reversed
      {ymd(2001, 12, 31), ymd(2002, 6, 1), 0.0027},  // 1 / 365
  };
  for (const auto& c : cases)
    EXPECT_EQ(util.PeriodLeftProportion(c.start, c.end), c.expected)
        << c.start.iso() << " to " << c.end.iso();
}

// Two periods, each allowed in either order, then the expected length with both end days counted
// and the dates expected in the output arguments.
struct OverlapCase {
  Date a1, a2, b1, b2;
  double years;
  Date start, end;
};

TEST(PenUtilPeriods, PeriodOverlapOrdersEachPeriodAndWritesTheSharedDates) {
  const OverlapCase cases[] = {
      // Apart: both outputs are the start of B.
      {ymd(2000, 1, 1), ymd(2000, 12, 31), ymd(2001, 1, 1), ymd(2002, 1, 1), 0.0,
       ymd(2001, 1, 1), ymd(2001, 1, 1)},
      {ymd(2000, 1, 1), ymd(2000, 12, 31), ymd(2002, 1, 1), ymd(2001, 1, 1), 0.0,
       ymd(2001, 1, 1), ymd(2001, 1, 1)},
      // A given backwards; 1 Jul to 31 Dec 2000 with both ends counted.
      {ymd(2000, 12, 31), ymd(2000, 1, 1), ymd(2000, 7, 1), ymd(2001, 7, 1), 1.0 - 181.0 / 365.0,
       ymd(2000, 7, 1), ymd(2000, 12, 31)},
      // Touching periods share one day.
      {ymd(2000, 1, 1), ymd(2000, 6, 30), ymd(2000, 6, 30), ymd(2000, 12, 31), 1.0 / 366.0,
       ymd(2000, 6, 30), ymd(2000, 6, 30)},
      // B inside A.
      {ymd(1990, 1, 1), ymd(2010, 1, 1), ymd(2000, 4, 6), ymd(2001, 4, 5), 1.0, ymd(2000, 4, 6),
       ymd(2001, 4, 5)},
  };
  for (const auto& c : cases) {
    // Both outputs start at a date that no case expects, so a path that fails to write them is
    // caught, including the one for periods that lie apart.
    Date start = ymd(1900, 1, 1), end = ymd(1900, 1, 1);
    const double years = util.PeriodOverlap(c.a1, c.a2, c.b1, c.b2, start, end);
    EXPECT_DOUBLE_EQ(years, c.years) << c.b1.iso();
    EXPECT_EQ(start, c.start) << c.b1.iso();
    EXPECT_EQ(end, c.end) << c.b1.iso();
  }
}

TEST(PenUtilPeriods, StrikeAdjustedPeriodTakesOutTheStrike) {
  const Date strikeStart = ymd(1984, 3, 5), strikeEnd = ymd(1985, 3, 5);
  struct Case {
    Date from, to;
    bool strike;
    double expected;
  };
  // The strike runs from 5 March 1984 to 5 March 1985. From 1 January 1984 to its start is 64 days
  // of a 366-day year. The part after it runs from 6 March 1985 to 2 January 1990, 63 days short
  // of the fifth anniversary.
  const Case cases[] = {
      {ymd(1984, 1, 1), ymd(1990, 1, 1), false, 6.0},
      // Strike wholly after or before the period.
      {ymd(1980, 1, 1), ymd(1983, 1, 1), true, 3.0},
      {ymd(1986, 1, 1), ymd(1990, 1, 1), true, 4.0},
      // Each side measured on its own: 64/366 before, 6 Mar 1985 to 2 Jan 1990 after.
      {ymd(1984, 1, 1), ymd(1990, 1, 1), true, 64.0 / 366.0 + 5.0 - 63.0 / 365.0},
      // Starting inside the strike: only the part after it.
      {ymd(1984, 6, 1), ymd(1990, 1, 1), true, 5.0 - 63.0 / 365.0},
      // Ending inside the strike: only the part before it.
      {ymd(1984, 1, 1), ymd(1984, 6, 1), true, 64.0 / 366.0},
      // Wholly within the strike, and exactly the strike.
      {ymd(1984, 4, 1), ymd(1984, 12, 1), true, 0.0},
      {strikeStart, strikeEnd, true, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(util.StrikeAdjustedPeriod(c.from, c.to, c.strike, strikeStart, strikeEnd),
                     c.expected)
        << c.from.iso() << " to " << c.to.iso() << " strike " << c.strike;
}

TEST(PenUtilPeriods, DateInPeriodIncludesBothBoundsInEitherOrder) {
  const Date first = ymd(2000, 1, 1), last = ymd(2000, 12, 31);
  EXPECT_TRUE(util.DateInPeriod(first, last, first));
  EXPECT_TRUE(util.DateInPeriod(first, first, last));
  EXPECT_TRUE(util.DateInPeriod(last, last, first));
  EXPECT_TRUE(util.DateInPeriod(ymd(2000, 6, 1), last, first));
  EXPECT_FALSE(util.DateInPeriod(ymd(1999, 12, 31), last, first));
  EXPECT_FALSE(util.DateInPeriod(ymd(2001, 1, 1), first, last));
}

// ---- Calendar steps ----

TEST(PenUtilCalendar, TaxYears) {
  // A tax year takes the number of the calendar year in which it starts, so 5 April 2001 still
  // belongs to 2000.
  EXPECT_EQ(util.TaxYear(ymd(2001, 4, 5)), 2000);
  EXPECT_EQ(util.TaxYear(ymd(2001, 4, 6)), 2001);
  EXPECT_EQ(util.TaxYearEndBefore(ymd(2001, 4, 4)), ymd(2000, 4, 5));
  // A date that is itself 5 April is returned unchanged, despite the word Before in the name.
  EXPECT_EQ(util.TaxYearEndBefore(ymd(2001, 4, 5)), ymd(2001, 4, 5));
  EXPECT_EQ(util.TaxYearEndBefore(ymd(2001, 4, 6)), ymd(2001, 4, 5));
}

TEST(PenUtilCalendar, CalendarAdditionClampsToTheMonthEnd) {
  EXPECT_EQ(util.YearsPlus(ymd(2000, 2, 29), 1), ymd(2001, 2, 28));
  EXPECT_EQ(util.YearsPlus(ymd(2000, 2, 29), 4), ymd(2004, 2, 29));
  // Only a day that does not exist is moved: the last day of February 2001 goes back to 28
  // February 2000, not to the 29th.
  EXPECT_EQ(util.YearsPlus(ymd(2001, 2, 28), -1), ymd(2000, 2, 28));
  EXPECT_EQ(util.MonthsPlus(ymd(2001, 1, 31), 1), ymd(2001, 2, 28));
  EXPECT_EQ(util.MonthsPlus(ymd(2000, 1, 31), 1), ymd(2000, 2, 29));
  EXPECT_EQ(util.MonthsPlus(ymd(2000, 3, 31), -1), ymd(2000, 2, 29));
  EXPECT_EQ(util.MonthsPlus(ymd(2000, 11, 30), 3), ymd(2001, 2, 28));
  EXPECT_EQ(util.DayBefore(ymd(2000, 3, 1)), ymd(2000, 2, 29));
  EXPECT_EQ(util.DayAfter(ymd(2000, 12, 31)), ymd(2001, 1, 1));
  EXPECT_EQ(util.YearOf(ymd(1952, 2, 29)), 1952);
}

TEST(PenUtilCalendar, PartialYearsPlusMeasuresTheFractionInTheStartingYear) {
  struct Case {
    Date date;
    double years;
    Date expected;
  };
  // The whole years are added first and the days after them. In the first case 1 March 2000 goes
  // to 1 March 2002, and 183 days more reach 31 August.
  const Case cases[] = {
      {ymd(2000, 3, 1), 2.5, ymd(2002, 8, 31)},   // 183 days of 2000's 366
      {ymd(2001, 1, 1), 0.5, ymd(2001, 7, 2)},    // 182.5 days: half to even, 182
      {ymd(2001, 1, 1), 1.5, ymd(2002, 7, 2)},
      {ymd(2000, 2, 29), 1.0, ymd(2001, 2, 28)},  // clamped
      {ymd(2000, 3, 1), -0.5, ymd(1999, 8, 31)},  // whole part rounds down: -1 + 0.5
      {ymd(2000, 3, 1), 0.0, ymd(2000, 3, 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(util.PartialYearsPlus(c.date, c.years), c.expected)
        << c.date.iso() << " + " << c.years;
}

TEST(PenUtilCalendar, EarlierAndLaterOf) {
  const Date a = ymd(2000, 1, 1), b = ymd(2000, 1, 2);
  EXPECT_EQ(util.EarlierOf(a, b), a);
  EXPECT_EQ(util.EarlierOf(b, a), a);
  EXPECT_EQ(util.LaterOf(a, b), b);
  EXPECT_EQ(util.LaterOf(b, a), b);
}

// Year and date arithmetic raises overflow instead of wrapping or leaving the calendar.
TEST(PenUtilCalendar, OutOfRangeRaisesOverflow) {
  // These are the two ends of the supported calendar, so a single day beyond either one must
  // raise.
  const Date lastDay = ymd(9999, 12, 31), firstDay = ymd(100, 1, 1);
  EXPECT_EQ(errorNumberOf([&] { util.DayAfter(lastDay); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { util.DayBefore(firstDay); }), err::Overflow);
  // The tax year end of year 100 is still ahead of 1 January, so the method steps back to 5 April
  // 99, which is outside the calendar.
  EXPECT_EQ(errorNumberOf([&] { util.TaxYearEndBefore(firstDay); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { util.YearsPlus(ymd(9999, 1, 1), 1); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { util.MonthsPlus(lastDay, 1); }), err::Overflow);
  // 40000 years do not fit the 16-bit whole part. The 8000 tried next do fit, but they lead to
  // year 10000.
  EXPECT_EQ(errorNumberOf([&] { util.PartialYearsPlus(ymd(2000, 1, 1), 40000.0); }),
            err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { util.PartialYearsPlus(ymd(2000, 1, 1), 8000.0); }),
            err::Overflow);
  EXPECT_EQ(errorNumberOf([&] {
              util.PartialYearsPlus(ymd(2000, 1, 1), std::numeric_limits<double>::quiet_NaN());
            }),
            err::Overflow);
  // Mode 3 moves the end date on by a day, which the last day of the calendar does not allow.
  EXPECT_EQ(errorNumberOf([&] { util.PeriodBetween(lastDay, lastDay, 3); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([&] { util.RoundTo(std::numeric_limits<double>::infinity(), 2); }),
            err::Overflow);
}

// ---- Larger and smaller ----

TEST(PenUtilMinMax, TiesGiveTheFirstArgument) {
  EXPECT_EQ(util.MinOfInt(3, 3), 3);
  EXPECT_EQ(util.MaxOfInt(-3, 2), 2);
  EXPECT_EQ(util.MinOfInt(-3, 2), -3);
  EXPECT_EQ(util.MaxOfLong(100000, -100000), 100000);
  EXPECT_EQ(util.MinOfLong(100000, -100000), -100000);
  EXPECT_EQ(util.MaxOfDouble(1.5, 2.5), 2.5);
  EXPECT_EQ(util.MinOfDouble(1.5, 2.5), 1.5);
  // 0.0 and -0.0 compare equal, so the sign bit is the only way to see which argument came back.
  EXPECT_FALSE(std::signbit(util.MaxOfDouble(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(util.MinOfDouble(-0.0, 0.0)));

  // Equal values of different types: the first comes back, type and all.
  const Variant integer(int16_t{3}), dbl(3.0);
  EXPECT_EQ(util.MaxOf(integer, dbl).type(), Variant::Type::Integer);
  EXPECT_EQ(util.MinOf(dbl, integer).type(), Variant::Type::Double);
  EXPECT_EQ(util.MaxOf(Variant(1.25), Variant(-4.0)), Variant(1.25));
  EXPECT_EQ(util.MinOf(Variant(1.25), Variant(-4.0)), Variant(-4.0));
  // Null is refused with an error instead of being ranked below or above a number.
  EXPECT_EQ(errorNumberOf([&] { util.MaxOf(Variant::null(), dbl); }), err::InvalidUseOfNull);
}

}  // namespace
}  // namespace pc::engine
