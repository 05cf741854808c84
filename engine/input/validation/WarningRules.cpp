// The warnings a case otherwise in order may carry, and the ratification
// of its case type.
#include <cstdlib>
#include <string>

#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

// Fixed by the model, not parameters.
constexpr double kMaxTotalImpairment = 30.0;
// The warning texts spell out "65th" themselves, so a change to this value has to be made in them
// as well.
constexpr int kUsualLeavingAge = 65;

std::optional<Date> born(const clsInput& r) { return dateIn(r.DoB()); }

// Leaving on the birthday itself is not late. For a miner born on 3 March 1940 the limit is 3
// March 2005, so leaving on 4 March 2005 gives true and on 3 March false.
bool leftAfter65(const clsInput& r, const Variant& leaving) {
  return later(dateIn(leaving), birthday(born(r), kUsualLeavingAge));
}

const Rule kWarnings[] = {
    {[](const clsInput& r) {
       // For small mine and contractor cases Validate has already replaced the grade and cleared
       // the BCSSS flag, so this tests those values and not the ones entered.
       return clsInput::IsInList(r.Grade(), r.BCSSSGrades()) && !r.MBCSSS();
     },
     [](const clsInput& r) {
       return "No BCSSS service but a BCSSS grade (" + r.Grade() + ") selected";
     }},
    {[](const clsInput& r) { return r.ImpO() + r.ImpC() > kMaxTotalImpairment; },
     "Total reduction in life expectancy is greater than 30 years - this needs confirmation"},
    {[](const clsInput& r) { return earlier(born(r), r.MinBirthDate()); },
     [](const clsInput& r) {
       return "Miner's date of birth is earlier than the minimum of " +
              messageDate(r.MinBirthDate());
     }},
    {[](const clsInput& r) { return later(born(r), r.MaxBirthDate()); },
     [](const clsInput& r) {
       return "Miner's date of birth is later than the maximum of " + messageDate(r.MaxBirthDate());
     }},
    {[](const clsInput& r) {
       const auto miner = born(r);
       const auto spouse = dateIn(r.SpDoB());
       // An unmarried miner is excluded because ValidateSpouse returns early for one and leaves
       // any spouse's birth date unchecked. The absolute value makes the test work whichever of
       // the two is older: with a limit of 20, differences of 22 and -22 both warn.
       return r.Married() != PC_MarriedNo && miner && spouse &&
              std::abs(calendarYears(*miner, *spouse)) > r.MaxSpouseAgeDiff();
     },
     [](const clsInput& r) {
       return "Difference in age of miner and spouse is more than the maximum of " +
              std::to_string(r.MaxSpouseAgeDiff()) + " years";
     }},
    {[](const clsInput& r) { return r.CD() && earlier(death(r), r.MinDeathDate()); },
     [](const clsInput& r) {
       return "Miner's date of death is earlier than the minimum of " +
              messageDate(r.MinDeathDate());
     }},
    {[](const clsInput& r) {
       const auto left = dateIn(r.DoLBA());
       // The test of left comes first because two empty optionals compare equal, which would
       // otherwise let a missing leaving date match a missing death date.
       return r.CD() && r.MBCSSS() && left && left == death(r) && r.RfLBA() != PC_LeaveDeath;
     },
     "Normally the reason for leaving BCSSS whould be 'Death' if the miner's date of death is the "
     "same as date of leaving BCSSS"},
    {[](const clsInput& r) {
       const auto left = dateIn(r.DoLMA());
       // A miner with BCSSS service as well is left to the rule above. LC and DC only have to
       // agree, so both true or both false gives no warning.
       return r.CD() && r.MMPS() && !r.MBCSSS() && left && left == death(r) && r.LC() != r.DC();
     },
     "If the miner's date of death is the same as date of leaving MPS then normally 'Death due "
     "to COPD' and 'Left mining due to COPD' should match"},
    {[](const clsInput& r) {
       // The contractor and small mine rules read the same leaving date and differ in their text;
       // LastEmp lets at most one of them apply.
       return r.LastEmp() == PC_LastEmp_Contractor && leftAfter65(r, r.DoLCIA());
     },
     "The date of leaving the coal industry should not normally be later than the miner's 65th "
     "birthday"},
    {[](const clsInput& r) {
       return r.LastEmp() == PC_LastEmp_Contractor && leftAfter65(r, r.InputDoLCIE());
     },
     "The expected date of leaving the coal industry should not normally be later than the "
     "miner's 65th birthday"},
    {[](const clsInput& r) {
       return r.LastEmp() == PC_LastEmp_SmallMine && leftAfter65(r, r.DoLCIA());
     },
     "The date of leaving the small mine should not normally be later than the miner's 65th "
     "birthday"},
    {[](const clsInput& r) {
       // The expected leaving date counts only when the reason for leaving is closure or other;
       // with a different reason it is not tested.
       return r.LastEmp() == PC_LastEmp_SmallMine &&
              (r.ERLCI() == PC_SMERL_Closure || r.ERLCI() == PC_SMERL_Other) &&
              leftAfter65(r, r.InputDoLCIE());
     },
     "The expected date of leaving the small mine should not normally be later than the miner's "
     "65th birthday"},
};

// The case types whose calculation the model parameters ratify.
struct Ratification {
  // The two flags together form the key that CheckRatification looks up.
  bool bcsss;
  bool deceased;
  // Holds which accessor to call, not its answer, so the parameter is read from the record at the
  // time of the check.
  bool (clsInput::*ratified)() const;
  const char* text;
};

// The four rows cover each pairing of the two flags once, so one row matches whatever the case.
const Ratification kRatifications[] = {
    {false, false, &clsInput::MPSLive,
     "The model has not yet been ratified for MPS Live cases - you can save results and recalc "
     "when a newer version is released"},
    {false, true, &clsInput::MPSDeceased,
     "The model has not yet been ratified for MPS Deceased cases - you can save results and "
     "recalc when a newer version is released"},
    {true, false, &clsInput::BCSSSLive,
     "The model has not yet been ratified for BCSSS Live cases - you can save results and recalc "
     "when a newer version is released"},
    {true, true, &clsInput::BCSSSDeceased,
     "The model has not yet been ratified for BCSSS Deceased cases - you can save results and "
     "recalc when a newer version is released"},
};

}  // namespace

void ReportWarnings(const clsInput& record, Findings& findings) {
  reportWarnings(kWarnings, record, findings);
}

// Validate calls this even after errors, and before it reads the result, so an error added here
// still fails a case that had passed the other checks and may already carry warnings.
void CheckRatification(const clsInput& record, Findings& findings) {
  // Cases with neither MPS nor BCSSS service are not subject to it; BCSSS
  // decides for a case with both.
  if (!record.MMPS() && !record.MBCSSS()) return;
  for (const Ratification& type : kRatifications) {
    // A deceased miner with both MPS and BCSSS service skips the first three rows and is judged by
    // BCSSSDeceased alone.
    if (type.bcsss != record.MBCSSS() || type.deceased != record.CD()) continue;
    if ((record.*type.ratified)()) return;
    // ALLOWALLCALC turns the finding from an error into a remark, with the same text.
    if (record.ALLOWALLCALC())
      findings.remark(type.text);
    else
      findings.error(type.text);
    return;
  }
}

}  // namespace pc::engine::validation
