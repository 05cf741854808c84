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
  setEP(memberScheme().visit(
      Overloaded{
          [&](const clsCMCPS&, const clsCMCPS& expected) { return (1 - ATR()) * expected.P12C(); },
          // The pre-1975 MPS pension stays with a BCSSS member.
          [&](const clsBCSSS&, const clsBCSSS& expected) {
            return (expected.P19() + checkedRef(Actual_.get()).P5()) * (1 - ATR());
          },
          [&](const clsPension&, const clsPension& expected) {
            return (expected.P12() + expected.P5()) * (1 - ATR());
          }},
      [] { return 0.0; }));
  setIML(CA() ? VRL() * EP() * kLostYearsShare : 0.0);
}

}  // namespace pc::engine
