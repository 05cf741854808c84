// clsInput::Validate: fill in what the case left open, run the checks in
// their fixed order, and leave the findings and the result in the record.
#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Findings.h"

namespace pc::engine {

using namespace validation;

bool clsInput::Validate() {
  setValidateMsg("");
  setValidateWarning("");
  Findings findings(*this);

  if (LastEmp() == PC_LastEmp_NotSet) setLastEmp(PC_LastEmp_BritishCoal);
  smallMineCase_ = LastEmp() == PC_LastEmp_SmallMine;
  contractorCase_ = LastEmp() == PC_LastEmp_Contractor;
  // Neither a small mine nor a contractor has BCSSS service or a move to
  // lighter work; their grade is the employer's.
  if (smallMineCase_ || contractorCase_) {
    setLW(false);
    setMBCSSS(false);
    setGrade(smallMineCase_ ? "Small Mine" : "Contractor");
  }

  ValidateBasics(*this, findings);
  if (MCMCPS()) ValidateCMCPS(*this, findings);
  if (MMPS()) ValidateMPS(*this, findings);
  if (MBCSSS()) ValidateBCSSS(*this, findings);
  if (smallMineCase_) ValidateSmallMine(*this, findings);
  if (contractorCase_) ValidateContractor(*this, findings);
  if (MSERPS()) ValidateOutsideEmployment(*this, findings);
  if (dateIn(DoEL())) ValidateEarningsLossDate(*this, findings);
  if (LastEmp() != PC_LastEmp_Contractor && !MMPS() && !MBCSSS() && !MCMCPS() && !MSERPS())
    findings.error(
        "Miner must have MPS, BCSSS, CMCPS or Outside Employment pensionable service or must be a "
        "contractor or there is nothing to calculate");
  if (!CSexGiven()) setCSex(PC_SexMale);
  ValidateLighterWork(*this, findings);
  ValidateOtherWork(*this, findings);
  ValidateDeath(*this, findings);
  ValidateSpouse(*this, findings);
  ValidateStrike(*this, findings);

  // A case with any error gets no warnings at all.
  if (findings.okay()) ReportWarnings(*this, findings);
  CheckRatification(*this, findings);

  setValidationResult(findings.result());
  return findings.okay();
}

}  // namespace pc::engine
