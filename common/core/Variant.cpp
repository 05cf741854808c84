#include "Variant.h"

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
  // The shortest text that reads back as the value's 15 significant digits do.
  char full[64], buf[64];
  std::snprintf(full, sizeof full, "%.15g", value);
  const double target = std::strtod(full, nullptr);
  // A shorter precision must not switch to exponent form: 100 is "100", not "1E+2".
  const bool exponent = std::strchr(full, 'e') != nullptr;
  for (int precision = 1; precision <= 15; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if ((std::strchr(buf, 'e') != nullptr) == exponent && std::strtod(buf, nullptr) == target)
      break;
  }
  std::string s = buf;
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

int16_t Variant::toInt16() const { return pc::toInt16(toDouble()); }
int32_t Variant::toInt32() const { return pc::toInt32(toDouble()); }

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
