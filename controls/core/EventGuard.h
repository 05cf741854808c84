#pragma once
#include <functional>
#include <string_view>

#include "common/core/Export.h"

namespace pc::controls {

// Runs the work of an event the platform delivers (a key, a click, a focus
// change). No error may leave through the platform's event loop, so one that
// the work raises is shown in a message box (stop icon, OK) titled with the
// source, and the event ends there. Returns false when the work failed.
PC_EXPORT bool runGuarded(std::string_view source, const std::function<void()>& work) noexcept;

}  // namespace pc::controls
