#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/ErrorHandlerBase.h"

namespace pc::engine {

// The engine's error object: texts from PCErrorDescription, sources joined
// by SourcePrefix, and no log. It shows only when asked (modes 2 and 3) and
// as a rule raises the error on towards the engine's client.
class ErrorHandler : public ErrorHandlerBase {
 public:
  ErrorHandler();

 protected:
  std::string messageText(int32_t appErrorNum) const override;
  std::string_view sourceJoiner() const override { return SourcePrefix(); }
  ShowActions actionsFor(int32_t showMode) const override;
};

// The engine's one error object on this thread, kept while the engine is
// loaded.
ErrorHandler& errorHandler();

}  // namespace pc::engine
