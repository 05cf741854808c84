/*
 * Decides from the case's dates when loss and payment start, which strike days leave the service,
 * and how far pay and pension are scaled. The functions keep no state; a caller passes the loss
 * start found first into the payment and lighter-work rules.
 */
#include "engine/core/SchemeRules.h"

#include <algorithm>

#include "common/core/Checked.h"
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
  // Only here do the two cases part: after an early COPD death the loss still starts at
  // retirement, but actual payment starts the day after death.
  if (alive || (expected && diedOfCOPD)) return lossStart;
  return util.EarlierOf(dayAfterDeath, lossStart);
}

namespace {

// One shared day is enough.
bool overlaps(const CaseStrike& strike, Date entry, Date leaving) {
  return strike.start <= leaving && strike.end >= entry;
}

bool applies(const CaseStrike& strike, Date entry, Date leaving,
             const std::optional<ActualService>& actual) {
  if (!actual) return strike.struck && overlaps(strike, entry, leaving);
  if (actual->struck) return overlaps(strike, entry, leaving);
  // With a strike from 1984 to 1985, leaving in 1982 passes this test, while leaving in 1990 ends
  // here with no strike.
  if (overlaps(strike, entry, actual->leaving)) return false;
  return overlaps(strike, entry, leaving) && !strike.forceNoExpected;
}

}  // namespace

StrikeDates StrikeForService(const CaseStrike& strike, Date entry, Date leaving,
                             const std::optional<ActualService>& actual) {
  if (!applies(strike, entry, leaving, actual)) {
    const Date today = pc::clock().today();
    return {false, today, today};
  }
  return {true, std::max(strike.start, entry), std::min(strike.end, leaving)};
}

double LighterWorkShare(const clsPenUtil& util, Date moveDate, Date lossStart) {
  const Date tenYearsOn = util.YearsPlus(moveDate, 10);
  if (lossStart <= tenYearsOn) return 0.0;
  // A period of 1.5 past the tenth year gives 0.5; the clamp holds longer ones at 1.
  return std::clamp(util.PeriodBetween(tenYearsOn, lossStart, 3) / 3, 0.0, 1.0);
}

double GrowthInPaymentFrom65(double indexAtPayment, double indexAt65) {
  // Indices of 1.8 and 1.5 give 1.2 x 1.2 = 1.44.
  return checkedDivide(indexAtPayment, indexAt65) * (1 + 0.4 * (indexAt65 - 1));
}

}  // namespace pc::engine
