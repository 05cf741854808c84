#pragma once
#include "common/core/Export.h"
#include "common/core/Services.h"
#include "common/qt/WindowServices.h"

namespace pc::controls {

// The controls library keeps its own copy of the common services, as every
// component does: the host hands it its clock, message box and desktop once,
// before it places a control. Null members keep the library's defaults.
PC_EXPORT void adoptHostServices(const Services& services, const WindowServices& windows);

// Host services for a scope (tests); the previous ones come back after it.
class PC_EXPORT ScopedHostServices {
 public:
  ScopedHostServices(const Services& services, const WindowServices& windows);
  ~ScopedHostServices();
  ScopedHostServices(const ScopedHostServices&) = delete;
  ScopedHostServices& operator=(const ScopedHostServices&) = delete;

 private:
  Services previous_;
  WindowServices previousWindows_;
};

}  // namespace pc::controls
