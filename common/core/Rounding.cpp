#include "Rounding.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Error.h"

namespace pc {
namespace {

constexpr int kDigits = 15;

// 10^0 .. 10^22, every one exact in a double.
constexpr std::array<double, 23> kPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The checks and exits both paths share; true when `value` is its own
// rounding.
bool isOwnRounding(double value, int places) {
  if (!std::isfinite(value)) raiseError(err::Overflow);
  if (places < 0) raiseError(err::InvalidCall);
  if (value == 0.0 || places > 22) return true;
  // A whole number is its own rounding at any number of places; whole
  // numbers are what most conversions to integers round.
  return std::fabs(value) < 1e15 && std::trunc(value) == value;
}

// The scaled value's distance from a half beyond which the value and its
// 15-digit decimal form round alike. The decimal form lies within half a
// unit of its 15th digit of the value (at most 5e-15 of it, scaled) and the
// scaling adds one rounding (2^-53); twice their sum keeps a wide margin.
constexpr double kNearHalf = 1e-14;
// Scaled values below this leave every rounding to the decimal form's digits
// (15 digits reach 10^-1 of the scaled value at least), so the fast path
// never meets the case where the form has no digit beyond the kept places.
constexpr double kFastLimit = 1e12;

}  // namespace

namespace detail {

// Rounds at `places` on the value's 15-significant-digit decimal form; an
// exact half goes to the even neighbour or away from zero.
double roundByDecimalForm(double value, int places, bool halfToEven) {
  if (isOwnRounding(value, places)) return value;

  // d.dddddddddddddde±x: the value's 15 significant digits.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*e", kDigits - 1, std::fabs(value));
  int digits[kDigits];
  digits[0] = buf[0] - '0';
  for (int i = 1; i < kDigits; ++i) digits[i] = buf[i + 1] - '0';
  const int exponent = std::atoi(buf + kDigits + 2);

  // Index of the last digit kept: digit i stands for 10^(exponent - i).
  const int last = exponent + places;
  if (last >= kDigits - 1) return value;  // nothing beyond the kept places
  if (last < -1) return std::copysign(0.0, value);

  int64_t kept = 0;
  for (int i = 0; i <= last; ++i) kept = kept * 10 + digits[i];

  // Compare the dropped digits with an exact half.
  const int first = digits[last + 1];
  bool restNonZero = false;
  for (int i = last + 2; i < kDigits; ++i) restNonZero |= digits[i] != 0;
  const bool up =
      first > 5 || (first == 5 && (restNonZero || !halfToEven || (kept % 2) != 0));
  if (up) ++kept;

  const double magnitude = static_cast<double>(kept) / kPowersOfTen[static_cast<size_t>(places)];
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace detail

namespace {

// The decimal-form rule without printing: the scaled value's nearest whole
// number, whenever the scaled value is far enough from a half that its
// decimal form cannot lie on the other side; else the decimal form decides.
double roundDecimal(double value, int places, bool halfToEven) {
  if (isOwnRounding(value, places)) return value;
  const double scale = kPowersOfTen[static_cast<size_t>(places)];
  const double scaled = std::fabs(value) * scale;
  if (scaled < kFastLimit) {
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact
    if (std::fabs(fraction - 0.5) > kNearHalf * scaled) {
      const double magnitude = (fraction < 0.5 ? whole : whole + 1.0) / scale;
      return value < 0 ? -magnitude : magnitude;
    }
  }
  return detail::roundByDecimalForm(value, places, halfToEven);
}

}  // namespace

double roundTo(double value, int places) { return roundDecimal(value, places, true); }

double roundHalfAway(double value, int places) { return roundDecimal(value, places, false); }

int64_t roundToInteger(double value) {
  const double r = roundTo(value, 0);
  if (r >= 9223372036854775808.0 || r < -9223372036854775808.0) raiseError(err::Overflow);
  return static_cast<int64_t>(r);
}

}  // namespace pc
