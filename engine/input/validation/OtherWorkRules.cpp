// Prevention from other work: the proportion, the standard period and the
// dates of a non-standard period.
#include <string>

#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

std::optional<Date> start(const clsInput& r) { return dateIn(r.NSEDoJOE()); }
std::optional<Date> end(const clsInput& r) { return dateIn(r.NSEDoLOE()); }

// Once the start of a non-standard period is known. Starting on a leaving
// date is allowed.
const Rule kStart[] = {
    {[](const clsInput& r) {
       return (r.SmallMineFlag() || r.ContractorFlag()) && later(dateIn(r.DoLCIA()), start(r));
     },
     "Start date of other work must be after date of leaving coal industry/small mine"},
    {[](const clsInput& r) { return r.MCMCPS() && earlier(start(r), dateIn(r.DoLCMCA())); },
     "Start date of other work must be after end of CMCPS service"},
    {[](const clsInput& r) { return r.MMPS() && earlier(start(r), dateIn(r.DoLMA())); },
     "Start date of other work must be after end of MPS service"},
    {[](const clsInput& r) { return r.MBCSSS() && earlier(start(r), dateIn(r.DoLBA())); },
     "Start date of other work must be after end of BCSSS service"},
    {[](const clsInput& r) {
       return !r.MMPS() && !r.MBCSSS() && !r.MCMCPS() &&
              earlier(start(r), birthday(dateIn(r.DoB()), r.MinSERPSAge()));
     },
     [](const clsInput& r) {
       return "Miner cannot have started other work before turning " +
              std::to_string(r.MinSERPSAge());
     }},
    {[](const clsInput& r) {
       return later(start(r), birthday(dateIn(r.DoB()), r.StatePensionAgeLimit()));
     },
     [](const clsInput& r) {
       return "Miner must have started other work before turning " +
              std::to_string(r.StatePensionAgeLimit());
     }},
};

// With both dates of the period and a date of birth.
const Rule kPeriod[] = {
    {[](const clsInput& r) { return onOrBefore(start(r), dateIn(r.DoB())); },
     "Miner cannot have started other work before before being born"},
    {[](const clsInput& r) { return onOrBefore(end(r), dateIn(r.DoB())); },
     "Miner cannot have ended other work before before being born"},
};

}  // namespace

void ValidateOtherWork(clsInput& record, Findings& findings) {
  // A miner is taken to have been prevented from other work unless the
  // case says otherwise.
  if (!record.OWGiven()) record.setOW(true);
  if (!record.OW()) return;
  if (!record.OEPropGiven())
    findings.error(
        "If prevented from taking other work the proportion of employment must be given");
  if (!record.SPGiven()) {
    findings.error(
        "If prevented from taking other work it must be stated if standard period applies");
    return;
  }
  if (record.SP()) return;
  if (!start(record))
    findings.error("If non standard period of other work then start date must be given");
  else
    reportErrors(kStart, record, findings);
  if (!end(record))
    findings.error("If non standard period of other work then end date must be given");
  if (!start(record) || !end(record)) return;
  if (earlier(end(record), start(record)))
    findings.error("Expected date of ending other work cannot be before starting it");
  if (!dateIn(record.DoB())) return;
  reportErrors(kPeriod, record, findings);
}

}  // namespace pc::engine::validation
