// clsCMCPS: the miner's CMCPS service from 6 April 1978 and the three
// enhancements at 31 December 1985, 1988 and 1994. Each enhancement's
// base counts from entry and includes the enhancements before it; each
// value is stored (2 places) before the next one reads it.
#include "engine/cmcps/clsCMCPS.h"
#include "engine/core/CMCPSSpecialIncreases.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void clsCMCPS::CalcServicePeriods() {
  trapped(errorSourceOf("CalcServicePeriods"), [&] {
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    const Date entry = parent().DoECMC();
    const Date leaving = DoLC();
    // Years of service from entry to `date` (or leaving, when earlier),
    // less the strike this calculation takes out.
    const auto serviceTo = [&](Date date) {
      return util.StrikeAdjustedPeriod(entry, util.EarlierOf(leaving, date), Strike(),
                                       StrikeStart(), StrikeEnd());
    };
    bool applies;

    const Date start = parm.CMCPSSERVICEPERIOD4START();
    applies = start <= leaving;
    setS4CApplies(applies);
    setS4C(applies ? util.StrikeAdjustedPeriod(util.LaterOf(entry, start), leaving, Strike(),
                                               StrikeStart(), StrikeEnd())
                   : 0.0);

    applies = util.DateInPeriod(parm.CMCPSENHANCE1DATE(), entry, leaving);
    setS5CApplies(applies);
    setS5C(applies ? serviceTo(parm.CMCPSENHANCE1DATE()) : 0.0);
    setS6C(applies ? kCMCPSSpecialIncreases[0].rate * S5C() : 0.0);

    applies = util.DateInPeriod(parm.CMCPSENHANCE2DATE(), entry, leaving);
    setS7CApplies(applies);
    setS7C(applies ? S6C() + serviceTo(parm.CMCPSENHANCE2DATE()) : 0.0);
    setS8C(applies ? kCMCPSSpecialIncreases[1].rate * S7C() : 0.0);

    applies = util.DateInPeriod(parm.CMCPSENHANCE3DATE(), entry, leaving);
    setS18CApplies(applies);
    setS18C(applies ? S6C() + serviceTo(parm.CMCPSENHANCE3DATE()) + S8C() : 0.0);
    setS19C(applies ? kCMCPSSpecialIncreases[2].rate * S18C() : 0.0);

    setS9C(util.MinOfDouble(40, S4C() + S6C() + S8C() + S19C()));
  });
}

}  // namespace pc::engine
