/*
 * Raises a run-time error wherever a division or narrowing would yield inf, NaN or a wrapped
 * integer.
 */
#include "Checked.h"

#include <cmath>
#include <limits>

#include "Rounding.h"

namespace pc {

double checkFinite(double value) {
  if (!std::isfinite(value)) raiseError(err::Overflow);
  return value;
}

double checkedDivide(double a, double b) {
  // Checked before the divisor, so inf / 0 raises overflow, and 1 / inf cannot pass as 0.
  checkFinite(a);
  checkFinite(b);
  if (b == 0.0) raiseError(err::DivisionByZero);
  // Finite operands can still overflow, as 1e308 / 0.1 does.
  return checkFinite(a / b);
}

int16_t checkedInt16(int64_t value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    raiseError(err::Overflow);
  return static_cast<int16_t>(value);
}

int32_t checkedInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    raiseError(err::Overflow);
  return static_cast<int32_t>(value);
}

// The range applies after rounding: 32767.4 gives 32767, but 32767.5 becomes 32768 and overflows.
int16_t toInt16(double value) { return checkedInt16(roundToInteger(value)); }
int32_t toInt32(double value) { return checkedInt32(roundToInteger(value)); }

}  // namespace pc
