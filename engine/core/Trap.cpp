#include "engine/core/Trap.h"

#include "engine/errors/ErrorHandler.h"

namespace pc::engine {

void passOn(std::string_view source, const std::string& step) {
  errorHandler().Raise(0, std::string(source), step);
  // The engine's handler raises in its show mode 1; whatever a caller set
  // the mode to, a trapped error never turns into success here.
  throw;
}

std::string errorSource(std::string_view label, std::string_view procedure) {
  std::string source(label);
  source += ':';
  source += procedure;
  return source;
}

}  // namespace pc::engine
