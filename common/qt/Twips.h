#pragma once
#include <cstdint>

namespace pc {

// Conversions between pixels and twips at a resolution (twips per pixel,
// see Desktop), rounding half to even; a resolution of 0 raises 11.
int32_t toTwips(int32_t pixels, double twipsPerPixel);
int32_t toPixels(int32_t twips, double twipsPerPixel);

}  // namespace pc
