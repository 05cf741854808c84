#pragma once
#include <cstdint>

#include "common/core/Export.h"

namespace pc::controls {

// Sizes the controls' callers give and save are in twips; the screen's
// twips per pixel (the desktop seam: 15 at 96 dots per inch) converts them.
// Both directions round to the nearest whole number, halves to even, and
// raise overflow (6) outside the 32-bit range.
PC_EXPORT int32_t twipsFromPixelsX(double pixels);
PC_EXPORT int32_t pixelsFromTwipsX(double twips);

}  // namespace pc::controls
