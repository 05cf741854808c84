// Marriage, the spouse-alive option and the spouse's dates.
#include <string>

#include "common/core/Services.h"
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

// Both helpers return an optional, empty when the record holds no such date, so the rules can test
// for presence and compare through the same call.
std::optional<Date> spouseBirth(const clsInput& r) { return dateIn(r.SpDoB()); }
std::optional<Date> spouseDeath(const clsInput& r) { return dateIn(r.SDoD()); }

// Reads the option alone. SpouseDoDAssume then decides how an assumed death is dated: when true
// the model calculates the date and an entered one is an error, when false the date has to be
// entered.
bool assumed(const clsInput& r) { return r.SpouseAlive() == PC_SpAliveAssume; }

// Once a married miner's spouse-alive option is given.
const Rule kOption[] = {
    {[](const clsInput& r) { return r.Married() == PC_MarriedUnknown && r.CD(); },
     "You cannot choose unknown for the married status for a deceased case"},
    {[](const clsInput& r) { return !r.CD() && assumed(r) && r.SpouseDoDAssume(); },
     "The model is set to calculate spouse's date of death but cannot do this for live miners "
     "so you cannot choose the assumed option"},
};

// A spouse who has died, or whose death is assumed.
const Rule kSpouseDeath[] = {
    {[](const clsInput& r) { return spouseDeath(r) && assumed(r) && r.SpouseDoDAssume(); },
     "The model is set to calculate the spouse's date of death if assumed so please do not enter "
     "a date for this"},
    {[](const clsInput& r) { return !spouseDeath(r) && r.SpouseAlive() == PC_SpAliveNo; },
     "You must give the spouse's date of death if date known"},
    {[](const clsInput& r) { return !spouseDeath(r) && assumed(r) && !r.SpouseDoDAssume(); },
     "The model is set to require the assumed spoue's date of death to be input rather than "
     "calculated so spouse's date of death needed"},
    {[](const clsInput& r) { return earlier(spouseDeath(r), spouseBirth(r)); },
     "Spouse cannot be born after they died!"},
    {[](const clsInput& r) {
       const auto born = spouseBirth(r);
       const auto died = spouseDeath(r);
       // Both optionals are tested before they are dereferenced, so a missing date never triggers
       // this rule. The limit itself is allowed: with a MaxAge of 110, a result of 110 passes and
       // 111 is an error.
       return born && died && calendarYears(*born, *died) > r.MaxAge();
     },
     [](const clsInput& r) {
       return "Spouse is older than the maximum allowed by the calculation parameters - " +
              std::to_string(r.MaxAge());
     }},
};

// With the spouse's date of birth.
const Rule kSpouseBirth[] = {
    {[](const clsInput& r) { return later(spouseBirth(r), dateIn(r.DoC())); },
     "Spouse's date of birth must be before date of calculation"},
    {[](const clsInput& r) { return later(spouseBirth(r), clock().today()); },
     "Spouse's date of birth cannot be a future date"},
    {[](const clsInput& r) {
       // Compares the day the spouse reaches the minimum age with the calculation date. With a
       // minimum of 16 and a birth on 1 May 1990, a calculation on 30 April 2006 is an error and
       // one on 1 May 2006 passes.
       return earlier(dateIn(r.DoC()), birthday(spouseBirth(r), r.MinSpouseAge()));
     },
     [](const clsInput& r) {
       return "At the date of calculation spouse must be at least " +
              std::to_string(r.MinSpouseAge());
     }},
};

// A spouse's date of death that is given.
const Rule kGivenSpouseDeath[] = {
    {[](const clsInput& r) { return later(spouseDeath(r), clock().today()); },
     "Spouse's date of death cannot be a future date"},
    {[](const clsInput& r) { return later(dateIn(r.DoB()), spouseDeath(r)); },
     "Miner cannot have been born after spouse's death"},
};

}  // namespace

void ValidateSpouse(const clsInput& record, Findings& findings) {
  if (record.Married() == PC_MarriedNotSet || !record.MarriedGiven()) {
    findings.error("You must indicate whether or not the miner is married");
    return;
  }
  // PC_MarriedUnknown goes on from here, and kOption then rejects it if the miner is deceased.
  if (record.Married() == PC_MarriedNo) return;
  const SpouseAliveOptions alive = record.SpouseAlive();
  // A live miner whose option was never set gets this text too.
  if (!record.SpouseAliveGiven() || (record.CD() && alive == PC_SpAliveNotSet)) {
    findings.error(
        "You must indicate if the spouse is alive if the claimant is married and deceased");
    return;
  }
  reportErrors(kOption, record, findings);
  // Only a live miner can still have the option unset here, because a deceased one has already
  // returned above.
  if (alive == PC_SpAliveNotSet) {
    if (spouseDeath(record))
      findings.error(
          "If you are giving a date for the spouse's death you must indicate how it is derived in "
          "the spouse alive field");
  } else if (alive == PC_SpAliveNo || alive == PC_SpAliveAssume) {
    reportErrors(kSpouseDeath, record, findings);
  }
  if (spouseBirth(record)) reportErrors(kSpouseBirth, record, findings);
  // kGivenSpouseDeath needs a date to test. An assumed death with an entered date goes through
  // both death tables, and an unset option with a date gets these checks on top of the error
  // above.
  if (alive == PC_SpAliveYes || !spouseDeath(record)) return;
  reportErrors(kGivenSpouseDeath, record, findings);
}

}  // namespace pc::engine::validation
