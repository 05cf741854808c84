#pragma once
#include <cmath>
#include <type_traits>

#include "common/core/Checked.h"
#include "common/core/Date.h"
#include "common/core/Rounding.h"

// The store rules of the engine's members: every setter applies exactly
// one of them, so a value read back is always the stored, rounded one. Each
// rule is a type named in the member's declaration (MemberList.h). A rule
// gives `apply(value)`, the value to keep; a rule that keeps more than the
// value also gives `Slot<K>` (its storage), `read(object, slot)` and
// `write(object, slot, value, name)`.
namespace pc::engine::rule {

// A value with a mark that says whether it was ever given.
template <class T>
struct Given {
  T value{};
  bool given = false;
};

// Stored exactly as given, as the case input record keeps what a host
// writes; the record's checks and validation judge it later.
struct AsGiven {
  template <class T>
  static T apply(T value) {
    return value;
  }
};

// Stored as given. A number must still be finite: a calculation never goes
// on with inf or NaN.
struct Unchanged {
  template <class T>
  static T apply(T value) {
    if constexpr (std::is_floating_point_v<T>) checkFinite(value);
    return value;
  }
};

// A date without its time of day. A pc::Date has none; a day number with a
// fraction loses it.
struct Date {
  static pc::Date apply(pc::Date value) { return value; }
  static pc::Date apply(double dayNumber) {
    return pc::Date::fromSerial(static_cast<int64_t>(std::trunc(checkFinite(dayNumber))));
  }
};

// As Date; zero (no date) stays zero.
struct Date0 : Date {};

// Whole pounds, halves to the even pound.
struct Money {
  static double apply(double value) { return roundTo(value, 0); }
};

// `Places` decimal places, halves to even.
template <int Places>
struct Round {
  static_assert(Places >= 0 && Places <= 6, "store rules round to 0 to 6 places");
  static double apply(double value) { return roundTo(value, Places); }
};

}  // namespace pc::engine::rule
