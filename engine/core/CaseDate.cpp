/*
 * Tests the type a Variant holds instead of converting it, so a number gives nullopt, not an
 * error.
 */
#include "engine/core/CaseDate.h"

#include <string>

#include "common/core/Locale.h"

namespace pc::engine {

std::optional<Date> dateIn(const Variant& value) {
  if (const Date* date = value.get<Date>()) return *date;
  if (const std::string* text = value.get<std::string>()) return locale::parseDate(*text);
  return std::nullopt;
}

}  // namespace pc::engine
