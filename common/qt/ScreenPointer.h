#pragma once
#include <cstdint>

#include "common/core/Export.h"

namespace pc {

// Mouse pointer codes of the screen, as the program's callers pass them.
namespace pointer {
inline constexpr int32_t Default = 0;
inline constexpr int32_t Arrow = 1;
inline constexpr int32_t Hourglass = 11;
inline constexpr int32_t ArrowHourglass = 13;
inline constexpr int32_t Custom = 99;
// True for the codes the screen takes: 0 to 15 and 99.
constexpr bool isValid(int32_t code) { return (code >= 0 && code <= 15) || code == Custom; }
}  // namespace pointer

// The screen's mouse pointer seam: the application's cursor in the program,
// a recording fake in tests.
class PC_EXPORT ScreenPointer {
 public:
  virtual ~ScreenPointer() = default;
  virtual int32_t pointer() const = 0;
  // Takes a valid code (pointer::isValid).
  virtual void setPointer(int32_t code) = 0;
};

}  // namespace pc
