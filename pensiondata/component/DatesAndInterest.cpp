/*
 * Answers the questions about a period or a birth date: the mean court interest rate, the expected
 * leaving date, the normal retirement date and life expectancy. Each method runs its body inside
 * trapped under its own name, sets the parameters of a standing query, runs it and reads the
 * snapshot by column name. Court interest first tries the rates held in memory and falls back on
 * the query when they cannot answer; both paths feed the same averaging template, so rate and text
 * are built by one rule.
 */
#include <cmath>
#include <string>
#include <vector>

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

// The day-weighted mean rate over the pieces of a period, and the period
// text: for each piece in turn its days, then its rate, then its text
// ("R% from S to E" from `describe`) with its days (`daysText`).
template <class DaysOf, class RateOf, class Describe, class DaysText>
double meanCourtInterest(size_t pieces, bool oneDay, std::string& PeriodText, DaysOf daysOf,
                         RateOf rateOf, Describe describe, DaysText daysText) {
  // The text is the caller's only sign that the 0 means no data, so it must be set on this path
  // too.
  if (pieces == 0) {
    PeriodText = kNoCourtInterest;
    return 0.0;
  }
  PeriodText.clear();
  int32_t totalDays = 0;
  double weighted = 0.0;
  double rate = 0.0;
  for (size_t i = 0; i < pieces; ++i) {
    const double days = daysOf(i);
    totalDays = toInt32(static_cast<double>(totalDays) + days);
    rate = rateOf(i);
    // Each rate counts for its days: 10 days at 8 and 20 days at 5 give 80 + 100 = 180, and 180 /
    // 30 is a mean of 6.
    weighted = checkFinite(weighted + rate * days);
    if (!PeriodText.empty()) PeriodText += ",";
    describe(i, rate, PeriodText);
    // Decided by the whole period, not by the piece. The text says 0 days although a piece
    // counting both ends still weighs 1 day in the mean.
    if (oneDay) {
      PeriodText += "(0 days)";
    } else {
      PeriodText += '(';
      PeriodText += daysText(days);
      PeriodText += " days) ";
    }
  }
  // Guards the division below against a zero divisor.
  if (totalDays == 0) return rate;  // the last row's
  return checkedDivide(weighted, totalDays);
}

}  // namespace

double PCDataComponent::GetCourtInterestRate(Date StartDate, Date EndDate,
                                             std::string& PeriodText,
                                             Jurisdiction jurisdiction) {
  return trapped("GetCourtInterestRate", [&] {
    StoredQuery& q = standing(QueryId::CourtInterest);
    // A reversed period shrinks to its end date: 10 May to 3 May is asked as the single day 3 May.
    // The in-memory path relies on this, as it refuses a start after the end.
    const Date start = StartDate > EndDate ? EndDate : StartDate;
    std::vector<CourtInterestRates::Piece> pieces;
    CourtInterestRates& rates = database().courtInterest();
    if (rates.pieces(q, jurisdiction, start, EndDate, pieces)) {
      return meanCourtInterest(
          pieces.size(), start == EndDate, PeriodText, [&](size_t i) { return pieces[i].days; },
          [&](size_t i) { return pieces[i].row->rate; },
          [&](size_t i, double, std::string& text) {
            const CourtInterestRates::Piece& piece = pieces[i];
            const CourtInterestRates::Rate& row = *piece.row;
            text += row.rateText();
            text += "% from ";
            // An end the period did not cut reuses the row's own text. The reference from dateText
            // must be used at once, because a later call may clear the cache it points into.
            text += piece.start == row.from ? row.fromText() : rates.dateText(piece.start);
            text += " to ";
            text += piece.end == row.to ? row.toText() : rates.dateText(piece.end);
          },
          // Whole days of a piece: the same digits as numberText writes.
          [](double days) { return std::to_string(static_cast<int64_t>(days)); });
    }
    q.setParameter("WhatJurisdiction", Variant(static_cast<int32_t>(jurisdiction)));
    q.setParameter("WhatStartDate", Variant(start));
    q.setParameter("WhatEndDate", Variant(EndDate));
    const Snapshot& rs = q.run();
    return meanCourtInterest(
        rs.rowCount(), start == EndDate, PeriodText,
        [&](size_t r) { return rs.field(r, "DAYS").toDouble(); },
        [&](size_t r) { return rs.field(r, "Rate").toDouble(); },
        [&](size_t r, double rate, std::string& text) {
          text += numberText(rate) + "% from " + dateText(rs.field(r, "ADJSTART")) + " to " +
                  dateText(rs.field(r, "ADJEND"));
        },
        [](double days) { return numberText(days); });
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
    // BIRTHDAY is an age in whole years and FIXEDDATE a calendar date; either may be Null, but not
    // both.
    if (birthday.isNull()) {
      if (fixed.isNull()) raiseError(err::InvalidPropertyValue);
      return fixed.toDate();
    }
    const Date ageDate = yearsAfter(vdtDateOfBirth, birthday);
    if (fixed.isNull()) return ageDate;
    const Date fixedDate = fixed.toDate();
    // The earlier date wins: born 15 June 1950 with age 65 gives 15 June 2015, but a fixed date of
    // 31 March 2014 comes first and is returned.
    return ageDate > fixedDate ? fixedDate : ageDate;
  });
}

Date PCDataComponent::GetNormalRetirementDate(Date vdtDateOfBirth, Scheme scheme) {
  return trapped("GetNormalRetirementDate", [&] {
    StoredQuery& q = standing(QueryId::NormalRetirementDate);
    q.setParameter("WhatBirthDate", Variant(vdtDateOfBirth));
    // Only BCSSS is told apart; any other scheme value asks with False.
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
    // Any value but -1 reads the Female column, including the 1 that callers pass.
    const char* column = ForSex == PC_SexMale ? "Male" : "Female";
    // A whole age needs only the first row, so a single row is enough here but not below.
    if (std::trunc(InputAge) == InputAge) return rs.field(0, column).toDouble();

    // A fractional age lies between the first two rows.
    const int16_t lowerAge = rs.field(0, "AGE").toInt16();
    const double lower = rs.field(0, column).toDouble();
    if (rs.rowCount() < 2) return 0.0;
    const int16_t upperAge = rs.field(1, "AGE").toInt16();
    const double upper = rs.field(1, column).toDouble();
    // Two rows of one age leave no span to divide by.
    if (upperAge == lowerAge) return lower;
    const int16_t ageSpan = checkedInt16(int64_t{upperAge} - lowerAge);
    // Straight-line interpolation: age 60.5 between 20.0 at 60 and 19.2 at 61 gives 0.5 / 1 * -0.8
    // + 20.0 = 19.6.
    return checkFinite((InputAge - lowerAge) / ageSpan * (upper - lower) + lower);
  });
}

}  // namespace pc::pensiondata
