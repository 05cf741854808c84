// PCalc: the annual amounts the loss phases start from: the miner's
// pension at his death, and what the member scheme's Expected calculators
// give over its Actual ones at the calculation date. Each step reads the
// steps before it back as stored, in whole pounds.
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
    switch (memberScheme()) {
      case PC_SchemeCMCPS: {
        const clsCMCPS& actual = checkedRef(CMCPSActual_.get());
        setAPOD(0);
        setAPND(checkedDivide(actual.P12C(), actual.PIF10()));
        break;
      }
      case PC_SchemeBCSSS: {
        const clsPension& mpsPart = checkedRef(Actual_.get());
        setAPOD(checkedDivide(mpsPart.P5(), mpsPart.PIF3()));
        setAPND(bcsssPensionInYearOfDeath());
        break;
      }
      case PC_SchemeMPS: {
        const clsPension& actual = checkedRef(Actual_.get());
        setAPOD(checkedDivide(actual.P5(), actual.PIF3()));
        setAPND(checkedDivide(actual.P12(), actual.PIF4()));
        break;
      }
      default: setAPOD(0); setAPND(0);
    }
    setAPTD(APND() + APOD());
    setTAPD(ATR() * APTD());
    setNAPD(APTD() - TAPD());
  });
}

// Losses may be negative here; the loss phases decide what to do with them.
void PCalc::CalcLostBenefitsAtDoC() {
  trapped(source("CalcLostBenefitsAtDoC"), [&] {
    const pc::Scheme scheme = memberScheme();
    const auto mps = [&](double (clsPension::*member)() const) {
      return (checkedRef(Expected_.get()).*member)() - (checkedRef(Actual_.get()).*member)();
    };
    const auto bcsss = [&](double (clsBCSSS::*member)() const) {
      return (checkedRef(BCSSSExpected_.get()).*member)() -
             (checkedRef(BCSSSActual_.get()).*member)();
    };
    const auto cmcps = [&](double (clsCMCPS::*member)() const) {
      return (checkedRef(CMCPSExpected_.get()).*member)() -
             (checkedRef(CMCPSActual_.get()).*member)();
    };

    setLPO(scheme == PC_SchemeMPS ? mps(&clsPension::P5) : 0.0);
    switch (scheme) {
      case PC_SchemeCMCPS: setLPN(cmcps(&clsCMCPS::P12C)); break;
      case PC_SchemeBCSSS: setLPN(bcsss(&clsBCSSS::P19)); break;
      case PC_SchemeMPS: setLPN(mps(&clsPension::P12)); break;
      default: setLPN(0);
    }
    setLPT(LPN() + LPO());
    setTLP(ATR() * LPT());
    setNLP(LPT() - TLP());

    switch (scheme) {
      case PC_SchemeCMCPS:
        setLLS(cmcps(&clsCMCPS::P14C));
        setSLPO(0);
        setSLPN(cmcps(&clsCMCPS::SP12C));
        break;
      case PC_SchemeBCSSS:
        setLLS(bcsss(&clsBCSSS::P18));
        setSLPO(kBCSSSPre75SpouseShare * LPO());
        setSLPN(kBCSSSSpouseShare * LPN());
        break;
      case PC_SchemeMPS:
        setLLS(mps(&clsPension::P14));
        setSLPO(mps(&clsPension::SP5));
        setSLPN(mps(&clsPension::SP12));
        break;
      default:
        setLLS(0);
        setSLPO(0);
        setSLPN(0);
    }
    setSLPT(SLPN() + SLPO());
    setSTLP(ATR() * SLPT());
    setSNLP(SLPT() - STLP());
  });
}

}  // namespace pc::engine
