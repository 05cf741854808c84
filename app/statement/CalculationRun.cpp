/*
 * Takes one case from cleared results to stored totals, stopping at the first step that fails or
 * is declined. continueAnswer_ carries the verdict from the input check to the engine check and on
 * to the calculation, while the shared step text tells the error reports how far the run came.
 * Errors up to the calculation go to reportEngineError, errors while storing go to a trap, and
 * both ways end with the results cleared and false returned.
 */
#include "app/statement/CalculationRun.h"

#include "app/shell/WindowTrap.h"
#include "common/core/Checked.h"
#include "common/core/Services.h"
#include "common/qt/clsMousePointer.h"

namespace pc::app {
namespace {

// A failed calculation's report: no source of its own, the step that failed.
Trap calculatingTrap(const std::string& step) {
  // The step is kept by reference, so the string must outlive the trap; callers pass the window's
  // own step text. A failure in the engine reads "An error occurred while calculating - Doing the
  // calculation".
  return {{}, StepText::kept(step, "An error occurred while calculating - ")};
}

}  // namespace

bool CalculationRun::DoCalculation(bool silent) {
  clsMousePointer busy;
  bool result = false;
  // Declared outside the try so that the handler can ask the engine for its last error. It is
  // still null when the failure came before the engine was fetched.
  PCalcInterface* engine = nullptr;
  bool calculated = false;
  try {
    parts_.clearCalcResults();
    if (!parts_.hasCurrentRecord()) {
      ask("No current record to calculate", mb::OkOnly, kAppTitle);
      return false;
    }
    engine = &checkedRef(parts_.engine());
    parts_.stepText = "Resetting the calculation engine";
    engine->Reset();
    parts_.stepText = "Setting up the data input for the model";
    // A half-filled case goes on: the validation below reports its gaps.
    parts_.setupDataInput();
    parts_.stepText = "Checking model validation";
    // Starting from kStop means that input validation has to grant permission: a result that is
    // neither an error nor a warning ends the run.
    continueAnswer_ = kStop;
    validateInput(*engine, silent);
    if (continueAnswer_ == kContinue) validateEngine(*engine, silent);
    if (continueAnswer_ == kContinue) {
      parts_.stepText = "Doing the calculation";
      // False means not calculated: its totals must not be stored or shown.
      calculated = engine->Calculate();
    }
  } catch (...) {
    reportEngineError(engine);
    parts_.clearCalcResults();
    return false;
  }
  if (calculated) {
    // result is set only after the save returns, so a failed save leaves it false and the results
    // are cleared below.
    trapped(parts_.state, calculatingTrap(parts_.stepText), [&] {
      parts_.saveCalcResults();
      result = true;
    });
  }
  if (!result) parts_.clearCalcResults();
  return result;
}

void CalculationRun::validateInput(PCalcInterface& engine, bool silent) {
  const std::shared_ptr<InputRecord> input = engine.DataInput();
  InputRecord& in = checkedRef(input.get());
  if (in.Validate()) {
    continueAnswer_ = kContinue;
    return;
  }
  switch (in.ValidationResult()) {
    case PC_ValidationErrors:
      if (!silent)
        ask("Validation Error: \r\n" + in.ValidateMsg(), mb::Critical | mb::OkOnly,
            "Data Validation Error");
      break;
    case PC_ValidationWarnings:
      // The box's answer is stored unchanged, which works because kContinue and kStop have the
      // values of Yes and No, 6 and 7.
      continueAnswer_ = silent ? kContinue
                               : ask("Validation Warning: \r\n" + in.ValidateWarning() +
                                         "\nDo you wish to continue with calculation?",
                                     mb::YesNo | mb::Question, "Data Validation");
      in.setWarningOverride(true);
      break;
    default: break;
  }
}

// Entered only with kContinue already set by the input check, so errors must set kStop explicitly
// here, unlike in validateInput.
void CalculationRun::validateEngine(PCalcInterface& engine, bool silent) {
  if (engine.Validate()) {
    continueAnswer_ = kContinue;
    return;
  }
  const std::shared_ptr<InputRecord> input = engine.DataInput();
  switch (engine.ValidationResult()) {
    case PC_ValidationErrors:
      if (!silent)
        ask("Validation Error: \r\n" + engine.ValidateMsg(), mb::Critical | mb::OkOnly, kAppTitle);
      continueAnswer_ = kStop;
      break;
    case PC_ValidationWarnings:
      if (silent) {
        continueAnswer_ = kContinue;
        checkedRef(input.get()).setWarningOverride(true);
      } else {
        continueAnswer_ = ask("Validation Warning: " + engine.ValidateWarning() + "\nContinue anyway ?",
                              mb::YesNo | mb::Information, "Warning");
        if (continueAnswer_ == kContinue) checkedRef(input.get()).setWarningOverride(true);
      }
      break;
    default: break;
  }
}

// Asking for the last error can itself raise, hence the inner try. A null engine or missing input
// just leaves the text empty.
void CalculationRun::reportEngineError(PCalcInterface* engine) {
  std::string lastError;
  try {
    if (engine && engine->DataInput()) lastError = engine->DataInput()->LastError();
  } catch (...) {
    // The box still shows, without the engine's text.
  }
  const int answer = ask("Error: " + lastError + "\nShow full error detail ?",
                         mb::YesNo | mb::Critical, "Error");
  // Yes gives the full report with the step that was running; any other answer clears the error
  // object so the error does not linger.
  if (answer == mb::AnswerYes)
    reportTrapped(parts_.state, calculatingTrap(parts_.stepText));
  else
    parts_.state.AppErrorHandler->Clear();
}

}  // namespace pc::app
