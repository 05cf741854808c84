/*
 * Reads the current pointer into saved_ before showing the hourglass, and restores it on
 * destruction; setMousePointer leaves saved_ alone.
 */
#include "clsMousePointer.h"

#include "ScreenPointer.h"
#include "WindowServices.h"
#include "common/core/Error.h"

namespace pc {

clsMousePointer::clsMousePointer() : saved_(static_cast<int16_t>(screenPointer().pointer())) {
  screenPointer().setPointer(pointer::Hourglass);
}

clsMousePointer::~clsMousePointer() { screenPointer().setPointer(saved_); }

void clsMousePointer::setMousePointer(int32_t vPointer) {
  // Checked first, so a code such as 16 raises with the pointer unchanged.
  if (!pointer::isValid(vPointer)) raiseError(err::InvalidPropertyValue, "MousePointer");
  screenPointer().setPointer(vPointer);
}

}  // namespace pc
