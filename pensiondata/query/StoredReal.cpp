#include "pensiondata/query/StoredReal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace pc::pensiondata {
namespace {

// 10^0 .. 10^22, every one exact in a double.
constexpr std::array<double, 23> kTens = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The 15 significant digits as a whole number N and the value N / 10^k,
// without printing: the value scaled into [10^14, 10^15) is off by at most
// half its last bit (1/16), so unless it lies near a half its nearest whole
// number is N, and one division of two exact doubles rounds N / 10^k as
// reading its text would. False when printing must decide.
bool quickStoredReal(double value, double& result) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
  // The decimal exponent from the binary one, without a logarithm: with
  // 2^e <= magnitude < 2^(e+1) it is floor(e log10 2) or one more, and
  // 78913 / 2^18 is log10 2 closely enough for every e here.
  const int binary = static_cast<int>((std::bit_cast<uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
  int k = 14 - ((binary * 78913) >> 18);
  if (k < 0 || k > 22) return false;
  double scaled = magnitude * kTens[static_cast<size_t>(k)];
  if (scaled >= 1e15 && k > 0) scaled = magnitude * kTens[static_cast<size_t>(--k)];
  if (scaled < 1e14 || scaled >= 1e15) return false;  // a hair off a power of ten: printing decides
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact
  if (std::fabs(fraction - 0.5) < 0.125) return false;
  const double digits = fraction < 0.5 ? whole : whole + 1.0;
  result = std::copysign(digits / kTens[static_cast<size_t>(k)], value);
  return true;
}

}  // namespace

double storedRealByText(double value) {
  if (!std::isfinite(value)) return value;
  // Both conversions round correctly, as printf's "%.15g" and strtod do.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

double storedReal(double value) {
  if (!std::isfinite(value)) return value;
  // A whole number of fewer than 16 digits has that form already.
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) return value;
  // A calculation reads thousands of reals: most need no text at all.
  double result;
  if (quickStoredReal(value, result)) return result;
  return storedRealByText(value);
}

}  // namespace pc::pensiondata
