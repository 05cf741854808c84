// PCalc: the state earnings-related pension of outside work: the values
// every SERPS object shares, the pension of the other employment COPD
// prevented (lost) and of the outside work actually done (actual, which
// offsets the loss). Only the shared values trap their errors; the rest
// reach the calculation's trap.
#include <cmath>

#include "common/core/Checked.h"
#include "engine/core/CaseDate.h"
#include "engine/core/Discounting.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/phases/LostYearsShare.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

// The oldest effective age the accrual tables give rates for.
constexpr int16_t kOldestAccrualAge = 63;
// A contractor would have joined other work six months after leaving.
constexpr int16_t kContractorDelayMonths = 6;

}  // namespace

Date PCalc::cappedAtExpectedDeath(Date date) const { return date > EDoD() ? EDoD() : date; }

double PCalc::spouseFutureValue(double spousePension) const {
  return spousePension * (CA() ? VSFCS() : VSSF());
}

void PCalc::CalcSERPSCommon() {
  trapped(source("CalcSERPSCommon"), [&] {
    const clsPenUtil& util = checkedRef(penUtil_.get());
    const clsModelParms& parm = modelParmRef();

    setAa78(std::trunc(util.DecimalAgeAtDate(DoB(), util.DayAfter(parm.SERPSSTARTDATE()), 3)));
    if (Aa78() < 0) setAa78(0);
    // A miner who died before 65 accrues at the rate of an older entrant:
    // his age is reduced by the tax years he did not live to.
    if (CA()) {
      setEAa78(Aa78());
    } else {
      const int32_t yearsNotLived = int32_t{util.TaxYear(Do65B())} - util.TaxYear(ADoD());
      setEAa78(util.MinOfInt(kOldestAccrualAge, checkedInt16(toInt16(Aa78()) - yearsNotLived)));
    }
    double rate1 = 0.0, rate2 = 0.0;
    dataLinkRef().GetSERPSAccrual(toInt16(EAa78()), rate1, rate2);
    setSAR1(rate1 / 100);
    setSAR2(rate2 / 100);

    setDLSPC(CA() || DC() ? SPA() : util.EarlierOf(SPA(), ADoD()));
    setSRF(DLSPC() >= DoC() ? 1.0 : GetSRF(DLSPC()).toDouble());

    // The lost-earnings phase normally sets J first; its value stands.
    if (!factorSet_[static_cast<size_t>(Factor::J)]) setFactorYears(Factor::J, DoC(), SPA());
    setFactorYears(Factor::K, util.LaterOf(SPA(), DoC()), EDoC());
    setVMFS(deferredAnnuityFactor(DiscountBase_, FactorJ(), FactorK()));
    setVRLS(deferredAnnuityFactor(DiscountBase_, FactorJ() + FactorK(), FactorN()));

    if (!LSC() || !CM()) {
      setVSFCS(0);
      setVSSF(0);
    } else if (CA()) {
      setVSFCS(deferredAnnuityFactor(DiscountBase_, FactorS(), FactorP()));
      setVSSF(0);
    } else {
      setVSFCS(0);
      setVSSF(deferredAnnuityFactor(DiscountBase_, FactorJ(), FactorR()));
    }
  });
}

std::optional<Date> PCalc::dayAfterLeavingFirstScheme() const {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  const auto after = [&](Date expected, Date actual) {
    return util.DayAfter(util.LaterOf(expected, actual));
  };
  if (MCIS()) return after(DoLCIE(), DoLCIA());
  if (MCMCPS()) return after(DoLCMCE(), DoLCMCA());
  if (MBCSSS())
    return after(checkedRef(BCSSSExpected_.get()).DoLB(), checkedRef(BCSSSActual_.get()).DoLB());
  if (MMPS()) return after(DoLME(), DoLMA());
  return std::nullopt;
}

