// PCalc: the reset between cases and the warnings of one case.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/input/clsInput.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

void PCalc::Reset() {
  try {
    validated_ = false;
    ValidationResult_ = PC_ValidationUnchecked;
    ValidateMsg_.clear();
    ValidateWarning_.clear();
    input().Clear();
    DataChanged();
  } catch (...) {
    passOn(source("Reset"));
  }
}

void PCalc::DataChanged() {
  try {
    ClearResults();
    forEachCalculator([](std::string_view, auto& calculator) {
      checkedRef(calculator.get()).ClearResults();
    });
  } catch (...) {
    passOn(source("DataChanged"));
  }
}

// Every value of a case back to its declared initial value, so that no
// figure of one case can reach the next. The objects the engine holds, the
// database path and the host's version are not case values.
void PCalc::ClearResults() {
  resetMembers();
  validated_ = false;
  validatedWarnings_.clear();
  clearCalculationDate();
  factors_.fill(0.0);
  factorSet_.fill(false);
  DiscountBase_ = 0.0;
  aMPS_.clear();
  aBCSSS_.clear();
  aCMCPS_.clear();
}

void PCalc::AddWarning(const std::string& text) {
  if (Warnings_.empty())
    Warnings_ = text;
  else
    Warnings_ += "; " + text;
}

}  // namespace pc::engine
