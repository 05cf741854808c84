// PCalc: the loss of the scheme pension, lump sum and spouse's pension
// due to lost earnings: past losses with court interest, future losses
// discounted at the model's rate, and the time factors the later phases
// share. Every value is read back as stored; the factors and the discount
// base are held unrounded.
#include <optional>

#include "common/core/Checked.h"
#include "engine/core/Discounting.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void PCalc::CalcLostDueToLostEarnings() {
  trapped(source("CalcLostDueToLostEarnings"), [&] {
    lostEarningsOffsets();
    lostEarningsPeriods();
    lostEarningsPastLosses();
    lostEarningsFutureLosses();
    lostEarningsSpouseFuture();
  });
}

// Scheme values are offset against what the claimant had, unless he died
// of COPD before his Actual pension would have started.
void PCalc::lostEarningsOffsets() {
  if (CA() || !DC()) {
    setOffset(true);
  } else {
    const clsPenUtil& util = checkedRef(penUtil_.get());
    const auto diedBefore = [&](Date paymentStart, Date nrd) {
      return ADoD() < util.EarlierOf(paymentStart, nrd);
    };
    const MemberScheme scheme = memberScheme();
    const std::optional<Date> paymentStart = scheme.paymentStart(SchemeSide::Actual);
    setOffset(paymentStart && !diedBefore(*paymentStart, *scheme.nrd(SchemeSide::Actual)));
  }
  setSOffset(CA() || DC());
}

// Periods since the claimant's pension and his spouse's ceased, and the
// court interest on a sum due at his death.
void PCalc::lostEarningsPeriods() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  if (CA()) {
    setPS2(0);
    setPSDC(0);
  } else {
    const Date ceased = util.EarlierOf(DoC(), ADoD());
    // The interest period is worked out afresh on every run: a period
    // left by an earlier run would give a second calculation another
    // factor.
    double years = 0;
    setIAD(GetCourtInterestFactor(util.DayAfter(ceased), DoC(), years));
    setPS2(util.PeriodBetween(ceased, DoC(), 2));
    if (!MMPS() && !MBCSSS())
      setPS2O(0);
    else
      setPS2O(Offset() ? PS2() : util.PeriodBetween(NRD(), DoC(), 2));
    setPSDC(PS2());
  }
  if (LSC())
    setPS3(0);
  else
    setPS3(SD() ? util.PeriodBetween(SDoD(), DoC(), 3) : 0.0);
}

double PCalc::schemePastTotal(bool spouse) const {
  return memberScheme().visit(
      Overloaded{
          [&](const clsCMCPS&, const clsCMCPS&) { return spouse ? CTVSLP() : CTVCLP(); },
          [&](const clsBCSSS&, const clsBCSSS&) { return spouse ? BTVSLP() : BTVCLP(); },
          [&](const clsPension&, const clsPension&) { return spouse ? MTVSLP() : MTVCLP(); }},
      [] { return 0.0; });
}

void PCalc::lostEarningsPastLosses() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setVPPL(PLCP() ? (1 - ATR()) * schemePastTotal(false) : 0.0);

  // The lump sum with interest since it was due, less the Actual one
  // when offset. A lump sum not yet due carries no interest.
  const MemberScheme scheme = memberScheme();
  if (!scheme.any()) {
    setVPLSL(0);
  } else if (PLLS()) {
    const auto withInterest = [&](SchemeSide side) {
      return *scheme.interestFactor(side) * *scheme.lumpSumBase(side);
    };
    const double lost = withInterest(SchemeSide::Expected);
    setVPLSL(Offset() ? lost - withInterest(SchemeSide::Actual) : lost);
  } else {
    scheme.visit(
        [](auto& actual, auto& expected) {
          expected.setIA(0);
          actual.setIA(0);
        },
        [] {});
    setVPLSL(0);
  }

  setVPSPL(PLSP() ? (1 - ATR()) * schemePastTotal(true) : 0.0);
  // A widow's negative past loss counts as none.
  const bool spouseNegative = !CA() && VPSPL() < 0;
  storeSPLADJUSTED(spouseNegative);
  setVPSPLA(spouseNegative ? 0.0 : VPSPL());

  // Periods of the state pension's past losses, from state pension age
  // and from the claimant's death.
  if (SERPSPLCP() || SERPSPLSP() || CISERPSPLCP() || CISERPSPLSP()) {
    setPSS1(util.PeriodBetween(SPA(), DoC(), 3));
    if (CA()) {
      setPSS2(0);
      setPSS2O(0);
    } else {
      setPSS2(util.PeriodBetween(ADoD(), DoC(), 3));
      setPSS2O(SOffset() ? PSS2() : PSS1());
    }
  } else {
    setPSS1(0);
    setPSS2(0);
    setPSS2O(0);
  }
}

