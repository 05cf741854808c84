// The miner's death: the deceased answer, the date of death, and every
// leaving date against it.
#include <string>

#include "common/core/Services.h"
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

// Shared by the rules for a deceased miner and by the check that a living one did not leave this
// way.
bool leftBCSSSByDeath(const clsInput& r) { return r.MBCSSS() && r.RfLBA() == PC_LeaveDeath; }

// A deceased miner with a date of death. Leaving on the day of death is
// allowed.
const Rule kDateOfDeath[] = {
    {[](const clsInput& r) { return later(death(r), clock().today()); },
     "Miner's date of death cannot be in the future"},
    {[](const clsInput& r) { return earlier(death(r), dateIn(r.DoB())); },
     "Miner cannot be born after they died!"},
    {[](const clsInput& r) {
       // This counts calendar years, not birthdays: born in December 1900 and died in January 2001
       // makes 101. death(r) is dereferenced without a test because ValidateDeath runs this table
       // only when the date is present.
       const auto born = dateIn(r.DoB());
       return born && calendarYears(*born, *death(r)) > r.MaxAge();
     },
     [](const clsInput& r) {
       return "Miner is older than the maximum allowed by the calculation parameters - " +
              std::to_string(r.MaxAge());
     }},
    {[](const clsInput& r) {
       // Unlike the rule above, this one goes by the actual birthday. With a limit of 16 and a
       // birth on 10 May 1950, a death on 9 May 1966 is reported and one on 10 May 1966 passes.
       return earlier(death(r), birthday(dateIn(r.DoB()), r.MinDeathAge()));
     },
     [](const clsInput& r) {
       return "Miner should have been at least " + std::to_string(r.MinDeathAge()) +
              " at the date of death";
     }},
    {[](const clsInput& r) {
       return (r.SmallMineFlag() || r.ContractorFlag()) && later(dateIn(r.DoLCIA()), death(r));
     },
     "Miner cannot have actually left the coal industry/small mine after death"},
    {[](const clsInput& r) { return r.MCMCPS() && later(dateIn(r.DoLCMCA()), death(r)); },
     "Miner cannot have left CMCPS after death"},
    {[](const clsInput& r) { return r.MMPS() && later(dateIn(r.DoLMA()), death(r)); },
     "Miner cannot have left MPS after death"},
    {[](const clsInput& r) { return r.MBCSSS() && later(dateIn(r.DoLBA()), death(r)); },
     "Miner cannot have left BCSSS after death"},
    {[](const clsInput& r) {
       // An absent leaving date passes here; a present one must be the very day of death, so a
       // difference of one day either way is reported.
       const auto left = dateIn(r.DoLBA());
       return leftBCSSSByDeath(r) && left && *left != *death(r);
     },
     "If the miner left BCSSS due to death then date of leaving and date of death should match"},
    {[](const clsInput& r) { return leftBCSSSByDeath(r) && r.LC() != r.DC(); },
     "If the miner left BCSSS due to death then 'Death due to COPD' and 'Left mining due to "
     "COPD' should match"},
    {[](const clsInput& r) { return r.MSERPS() && later(dateIn(r.DoLSA()), death(r)); },
     "Miner cannot have left Outside Employment after death"},
    {[](const clsInput& r) { return r.LW() && later(dateIn(r.DoMLW()), death(r)); },
     "Miner cannot have moved to lighter work after death"},
};

}  // namespace

// The questions are asked in a fixed order: whether the miner is deceased, then the date, then the
// cause. The date may be read only after CD() has proved true, because reading DoD for a living
// miner raises an error.
void ValidateDeath(const clsInput& record, Findings& findings) {
  if (!record.CDGiven()) {
    findings.error("Whether or not the miner is deceased must be specified");
    return;
  }
  if (!record.CD()) {
    // For a living miner the only thing left to check is a reason for leaving that contradicts the
    // answer.
    if (leftBCSSSByDeath(record))
      findings.error("Miner can't have left BCSSS due to death if not deceased");
    return;
  }
  // The table must stay behind this test, since some of its rules dereference the date of death.
  if (!death(record))
    findings.error("For deceased miners date of death must be specified");
  else
    reportErrors(kDateOfDeath, record, findings);
  // Asked whether or not the date was given, so both omissions show up in one run.
  if (!record.DCGiven())
    findings.error("For deceased miners whether or nor death was due to COPD must be specified");
}

}  // namespace pc::engine::validation
