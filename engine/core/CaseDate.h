#pragma once
#include <optional>

#include "common/core/Date.h"
#include "common/core/Variant.h"

namespace pc::engine {

// What a date member of the engine holds when it holds no date: day 0,
// which the store rule Date0 keeps as it is.
inline constexpr Date kNoDate{};

// The date a Variant holds: a Date, or text that reads as a date under the
// regional settings. Null, Empty, numbers, Booleans and other text hold
// none. Every date of the case input record passes through here, on its way
// in and on its way out.
std::optional<Date> dateIn(const Variant& value);

// dateIn, with kNoDate where the value holds none.
inline Date dateOrNoDate(const Variant& value) { return dateIn(value).value_or(kNoDate); }

}  // namespace pc::engine
