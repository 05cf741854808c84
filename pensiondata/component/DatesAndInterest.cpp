#include <cmath>

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {
namespace {

constexpr std::string_view kNoCourtInterest = pc::kNoCourtInterestText;

// A date field as the period text shows it: the short date; Null adds nothing.
std::string dateText(const Variant& value) {
  return value.isNull() ? std::string() : locale::shortDate(value.toDate());
}

// The birth date plus a number of whole years (29 February becomes 28
// February in a common year).
Date yearsAfter(Date birth, const Variant& years) { return birth.addYears(years.toInt32()); }

}  // namespace

double PCDataComponent::GetCourtInterestRate(Date StartDate, Date EndDate,
                                             std::string& PeriodText,
                                             Jurisdiction jurisdiction) {
  return trapped("GetCourtInterestRate", [&] {
    StoredQuery& q = standing(QueryId::CourtInterest);
    q.setParameter("WhatJurisdiction", Variant(static_cast<int32_t>(jurisdiction)));
    const Date start = StartDate > EndDate ? EndDate : StartDate;
    q.setParameter("WhatStartDate", Variant(start));
    q.setParameter("WhatEndDate", Variant(EndDate));
    const Snapshot& rs = q.run();
    if (rs.empty()) {
      PeriodText = kNoCourtInterest;
      return 0.0;
    }
    PeriodText.clear();
    int32_t totalDays = 0;
    double weighted = 0.0;
    double rate = 0.0;
    for (size_t r = 0; r < rs.rowCount(); ++r) {
      const double days = rs.field(r, "DAYS").toDouble();
      totalDays = toInt32(static_cast<double>(totalDays) + days);
      rate = rs.field(r, "Rate").toDouble();
      weighted = checkFinite(weighted + rate * days);
      if (!PeriodText.empty()) PeriodText += ",";
      PeriodText += numberText(rate) + "% from " + dateText(rs.field(r, "ADJSTART")) + " to " +
                    dateText(rs.field(r, "ADJEND"));
      if (start == EndDate) {
        PeriodText += "(0 days)";
      } else {
        PeriodText += '(';
        PeriodText += numberText(days);
        PeriodText += " days) ";
      }
    }
    if (totalDays == 0) return rate;  // the last row's
    return checkedDivide(weighted, totalDays);
  });
}

Date PCDataComponent::GetExpectedDateOfLeaving(Date vdtDateOfBirth) {
  return trapped("GetExpectedDateOfLeaving", [&] {
    StoredQuery& q = standing(QueryId::ExpectedLeavingDate);
    q.setParameter("WhatBirthDate", Variant(vdtDateOfBirth));
    const Snapshot& rs = q.run();
    if (rs.empty()) raiseError(err::InvalidPropertyValue);
    const Variant& birthday = rs.field(0, "BIRTHDAY");
    const Variant& fixed = rs.field(0, "FIXEDDATE");
    if (birthday.isNull()) {
      if (fixed.isNull()) raiseError(err::InvalidPropertyValue);
      return fixed.toDate();
    }
    const Date ageDate = yearsAfter(vdtDateOfBirth, birthday);
    if (fixed.isNull()) return ageDate;
    const Date fixedDate = fixed.toDate();
    return ageDate > fixedDate ? fixedDate : ageDate;
  });
}

Date PCDataComponent::GetNormalRetirementDate(Date vdtDateOfBirth, Scheme scheme) {
  return trapped("GetNormalRetirementDate", [&] {
    StoredQuery& q = standing(QueryId::NormalRetirementDate);
    q.setParameter("WhatBirthDate", Variant(vdtDateOfBirth));
    q.setParameter("BCSSS", Variant(scheme == PC_SchemeBCSSS));
    const Snapshot& rs = q.run();
    if (rs.empty())
      errorHandler().Raise(PC_ERR_NORMALRETIRERANGE, "Getting normal retirement data from tables");
    // Unlike the expected date of leaving, an age wins over a fixed date.
    const Variant& birthday = rs.field(0, "BIRTHDAY");
    if (!birthday.isNull()) return yearsAfter(vdtDateOfBirth, birthday);
    const Variant& fixed = rs.field(0, "FIXEDDATE");
    if (fixed.isNull()) raiseError(err::InvalidPropertyValue);
    return fixed.toDate();
  });
}

double PCDataComponent::LifeExpectancy(double InputAge, Sex ForSex,
                                       const std::string& OgdenVersion) {
  return trapped("LifeExpectancy", [&] {
    StoredQuery& q = standing(QueryId::LifeExpect);
    q.setParameter("WhatAge", Variant(InputAge));
    q.setParameter("OgdenVersion", Variant(OgdenVersion));
    const Snapshot& rs = q.run();
    if (rs.empty()) return 0.0;
    const char* column = ForSex == PC_SexMale ? "Male" : "Female";
    if (std::trunc(InputAge) == InputAge) return rs.field(0, column).toDouble();

    // A fractional age lies between the first two rows.
    const int16_t lowerAge = rs.field(0, "AGE").toInt16();
    const double lower = rs.field(0, column).toDouble();
    if (rs.rowCount() < 2) return 0.0;
    const int16_t upperAge = rs.field(1, "AGE").toInt16();
    const double upper = rs.field(1, column).toDouble();
    if (upperAge == lowerAge) return lower;
    const int16_t ageSpan = checkedInt16(int64_t{upperAge} - lowerAge);
    return checkFinite((InputAge - lowerAge) / ageSpan * (upper - lower) + lower);
  });
}

}  // namespace pc::pensiondata
