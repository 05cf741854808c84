#pragma once
#include <cstdint>

#include "common/core/ComponentRegistry.h"
#include "common/core/Date.h"
#include "common/core/Export.h"
#include "common/core/Variant.h"

namespace pc {

// The engine's calendar arithmetic, period measures and rounding: the
// utility object `clsPenUtil`, as tools outside the engine reach it through
// the component registry. Every age, service period, proportion of a year,
// tax year and stored amount passes through here, so these rules fix the
// figures of the whole statement.
//
// Stateless: the same arguments always give the same result. Decimal years
// follow the anniversary rule: from F to T they are the calendar-year
// difference less (anniversary of F in T's year - T) / days in T's year,
// where a 29 February anniversary falls on 1 March in a common year.
// Nothing here clips a reversed period; year or date arithmetic that would
// leave its range raises overflow (6).
class PC_EXPORT PenUtilInterface : public Component {
 public:
  // Rounding: half to even on the value's decimal form.
  virtual Variant RoundTo(double value, int16_t places) const = 0;
  virtual double RoundMoney(double value, int16_t places) const = 0;

  // Ages and decimal years.
  virtual float DecimalAgeAtDate(Date dateOfBirth, Date atDate, int16_t places) const = 0;
  virtual double DecimalYears(Date from, Date to) const = 0;

  // Both bounds included, given in either order.
  virtual bool DateInPeriod(Date date, Date bound1, Date bound2) const = 0;
  virtual Date EarlierOf(Date a, Date b) const = 0;
  virtual Date LaterOf(Date a, Date b) const = 0;
  virtual double DecimalYearsIncludingEndDates(Date from, Date to) const = 0;

  // Calendar steps.
  virtual Date DayBefore(Date date) const = 0;
  virtual Date DayAfter(Date date) const = 0;
  virtual int16_t YearOf(Date date) const = 0;
  // Tax years run from 6 April to the following 5 April.
  virtual Date TaxYearEndBefore(Date date) const = 0;
  virtual int16_t TaxYear(Date date) const = 0;
  virtual Date YearsPlus(Date date, int16_t years) const = 0;
  virtual Date MonthsPlus(Date date, int16_t months) const = 0;
  virtual Date PartialYearsPlus(Date date, double years) const = 0;

  // Shares of a calendar year, to 4 places.
  virtual double PeriodLeftProportion(Date start, Date end) const = 0;
  virtual double PeriodGoneProportion(Date date) const = 0;

  // Mode 0 excludes both end dates, 1 one (the plain difference), 2 is as 1
  // but anniversaries run from the day after the start, 3 includes both.
  virtual double PeriodBetween(Date from, Date to, int32_t mode) const = 0;
  // Decimal years shared by two periods, both ends counted; the shared
  // dates are written back, or both set to the start of B when there are none.
  virtual double PeriodOverlap(Date a1, Date a2, Date b1, Date b2, Date& overlapStart,
                               Date& overlapEnd) const = 0;
  // Decimal years from `from` to `to` less the days of a strike, each side
  // of the strike measured on its own.
  virtual double StrikeAdjustedPeriod(Date from, Date to, bool strike, Date strikeStart,
                                      Date strikeEnd) const = 0;

  // Larger and smaller of two values; a tie gives the first.
  virtual int16_t MaxOfInt(int16_t a, int16_t b) const = 0;
  virtual double MaxOfDouble(double a, double b) const = 0;
  virtual int32_t MaxOfLong(int32_t a, int32_t b) const = 0;
  virtual Variant MaxOf(const Variant& a, const Variant& b) const = 0;
  virtual int16_t MinOfInt(int16_t a, int16_t b) const = 0;
  virtual double MinOfDouble(double a, double b) const = 0;
  virtual int32_t MinOfLong(int32_t a, int32_t b) const = 0;
  virtual Variant MinOf(const Variant& a, const Variant& b) const = 0;
};

}  // namespace pc
