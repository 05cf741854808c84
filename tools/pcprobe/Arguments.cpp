/*
 * Turns command-line texts into Variants, guided by the type each argument declares.
 * parseArguments pairs texts with specs by position, parseArgument picks the reader for the type,
 * and the two raising helpers word the errors so that they name the argument and quote its text.
 * The single-text parsers return nothing on failure, which lets parseVariant try one type after
 * another.
 */
#include "tools/pcprobe/Arguments.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "tools/pcprobe/NameTable.h"

namespace pc::probe {
namespace {

constexpr const char* kSource = "pcprobe";

// Being noreturn, this also ends the switch cases below that call it last, so they need no break
// and cannot run into the next case.
[[noreturn]] void notOfType(const ArgSpec& spec, std::string_view text, std::string_view what) {
  raiseError(err::TypeMismatch, kSource,
             "Type mismatch: " + std::string(spec.name) + " \"" + std::string(text) +
                 "\" is not " + std::string(what));
}

[[noreturn]] void outOfRange(const ArgSpec& spec, std::string_view text, std::string_view what) {
  raiseError(err::Overflow, kSource,
             "Overflow: " + std::string(spec.name) + " \"" + std::string(text) +
                 "\" is out of range for " + std::string(what));
}

// A whole number in full, range-checked against T.
template <class T>
T parseWhole(const ArgSpec& spec, std::string_view text, std::string_view what) {
  // Reading into 64 bits first keeps the two errors apart: 40000 for an Integer parses here and
  // then fails the range check as an overflow, not as a type mismatch.
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) outOfRange(spec, text, what);
  // from_chars stops at the first character that does not fit, so "12.5" leaves the end at the
  // point and is refused.
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
    notOfType(spec, text, "a whole number");
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    outOfRange(spec, text, what);
  return static_cast<T>(value);
}

Variant parseArgument(const ArgSpec& spec, std::string_view text) {
  switch (spec.type) {
    case ArgType::Date:
      if (auto date = Date::parseIso(text)) return *date;
      notOfType(spec, text, "a date (yyyy-mm-dd)");
    case ArgType::Double: {
      if (auto number = parseNumber(text)) return *number;
      // parseNumber gives the same empty answer for a malformed text and for one too large, so a
      // second parse tells them apart: "1e999" is an overflow, "abc" a mismatch.
      double ignored = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ignored);
      if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
        outOfRange(spec, text, "a Double");
      notOfType(spec, text, "a number");
    }
    case ArgType::Integer: return parseWhole<int16_t>(spec, text, "an Integer");
    case ArgType::Long: return parseWhole<int32_t>(spec, text, "a Long");
    case ArgType::Boolean:
      if (auto flag = parseBoolean(text)) return *flag;
      notOfType(spec, text, "a Boolean (True, False, -1 or 0)");
    case ArgType::Variant: return parseVariant(text);
  }
  // Reached only when the spec's type is none of the enumerators.
  notOfType(spec, text, "of a known type");
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan" without an error, hence the separate test for a finite
  // value.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<bool> parseBoolean(std::string_view text) {
  if (text::equalsNoCase(text, "True") || text == "-1") return true;
  if (text::equalsNoCase(text, "False") || text == "0") return false;
  return std::nullopt;
}

// The order decides the type: numbers come before True and False, so "-1" and "0" become Doubles
// here, though parseBoolean reads them as Booleans.
Variant parseVariant(std::string_view text) {
  if (text == "<empty>") return Variant();
  if (text == "<null>") return Variant::null();
  if (auto number = parseNumber(text)) return *number;
  if (auto date = Date::parseIso(text)) return *date;
  if (text::equalsNoCase(text, "True")) return true;
  if (text::equalsNoCase(text, "False")) return false;
  return Variant(text);
}

std::vector<Variant> parseArguments(std::span<const ArgSpec> specs,
                                    std::span<const std::string> texts) {
  std::vector<Variant> values;
  values.reserve(specs.size());
  // Stops at the shorter list, so the size of the result tells a caller which trailing arguments
  // were given.
  for (size_t i = 0; i < specs.size() && i < texts.size(); ++i)
    values.push_back(parseArgument(specs[i], texts[i]));
  return values;
}

std::string argumentNames(std::span<const ArgSpec> specs) {
  return namesOf(specs, " ");
}

}  // namespace pc::probe
