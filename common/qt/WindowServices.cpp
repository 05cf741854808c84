/*
 * Keeps this module's table of window services, which starts as the Qt set and can be swapped as a
 * whole or in part. The Qt table stays unchanged beside it, so that adopt can fall back on it for
 * null members.
 */
#include "WindowServices.h"

#include "QtDesktop.h"
#include "QtFileDialogs.h"
#include "QtHelpEngine.h"
#include "QtScreenPointer.h"
#include "QtShellService.h"

namespace pc {
namespace {

// The Qt services, made on first use so that nothing of Qt is touched before
// the application object exists.
WindowServices& qtServices() {
  static QtFileDialogs fileDialogs;
  static QtShellService shell;
  static QtHelpEngine help;
  static QtScreenPointer pointer;
  static QtDesktop desktop;
  static WindowServices services{&fileDialogs, &shell, &help, &pointer, &desktop};
  return services;
}

}  // namespace

WindowServices& WindowServices::current() {
  // A copy, not a reference: adopt writes to this table and must leave the Qt one as it was.
  static WindowServices services = qtServices();
  return services;
}

void WindowServices::adopt(const WindowServices& services) {
  const WindowServices& qt = qtServices();
  WindowServices& mine = current();
  mine.fileDialogs = services.fileDialogs ? services.fileDialogs : qt.fileDialogs;
  mine.shell = services.shell ? services.shell : qt.shell;
  mine.help = services.help ? services.help : qt.help;
  mine.pointer = services.pointer ? services.pointer : qt.pointer;
  mine.desktop = services.desktop ? services.desktop : qt.desktop;
}

ScopedWindowServices::ScopedWindowServices(const WindowServices& services)
    : previous_(WindowServices::current()) {
  WindowServices::adopt(services);
}

// Restores the pointers copied at construction, so nested scopes must end in reverse order.
ScopedWindowServices::~ScopedWindowServices() { WindowServices::adopt(previous_); }

}  // namespace pc
