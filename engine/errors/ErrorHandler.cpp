/*
 * Supplies the engine's choices to the shared error handler: its message texts, and whether a show
 * mode displays, raises or clears an error.
 */
#include "ErrorHandler.h"

#include "PCError.h"
#include "common/core/ShowMode.h"

namespace pc::engine {

ErrorHandler::ErrorHandler() : ErrorHandlerBase("QVRPCalc Error", "->") {}

std::string ErrorHandler::messageText(int32_t appErrorNum) const {
  return PCErrorDescription(appErrorNum);
}

ErrorHandler::ShowActions ErrorHandler::actionsFor(int32_t showMode) const {
  switch (showMode) {
    case show::Raise: return {.show = false, .raise = true, .clear = false};
    case show::ShowAndRaise: return {.show = true, .raise = true, .clear = false};
    case show::ShowAndClear: return {.show = true, .raise = false, .clear = true};
    default: return {};
  }
}

ErrorHandler& errorHandler() {
  // Built on a thread's first call; threads never share an instance, so one cannot overwrite
  // another's error.
  thread_local ErrorHandler instance;
  return instance;
}

}  // namespace pc::engine
