#pragma once
#include "common/core/Date.h"

namespace pc::engine {

class clsPenUtil;

// Rules the scheme calculators share: when the pension loss and its
// payment start, whose strike comes out of the service, and how much of
// the pensionable pay is lighter-work pay.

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

// Whether the strike touches the service from `entry` to `leaving`; one
// shared day is enough.
bool StrikeOverlaps(const CaseStrike& strike, Date entry, Date leaving);

// The actual service loses the strike only when the miner struck during it.
bool ActualStrikeApplies(const CaseStrike& strike, Date entry, Date leaving);

// The expected service follows the actual one: a strike he joined stays
// in; a strike during his actual service that he did not join stays out;
// a strike after he actually left is one he would have joined had he
// stayed, unless the case says otherwise.
bool ExpectedStrikeApplies(const CaseStrike& strike, Date entry, Date leaving,
                           bool actualStruck, Date actualLeaving);

// The strike a calculation takes out of its service: clipped to the
// service, or none, with today's date in both dates.
struct StrikeDates {
  bool applies = false;
  Date start;
  Date end;
};
StrikeDates StrikeWithin(const CaseStrike& strike, bool applies, Date entry, Date leaving);

// The share of lighter-work pay in the pensionable pay: none until ten
// years after the move, then growing in a straight line to all of it
// thirteen years after.
double LighterWorkShare(const clsPenUtil& util, Date moveDate, Date lossStart);

}  // namespace pc::engine
