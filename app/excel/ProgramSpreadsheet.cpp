/*
 * Supplies the office with a starter and an availability check, both holding their own copy of the
 * bridge path; nothing is started yet.
 */
#include "app/excel/ProgramSpreadsheet.h"

#include <cstdlib>

#include "app/excel/UnoSpreadsheet.h"

namespace pc::app {
namespace {

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

std::shared_ptr<SpreadsheetOffice> programSpreadsheet(const std::filesystem::path& programFolder) {
  const std::filesystem::path bridge = programFolder / kSpreadsheetBridge;
  return std::make_shared<SpreadsheetOffice>(
      [bridge](bool forUser) { return std::make_unique<UnoSpreadsheet>(bridge, !(forUser && hasDisplay())); },
      [bridge] { return UnoSpreadsheet::unavailable(bridge); });
}

}  // namespace pc::app
