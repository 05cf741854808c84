// clsBCSSS: the valuation in its order. After the dates and the strike,
// the service with the three enhancements the scheme granted at fixed
// dates and the credit for service brought from MPS, the enhancement for
// the reason for leaving, the pension and lump sum at leaving, and what
// the loss table reads. Every step reads the stored, rounded values of
// the ones before it: the caps test the stored enhancement, the totals
// add stored values.
#include <cmath>

#include "common/core/Checked.h"
#include "engine/bcsss/clsBCSSS.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

// The scheme's fixed caps, in years.
constexpr double kFirstEnhancementCap = 3;
constexpr double kSecondEnhancementCap = 3;
constexpr double kThirdEnhancementCap = 5;
constexpr double kServiceCap = 40;

}  // namespace

void clsBCSSS::Calculate() {
  trapped(errorSourceOf("Calculate"), [&] {
    CalcDoLB();
    CalcStrikeAdjustment();
    setPPLB(parent().GetAvgEarnings(DoLB(), parent().Grade()) * 52);
    calcServiceAndEnhancements();
    calcTotalService();
    calcPensionAndLumpSum();
    calcBonusesAndYearShares();
    // The driver fills these from the loss table.
    setP17(0);
    setP18(0);
    setP19(0);
  });
}

// Each enhancement counts the service from entry to its key date with the
// transfer credit and the enhancements granted before it. Service always
// loses the case's strike, for both objects.
void clsBCSSS::calcServiceAndEnhancements() {
  const EngineView& engine = parent();
  const clsModelParms& parm = modelParm();
  const clsPenUtil& util = penUtil();
  const Date entry = engine.DoEB();
  const Date leaving = DoLB();
  const auto service = [&](Date to) {
    return util.StrikeAdjustedPeriod(entry, to, engine.Strike(), engine.StrikeStart(),
                                     engine.StrikeEnd());
  };
  const double credit = engine.BCSM();
  bool applies;

  setSB(service(leaving));

  const Date e1 = parm.BCSSSENHANCE1DATE();
  applies = util.DateInPeriod(e1, entry, leaving);
  setS11Applies(applies);
  setS11(applies ? service(util.EarlierOf(leaving, e1)) : 0.0);
  setS12(applies ? (S11() + credit) / 12 : 0.0);
  if (S12() > kFirstEnhancementCap) setS12(kFirstEnhancementCap);

  const Date e2 = parm.BCSSSENHANCE2DATE();
  applies = util.DateInPeriod(e2, entry, leaving);
  setS13Applies(applies);
  setS13(applies ? service(util.EarlierOf(leaving, e2)) : 0.0);
  setS14(applies ? ((S12() + credit + S13()) * 1.5) / 12 : 0.0);
  if (S14() > kSecondEnhancementCap) setS14(kSecondEnhancementCap);

  const Date e3 = parm.BCSSSENHANCE3DATE();
  applies = util.DateInPeriod(e3, entry, leaving);
  setS15Applies(applies);
  setS15(applies ? service(util.EarlierOf(leaving, e3)) : 0.0);
  setS16(applies ? (S12() + credit + S14() + S15()) / 5 : 0.0);
  if (S16() > kThirdEnhancementCap) setS16(kThirdEnhancementCap);
}

// The actual and the potential service (to the ill-health retirement
// date), the enhancement for the reason for leaving, and the enhanced
// total, each held at 40 years.
void clsBCSSS::calcTotalService() {
  const clsPenUtil& util = penUtil();
  const double credit = parent().BCSM();
  setAaLB(toInt16(std::floor(util.DecimalAgeAtDate(parent().DoB(), DoLB(), 3))));
  setTAPSB(util.MinOfDouble(kServiceCap, S12() + SB() + S14() + S16() + credit));
  const Date illHealth = NRDIHR();
  setPNRD(illHealth > DoLB() ? util.PeriodBetween(DoLB(), illHealth, 2) : 0.0);
  setTPPSB(util.MinOfDouble(kServiceCap, S12() + SB() + S14() + S16() + PNRD() + credit));
  switch (RfLB()) {
    case PC_LeaveVoluntary:
      setERfLB(0);
      break;
    case PC_LeaveRedundancy:
      setERfLB(dataLink().GetBCSSSRedundEnhance(AaLB(), DoLB()));
      break;
    default:
      // Before the shoulder date half the potential service less the
      // actual; from it half the years to the ill-health retirement date.
      setERfLB(DoLB() < modelParm().BCSSSERDATE()
                   ? util.MaxOfDouble(0, TPPSB() * 0.5 - TAPSB())
                   : PNRD() * 0.5);
      break;
  }
  setS17(util.MinOfDouble(kServiceCap, S12() + SB() + S14() + S16() + credit + ERfLB()));
}

// The accrual rates come as percentages; a missing rate is 0.
void clsBCSSS::calcPensionAndLumpSum() {
  PCData& data = dataLink();
  setPARB(data.GetBCSSSAccrualRate(DoLB(), false) / 100);
  setP15(PARB() * S17() * PPLB());
  setLSARB(data.GetBCSSSAccrualRate(DoLB(), true) / 100);
  setP16(LSARB() * S17() * PPLB());
}

// A bonus increase applies when he left, and his loss began, by its date.
void clsBCSSS::calcBonusesAndYearShares() {
  const clsModelParms& parm = modelParm();
  PCData& data = dataLink();
  bool applies = DoLB() <= parm.BCSSSBONUS1DATE() && DPLB() <= parm.BCSSSBONUS1DATE();
  setPIF5Applies(applies);
  setPIF5(applies ? data.GetBCSSSIncreasePIF5(YoDoLB()) : 0.0);
  applies = DoLB() <= parm.BCSSSBONUS2DATE() && DPLB() <= parm.BCSSSBONUS2DATE();
  setPIF6Applies(applies);
  setPIF6(applies ? data.GetBCSSSIncreasePIF6(YoDoLB()) : 0.0);
  setYBCP(yearLeftFrom(DPCB()));
  setYMLP(yearLeftFrom(DoLB()));
  setYPLP(yearLeftFrom(DPLB()));
}

}  // namespace pc::engine
