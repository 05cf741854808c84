/*
 * Converts money between doubles, scaled integers and text, and adds and subtracts it exactly on
 * the integers, raising overflow instead of wrapping.
 */
#include "Currency.h"

#include <cmath>

#include "Error.h"
#include "Rounding.h"

namespace pc {

Currency Currency::fromDouble(double value) {
  const double scaled = roundTo(value, 4) * kScale;
  // The limit is 2^63. The negated test also turns NaN into an overflow, since a comparison with
  // NaN is false.
  if (!(std::fabs(scaled) < 9.2233720368547758e18)) raiseError(err::Overflow);
  return Currency(std::llround(scaled));
}

std::string Currency::toString() const {
  const bool negative = raw_ < 0;
  // Work in unsigned so that the most negative amount has a magnitude too.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(raw_) : static_cast<uint64_t>(raw_);
  std::string text = std::to_string(magnitude / kScale);
  uint64_t fraction = magnitude % kScale;
  if (fraction != 0) {
    // Adding the scale keeps leading zeros: 500 becomes "10500", then "0500", and trimmed "05", so
    // raw 500 prints as "0.05".
    std::string digits = std::to_string(fraction + kScale).substr(1);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return negative ? "-" + text : text;
}

Currency Currency::operator+(Currency other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(raw_, other.raw_, &sum)) raiseError(err::Overflow);
  return Currency(sum);
}

Currency Currency::operator-(Currency other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(raw_, other.raw_, &difference)) raiseError(err::Overflow);
  return Currency(difference);
}

}  // namespace pc
