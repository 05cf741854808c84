#pragma once
#include <optional>

#include "common/core/Date.h"

namespace pc::engine {

class clsPenUtil;

// Rules the scheme calculators share: when the pension loss and its
// payment start, whose strike comes out of the service, how much of the
// pensionable pay is lighter-work pay, and how a pension grows in payment.

// The pension loss starts at normal retirement, or on the day after the
// miner's death when he died, not of COPD, before it.
Date PensionLossStart(const clsPenUtil& util, Date retirement, bool alive, bool diedOfCOPD,
                      Date dayAfterDeath);

// Payment starts with the loss, or on the day after a death before it.
// `expected`: a death from COPD does not bring payment forward, since
// without the disease it would not have happened.
Date PaymentStart(const clsPenUtil& util, Date lossStart, bool alive, bool diedOfCOPD,
                  bool expected, Date dayAfterDeath);

// The case's 1984 strike.
struct CaseStrike {
  bool struck = false;           // the miner was on strike
  Date start;                    // its first day
  Date end;                      // its last day
  bool forceNoExpected = false;  // the expected service is to have no strike
};


// What an Expected calculation reads of its Actual twin.
struct ActualService {
  bool struck = false;  // the Actual calculation took the strike out
  Date leaving;         // its date of leaving
};

// The strike a calculation takes out of the service from `entry` to
// `leaving`, clipped to the service; or none, with today's date in both
// dates. The actual service loses a strike that touched it only when the
// miner struck. An expected service (`actual` given) follows the actual
// one: a strike he joined stays in; a strike during his actual service
// that he did not join stays out; a strike after he actually left is one
// he would have joined had he stayed, unless the case says otherwise.
struct StrikeDates {
  bool applies = false;
  Date start;
  Date end;
};
StrikeDates StrikeForService(const CaseStrike& strike, Date entry, Date leaving,
                             const std::optional<ActualService>& actual);

// The share of lighter-work pay in the pensionable pay: none until ten
// years after the move, then growing in a straight line to all of it
// thirteen years after.
double LighterWorkShare(const clsPenUtil& util, Date moveDate, Date lossStart);

// The growth of a pension in payment from the 65th birthday to the day
// before payment, with 40 per cent of the index's growth up to the
// birthday added: (index at payment / index at 65) x (1 + 0.4 x (index at
// 65 - 1)), each index a multiple of its base. The caller raises its own
// error for an index at 65 of 0.
double GrowthInPaymentFrom65(double indexAtPayment, double indexAt65);

}  // namespace pc::engine
