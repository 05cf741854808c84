#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/Variant.h"

namespace pc::probe {

// The types a command's arguments are read as.
enum class ArgType { Date, Double, Integer, Long, Boolean, Variant };

struct ArgSpec {
  std::string_view name;
  ArgType type;
};

// Single texts, C locale; nothing when the text is not of the type.
// A number is finite, in full ("1e3", "-2.5"; no blanks, no grouping).
std::optional<double> parseNumber(std::string_view text);
// True/False (any case), -1/0.
std::optional<bool> parseBoolean(std::string_view text);
// Anything: <empty>, <null>, a number (Double), a date, True/False, else text.
Variant parseVariant(std::string_view text);

// Each text read as its declared type, held as a Variant of that type.
// Type mismatch (13) for a text that is not of its type, overflow (6) for a
// number out of its type's range; the description names the argument.
std::vector<Variant> parseArguments(std::span<const ArgSpec> specs,
                                    std::span<const std::string> texts);

// The arguments of one call as parseArguments read them, taken by position
// as their declared types.
class ParsedArguments {
 public:
  explicit ParsedArguments(std::vector<Variant> values) : values_(std::move(values)) {}
  size_t count() const { return values_.size(); }
  const Variant& value(size_t i) const { return values_[i]; }
  Date date(size_t i) const { return *values_[i].get<Date>(); }
  double number(size_t i) const { return *values_[i].get<double>(); }
  int16_t integer(size_t i) const { return *values_[i].get<int16_t>(); }
  int32_t whole(size_t i) const { return *values_[i].get<int32_t>(); }
  bool boolean(size_t i) const { return *values_[i].get<bool>(); }

 private:
  std::vector<Variant> values_;
};

// "NAME NAME ..." of the specs, for usage lines.
std::string argumentNames(std::span<const ArgSpec> specs);

}  // namespace pc::probe
