// The 1984 miners' strike: the dates and flag the case leaves open, and
// the expected-strike answer.
#include <string>

#include "engine/core/MPSGlobal.h"
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

// Both present once the defaults are in.
std::optional<Date> strikeStart(const clsInput& r) { return dateIn(r.StrikeStart()); }
std::optional<Date> strikeEnd(const clsInput& r) { return dateIn(r.StrikeEnd()); }

// Service that went on past the start of the strike; absent leaving dates
// count as service still running.
bool servedIntoStrike(const clsInput& r, const Variant& leaving) {
  const auto left = dateIn(leaving);
  return !left || earlier(strikeStart(r), left);
}

const Rule kOnStrike[] = {
    {[](const clsInput& r) { return onOrBefore(strikeStart(r), dateIn(r.DoB())); },
     "Miner cannot have started striking before before being born"},
    {[](const clsInput& r) { return onOrBefore(strikeEnd(r), dateIn(r.DoB())); },
     "Miner cannot have ended striking before before being born"},
    {[](const clsInput& r) { return r.MMPS() && later(strikeStart(r), dateIn(r.DoLMA())); },
     "Miner cannot have actually been on strike as MPS service ends before the strike"},
    {[](const clsInput& r) { return r.MCMCPS() && later(strikeStart(r), dateIn(r.DoLCMCA())); },
     "Miner cannot have actually been on strike as CMCPS service ends before the strike"},
};

std::string workedBeyondStrike(const clsInput& r) {
  return "The miner worked beyond the strike date of " + messageDateTwoDigitDay(*strikeStart(r)) +
         " so you must choose N/A for '" + r.ExpectStrikeText() + "'";
}

// The expected-strike answer, by the miner's last scheme.
const Rule kExpectedBCSSS[] = {
    {[](const clsInput& r) { return earlier(strikeStart(r), dateIn(r.DoLBA())); },
     workedBeyondStrike},
    {[](const clsInput& r) { return !r.ForceNoExpectedStrike(); },
     [](const clsInput& r) {
       return "Miner's with BCSSS service cannot be expected to have been on strike in '" +
              r.ExpectStrikeText() + "'";
     }},
};
const Rule kExpectedCMCPS[] = {
    {[](const clsInput& r) { return earlier(strikeStart(r), dateIn(r.DoLCMCA())); },
     workedBeyondStrike},
};
const Rule kExpectedMPS[] = {
    {[](const clsInput& r) { return earlier(strikeStart(r), dateIn(r.DoLMA())); },
     workedBeyondStrike},
};

}  // namespace

void ValidateStrike(clsInput& record, Findings& findings) {
  // A date set to Null counts as not given and takes the default too.
  if (!record.StrikeStartGiven()) record.setStrikeStart(Variant(DefaultStrikeStart()));
  if (!record.StrikeEndGiven()) record.setStrikeEnd(Variant(DefaultStrikeEnd()));
  if (!record.StrikeGiven()) {
    if (record.MMPS())
      record.setStrike(servedIntoStrike(record, record.DoLMA()));
    else if (record.MCMCPS())
      record.setStrike(servedIntoStrike(record, record.DoLCMCA()));
    else
      record.setStrike(false);
  }
  if (record.Strike()) reportErrors(kOnStrike, record, findings);
  if (!record.ForceNoExpectedStrikeGiven()) return;
  if (record.MBCSSS())
    reportErrors(kExpectedBCSSS, record, findings);
  else if (record.MCMCPS())
    reportErrors(kExpectedCMCPS, record, findings);
  else if (record.MMPS())
    reportErrors(kExpectedMPS, record, findings);
}

}  // namespace pc::engine::validation
