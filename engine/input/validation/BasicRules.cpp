// The case basics: date of calculation, grade, the answers every case must
// give, and the miner's date of birth.
#include "common/core/Services.h"
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

const Rule kAnswersGiven[] = {
    {[](const clsInput& r) { return r.Grade().empty(); }, "No Grade specified"},
    {[](const clsInput& r) { return !r.LCGiven(); },
     "Whether miner left due to COPD not specified"},
    {[](const clsInput& r) { return !r.ImpCGiven(); },
     "Miner's reduction in life expectancy due to COPD not specified"},
    {[](const clsInput& r) { return !r.ImpOGiven(); },
     "Miner's reduction in life expectancy due to other conditions not specified"},
    {[](const clsInput& r) { return !r.RecoverableQuantumGiven(); },
     "You must give the % recoverable quantum as calculated by the dust exposure calculator"},
};

// Only with a date of birth.
const Rule kBirth[] = {
    {[](const clsInput& r) { return later(dateIn(r.DoB()), dateIn(r.DoC())); },
     "Miner's date of birth must be before date of calculation"},
    {[](const clsInput& r) { return later(dateIn(r.DoB()), clock().today()); },
     "Miner's date of birth cannot be a future date"},
};

}  // namespace

void ValidateBasics(clsInput& record, Findings& findings) {
  if (!dateIn(record.DoC())) {
    findings.error("No Date of Calculation specified");
    // Every later rule measures against today instead.
    record.setDoC(Variant(clock().today()));
  }
  reportErrors(kAnswersGiven, record, findings);
  if (!dateIn(record.DoB())) {
    findings.error("Miner's date of birth not specified");
    return;
  }
  reportErrors(kBirth, record, findings);
}

}  // namespace pc::engine::validation
