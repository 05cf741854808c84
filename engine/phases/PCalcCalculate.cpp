// PCalc: the driver of a case's calculation, which runs the calculation
// phases in their order (validation is in engine/pcalc/PCalcValidate.cpp).
#include "engine/api/EngineErrors.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {
// Only a case that passed Validate may be calculated.
bool PCalc::Calculate() {
  try {
    requireBinding();
    if (!validated_) errorHandler().Raise(errors::NotValidated);
    raiseError(err::NoSuchMember, {},
               runtimeErrorText(err::NoSuchMember) + " - the calculation is not built yet");
  } catch (...) {
    passOn(source("Calculate"));
  }
}

}  // namespace pc::engine
