/*
 * Scales between pixels and twips in double and rounds once at the end: at 15 twips per pixel, 100
 * twips give 6.67 and so 7 pixels.
 */
#include "Twips.h"

#include "common/core/Checked.h"
#include "common/core/Rounding.h"

namespace pc {
namespace {

int32_t wholeNumber(double value) { return toInt32(roundTo(value, 0)); }

}  // namespace

int32_t toTwips(int32_t pixels, double twipsPerPixel) {
  return wholeNumber(pixels * twipsPerPixel);
}

int32_t toPixels(int32_t twips, double twipsPerPixel) {
  return wholeNumber(checkedDivide(twips, twipsPerPixel));
}

}  // namespace pc
