/*
 * Turns a record value into display text by classing its format as a date pattern, a number
 * pattern or neither. Null and empty values give no text, and a value that cannot be read as its
 * format asks falls back to its own text, so bad data shows rather than raises.
 */
#include "reports/FieldFormat.h"

#include "common/core/Locale.h"

namespace pc::reports {
namespace {

// A "0" or "#" anywhere rules a date out, so letters in a number's suffix, as in "0.00 pm", do not
// make it one.
bool isDatePattern(std::string_view format) {
  return format.find_first_of("dmy") != std::string_view::npos &&
         format.find_first_of("0#") == std::string_view::npos;
}

std::string asDate(const Variant& value, std::string_view format) {
  if (value.type() == Variant::Type::Date) return locale::formatDate(value.toDate(), format);
  const std::optional<Date> date = locale::parseDate(value.toString());
  return date ? locale::formatDate(*date, format) : value.toString();
}

// With "#,##0.00%" the last digit sign is at 7, so the pattern is "#,##0.00" and the suffix "%";
// the point at 5 leaves 8 - 5 - 1 = 2 decimals, and the comma turns grouping on.
std::string asNumber(const Variant& value, std::string_view format) {
  const size_t end = format.find_last_of("0#");
  const std::string_view pattern = format.substr(0, end + 1);
  const std::string_view suffix = format.substr(end + 1);
  const size_t point = pattern.find('.');
  const int decimals = point == std::string_view::npos
                           ? 0
                           : static_cast<int>(pattern.size() - point - 1);
  const bool grouping = pattern.find(',') != std::string_view::npos;
  std::optional<double> number;
  if (value.isNumeric())
    number = value.toDouble();
  else
    number = locale::parseNumber(value.toString());
  if (!number) return value.toString();
  return locale::formatNumber(*number, decimals, grouping) + std::string(suffix);
}

}  // namespace

std::string formatFieldValue(const Variant& value, std::string_view format) {
  if (value.isNull() || value.isEmpty()) return {};
  if (format.empty()) return value.toString();
  if (isDatePattern(format)) return asDate(value, format);
  if (format.find_first_of("0#") != std::string_view::npos) return asNumber(value, format);
  return value.toString();
}

}  // namespace pc::reports
