/*
 * Checks the calendar date type, which counts days as a serial number, against known dates and
 * against a day-by-day walk over three centuries. Building a date from parts lets months and days
 * run over into the next period, whereas parsing text and adding months or years do not.
 */
#include "common/core/Date.h"

#include <gtest/gtest.h>

#include "common/core/Error.h"

namespace pc {
namespace {

TEST(Date, SerialZeroIs30Dec1899) {
  const Date d;
  EXPECT_EQ(d.year(), 1899);
  EXPECT_EQ(d.month(), 12);
  EXPECT_EQ(d.day(), 30);
  // 30 Dec 1899 is 0 and 31 Dec is 1, which makes 1 Jan 1900 serial 2. Earlier dates have negative
  // serials.
  EXPECT_EQ(Date::fromYmd(1900, 1, 1).serial(), 2);
  EXPECT_EQ(Date::fromYmd(2000, 1, 1).serial(), 36526);
  EXPECT_EQ(Date::fromYmd(1800, 1, 1).serial(), -36522);
}

TEST(Date, IsoTextIsZeroPadded) {
  EXPECT_EQ(Date::fromYmd(1800, 1, 1).iso(), "1800-01-01");
  EXPECT_EQ(Date::fromYmd(2009, 12, 31).iso(), "2009-12-31");
  EXPECT_EQ(Date().iso(), "1899-12-30");
}

// Every day from 1 Jan 1800 to 31 Dec 2100 round-trips through its parts.
TEST(Date, InvariantSweep) {
  const Date first = Date::fromYmd(1800, 1, 1);
  const Date last = Date::fromYmd(2100, 12, 31);
  // These counters step through the calendar on their own, so the parts taken from the serial have
  // something independent to agree with.
  int y = 1800, m = 1, d = 1;
  for (int32_t s = first.serial(); s <= last.serial(); ++s) {
    const Date date = Date::fromSerial(s);
    // ASSERT stops at the first bad day; one slip would otherwise repeat for the rest of the
    // sweep.
    ASSERT_EQ(date.year(), y);
    ASSERT_EQ(date.month(), m);
    ASSERT_EQ(date.day(), d);
    ASSERT_EQ(Date::fromYmd(y, m, d).serial(), s);
    ASSERT_EQ(Date::parseIso(date.iso()), date);
    ASSERT_EQ(Date::isLeapYear(y), (y % 4 == 0 && y % 100 != 0) || y % 400 == 0);
    if (++d > Date::daysInMonth(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  // The counters have just moved past 31 Dec 2100, which shows that the serials covered the whole
  // span without a gap.
  EXPECT_EQ(y, 2101);
  EXPECT_FALSE(Date::isLeapYear(1900));
  EXPECT_TRUE(Date::isLeapYear(2000));
  EXPECT_FALSE(Date::isLeapYear(2100));
}

TEST(Date, CalendarAdditionClampsTheDay) {
  EXPECT_EQ(Date::fromYmd(2000, 2, 29).addYears(1), Date::fromYmd(2001, 2, 28));
  EXPECT_EQ(Date::fromYmd(2000, 2, 29).addYears(4), Date::fromYmd(2004, 2, 29));
  EXPECT_EQ(Date::fromYmd(2001, 1, 31).addMonths(1), Date::fromYmd(2001, 2, 28));
  EXPECT_EQ(Date::fromYmd(2001, 3, 31).addMonths(-1), Date::fromYmd(2001, 2, 28));
  EXPECT_EQ(Date::fromYmd(2001, 12, 15).addMonths(1), Date::fromYmd(2002, 1, 15));
  // Going back 13 months from January 2001 crosses two year ends: 12 months to January 2000, then
  // one more to December 1999.
  EXPECT_EQ(Date::fromYmd(2001, 1, 15).addMonths(-13), Date::fromYmd(1999, 12, 15));
}

TEST(Date, DaysRunOnFromTheMonth) {
  EXPECT_EQ(Date::fromYmd(2001, 2, 29), Date::fromYmd(2001, 3, 1));
  EXPECT_EQ(Date::fromYmd(2000, 13, 1), Date::fromYmd(2001, 1, 1));
  // Day 0 is the day before the first, here the last day of the previous year.
  EXPECT_EQ(Date::fromYmd(2001, 1, 0), Date::fromYmd(2000, 12, 31));
}

TEST(Date, DayOfYearAndWeekday) {
  EXPECT_EQ(Date::fromYmd(2000, 12, 31).dayOfYear(), 366);
  EXPECT_EQ(Date::fromYmd(2001, 12, 31).dayOfYear(), 365);
  EXPECT_EQ(Date::fromYmd(2009, 1, 4).weekday(), 1);  // a Sunday
  EXPECT_EQ(Date().weekday(), 7);                     // 30 Dec 1899, a Saturday
}

TEST(Date, ParseIsoTakesOnlyRealDates) {
  EXPECT_EQ(Date::parseIso("1950-06-15"), Date::fromYmd(1950, 6, 15));
  // 29 Feb 2001 is refused here although fromYmd would carry it to 1 March. A one-digit month is
  // refused too.
  for (const char* bad : {"2001-02-29", "2001-13-01", "2001-1-01", "15/06/1950", "", "abcd-ef-gh",
                          "2001-00-10", "2001-01-32"})
    EXPECT_FALSE(Date::parseIso(bad).has_value()) << bad;
}

TEST(Date, OutOfRangeIsOverflow) {
  EXPECT_THROW(Date::fromYmd(10000, 1, 1), Error);
  EXPECT_THROW(Date::fromSerial(Date::kMaxSerial + 1), Error);
  try {
    // 31 Dec 9999 is itself valid; the step beyond it is what overflows.
    Date::fromYmd(9999, 12, 31).addDays(1);
    FAIL();
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

}  // namespace
}  // namespace pc
