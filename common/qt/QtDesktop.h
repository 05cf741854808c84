#pragma once
#include "Desktop.h"

namespace pc {

// The primary screen: its available geometry and logical resolution.
class QtDesktop : public Desktop {
 public:
  PixelRect workArea() const override;
  double twipsPerPixelX() const override;
  double twipsPerPixelY() const override;
};

}  // namespace pc
