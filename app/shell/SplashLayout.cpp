/*
 * Works out where the splash window's elements go, purely in numbers and without touching a
 * widget. The rectangles are filled from top to bottom, because each moving line takes its top
 * from the bottom of the one above. Tops and heights that are not assigned here keep the values
 * the layout came with, so sizing the same layout again gives the same result.
 */
#include "app/shell/SplashLayout.h"

#include <cmath>

#include "common/core/Checked.h"
#include "common/core/Rounding.h"

namespace pc::app {
namespace {

constexpr int32_t kMargin = 30;

int32_t wholeTwips(double value) { return toInt32(roundTo(value, 0)); }

// Enough text heights for a text of that width wrapped at the line width.
int32_t wrappedHeight(const TextExtent& text, int32_t lineWidth) {
  // A text of width 9000 on a line of 4170 gives floor(2.16) + 1 = 3 lines; an exact multiple such
  // as 8340 also gives 3, and an empty width still gives 1.
  const double lines = std::floor(checkedDivide(text.width, lineWidth)) + 1;
  return wholeTwips(lines * text.height);
}

}  // namespace

void sizeSplash(SplashLayout& layout, int32_t innerWidth, int32_t innerHeight,
                const TextExtent& litigation, const TextExtent& legalNotice) {
  layout.frame = {0, 0, innerWidth, innerHeight};
  const int32_t w = layout.frame.width;
  const int32_t lineWidth = w - 2 * kMargin;

  layout.productName.left = kMargin;
  layout.productName.width = lineWidth;

  layout.licenseTo.height = wrappedHeight(litigation, lineWidth);
  layout.licenseTo.left = kMargin;
  layout.licenseTo.width = lineWidth;

  layout.version.left = kMargin;
  // The height of the litigation line must be set before this.
  layout.version.top = layout.licenseTo.top + layout.licenseTo.height;
  layout.version.width = lineWidth;

  layout.legalNotice.height = wrappedHeight(legalNotice, lineWidth);
  layout.legalNotice.left = kMargin;
  layout.legalNotice.top = layout.version.top + layout.version.height;
  layout.legalNotice.width = lineWidth;

  // Dividing by 2.0 keeps the half for the rounding.
  layout.logo.left = wholeTwips((w - layout.logo.width) / 2.0);
}

}  // namespace pc::app