// The claimant's own future pension and lump sum, and the factors of the
// state pension periods.
void PCalc::lostEarningsFutureLosses() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  DiscountBase_ = checkFinite(modelParmRef().DISCOUNTRATE() + 1);
  setFactorYears(Factor::A, DoC(), DPL());
  setFactorYears(Factor::B, util.LaterOf(DPL(), DoC()), EDoC());
  setFactorYears(Factor::C, util.LaterOf(DPL(), EDoC()), EDoD());
  setVMF(deferredAnnuityFactor(DiscountBase_, FactorA(), FactorB()));
  setVFPL(FLCP() ? VMF() * NLP() : 0.0);
  if (FLLS()) {
    setFS(util.PeriodBetween(DoC(), NRD(), 3));
    setLSDF(discountFactor(DiscountBase_, FactorA()));
    setVFLSL(LLS() * LSDF());
  } else {
    setFS(0);
    setLSDF(0);
    setVFLSL(0);
  }
  setFactorYears(Factor::J, DoC(), SPA());
  setFactorYears(Factor::N, util.LaterOf(SPA(), EDoC()), EDoD());
}

// The spouse's expected life, and her pension after the claimant's death.
void PCalc::lostEarningsSpouseFuture() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  if (CM()) {
    setSEL(dataLinkRef().LifeExpectancy(SAgeDoC(), SSex(), CurrentOgdenVersion()));
    setESDoD(!LSC() && SD() ? SDoD() : util.PartialYearsPlus(DoC(), SEL()));
    setFactorYears(Factor::P, EDoD(), ESDoD());
  } else {
    setSEL(0);
  }
  if (!CA()) setFactorYears(Factor::G, ADoD(), SPA());

  if (CM() && LSC()) {
    if (CA()) {
      setFactor(Factor::Q, 0);
      setFactor(Factor::R, 0);
    } else {
      setFactorYears(Factor::Q, util.LaterOf(util.LaterOf(DPL(), ADoD()), DoC()), ESDoD());
      setFactorYears(Factor::R, util.LaterOf(util.LaterOf(SPA(), ADoD()), DoC()), ESDoD());
    }
    setFactorYears(Factor::D, EDoD(), ESDoD());
    setFactorYears(Factor::S, DoC(), EDoD());
    if (CA()) {
      // Contingent: from the claimant's expected death to the spouse's.
      setVSFC(deferredAnnuityFactor(DiscountBase_, FactorS(), FactorD()));
      setVSF(0);
    } else {
      setVSF(deferredAnnuityFactor(DiscountBase_, FactorA(), FactorQ()));
      setVSFC(0);
    }
    setVFSPL(FLSP() ? (CA() ? VSFC() : VSF()) * SNLP() : 0.0);
  } else {
    setVSFC(0);
    setFactorYears(Factor::D, util.LaterOf(DPL(), EDoD()), ESDoD());
    setVSF(0);
    setVFSPL(0);
  }

  // A widow's negative future loss counts as none.
  const bool spouseNegative = !CA() && VFSPL() < 0;
  setVFSPLA(spouseNegative ? 0.0 : VFSPL());
  storeSFLADJUSTED(spouseNegative);
}

}  // namespace pc::engine
