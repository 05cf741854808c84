#include "pensiondata/query/StoredReal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pc::pensiondata {

double storedReal(double value) {
  if (!std::isfinite(value)) return value;
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return std::strtod(text, nullptr);
}

}  // namespace pc::pensiondata
