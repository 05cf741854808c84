#pragma once
#include <functional>
#include <optional>

#include "common/core/Error.h"

namespace pc::testing {

// The error an action raises, nullopt when it raises none.
inline std::optional<Error> errorRaisedBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e;
  }
  return std::nullopt;
}

// The number of the error an action raises (as raised, not converted), 0
// when it raises none.
inline int errorNumberOf(const std::function<void()>& action) {
  const auto raised = errorRaisedBy(action);
  return raised ? raised->number() : 0;
}

}  // namespace pc::testing
