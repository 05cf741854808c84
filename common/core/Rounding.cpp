#include "Rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Error.h"

namespace pc {
namespace {

constexpr int kDigits = 15;

double powerOfTen(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;  // exact up to 10^22
  return p;
}

// Rounds at `places` on the value's 15-significant-digit decimal form; an
// exact half goes to the even neighbour or away from zero.
double roundDecimal(double value, int places, bool halfToEven) {
  if (!std::isfinite(value)) raiseError(err::Overflow);
  if (places < 0) raiseError(err::InvalidCall);
  if (value == 0.0 || places > 22) return value;
  // A whole number is its own rounding at any number of places; whole
  // numbers are what most conversions to integers round.
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) return value;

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

  const double magnitude = static_cast<double>(kept) / powerOfTen(places);
  return value < 0 ? -magnitude : magnitude;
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
