/*
 * Makes a host's service sets the library's current ones; the scoped form saves both earlier sets
 * before adopting the new and puts them back when destroyed.
 */
#include "ControlServices.h"

namespace pc::controls {

void adoptHostServices(const Services& services, const WindowServices& windows) {
  Services::adopt(services);
  WindowServices::adopt(windows);
}

ScopedHostServices::ScopedHostServices(const Services& services, const WindowServices& windows)
    : previous_(Services::current()), previousWindows_(WindowServices::current()) {
  adoptHostServices(services, windows);
}

ScopedHostServices::~ScopedHostServices() { adoptHostServices(previous_, previousWindows_); }

}  // namespace pc::controls
