// PCalc: the pension the claimant loses over his lost years, between his
// expected death with COPD and without it. No trap of its own: an error
// reaches the calculation's.
#include "common/core/Checked.h"
#include "engine/core/Discounting.h"
#include "engine/pcalc/PCalc.h"
#include "engine/phases/LostYearsShare.h"

namespace pc::engine {

void PCalc::CalcLostYears() {
  // One pound a year over the lost years, deferred to their start.
  const double deferral = FactorA() + FactorB();
  const double lostYears = FactorC();
  setVRL(deferredAnnuityFactor(DiscountBase_, deferral, lostYears));
  if (!LYC()) {
    setEP(0);
    setIML(0);
    return;
  }
  switch (memberScheme()) {
    case PC_SchemeCMCPS: setEP((1 - ATR()) * checkedRef(CMCPSExpected_.get()).P12C()); break;
    case PC_SchemeBCSSS:
      // The pre-1975 MPS pension stays with a BCSSS member.
      setEP((checkedRef(BCSSSExpected_.get()).P19() + checkedRef(Actual_.get()).P5()) *
            (1 - ATR()));
      break;
    case PC_SchemeMPS: {
      const clsPension& expected = checkedRef(Expected_.get());
      setEP((expected.P12() + expected.P5()) * (1 - ATR()));
      break;
    }
    default: setEP(0);
  }
  setIML(CA() ? VRL() * EP() * kLostYearsShare : 0.0);
}

}  // namespace pc::engine
