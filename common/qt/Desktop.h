#pragma once
#include <cstdint>

#include "common/core/Export.h"

namespace pc {

// A rectangle in pixels.
struct PixelRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Twips per inch: window sizes and positions are kept in twips so that they
// do not depend on the screen's resolution.
inline constexpr double kTwipsPerInch = 1440.0;

// The desktop seam: the primary screen in the program, a fixed desktop in tests.
class PC_EXPORT Desktop {
 public:
  virtual ~Desktop() = default;
  // The screen without its panels and task bars.
  virtual PixelRect workArea() const = 0;
  // 1440 divided by the screen's logical dots per inch: 15 at 96.
  virtual double twipsPerPixelX() const = 0;
  virtual double twipsPerPixelY() const = 0;
};

}  // namespace pc
