#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/Variant.h"

namespace pc::engine {

// The engine's calendar arithmetic, period measures and rounding. Every age,
// service period, proportion of a year, tax year and stored amount passes
// through here, so these rules fix the figures of the whole statement.
//
// Stateless: the same arguments always give the same result. Decimal years
// follow the anniversary rule: from F to T they are the calendar-year
// difference less (anniversary of F in T's year - T) / days in T's year,
// where a 29 February anniversary falls on 1 March in a common year.
// Nothing here clips a reversed period; year or date arithmetic that would
// leave its range raises overflow (6).
class clsPenUtil {
 public:
  // Rounding: half to even on the value's decimal form.
  Variant RoundTo(double value, int16_t places) const;
  double RoundMoney(double value, int16_t places) const;

  // Ages and decimal years.
  float DecimalAgeAtDate(Date dateOfBirth, Date atDate, int16_t places) const;
  double DecimalYears(Date from, Date to) const;

  // Both bounds included, given in either order.
  bool DateInPeriod(Date date, Date bound1, Date bound2) const;
  Date EarlierOf(Date a, Date b) const;
  Date LaterOf(Date a, Date b) const;
  double DecimalYearsIncludingEndDates(Date from, Date to) const;

  // Calendar steps.
  Date DayBefore(Date date) const;
  Date DayAfter(Date date) const;
  int16_t YearOf(Date date) const;
  // Tax years run from 6 April to the following 5 April.
  Date TaxYearEndBefore(Date date) const;
  int16_t TaxYear(Date date) const;
  Date YearsPlus(Date date, int16_t years) const;
  Date MonthsPlus(Date date, int16_t months) const;
  Date PartialYearsPlus(Date date, double years) const;

  // Shares of a calendar year, to 4 places.
  double PeriodLeftProportion(Date start, Date end) const;
  double PeriodGoneProportion(Date date) const;

  // Mode 0 excludes both end dates, 1 one (the plain difference), 2 is as 1
  // but anniversaries run from the day after the start, 3 includes both.
  double PeriodBetween(Date from, Date to, int32_t mode) const;
  // Decimal years shared by two periods, both ends counted; the shared
  // dates are written back, or both set to the start of B when there are none.
  double PeriodOverlap(Date a1, Date a2, Date b1, Date b2, Date& overlapStart,
                       Date& overlapEnd) const;
  // Decimal years from `from` to `to` less the days of a strike, each side
  // of the strike measured on its own.
  double StrikeAdjustedPeriod(Date from, Date to, bool strike, Date strikeStart,
                              Date strikeEnd) const;

  // Larger and smaller of two values; a tie gives the first.
  int16_t MaxOfInt(int16_t a, int16_t b) const;
  double MaxOfDouble(double a, double b) const;
  int32_t MaxOfLong(int32_t a, int32_t b) const;
  Variant MaxOf(const Variant& a, const Variant& b) const;
  int16_t MinOfInt(int16_t a, int16_t b) const;
  double MinOfDouble(double a, double b) const;
  int32_t MinOfLong(int32_t a, int32_t b) const;
  Variant MinOf(const Variant& a, const Variant& b) const;

  // The statement's formatters (clsPenUtilFormat.cpp). FormatDate takes
  // "dd mmm yyyy"; the three number formatters behave alike and take
  // "£#,##0", "#,#0.00", "#,#0.0000", "#,##" (nothing for zero), "#,#0.00%"
  // or "#,#0.0000%" (the value times 100). Any other pattern raises invalid
  // call (5). Figures round half away from zero and a figure that rounds to
  // zero has no minus sign; a minus sign goes before the "£".
  std::string FormatDate(Date date, std::string_view pattern) const;
  std::string FormatMoney(double value, std::string_view pattern) const;
  std::string FormatPercent(double value, std::string_view pattern) const;
  std::string FormatNumber(double value, std::string_view pattern) const;
  // "Yes" or "No".
  std::string YesNo(bool value) const;
  // 1 "Voluntary" .. 5 "Retirement", any other code "Unknown".
  std::string FormatLeaveReason(int32_t code) const;
  // -1 (True) "Male", any other code "Female".
  std::string FormatSex(int32_t code) const;
  // 1 "England/Wales", 2 "Scotland", any other code "??".
  std::string FormatJurisdiction(int32_t code) const;
};

}  // namespace pc::engine
