// PCalc: the lookups the scheme calculators share, the spouse's estimated
// date of death, and the warnings and texts the statement reads.
#include <cmath>
#include <string>

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"
#include "common/core/Services.h"
#include "engine/api/EngineErrors.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/validation/LastEmployerText.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The period text by which the data interface says it found no rate at all.
constexpr std::string_view kNoCourtInterestText =
    pc::kNoCourtInterestText;

std::string statementDate(Date date) { return locale::formatDate(date, "dd mmm yyyy"); }

}  // namespace

// The weight of this year's earnings is the share of the tax year gone,
// counted from the day after the last 5 April strictly before the date.
double PCalc::GetAvgEarnings(Date atDate, std::string grade) const {
  try {
    const clsPenUtil& util = checkedRef(penUtil_.get());
    Date taxYearEnd = util.TaxYearEndBefore(atDate);
    if (taxYearEnd == atDate) taxYearEnd = util.YearsPlus(atDate, -1);
    const double gone = util.PeriodBetween(taxYearEnd, atDate, 2);
    PCData& link = dataLinkRef();
    const double now = link.GetEarnings(atDate, grade);
    const double yearBefore = link.GetEarnings(util.YearsPlus(atDate, -1), grade);
    return (1.0 - gone) * yearBefore + gone * now;
  } catch (...) {
    passOn(source("GetAvgEarnings"));
  }
}

Date PCalc::GetExpectedLeavingDate(Date nrd) const {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  Date leaving = DPSL();
  if (LC()) {
    if (IsContractor())
      leaving = util.EarlierOf(util.DayBefore(Do65B()), EDoD());
    else if (IsSmallMine())
      leaving = util.EarlierOf(Do62B(), EDoD());
    else
      leaving = util.EarlierOf(dataLinkRef().GetExpectedDateOfLeaving(DoB()), EDoD());
    if (CA() || DC()) {
      if (leaving < DPSL()) leaving = util.EarlierOf(nrd, EDoD());
    } else if (ADoD() < leaving) {
      leaving = ADoD();
    } else if (leaving < DPSL()) {
      leaving = util.EarlierOf(nrd, EDoD());
    } else {
      leaving = util.EarlierOf(leaving, ADoD());
    }
  }
  return util.EarlierOf(util.EarlierOf(leaving, modelParmRef().MAXEDOL()), nrd);
}

double PCalc::GetCourtInterestFactor(Date startDate, Date endDate, double& years) const {
  if (years == 0.0 && endDate != startDate)
    years = checkedRef(penUtil_.get()).PeriodBetween(startDate, endDate, 3);
  return CourtInterestOver(startDate, endDate, years);
}

// A period without any court interest rate in the data is an error, not
// 0%: interest at 0% would understate the loss without a word. A period
// of no years needs no rate.
double PCalc::CourtInterestOver(Date startDate, Date endDate, double years) const {
  std::string periodText;
  const double rate =
      dataLinkRef().GetCourtInterestRate(startDate, endDate, periodText, Jurisdiction());
  if (years != 0.0 && periodText == kNoCourtInterestText)
    errorHandler().Raise(errors::NoCourtInterest, source("GetCourtInterestFactor"),
                         statementDate(startDate) + " to " + statementDate(endDate) +
                             ", jurisdiction " + std::to_string(static_cast<int>(Jurisdiction())));
  return checkFinite(1.0 + rate / 100.0 * years);
}

// Only for a miner who had died by the calculation date: his spouse is
// expected to live her life expectancy at his death, whole years as
// calendar years and the rest as days of 365.
void PCalc::CalcSpouseEstimatedDoD() {
  if (CA()) return;
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setSpAgeADoD(util.DecimalAgeAtDate(SDoB(), ADoD(), 3));
  setSpLEADoD(dataLinkRef().LifeExpectancy(SpAgeADoD(), SSex(), OgdenVersion()));
  const double whole = std::trunc(SpLEADoD());
  const double days = (SpLEADoD() - whole) * 365.0;
  setSpEstDoD(util.YearsPlus(ADoD(), toInt16(whole)).addDays(roundToInteger(days)));
}

// Meaningful once a calculation has set the scheme leaving dates.
bool PCalc::LumpSumWarning() const {
  const clsModelParms& parms = modelParmRef();
  if (!parms.LUMPSUMCHECK()) return false;
  if (MBCSSS()) {
    const Date cut = parms.BCSSSLUMPSUMDATE();
    return checkedRef(BCSSSActual_.get()).DoLB() < cut &&
           checkedRef(BCSSSExpected_.get()).DoLB() >= cut;
  }
  if (MMPS()) {
    const Date cut = parms.MPSLUMPSUMDATE();
    return checkedRef(Actual_.get()).DoL() < cut && checkedRef(Expected_.get()).DoL() >= cut;
  }
  return false;
}

std::string PCalc::DataAgeWarning() const {
  const clsModelParms& parms = modelParmRef();
  const Date today = pc::clock().today();
  const Date next = parms.NEXTDATADATE();
  if (!(next < today)) return {};
  return "Old data file - date is now " + statementDate(today) + " and your data is dated " +
         statementDate(parms.VERSIONDATE()) +
         " but contains an estimate that new data will be available from " +
         statementDate(next);
}

std::string PCalc::LastEmpText() const { return FormatLastEmployer(LastEmp()); }

}  // namespace pc::engine
