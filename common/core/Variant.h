#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "Currency.h"
#include "Date.h"
#include "Export.h"

namespace pc {

// A tagged value as properties are read and written by name: Empty, Null,
// Boolean, 16- and 32-bit integers, Double, Currency, Date or text.
// Conversions raise type mismatch (13) for text that is no number or date,
// invalid use of Null (94) for Null, and overflow (6) out of range.
class PC_EXPORT Variant {
 public:
  enum class Type { Empty, Null, Boolean, Integer, Long, Double, Currency, Date, String };
  struct NullTag {
    friend bool operator==(NullTag, NullTag) = default;
  };

  Variant() = default;
  Variant(bool v) : value_(v) {}
  Variant(int16_t v) : value_(v) {}
  Variant(int32_t v) : value_(v) {}
  Variant(double v) : value_(v) {}
  Variant(pc::Currency v) : value_(v) {}
  Variant(pc::Date v) : value_(v) {}
  Variant(std::string v) : value_(std::move(v)) {}
  Variant(std::string_view v) : value_(std::string(v)) {}
  Variant(const char* v) : value_(std::string(v)) {}
  static Variant null() {
    Variant v;
    v.value_ = NullTag{};
    return v;
  }

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isEmpty() const { return type() == Type::Empty; }
  bool isNull() const { return type() == Type::Null; }
  bool isNumeric() const;  // Boolean, integers, Double, Currency

  double toDouble() const;
  int16_t toInt16() const;
  int32_t toInt32() const;
  bool toBool() const;
  pc::Date toDate() const;
  pc::Currency toCurrency() const;
  // Empty gives "", numbers their shortest text of up to 15 significant
  // digits, Booleans "True"/"False", dates the short date.
  std::string toString() const;

  template <class T>
  const T* get() const { return std::get_if<T>(&value_); }

  friend bool operator==(const Variant&, const Variant&) = default;

 private:
  std::variant<std::monostate, NullTag, bool, int16_t, int32_t, double, pc::Currency, pc::Date,
               std::string>
      value_;
};

// Ordinary comparison of two values: numbers (and dates) by value, texts by
// their characters, a number against numeric text by value; Null raises 94.
// Negative, zero or positive as a < b, a == b, a > b.
PC_EXPORT int compareVariants(const Variant& a, const Variant& b);

// Text of a double as Variant.toString writes it ("0.1", "1E+20", "-2.5").
PC_EXPORT std::string numberText(double value);

}  // namespace pc
