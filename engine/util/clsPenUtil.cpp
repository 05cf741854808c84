/*
 * Measures the time between dates in years, steps dates through the calendar, and rounds or
 * compares values. The year measures rest on anniversaryYears: PeriodBetween first shifts the end
 * dates according to its mode, and the overlap and strike calculations choose the dates and mode
 * to pass to it. The two proportion methods count days within one calendar year instead. No state
 * is kept, so calls may come in any order, and the only arguments written back are the two overlap
 * dates.
 */
#include "engine/util/clsPenUtil.h"

#include <cmath>
#include <utility>

#include "common/core/Checked.h"
#include "common/core/Rounding.h"

namespace pc::engine {
namespace {

// Decimal years from `from` to `to` by the anniversary rule: the fraction is
// counted against the length of `to`'s calendar year.
double anniversaryYears(Date from, Date to) {
  const int year = to.year();
  // (year, 2, 29) runs on to 1 March in a common year.
  const Date anniversary = Date::fromYmd(year, from.month(), from.day());
  // The count is negative once the anniversary has passed, and subtracting it then adds to the
  // years. From 15 June 1950 to 16 June 2010 it is -1, giving 60 + 1/365.
  const double daysShort = anniversary.serial() - to.serial();
  return (year - from.year()) - daysShort / Date::daysInYear(year);
}

Date taxYearEnd(int year) { return Date::fromYmd(year, 4, 5); }

}  // namespace

Variant clsPenUtil::RoundTo(double value, int16_t places) const {
  return Variant(roundTo(value, places));
}

double clsPenUtil::RoundMoney(double value, int16_t places) const {
  // Halves go to even here, while the statement's formatters round them away from zero: 2.5
  // becomes 2 from this method but "£3" from FormatMoney.
  return RoundTo(value, places).toDouble();
}

float clsPenUtil::DecimalAgeAtDate(Date dateOfBirth, Date atDate, int16_t places) const {
  // Ages are held in single precision: the rounding works on the Single's value.
  const float age = static_cast<float>(anniversaryYears(dateOfBirth, atDate));
  return static_cast<float>(roundTo(age, places));
}

double clsPenUtil::DecimalYears(Date from, Date to) const { return anniversaryYears(from, to); }

bool clsPenUtil::DateInPeriod(Date date, Date bound1, Date bound2) const {
  // The bounds are passed by value, so the swap does not reach the caller's dates.
  if (bound1 > bound2) std::swap(bound1, bound2);
  return bound1 <= date && date <= bound2;
}

Date clsPenUtil::EarlierOf(Date a, Date b) const { return b < a ? b : a; }

Date clsPenUtil::LaterOf(Date a, Date b) const { return b < a ? a : b; }

double clsPenUtil::DecimalYearsIncludingEndDates(Date from, Date to) const {
  return PeriodBetween(from, to, 3);
}

Date clsPenUtil::DayBefore(Date date) const { return date.addDays(-1); }

Date clsPenUtil::DayAfter(Date date) const { return date.addDays(1); }

int16_t clsPenUtil::YearOf(Date date) const { return checkedInt16(date.year()); }

Date clsPenUtil::TaxYearEndBefore(Date date) const {
  const Date end = taxYearEnd(date.year());
  return end <= date ? end : taxYearEnd(date.year() - 1);
}

int16_t clsPenUtil::TaxYear(Date date) const {
  const int year = date.year();
  return checkedInt16(date >= Date::fromYmd(year, 4, 6) ? year : year - 1);
}

Date clsPenUtil::YearsPlus(Date date, int16_t years) const { return date.addYears(years); }

Date clsPenUtil::MonthsPlus(Date date, int16_t months) const { return date.addMonths(months); }

Date clsPenUtil::PartialYearsPlus(Date date, double years) const {
  // Rounding down keeps the fraction at or above 0, so the day step below never goes backwards:
  // -0.5 becomes -1 year plus half a year. A non-finite value or a whole part beyond 16 bits
  // raises overflow.
  const int16_t whole = toInt16(std::floor(checkFinite(years)));
  const double fraction = years - whole;
  // The fraction is measured in the starting date's year, not the year reached.
  const double days = fraction * Date::daysInYear(date.year());
  // The year step comes first, so any clamping of 29 February happens before the days are added.
  // Half days go to even: 182.5 adds 182.
  return date.addYears(whole).addDays(roundToInteger(days));
}

double clsPenUtil::PeriodLeftProportion(Date start, Date end) const {
  if (start > end) return 0.0;
  const Date last = start.year() == end.year() ? end : Date::fromYmd(start.year(), 12, 31);
  // The 1 counts the starting day as well, so equal dates give one day and not zero.
  const double days = last.serial() - start.serial() + 1;
  return roundTo(days / last.dayOfYear(), 4);
}

double clsPenUtil::PeriodGoneProportion(Date date) const {
  // Without the cast this would be an integer division, giving 0 for each day before 31 December.
  return roundTo(static_cast<double>(date.dayOfYear()) / Date::daysInYear(date.year()), 4);
}

double clsPenUtil::PeriodBetween(Date from, Date to, int32_t mode) const {
  // For dates in order, mode 0 counts only the days between them, mode 1 leaves out one end, and
  // mode 3 counts both. Mode 2 spans as many days as mode 1 but starts a day later, which can
  // change the anniversary and the year length used. Equal dates in mode 0 give a small negative
  // result.
  switch (mode) {
    case 0: from = DayAfter(from); break;
    case 2: from = DayAfter(from); to = DayAfter(to); break;
    case 3: to = DayAfter(to); break;
    default: break;  // 1, and any other mode: the plain difference
  }
  return anniversaryYears(from, to);
}

double clsPenUtil::PeriodOverlap(Date a1, Date a2, Date b1, Date b2, Date& overlapStart,
                                 Date& overlapEnd) const {
  // Both periods must be in order before the test for a gap and the choice of the shared dates
  // below can hold.
  if (a1 > a2) std::swap(a1, a2);
  if (b1 > b2) std::swap(b1, b2);
  // Touching periods share their common day.
  if (b2 < a1 || b1 > a2) {
    // The outputs are written even without an overlap, both with the earlier date of the second
    // period.
    overlapStart = b1;
    overlapEnd = b1;
    return 0.0;
  }
  overlapStart = LaterOf(a1, b1);
  overlapEnd = EarlierOf(a2, b2);
  return PeriodBetween(overlapStart, overlapEnd, 3);
}

double clsPenUtil::StrikeAdjustedPeriod(Date from, Date to, bool strike, Date strikeStart,
                                        Date strikeEnd) const {
  // A strike that ends before the period or starts after it takes nothing out. A period that only
  // touches a strike date goes on to the split below.
  if (!strike || to < strikeStart || from > strikeEnd) return PeriodBetween(from, to, 1);
  double years = 0.0;
  if (from < strikeStart) years += PeriodBetween(from, strikeStart, 1);
  // Mode 2 starts the count on the day after the strike, so its last day is left out while the
  // period's own last day is counted. A period wholly inside the strike meets neither condition
  // and gives 0.
  if (to > strikeEnd) years += PeriodBetween(strikeEnd, to, 2);
  return years;
}

int16_t clsPenUtil::MaxOfInt(int16_t a, int16_t b) const { return b > a ? b : a; }
// The strict comparison returns the first argument on a tie, and also when either argument is NaN.
double clsPenUtil::MaxOfDouble(double a, double b) const { return b > a ? b : a; }
int32_t clsPenUtil::MaxOfLong(int32_t a, int32_t b) const { return b > a ? b : a; }
Variant clsPenUtil::MaxOf(const Variant& a, const Variant& b) const {
  // On a tie the first argument comes back with its own type, so Integer 3 against Double 3.0
  // stays an Integer.
  return compareVariants(b, a) > 0 ? b : a;
}

int16_t clsPenUtil::MinOfInt(int16_t a, int16_t b) const { return b < a ? b : a; }
double clsPenUtil::MinOfDouble(double a, double b) const { return b < a ? b : a; }
int32_t clsPenUtil::MinOfLong(int32_t a, int32_t b) const { return b < a ? b : a; }
Variant clsPenUtil::MinOf(const Variant& a, const Variant& b) const {
  return compareVariants(b, a) < 0 ? b : a;
}

}  // namespace pc::engine