void PCalc::expectedOtherEmployment() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  if (SP()) {
    const std::optional<Date> joining = dayAfterLeavingFirstScheme();
    if (!joining)
      setEDoJOE(kNoDate);
    else
      setEDoJOE(IsContractor() ? util.MonthsPlus(*joining, kContractorDelayMonths) : *joining);
  } else {
    setEDoJOE(NSEDoJOE() < Do65B() ? NSEDoJOE() : util.DayBefore(Do65B()));
  }
  const Date lastDay = util.EarlierOf(Do65B(), EDoD());
  if (SP())
    setEDoLOE(lastDay > EDoJOE() ? lastDay : EDoJOE());
  else
    setEDoLOE(NSEDoLOE() <= lastDay ? NSEDoLOE() : lastDay);

  // Death of another cause ends the other work too.
  if (!CA() && !DC()) {
    if (ADoD() < EDoJOE()) {
      setEDoJOE(ADoD());
      setEDoLOE(ADoD());
    }
    if (ADoD() >= EDoJOE()) setEDoLOE(util.EarlierOf(ADoD(), EDoLOE()));
  }
  setEDoLOE(cappedAtExpectedDeath(EDoLOE()));
  setEDoJOE(cappedAtExpectedDeath(EDoJOE()));
}

void PCalc::CalcSERPS() {
  if (SERPS() && OW()) {
    expectedOtherEmployment();
    clsSERPS& lost = checkedRef(SERPSLost_.get());
    lost.setMode(Mode1);
    lost.CalculateSERPS(EDoJOE(), EDoLOE());
    CalcSERPSLoss();
  }
  if (!MSERPS()) return;
  clsSERPS& actual = checkedRef(SERPSActual_.get());
  actual.setMode(Mode2);
  // The outside work actually done counts up to the day the miner would
  // have left his scheme.
  Date schemeLeaving;
  if (MCMCPS())
    schemeLeaving = DoLCMCE();
  else if (MBCSSS())
    schemeLeaving = checkedRef(BCSSSExpected_.get()).DoLB();
  else if (MMPS())
    schemeLeaving = checkedRef(Expected_.get()).DoL();
  else
    return;
  const clsPenUtil& util = checkedRef(penUtil_.get());
  actual.CalculateSERPS(cappedAtExpectedDeath(util.EarlierOf(DoES(), schemeLeaving)),
                        cappedAtExpectedDeath(util.EarlierOf(DoLSA(), schemeLeaving)));
  CalcSERPSActual();
}

void PCalc::CalcSERPSLoss() {
  const clsSERPS& lost = checkedRef(SERPSLost_.get());
  setOP(lost.OP());
  setLEL(lost.LEL());
  setABE(lost.ABE());
  setLSS1(lost.LSS1());
  setLSS2(lost.LSS2());
  setLSS3(lost.LSS3());
  setSAP1(lost.SAP1());
  setSAP2(lost.SAP2());
  setSAP3(lost.SAP3());
  setLostSERPS(LSS2() + LSS1() + LSS3());
  setSAPT(lost.SAPT());
  setBERF(lost.BERF());
  setLSP(lost.SERPSP());
  setNLSP(lost.NSERPSP());
  setNLSPP(lost.NSERPSPP());
  setSTVCLP(lost.STVCLP());
  setSTVSLP(lost.STVSLP());
  setVPSL(SERPSPLCP() ? lost.STVCLP() : 0.0);
  setVPSPLS(SERPSPLSP() ? lost.STVSLP() : 0.0);
  setIMSL(SERPSLYC() ? VRLS() * lost.NSERPSPP() * kLostYearsShare : 0.0);
  setVFSL(SERPSFLCP() ? VMFS() * lost.NSERPSPP() : 0.0);
  setVFCSL(SERPSFLSP() ? spouseFutureValue(lost.NSPPT()) : 0.0);
}

void PCalc::CalcSERPSActual() {
  const clsSERPS& actual = checkedRef(SERPSActual_.get());
  setASVPSL(ASERPSPCP() ? actual.STVCLP() : 0.0);
  setASVPSPLS(ASERPSPSP() ? actual.STVSLP() : 0.0);
  setASVFSL(ASERPSFCP() ? VMFS() * actual.NSERPSPP() : 0.0);
  setASVFCSL(ASERPSFSP() ? spouseFutureValue(actual.NSPPT()) : 0.0);
}

}  // namespace pc::engine
