// clsPension: leaving, retirement, loss and payment dates, the strike and
// the pensionable pay.
#include "common/core/Checked.h"
#include "engine/core/SchemeRules.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/mps/clsPension.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

// Actual: when the loss started, never after MAXEDOL. Transfer to BCSSS:
// when he actually left. Expected (and any other type): when he would have
// left; a small-mine miner who left MPS before the industry left when he
// did, and never after his expected leaving of the industry.
Date clsPension::leavingDate() const {
  const EngineView& engine = parent();
  const clsPenUtil& util = penUtil();
  switch (CalcType()) {
    case CalcActual:
      return util.EarlierOf(engine.DPSL(), modelParm().MAXEDOL());
    case CalcBCSSS:
      return engine.DoLMA();
    default:
      break;
  }
  const bool smallMine = engine.IsSmallMine();
  Date leaving = smallMine && engine.DoLMA() < engine.DoLCIA()
                     ? engine.DoLMA()
                     : engine.GetExpectedLeavingDate(NRD());
  if (smallMine && leaving > engine.DoLCIE()) leaving = engine.DoLCIE();
  return leaving;
}

void clsPension::CalcDoL() {
  trapped(errorSourceOf("CalcDoL"), [&] {
    const EngineView& engine = parent();
    const clsPenUtil& util = penUtil();
    setNRD(dataLink().GetNormalRetirementDate(engine.DoB(), PC_SchemeMPS));
    setDoL(leavingDate());
    setDPLM(PensionLossStart(util, NRD(), engine.CA(), engine.DC(), engine.DAADoD()));
    setDPC(PaymentStart(util, DPLM(), engine.CA(), engine.DC(), CalcType() == CalcExpected,
                        engine.DAADoD()));
    // The period is worked out afresh on every run: one kept from an
    // earlier run would carry that run's dates into this one's interest.
    double years = 0.0;
    setIA(engine.GetCourtInterestFactor(DPC(), engine.DoC(), years));
    setPS1(years);
  });
}

void clsPension::CalcStrikeAdjustment() {
  trapped(errorSourceOf("CalcStrikeAdjustment"), [&] {
    const EngineView& engine = parent();
    std::optional<ActualService> twin;
    if (CalcType() == CalcExpected) {
      const clsPension& actual = checkedRef(engine.Actual().get());
      twin = ActualService{actual.Strike(), actual.DoL()};
    }
    const StrikeDates used = StrikeForService(StrikeOfCase(engine), engine.DoEM(), DoL(), twin);
    setStrike(used.applies);
    setStrikeStart(used.start);
    setStrikeEnd(used.end);
  });
}

// Missing earnings are no error: the data give 0, and so does the pay.
void clsPension::CalcLWAdjust() {
  trapped(errorSourceOf("CalcLWAdjust"), [&] {
    const EngineView& engine = parent();
    const bool movedThroughCOPD = CalcType() == CalcActual && engine.LW();
    setLWParam(movedThroughCOPD ? LighterWorkShare(penUtil(), engine.DoMLW(), engine.DPSL()) : 0.0);
    const double weekly = CalcType() == CalcBCSSS
                              ? engine.GetAvgEarnings(DoL(), modelParm().BCSSSTRANGRADE())
                              : dataLink().GetEarnings(DoL(), engine.Grade());
    setPP(weekly * 52);
    if (engine.GradeMLW().empty() || LWParam() == 0) {
      setLWP(0);
      setAdjPP(PP());
    } else {
      setLWP(dataLink().GetEarnings(DoL(), engine.GradeMLW()) * 52);
      setAdjPP(LWP() * LWParam() + (1 - LWParam()) * PP());
    }
  });
}

}  // namespace pc::engine
