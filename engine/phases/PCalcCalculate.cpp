// PCalc: the driver of a case's calculation (validation is in
// engine/pcalc/PCalcValidate.cpp). It values the case under its one scheme,
// then runs the phases in their order, each reading what the earlier ones
// stored, and ends with the statement's warnings.
#include <array>
#include <string_view>

#include "common/core/Checked.h"
#include "common/core/Date.h"
#include "engine/api/EngineErrors.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// A phase of the calculation: its name and the member that runs it.
struct Phase {
  std::string_view name;
  void (PCalc::*run)();
};

// Claims whose state pension age falls after this day were caught by the
// change to S2P; the date is fixed by the change, not a parameter.
const Date kS2PWarningAfter = Date::fromYmd(2003, 4, 5);

}  // namespace

bool PCalc::Calculate() {
  try {
    requireBinding();
    if (!validated_) {
      // The host accepted the warnings after Validate turned the case down.
      if (input().WarningOverride() && ValidationResult() == PC_ValidationWarnings) return false;
      errorHandler().Raise(errors::NotValidated);
    }
    // A repeated calculation must not repeat its warnings.
    Warnings_ = validatedWarnings_;
    setATR(modelParmRef().AVGTAXRATE() / 100);

    // One scheme values the case: CMCPS, else BCSSS, else MPS.
    bool mpsRan = false;
    if (MCMCPS()) {
      calculateCMCPS();
    } else if (MBCSSS()) {
      // A BCSSS member's MPS service was transferred, so it is never
      // valued under MPS.
      calculateBCSSS();
    } else if (MMPS()) {
      calculateMPS();
      mpsRan = true;
    }
    lostMPSService(mpsRan);
    setCoalIndustrySERPS();
    runPhases();
    addCalculationWarnings();
    return true;
  } catch (...) {
    passOn(source("Calculate"));
  }
}

void PCalc::calculateCMCPS() {
  clsCMCPS& actual = checkedRef(CMCPSActual_.get());
  clsCMCPS& expected = checkedRef(CMCPSExpected_.get());
  actual.setCalcType(CalcCMCPSActual);
  actual.Calculate();
  expected.setCalcType(CalcCMCPSExpected);
  expected.Calculate();
  CalcCMCPSArray();
  setCMCPSLost(expected.S9C() - actual.S9C());
}

// The MPS service he brought is valued first, as the transfer run of the
// MPS Actual calculator, and credited to both BCSSS objects; their
// pensions then come from the table, which carries them forward.
void PCalc::calculateBCSSS() {
  clsPension& transfer = checkedRef(Actual_.get());
  clsBCSSS& actual = checkedRef(BCSSSActual_.get());
  clsBCSSS& expected = checkedRef(BCSSSExpected_.get());
  transfer.setCalcType(CalcBCSSS);
  transfer.Calculate();
  actual.setCalcType(CalcBCSSSActual);
  expected.setCalcType(CalcBCSSSExpected);
  CalcMPSToBCSSS();
  actual.Calculate();
  expected.Calculate();
  CalcBCSSSArray();
  bcsssPensionsFromTable(actual, &LossArray::PBAx);
  bcsssPensionsFromTable(expected, &LossArray::PBEx);
  setBCSSSSL(expected.SB() - actual.SB());
  const auto enhancements = [](const clsBCSSS& b) {
    return b.S12() + b.S14() + b.S16() + b.ERfLB();
  };
  setBCSSSEL(enhancements(expected) - enhancements(actual));
}

// The pension when payment began (the calculation year's at most) and at
// the calculation date; the lump sum is three years' pension, none where
// the scheme gave no lump sum.
void PCalc::bcsssPensionsFromTable(clsBCSSS& b, double LossArray::*pension) {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  const auto pensionIn = [&](int16_t year) {
    return checkedAt(aBCSSS_, int64_t{year} - BCSSSArrayStartYear()).*pension;
  };
  b.setP17(pensionIn(util.MinOfInt(util.YearOf(b.DPCB()), YoDoC())));
  b.setP18(b.LSARB() == 0 ? 0.0 : 3 * b.P17());
  b.setLumpSum(b.IA() * b.P18());
  b.setP19(pensionIn(YoDoC()));
}

void PCalc::calculateMPS() {
  clsPension& actual = checkedRef(Actual_.get());
  clsPension& expected = checkedRef(Expected_.get());
  actual.setCalcType(CalcActual);
  actual.Calculate();
  expected.setCalcType(CalcExpected);
  expected.Calculate();
  CalcMPSArray();
}

// The MPS calculators hold service of their own only after an MPS
// calculation; otherwise they hold a reset or a transfer to BCSSS, which
// would read as lost service of minus the transfer.
void PCalc::lostMPSService(bool mpsRan) {
  if (!mpsRan) {
    setLostPre75(0);
    setLostPost75(0);
    return;
  }
  const clsPension& actual = checkedRef(Actual_.get());
  const clsPension& expected = checkedRef(Expected_.get());
  setLostPre75((expected.S1() + expected.S2() + expected.S3()) -
               (actual.S1() + actual.S2() + actual.S3()));
  setLostPost75(expected.S4() - actual.S4());
}

// A small mine's man earned coal-industry SERPS after he would have left
// MPS; a contractor's always, unless his CMCPS service covers it.
void PCalc::setCoalIndustrySERPS() {
  if (IsSmallMine())
    setMCIS(DoLME() < DoLCIE());
  else if (IsContractor())
    setMCIS(!MCMCPS() || DoLCMCE() < DoLCIE());
  else
    setMCIS(false);
}

void PCalc::runPhases() {
  // Each phase decides for itself, from the heads of loss and the case,
  // what applies to the case.
  static constexpr std::array kPhases = {
      Phase{"SetHeadFlags", &PCalc::SetHeadFlags},
      Phase{"CalcBenefitsAtDoD", &PCalc::CalcBenefitsAtDoD},
      Phase{"CalcLostBenefitsAtDoC", &PCalc::CalcLostBenefitsAtDoC},
      Phase{"CalcLostDueToLostEarnings", &PCalc::CalcLostDueToLostEarnings},
      Phase{"CalcLostYears", &PCalc::CalcLostYears},
      Phase{"CalcDependency", &PCalc::CalcDependency},
      Phase{"CalcSERPSCommon", &PCalc::CalcSERPSCommon},
      Phase{"CalcSERPS", &PCalc::CalcSERPS},
      Phase{"CalcCISERPS", &PCalc::CalcCISERPS},
      Phase{"CalcSBPLoss", &PCalc::CalcSBPLoss},
      Phase{"CalcTotalsApplyCoMorbidityAndDust", &PCalc::CalcTotalsApplyCoMorbidityAndDust},
  };
  for (const Phase& phase : kPhases) {
    if (onPhase_) onPhase_(phase.name);
    (this->*phase.run)();
  }
}

void PCalc::addCalculationWarnings() {
  if (modelParmRef().S2PWARNING() && OW() && SERPS() && kS2PWarningAfter < Do65B())
    AddWarning("This claim would be affected by S2P");
  if (LumpSumWarning()) AddWarning("This claim is affected by the lump sum offset issue");
}

}  // namespace pc::engine
