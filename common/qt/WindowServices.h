#pragma once
#include "Desktop.h"
#include "FileDialogs.h"
#include "HelpEngine.h"
#include "ScreenPointer.h"
#include "ShellOpen.h"
#include "common/core/Export.h"

namespace pc {

// The window services a host hands to every component it creates, as it
// does the core services: each component holds its own copy of this code.
struct PC_EXPORT WindowServices {
  FileDialogs* fileDialogs = nullptr;
  ShellService* shell = nullptr;
  HelpEngine* help = nullptr;
  ScreenPointer* pointer = nullptr;
  Desktop* desktop = nullptr;

  // This module's services: the Qt ones until something else is installed.
  static WindowServices& current();
  // Makes the given services this module's (null members keep the Qt ones).
  static void adopt(const WindowServices& services);
};

inline FileDialogs& fileDialogs() { return *WindowServices::current().fileDialogs; }
inline ShellService& shellService() { return *WindowServices::current().shell; }
inline HelpEngine& helpEngine() { return *WindowServices::current().help; }
inline ScreenPointer& screenPointer() { return *WindowServices::current().pointer; }
inline Desktop& desktop() { return *WindowServices::current().desktop; }

// Installs window services for a scope and puts the previous ones back after it.
class PC_EXPORT ScopedWindowServices {
 public:
  explicit ScopedWindowServices(const WindowServices& services);
  ~ScopedWindowServices();
  ScopedWindowServices(const ScopedWindowServices&) = delete;
  ScopedWindowServices& operator=(const ScopedWindowServices&) = delete;

 private:
  WindowServices previous_;
};

}  // namespace pc
