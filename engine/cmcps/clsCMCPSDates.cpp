// clsCMCPS: leaving, retirement, loss and payment dates, the strike and
// the pensionable pay.
#include "common/core/Checked.h"
#include "engine/cmcps/clsCMCPS.h"
#include "engine/core/CaseDate.h"
#include "engine/core/SchemeRules.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

// Actual: when the loss started, never after MAXEDOL. Expected: when he
// actually left CMCPS if that was before he left the industry, else when
// he would have left; never after his expected leaving of the industry,
// nor before his actual leaving of CMCPS. Only a small mine's or a
// contractor's man has an expected leaving of the industry; for anyone
// else there is none to cap at (day 0 would take his expected leaving back
// to his actual one and lose the whole CMCPS loss).
Date clsCMCPS::leavingDate() const {
  const EngineView& engine = parent();
  if (CalcType() == CalcCMCPSActual)
    return penUtil().EarlierOf(engine.DPSL(), modelParm().MAXEDOL());
  Date leaving =
      engine.DoLCIA() > engine.DoLCMCA() ? engine.DoLCMCA() : engine.GetExpectedLeavingDate(NRD());
  if (engine.DoLCIE() != kNoDate && leaving > engine.DoLCIE()) leaving = engine.DoLCIE();
  const Date actualLeaving = checkedRef(engine.CMCPSActual().get()).DoLC();
  if (leaving < actualLeaving) leaving = actualLeaving;
  return leaving;
}

void clsCMCPS::CalcDoL() {
  trapped(errorSourceOf("CalcDoL"), [&] {
    const EngineView& engine = parent();
    const clsPenUtil& util = penUtil();
    setNRD(engine.Do65B());
    setDoLC(leavingDate());
    setDPLC(PensionLossStart(util, NRD(), engine.CA(), engine.DC(), engine.DAADoD()));
    setDPCC(PaymentStart(util, DPLC(), engine.CA(), engine.DC(), CalcType() == CalcCMCPSExpected,
                         engine.DAADoD()));
    // The period is worked out afresh on every run: one kept from an
    // earlier run would carry that run's dates into this one's interest.
    double years = 0.0;
    setIA(engine.GetCourtInterestFactor(DPCC(), engine.DoC(), years));
    setPS1C(years);
  });
}

void clsCMCPS::CalcStrikeAdjustment() {
  trapped(errorSourceOf("CalcStrikeAdjustment"), [&] {
    const EngineView& engine = parent();
    std::optional<ActualService> twin;
    if (CalcType() == CalcCMCPSExpected) {
      const clsCMCPS& actual = checkedRef(engine.CMCPSActual().get());
      twin = ActualService{actual.Strike(), actual.DoLC()};
    }
    const StrikeDates used = StrikeForService(StrikeOfCase(engine), engine.DoECMC(), DoLC(), twin);
    setStrike(used.applies);
    setStrikeStart(used.start);
    setStrikeEnd(used.end);
  });
}

// The scheme pays on the final grade's pay alone: the lighter-work share
// is worked out and shown, but no lighter-work pay enters the pension.
void clsCMCPS::CalcLWAdjust() {
  trapped(errorSourceOf("CalcLWAdjust"), [&] {
    const EngineView& engine = parent();
    const bool movedThroughCOPD = CalcType() == CalcCMCPSActual && engine.LW();
    setLWParam(movedThroughCOPD ? LighterWorkShare(penUtil(), engine.DoMLW(), engine.DPSL()) : 0.0);
    setPPC(52 * dataLink().GetEarnings(DoLC(), engine.Grade()));
    setLWP(0);
    setAdjPPC(PPC());
  });
}

}  // namespace pc::engine
