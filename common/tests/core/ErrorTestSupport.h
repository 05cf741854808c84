#pragma once
#include <functional>

#include "common/core/Error.h"

namespace pc::testing {

// The number of the error an action raises, 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace pc::testing
