#include "DateEntry.h"

#include <optional>

#include "common/core/Checked.h"
#include "common/core/Date.h"
#include "common/core/Locale.h"

namespace pc::controls {
namespace {

// A box's number, or nothing for an empty box, a text that is no number or a
// number outside the 16-bit range.
std::optional<int> boxNumber(std::string_view text) {
  const auto number = locale::parseNumber(text);
  if (!number) return std::nullopt;
  try {
    return toInt16(*number);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

DateEntry parseDateEntry(std::string_view day, std::string_view month, std::string_view year) {
  if (day.empty() && month.empty() && year.empty()) return {true, Variant::null()};
  const auto d = boxNumber(day), m = boxNumber(month), y = boxNumber(year);
  if (!d || !m || !y) return {};
  // A day or month out of range would roll into the next month or year, and
  // a year below 100 would be read as 19xx or 20xx: either way the date built
  // is not the one typed, so the entry is invalid.
  if (*y < 100 || *y > 9999 || *m < 1 || *m > 12 || *d < 1 || *d > Date::daysInMonth(*y, *m))
    return {};
  return {true, Date::fromYmd(*y, *m, *d)};
}

}  // namespace pc::controls
