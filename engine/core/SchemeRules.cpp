#include "engine/core/SchemeRules.h"

#include <algorithm>

#include "common/core/Services.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

Date PensionLossStart(const clsPenUtil& util, Date retirement, bool alive, bool diedOfCOPD,
                      Date dayAfterDeath) {
  if (alive || diedOfCOPD) return retirement;
  return util.EarlierOf(retirement, dayAfterDeath);
}

Date PaymentStart(const clsPenUtil& util, Date lossStart, bool alive, bool diedOfCOPD,
                  bool expected, Date dayAfterDeath) {
  if (alive || (expected && diedOfCOPD)) return lossStart;
  return util.EarlierOf(dayAfterDeath, lossStart);
}

bool StrikeOverlaps(const CaseStrike& strike, Date entry, Date leaving) {
  return strike.start <= leaving && strike.end >= entry;
}

bool ActualStrikeApplies(const CaseStrike& strike, Date entry, Date leaving) {
  return strike.struck && StrikeOverlaps(strike, entry, leaving);
}

bool ExpectedStrikeApplies(const CaseStrike& strike, Date entry, Date leaving,
                           bool actualStruck, Date actualLeaving) {
  if (actualStruck) return StrikeOverlaps(strike, entry, leaving);
  if (StrikeOverlaps(strike, entry, actualLeaving)) return false;
  return StrikeOverlaps(strike, entry, leaving) && !strike.forceNoExpected;
}

StrikeDates StrikeWithin(const CaseStrike& strike, bool applies, Date entry, Date leaving) {
  if (!applies) {
    const Date today = pc::clock().today();
    return {false, today, today};
  }
  return {true, std::max(strike.start, entry), std::min(strike.end, leaving)};
}

double LighterWorkShare(const clsPenUtil& util, Date moveDate, Date lossStart) {
  const Date tenYearsOn = util.YearsPlus(moveDate, 10);
  if (lossStart <= tenYearsOn) return 0.0;
  return std::clamp(util.PeriodBetween(tenYearsOn, lossStart, 3) / 3, 0.0, 1.0);
}

}  // namespace pc::engine
