// PCalc: the case properties worked out on each read, from the expected
// scheme calculators, the model parameters and the data source.
#include <optional>
#include <string>
#include <utility>

#include "common/core/Checked.h"
#include "common/core/Rounding.h"
#include "engine/core/CaseDate.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

// The court interest rate from the day after the model's base date up to
// the calculation date, as a fraction; its description is kept in
// RateBasis, replaced only once the data source has answered. Without a
// calculation date it fails as DoC does (380).
double PCalc::CurrentInterest() const {
  const Date end = DoC();
  PCData& link = dataLinkRef();
  const Date start = checkedRef(penUtil_.get()).DayAfter(modelParmRef().BASEDATE());
  std::string basis = RateBasis_;
  const double rate = link.GetCourtInterestRate(start, end, basis, Jurisdiction());
  RateBasis_ = std::move(basis);
  return rate / 100;
}

std::string PCalc::RateBasis() const { return RateBasis_; }

double PCalc::DiscountFactor() const { return roundTo(modelParmRef().DISCOUNTRATE(), 4); }

// A last employer not set counts as British Coal.
bool PCalc::IsBritishCoal() const {
  return LastEmp() == PC_LastEmp_NotSet || LastEmp() == PC_LastEmp_BritishCoal;
}
bool PCalc::IsSmallMine() const { return LastEmp() == PC_LastEmp_SmallMine; }
bool PCalc::IsContractor() const { return LastEmp() == PC_LastEmp_Contractor; }

// The expected dates of leaving that the expected calculators hold.
Date PCalc::DoLME() const {
  return trapped(source("DoLME Get"), [&] { return checkedRef(Expected_.get()).DoL(); });
}
Date PCalc::DoLBE() const {
  return trapped(source("DoLBE Get"), [&] { return checkedRef(BCSSSExpected_.get()).DoLB(); });
}
Date PCalc::DoLCMCE() const {
  return trapped(source("DoLCMCE Get"), [&] { return checkedRef(CMCPSExpected_.get()).DoLC(); });
}

// The expected normal retirement date and the date the expected pension
// loss began, from the calculator of the case's scheme, CMCPS first.
// Without a scheme the retirement date is the 65th birthday.
Date PCalc::NRD() const {
  if (const std::optional<Date> nrd = memberScheme().nrd(SchemeSide::Expected)) return *nrd;
  return Do65B();
}

Date PCalc::DPL() const { return memberScheme().lossStart(SchemeSide::Expected).value_or(kNoDate); }

MemberScheme PCalc::memberScheme() const {
  return {MemberScheme::byMembership(MCMCPS(), MBCSSS(), MMPS()),
          {Actual_.get(), Expected_.get(), BCSSSActual_.get(), BCSSSExpected_.get(),
           CMCPSActual_.get(), CMCPSExpected_.get()}};
}

// A contractor's case is a CMCPS one whatever its membership flags say.
kinds::Scheme PCalc::Scheme() const {
  if (IsContractor()) return PC_SchemeCMCPS;
  if (MBCSSS()) return PC_SchemeBCSSS;
  if (MMPS()) return PC_SchemeMPS;
  return PC_SchemeNone;
}

}  // namespace pc::engine
