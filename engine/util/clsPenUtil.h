#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/Variant.h"
#include "engine/api/PenUtilInterface.h"

namespace pc::engine {

// The engine's calendar arithmetic, period measures and rounding
// (PenUtilInterface says what each member does). Stateless; final, so the
// engine's own calls need no virtual dispatch.
class clsPenUtil final : public PenUtilInterface {
 public:
  Variant RoundTo(double value, int16_t places) const override;
  double RoundMoney(double value, int16_t places) const override;
  float DecimalAgeAtDate(Date dateOfBirth, Date atDate, int16_t places) const override;
  double DecimalYears(Date from, Date to) const override;
  bool DateInPeriod(Date date, Date bound1, Date bound2) const override;
  Date EarlierOf(Date a, Date b) const override;
  Date LaterOf(Date a, Date b) const override;
  double DecimalYearsIncludingEndDates(Date from, Date to) const override;
  Date DayBefore(Date date) const override;
  Date DayAfter(Date date) const override;
  int16_t YearOf(Date date) const override;
  Date TaxYearEndBefore(Date date) const override;
  int16_t TaxYear(Date date) const override;
  Date YearsPlus(Date date, int16_t years) const override;
  Date MonthsPlus(Date date, int16_t months) const override;
  Date PartialYearsPlus(Date date, double years) const override;
  double PeriodLeftProportion(Date start, Date end) const override;
  double PeriodGoneProportion(Date date) const override;
  double PeriodBetween(Date from, Date to, int32_t mode) const override;
  double PeriodOverlap(Date a1, Date a2, Date b1, Date b2, Date& overlapStart,
                       Date& overlapEnd) const override;
  double StrikeAdjustedPeriod(Date from, Date to, bool strike, Date strikeStart,
                              Date strikeEnd) const override;
  int16_t MaxOfInt(int16_t a, int16_t b) const override;
  double MaxOfDouble(double a, double b) const override;
  int32_t MaxOfLong(int32_t a, int32_t b) const override;
  Variant MaxOf(const Variant& a, const Variant& b) const override;
  int16_t MinOfInt(int16_t a, int16_t b) const override;
  double MinOfDouble(double a, double b) const override;
  int32_t MinOfLong(int32_t a, int32_t b) const override;
  Variant MinOf(const Variant& a, const Variant& b) const override;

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
