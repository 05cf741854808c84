#include "pensiondata/query/StoredReal.h"

#include <charconv>
#include <cmath>

namespace pc::pensiondata {

double storedReal(double value) {
  if (!std::isfinite(value)) return value;
  // A whole number of fewer than 16 digits has that form already.
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) return value;
  // Both conversions round correctly, as printf's "%.15g" and strtod do,
  // at a fraction of their cost: a calculation reads thousands of reals.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

}  // namespace pc::pensiondata
