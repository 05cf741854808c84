#include "EventGuard.h"

#include "common/core/Error.h"
#include "common/core/Services.h"

namespace pc::controls {

bool runGuarded(std::string_view source, const std::function<void()>& work) noexcept {
  try {
    work();
    return true;
  } catch (...) {
    const auto error = currentError();
    try {
      if (error)
        messageBox().show(error->description(), mb::OkOnly | mb::Critical, source,
                          error->helpFile(), error->helpContext());
    } catch (...) {
      // Nothing is left to tell the user with; the event still ends here.
    }
    return false;
  }
}

}  // namespace pc::controls
