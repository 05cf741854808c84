// PCalc: the gate between the case input record and the calculation. The
// record checks itself first; a case it passes is copied into the engine,
// its dates, ages and life expectancies are derived, and the engine adds
// the errors of its own checks.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

void PCalc::appendValidateMsg(const std::string& text) {
  validated_ = false;
  storeValidateMsg(ValidateMsg() + input().ValidateMsgSeparator() + text);
}

bool PCalc::Validate() {
  try {
    requireBinding();
    ClearResults();
    validated_ = true;
    storeValidateMsg({});

    clsInput& in = input();
    in.Validate();
    const bool overridden = in.WarningOverride();
    const ValidationResults inputResult = in.ValidationResult();
    const bool goesOn = inputResult == PC_ValidationOkay ||
                        (inputResult == PC_ValidationWarnings && overridden);
    // The record's warnings stay visible through the engine either way:
    // an accepted warning (such as an unratified case type allowed by
    // ALLOWALLCALC) must not vanish from the engine's report.
    storeValidateWarning(in.ValidateWarning());
    if (!goesOn) {
      storeValidateMsg(in.ValidateMsg());
      storeValidationResult(inputResult);
      validated_ = false;
      return false;
    }
    if (overridden) AddWarning("Validation warning overridden " + in.ValidateWarning());

    copyCase(in);
    deriveBirth(in);
    const Date retirement = caseRetirementDate();
    deriveDeath(in);
    OgdenAdjust();
    CalcLifeExpectancy();
    checkDeathBeforeRetirement(retirement);
    setSSex(CSex() == PC_SexMale ? PC_SexFemale : PC_SexMale);
    deriveSpouse(in);
    copyStrike(in);
    setSPA(checkedRef(penUtil_.get()).YearsPlus(DoB(), modelParmRef().STATEPENSIONAGE()));
    checkSchemeEntry(in, retirement);
    deriveLeavingDates();
    checkedRef(Actual_.get()).setCalcType(CalcActual);
    checkedRef(Expected_.get()).setCalcType(CalcExpected);

    storeValidationResult(validated_ ? PC_ValidationOkay : PC_ValidationErrors);
    validatedWarnings_ = Warnings();
    return validated_;
  } catch (...) {
    passOn(source("Validate"));
  }
}

}  // namespace pc::engine
