// PCalc: the annual amounts the loss phases start from: the miner's
// pension at his death, and what the member scheme's Expected calculators
// give over its Actual ones at the calculation date. Each step reads the
// steps before it back as stored, in whole pounds.
#include <optional>

#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The widow's share of a post-1975 BCSSS pension.
constexpr double kBCSSSSpouseShare = 2.0 / 3.0;
// The widow's share of a pre-1975 BCSSS pension.
constexpr double kBCSSSPre75SpouseShare = 0.5;

}  // namespace

double PCalc::bcsssPensionInYearOfDeath() const {
  const int16_t year = checkedRef(penUtil_.get()).YearOf(ADoD());
  if (BCSSSArraySize() < 0 || year < BCSSSArrayStartYear() || year > BCSSSArrayEndYear())
    return 0.0;
  return checkedAt(aBCSSS_, year - BCSSSArrayStartYear()).PBAx;
}

// The pension he was drawing when he died: the Actual pensions taken back
// through their increase factors. A BCSSS member's pre-1975 pension stayed
// with MPS.
void PCalc::CalcBenefitsAtDoD() {
  trapped(source("CalcBenefitsAtDoD"), [&] {
    if (CA()) {
      setAPOD(0);
      setAPND(0);
      setAPTD(0);
      setTAPD(0);
      setNAPD(0);
      return;
    }
    memberScheme().visit(
        Overloaded{[&](const clsCMCPS& actual, const clsCMCPS&) {
                     setAPOD(0);
                     setAPND(checkedDivide(actual.P12C(), actual.PIF10()));
                   },
                   [&](const clsBCSSS&, const clsBCSSS&) {
                     const clsPension& mpsPart = checkedRef(Actual_.get());
                     setAPOD(checkedDivide(mpsPart.P5(), mpsPart.PIF3()));
                     setAPND(bcsssPensionInYearOfDeath());
                   },
                   [&](const clsPension& actual, const clsPension&) {
                     setAPOD(checkedDivide(actual.P5(), actual.PIF3()));
                     setAPND(checkedDivide(actual.P12(), actual.PIF4()));
                   }},
        [&] {
          setAPOD(0);
          setAPND(0);
        });
    setAPTD(APND() + APOD());
    setTAPD(ATR() * APTD());
    setNAPD(APTD() - TAPD());
  });
}

// Losses may be negative here; the loss phases decide what to do with them.
void PCalc::CalcLostBenefitsAtDoC() {
  trapped(source("CalcLostBenefitsAtDoC"), [&] {
    const MemberScheme scheme = memberScheme();
    // Expected less Actual of one of the scheme's sums; 0 without a scheme.
    const auto lost = [&](std::optional<double> (MemberScheme::*sum)(SchemeSide) const) {
      const std::optional<double> expected = (scheme.*sum)(SchemeSide::Expected);
      return expected ? *expected - *(scheme.*sum)(SchemeSide::Actual) : 0.0;
    };

    setLPO(scheme.visit(
        Overloaded{[](const clsPension& actual, const clsPension& expected) {
                     return expected.P5() - actual.P5();
                   },
                   [](const auto&, const auto&) { return 0.0; }},
        [] { return 0.0; }));
    setLPN(lost(&MemberScheme::pension));
    setLPT(LPN() + LPO());
    setTLP(ATR() * LPT());
    setNLP(LPT() - TLP());

    setLLS(lost(&MemberScheme::lumpSumBase));
    scheme.visit(Overloaded{[&](const clsCMCPS& actual, const clsCMCPS& expected) {
                              setSLPO(0);
                              setSLPN(expected.SP12C() - actual.SP12C());
                            },
                            [&](const clsBCSSS&, const clsBCSSS&) {
                              setSLPO(kBCSSSPre75SpouseShare * LPO());
                              setSLPN(kBCSSSSpouseShare * LPN());
                            },
                            [&](const clsPension& actual, const clsPension& expected) {
                              setSLPO(expected.SP5() - actual.SP5());
                              setSLPN(expected.SP12() - actual.SP12());
                            }},
                 [&] {
                   setSLPO(0);
                   setSLPN(0);
                 });
    setSLPT(SLPN() + SLPO());
    setSTLP(ATR() * SLPT());
    setSNLP(SLPT() - STLP());
  });
}

}  // namespace pc::engine
