#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "Error.h"
#include "Export.h"

namespace pc {

// Arithmetic that raises the run-time errors instead of going on with inf,
// NaN or a wrapped integer.

// A finite value, else overflow (6).
PC_EXPORT double checkFinite(double value);
// a / b; division by zero (11) when b is 0, overflow (6) when the quotient is not finite.
PC_EXPORT double checkedDivide(double a, double b);
// Whole-number conversions round half to even and raise overflow (6) out of range.
PC_EXPORT int16_t toInt16(double value);
PC_EXPORT int32_t toInt32(double value);
PC_EXPORT int16_t checkedInt16(int64_t value);
PC_EXPORT int32_t checkedInt32(int64_t value);

// Element i of a sequence, else subscript out of range (9).
template <class Seq>
decltype(auto) checkedAt(Seq&& seq, int64_t index) {
  if (index < 0 || static_cast<uint64_t>(index) >= static_cast<uint64_t>(std::size(seq)))
    raiseError(err::Subscript);
  return seq[static_cast<size_t>(index)];
}

// A pointer that must be set: object not set (91) otherwise.
template <class T>
T& checkedRef(T* object) {
  if (!object) raiseError(err::ObjectNotSet);
  return *object;
}

}  // namespace pc
