#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Desktop.h"

namespace pc {

// Window states as they are stored: 0 normal, 1 minimised, 2 maximised.
namespace windowstate {
inline constexpr int32_t Normal = 0;
inline constexpr int32_t Minimised = 1;
inline constexpr int32_t Maximised = 2;
}  // namespace windowstate

// What window position memory needs of a window, in pixels: a Qt window in
// the program, a fake in tests. Left and top are those of the frame, or of
// the client area for a window that is kept by it.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  // False once the window is gone.
  virtual bool exists() const = 0;
  // The window's own name: the store section when the caller gives none.
  virtual std::string name() const = 0;
  virtual PixelRect bounds() const = 0;
  // The bounds the window has, or will have again, in the normal state.
  virtual PixelRect normalBounds() const = 0;
  virtual int32_t state() const = 0;
  virtual void setState(int32_t state) = 0;
  // Moves and sizes the window in one step.
  virtual void setBounds(const PixelRect& bounds) = 0;
  // For a child window, its parent's client area (origin 0, 0); nothing for
  // a top-level window.
  virtual std::optional<PixelRect> parentClientArea() const = 0;
  // Lets the event loop handle what moving the window has caused.
  virtual void processEvents() = 0;
};

}  // namespace pc
