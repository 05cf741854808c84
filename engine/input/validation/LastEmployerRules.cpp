// A last employer that was a small mine or a contractor: leaving dates and
// the expected reason for leaving.
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

constexpr int kContractorLeavingAge = 65;

// The two reasons for which a small mine case must bring its own expected date of leaving.
bool closureOrOther(const clsInput& r) {
  return r.ERLCI() == PC_SMERL_Closure || r.ERLCI() == PC_SMERL_Other;
}

// Small mine, once an expected reason for leaving is given.
const Rule kSmallMineReason[] = {
    {[](const clsInput& r) { return r.ERLCI() == PC_SMERL_Age65; },
     "Age 65 is not a valid expected reason for leaving for Small Mines"},
    {[](const clsInput& r) { return closureOrOther(r) && !dateIn(r.InputDoLCIE()); },
     "If Small Mine expected reason for leaving is anything other Age 62 then you must give the "
     "expected date of leaving"},
    {[](const clsInput& r) {
       // Leaving on the expected day passes, and so does a missing date, because later() is false
       // without both dates.
       return closureOrOther(r) && later(dateIn(r.DoLCIA()), dateIn(r.InputDoLCIE()));
     },
     "The date of leaving the small mine must be on or before the expected date of leaving the "
     "small mine"},
};

// Contractor, after the expected reason for leaving.
const Rule kContractorLeaving[] = {
    {[](const clsInput& r) { return !dateIn(r.DoLCIA()); },
     "For Contractors you must give the actual date of leaving Coal Industry"},
    {[](const clsInput& r) { return later(dateIn(r.DoLCIA()), dateIn(r.InputDoLCIE())); },
     "The date of leaving the coal industry must be on or before the expected date of leaving "
     "the coal industry"},
    {[](const clsInput& r) { return r.MCMCPS() && later(dateIn(r.DoLCMCA()), dateIn(r.DoLCIA())); },
     "The actual date of leaving Coal Industry must be on or after the date of leaving CMCPS"},
};

}  // namespace

// The three parts are independent: a missing leaving date does not stop the checks of the reason,
// and the MPS check runs in either case.
void ValidateSmallMine(const clsInput& record, Findings& findings) {
  if (!dateIn(record.DoLCIA()))
    findings.error(
        "For Small Mine calculations you must give the actual date of leaving the Small Mine");
  // Age 62 needs no expected date of leaving.
  if (record.ERLCI() == PC_SMERL_NotSet)
    findings.error(
        "You must give an expected reason for leaving if the last coal employer was a Small Mine");
  else
    reportErrors(kSmallMineReason, record, findings);
  if (!record.MMPS()) findings.error("You must have MPS service to do a Small Mines calculation");
}

// The reason decides where the expected date of leaving comes from: for Other it must have been
// entered, for Age65 it is worked out from the date of birth and written to the record. A missing
// or invalid reason is reported, yet the checks of the dates still follow.
void ValidateContractor(clsInput& record, Findings& findings) {
  const ERLOptions reason = record.ERLCI();
  if (reason == PC_SMERL_NotSet) {
    findings.error("You must give an expected reason for leaving for contractors");
  } else if (reason != PC_SMERL_Other && reason != PC_SMERL_Age65) {
    findings.error("An invalid expected reason for leaving the coal industry has been entered");
  } else if (reason == PC_SMERL_Other) {
    // Only the absence is reported here; how the date compares with the actual leaving date is
    // left to kContractorLeaving.
    if (!dateIn(record.InputDoLCIE()))
      findings.error(
          "If expected reason for leaving is Other then you must give the expected date of "
          "leaving");
  } else if (const auto leavingAge = birthday(dateIn(record.DoB()), kContractorLeavingAge)) {
    // A contractor is expected to leave at 65; a birthday past the calendar
    // leaves the expected date open.
    if (const auto date = leavingAge->date()) record.setInputDoLCIE(Variant(*date));
  }
  // This must come after the reason is handled, because a rule reads the InputDoLCIE that may just
  // have been filled in. Born on 10 May 1940, the contractor is expected to leave on 10 May 2005:
  // leaving that day passes, leaving on 11 May is reported.
  reportErrors(kContractorLeaving, record, findings);
  // The date of entry to the last period is required only without CMCPS service.
  if (record.MCMCPS()) return;
  const auto entered = dateIn(record.DoECE());
  if (!entered) {
    findings.error(
        "For Contractors with no CMCPS you must give the date of entry to last period of "
        "employment with the Contractor");
    return;
  }
  // Entering and leaving on the same day is also an error. A missing leaving date adds no line
  // here, as kContractorLeaving has already reported it.
  if (onOrBefore(dateIn(record.DoLCIA()), entered))
    findings.error(
        "The actual date of leaving Coal Industry must be after the date of entry to last period "
        "of employment");
}

}  // namespace pc::engine::validation
