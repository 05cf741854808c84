// The date from which earnings were lost, and the move to lighter work.
#include <string>

#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

std::optional<Date> lossDate(const clsInput& r) { return dateIn(r.DoEL()); }

// Leaving dates are errors too, although their texts say "normally".
const Rule kEarningsLoss[] = {
    {[](const clsInput& r) {
       // Small mine and contractor cases are exempt from this upper limit. For the others a loss
       // on MaxEDoL itself is accepted.
       return !r.SmallMineFlag() && !r.ContractorFlag() && later(lossDate(r), r.MaxEDoL());
     },
     [](const clsInput& r) {
       return "Date of earnings loss is later than " + messageDate(r.MaxEDoL());
     }},
    {[](const clsInput& r) { return r.MCMCPS() && earlier(lossDate(r), dateIn(r.DoECMC())); },
     "Date of earnings loss must be after date of entry to CMCPS"},
    {[](const clsInput& r) { return r.MMPS() && earlier(lossDate(r), dateIn(r.DoEM())); },
     "Date of earnings loss must be after date of entry to MPS"},
    {[](const clsInput& r) { return r.MBCSSS() && earlier(lossDate(r), dateIn(r.DoEB())); },
     "Date of earnings loss must be after date of entry to BCSSS"},
    {[](const clsInput& r) { return r.MCMCPS() && earlier(lossDate(r), dateIn(r.DoLCMCA())); },
     "Date of earnings loss should normally be after date of leaving CMCPS"},
    {[](const clsInput& r) { return r.MMPS() && earlier(lossDate(r), dateIn(r.DoLMA())); },
     "Date of earnings loss should normally be after date of leaving MPS"},
    {[](const clsInput& r) { return r.MBCSSS() && earlier(lossDate(r), dateIn(r.DoLBA())); },
     "Date of earnings loss should normally be after date of leaving to BCSSS"},
};

std::optional<Date> moveDate(const clsInput& r) { return dateIn(r.DoMLW()); }

// Once the move's date is known; the last two need a date of birth.
const Rule kLighterWork[] = {
    {[](const clsInput& r) { return later(moveDate(r), r.MaxEDoL()); },
     [](const clsInput& r) {
       return "Miner's date of move to lighter work is later than " + messageDate(r.MaxEDoL());
     }},
    {[](const clsInput& r) { return earlier(moveDate(r), dateIn(r.DoB())); },
     "Miner cannot have moved to lighter work before they were born"},
    {[](const clsInput& r) {
       // The birthday itself is early enough: with a minimum age of 16 and a birth on 10 June
       // 1950, a move on 9 June 1966 is an error and one on 10 June passes.
       return earlier(moveDate(r), birthday(dateIn(r.DoB()), r.MinMPSAge()));
     },
     [](const clsInput& r) {
       return "Miner cannot have moved to lighter work before turning " +
              std::to_string(r.MinMPSAge());
     }},
};

}  // namespace

// Validate calls this only when DoEL holds a date, so a case without a loss date gets no finding
// from these rules. Each scheme's entry and leaving dates are compared only if the miner has
// service in that scheme.
void ValidateEarningsLossDate(const clsInput& record, Findings& findings) {
  reportErrors(kEarningsLoss, record, findings);
}

// The record is not const because a missing answer is filled in here. Small mine and contractor
// cases arrive with the flag already set to false by Validate, so they stop at the second test.
void ValidateLighterWork(clsInput& record, Findings& findings) {
  if (!record.LWGiven()) record.setLW(false);
  if (!record.LW()) return;
  // A missing date gives this one error and skips the table, whose rules all compare that date.
  if (!moveDate(record)) {
    findings.error("If there is a move to lighter work the date must be given");
    return;
  }
  reportErrors(kLighterWork, record, findings);
}

}  // namespace pc::engine::validation
