// PCalc: the entry points of a case's validation and calculation.
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {
namespace {

constexpr int32_t kNotValidated = 2000;

}  // namespace

// The case validation is not part of this engine yet: an engine that is
// bound says so with a numbered error rather than a made-up result.
bool PCalc::Validate() {
  try {
    requireBinding();
    raiseError(err::NoSuchMember, {},
               runtimeErrorText(err::NoSuchMember) + " - case validation is not built yet");
  } catch (...) {
    passOn(source("Validate"));
  }
}

// Only a case that passed Validate may be calculated.
bool PCalc::Calculate() {
  try {
    requireBinding();
    if (!validated_) errorHandler().Raise(kNotValidated);
    raiseError(err::NoSuchMember, {},
               runtimeErrorText(err::NoSuchMember) + " - the calculation is not built yet");
  } catch (...) {
    passOn(source("Calculate"));
  }
}

}  // namespace pc::engine
