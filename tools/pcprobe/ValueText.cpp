/*
 * Turns values into single-line text for the probe's output. valueText picks the format by the
 * Variant's type and passes numbers to doubleText and strings to escapedText. Doubles and singles
 * share one template, whose type parameter decides how many digits are needed.
 */
#include "tools/pcprobe/ValueText.h"

#include <charconv>

namespace pc::probe {
namespace {

template <class Real>
std::string shortest(Real value) {
  // Negative zero also compares equal to 0; without this line it would print as "-0".
  if (value == 0) return "0";
  // The shortest form of a double needs at most 24 characters, so the buffer cannot run out.
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, result.ptr);
}

}  // namespace

std::string doubleText(double value) { return shortest(value); }

std::string singleText(float value) { return shortest(value); }

std::string escapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\r':
        if (i + 1 < text.size() && text[i + 1] == '\n') {
          out += "\\n";
          ++i;
        } else {
          out += "\\r";
        }
        break;
      case '\n': out += "\\n"; break;
      case '\0': out += "\\0"; break;
      // Doubling the backslash keeps a literal backslash followed by n distinct from an escaped
      // line feed.
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string valueText(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty: return "<empty>";
    case Variant::Type::Null: return "<null>";
    case Variant::Type::Boolean: return *value.get<bool>() ? "True" : "False";
    case Variant::Type::Integer: return std::to_string(*value.get<int16_t>());
    case Variant::Type::Long: return std::to_string(*value.get<int32_t>());
    case Variant::Type::Double: return doubleText(*value.get<double>());
    case Variant::Type::Currency: return doubleText(value.get<Currency>()->toDouble());
    case Variant::Type::Date: return value.get<Date>()->iso();
    case Variant::Type::String: return escapedText(*value.get<std::string>());
  }
  return {};
}

}  // namespace pc::probe
