#pragma once
// The checks that clsInput::Validate runs, in the groups of its steps.
// Each adds its findings as lines; those that take the record by non-const
// reference also fill in values the case left open, through the record's
// own write accessors (so a rejected value fails as that accessor does).

namespace pc::engine {
class clsInput;
}

namespace pc::engine::validation {

class Findings;

// Date of calculation, grade, the answers every case must give, birth.
void ValidateBasics(clsInput& record, Findings& findings);

// Service in the schemes and in outside employment.
void ValidateMPS(const clsInput& record, Findings& findings);
void ValidateBCSSS(const clsInput& record, Findings& findings);
void ValidateCMCPS(const clsInput& record, Findings& findings);
void ValidateOutsideEmployment(const clsInput& record, Findings& findings);

// A last employer that was a small mine or a contractor.
void ValidateSmallMine(const clsInput& record, Findings& findings);
void ValidateContractor(clsInput& record, Findings& findings);

void ValidateEarningsLossDate(const clsInput& record, Findings& findings);
void ValidateLighterWork(clsInput& record, Findings& findings);

void ValidateOtherWork(clsInput& record, Findings& findings);
void ValidateDeath(const clsInput& record, Findings& findings);
void ValidateSpouse(const clsInput& record, Findings& findings);
void ValidateStrike(clsInput& record, Findings& findings);

// The warnings, looked for only while nothing is wrong.
void ReportWarnings(const clsInput& record, Findings& findings);
// Case types for which the model is not ratified: an error, or a warning
// line only when every calculation is allowed.
void CheckRatification(const clsInput& record, Findings& findings);

}  // namespace pc::engine::validation
