#include "Variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Checked.h"
#include "Error.h"
#include "Locale.h"
#include "Text.h"

namespace pc {
namespace {

[[noreturn]] void nullUse() { raiseError(err::InvalidUseOfNull); }
[[noreturn]] void mismatch() { raiseError(err::TypeMismatch); }

}  // namespace

std::string numberText(double value) {
  checkFinite(value);
  if (value == 0.0) return "0";
  // The shortest text that reads back as the value's 15 significant digits
  // do. to_chars and from_chars write and read as printf's "%.*g" and strtod
  // do, at a fraction of their cost (statement texts show thousands).
  const auto write = [value](char* out, size_t size, int precision) {
    return std::string_view(
        out, std::to_chars(out, out + size, value, std::chars_format::general, precision).ptr - out);
  };
  const auto read = [](std::string_view text) {
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
  };
  char full[64], buf[64];
  const std::string_view fullText = write(full, sizeof full, 15);
  const double target = read(fullText);
  // A shorter precision must not switch to exponent form: 100 is "100", not "1E+2".
  const bool exponent = fullText.find('e') != std::string_view::npos;
  std::string_view shortest = fullText;
  for (int precision = 1; precision <= 15; ++precision) {
    const std::string_view candidate = write(buf, sizeof buf, precision);
    if ((candidate.find('e') != std::string_view::npos) == exponent && read(candidate) == target) {
      shortest = candidate;
      break;
    }
  }
  std::string s(shortest);
  // C writes 1e+20; the system writes 1E+20 and drops leading exponent zeros.
  const auto e = s.find('e');
  if (e != std::string::npos) {
    std::string mantissa = s.substr(0, e);
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) digits = "0";
    s = mantissa + "E" + sign + digits;
  }
  return s;
}

bool Variant::isNumeric() const {
  switch (type()) {
    case Type::Boolean: case Type::Integer: case Type::Long: case Type::Double: case Type::Currency:
      return true;
    default:
      return false;
  }
}

double Variant::toDouble() const {
  switch (type()) {
    case Type::Empty: return 0.0;
    case Type::Null: nullUse();
    case Type::Boolean: return *get<bool>() ? -1.0 : 0.0;
    case Type::Integer: return *get<int16_t>();
    case Type::Long: return *get<int32_t>();
    case Type::Double: return *get<double>();
    case Type::Currency: return get<pc::Currency>()->toDouble();
    case Type::Date: return get<pc::Date>()->serial();
    case Type::String: {
      if (auto n = locale::parseNumber(*get<std::string>())) return *n;
      mismatch();
    }
  }
  mismatch();
}

// A whole number held as one needs no rounding: every parameter of a
// lookup binds through here.
int16_t Variant::toInt16() const {
  if (const int16_t* held = get<int16_t>()) return *held;
  return pc::toInt16(toDouble());
}
int32_t Variant::toInt32() const {
  if (const int32_t* held = get<int32_t>()) return *held;
  if (const int16_t* held = get<int16_t>()) return *held;
  return pc::toInt32(toDouble());
}

bool Variant::toBool() const {
  switch (type()) {
    case Type::Null: nullUse();
    case Type::String: {
      const std::string_view s = text::trim(*get<std::string>());
      if (text::equalsNoCase(s, "True")) return true;
      if (text::equalsNoCase(s, "False")) return false;
      if (auto n = locale::parseNumber(s)) return *n != 0.0;
      mismatch();
    }
    default: return toDouble() != 0.0;
  }
}

pc::Date Variant::toDate() const {
  switch (type()) {
    case Type::Null: nullUse();
    case Type::Date: return *get<pc::Date>();
    case Type::String: {
      // Most date texts are the database's own yyyy-mm-dd, read as such
      // here; every form locale::parseDate takes reads the same either way.
      if (auto d = pc::Date::parseIso(*get<std::string>())) return *d;
      if (auto d = locale::parseDate(*get<std::string>())) return *d;
      mismatch();
    }
    case Type::Boolean: mismatch();
    default: {
      const double serial = std::trunc(checkFinite(toDouble()));
      if (std::fabs(serial) > 1e9) raiseError(err::Overflow);
      return pc::Date::fromSerial(static_cast<int64_t>(serial));
    }
  }
}

pc::Currency Variant::toCurrency() const {
  if (const auto* c = get<pc::Currency>()) return *c;
  return pc::Currency::fromDouble(toDouble());
}

std::string Variant::toString() const {
  switch (type()) {
    case Type::Empty: return {};
    case Type::Null: nullUse();
    case Type::Boolean: return *get<bool>() ? "True" : "False";
    case Type::Integer: return std::to_string(*get<int16_t>());
    case Type::Long: return std::to_string(*get<int32_t>());
    case Type::Double: return numberText(*get<double>());
    case Type::Currency: return get<pc::Currency>()->toString();
    case Type::Date: return locale::shortDate(*get<pc::Date>());
    case Type::String: return *get<std::string>();
  }
  return {};
}

int compareVariants(const Variant& a, const Variant& b) {
  if (a.isNull() || b.isNull()) nullUse();
  const bool aText = a.type() == Variant::Type::String;
  const bool bText = b.type() == Variant::Type::String;
  if (aText && bText) {
    const int c = a.get<std::string>()->compare(*b.get<std::string>());
    return (c > 0) - (c < 0);
  }
  const double x = a.toDouble(), y = b.toDouble();
  return (x > y) - (x < y);
}

}  // namespace pc
