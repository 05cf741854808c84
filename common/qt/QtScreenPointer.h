#pragma once
#include <Qt>

#include "ScreenPointer.h"

namespace pc {

// The Qt cursor shape of a mouse pointer code (the arrow for codes it lacks).
Qt::CursorShape cursorShapeOf(int32_t code);

// The pointer over every window of the application: any code but Default is
// shown as an override cursor, Default removes it.
class QtScreenPointer : public ScreenPointer {
 public:
  int32_t pointer() const override { return code_; }
  void setPointer(int32_t code) override;

 private:
  int32_t code_ = pointer::Default;
};

}  // namespace pc
