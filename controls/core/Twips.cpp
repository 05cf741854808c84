/*
 * Scales by the desktop's twips per pixel: at 15, 10 pixels become 150 twips and back.
 */
#include "Twips.h"

#include "common/core/Checked.h"
#include "common/qt/WindowServices.h"

namespace pc::controls {

int32_t twipsFromPixelsX(double pixels) {
  return toInt32(checkFinite(pixels * desktop().twipsPerPixelX()));
}

int32_t pixelsFromTwipsX(double twips) {
  return toInt32(checkedDivide(twips, desktop().twipsPerPixelX()));
}

}  // namespace pc::controls
