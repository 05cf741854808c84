/*
 * Turns dates and numbers into text and back by fixed rules, without consulting the process's
 * locale for names or separators. formatDate walks a pattern in runs of equal letters and takes
 * names from the two tables at the top. parseDate tries its layouts in turn and passes the parts
 * it has checked to makeDate, which refuses impossible dates. Numbers are rounded before they are
 * printed, and on reading are first copied without grouping commas and then converted. Both
 * parsers report bad text as nullopt, whereas a month or weekday number out of range raises an
 * error.
 */
#include "Locale.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Error.h"
#include "Rounding.h"
#include "Text.h"

namespace pc::locale {
namespace {

constexpr std::array<const char*, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Callers pass one to four characters already checked with allDigits, so the conversion can
// neither fail nor overflow.
int toInt(std::string_view s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Years run from 100 to 9999. The month is tested before daysInMonth is called, so that function
// gets only months 1 to 12; 31 April is refused by the day test.
std::optional<Date> makeDate(int y, int m, int d) {
  if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > Date::daysInMonth(y, m))
    return std::nullopt;
  return Date::fromYmd(y, m, d);
}

// Accepts the full name or its first three letters in either case, and gives 0 for anything else,
// such as "Sept".
int monthFromName(std::string_view name) {
  for (int m = 1; m <= 12; ++m) {
    if (text::equalsNoCase(name, kMonths[m - 1]) ||
        text::equalsNoCase(name, std::string_view(kMonths[m - 1]).substr(0, 3)))
      return m;
  }
  return 0;
}

}  // namespace

std::string monthName(int month) {
  if (month < 1 || month > 12) raiseError(err::InvalidCall);
  return kMonths[month - 1];
}

std::string monthAbbreviation(int month) { return monthName(month).substr(0, 3); }

std::string dayName(int weekday) {
  if (weekday < 1 || weekday > 7) raiseError(err::InvalidCall);
  return kDays[weekday - 1];
}

std::string shortDate(Date date) { return formatDate(date, "dd/mm/yyyy"); }

std::string formatDate(Date date, std::string_view pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    // tolower is undefined for negative values other than EOF, hence the cast of a char that may
    // be signed. Folding the case makes "DD" and "dD" both count as a run of two.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
    size_t run = 1;
    while (i + run < pattern.size() &&
           std::tolower(static_cast<unsigned char>(pattern[i + run])) == c)
      ++run;
    // The run's length picks the form, and four or more letters give the full name. For 4 January
    // 2009 "d" gives "4", "dd" gives "04", "ddd" gives "Sun" and "dddd" gives "Sunday".
    if (c == 'd') {
      if (run == 1) out += std::to_string(date.day());
      else if (run == 2) out += twoDigits(date.day());
      else if (run == 3) out += dayName(date.weekday()).substr(0, 3);
      else out += dayName(date.weekday());
    } else if (c == 'm') {
      if (run == 1) out += std::to_string(date.month());
      else if (run == 2) out += twoDigits(date.month());
      else if (run == 3) out += monthAbbreviation(date.month());
      else out += monthName(date.month());
    } else if (c == 'y') {
      // One or two letters give the last two digits, so 2009 becomes "09"; three or more give the
      // whole year.
      if (run <= 2) out += twoDigits(date.year() % 100);
      else out += std::to_string(date.year());
    } else {
      // Copied from the pattern itself, not from the folded `c`, so literal capitals survive. The
      // letters d, m and y have no escape and cannot appear as literals.
      out.append(pattern.substr(i, run));
    }
    i += run;
  }
  return out;
}

std::optional<Date> parseDate(std::string_view input) {
  const std::string_view s = text::trim(input);
  if (auto iso = Date::parseIso(s)) return iso;

  // dd/mm/yyyy
  const auto slash1 = s.find('/');
  // A slash commits the text to this layout: a failed check below returns nullopt and does not go
  // on to the month-name layout.
  if (slash1 != std::string_view::npos) {
    const auto slash2 = s.find('/', slash1 + 1);
    if (slash2 == std::string_view::npos) return std::nullopt;
    const auto d = s.substr(0, slash1), m = s.substr(slash1 + 1, slash2 - slash1 - 1),
               y = s.substr(slash2 + 1);
    if (!allDigits(d) || !allDigits(m) || y.size() != 4 || !allDigits(y) || d.size() > 2 ||
        m.size() > 2)
      return std::nullopt;
    return makeDate(toInt(y), toInt(m), toInt(d));
  }

  // d mmm yyyy
  const auto space1 = s.find(' ');
  if (space1 == std::string_view::npos) return std::nullopt;
  // Trimming the remainder allows several blanks between the parts. "4  Jan 2009" leaves "Jan
  // 2009", which splits into "Jan" and "2009".
  const auto rest = text::trim(s.substr(space1 + 1));
  const auto space2 = rest.find(' ');
  if (space2 == std::string_view::npos) return std::nullopt;
  const auto d = s.substr(0, space1), m = rest.substr(0, space2), y = text::trim(rest.substr(space2));
  if (!allDigits(d) || d.size() > 2 || y.size() != 4 || !allDigits(y)) return std::nullopt;
  const int month = monthFromName(m);
  if (month == 0) return std::nullopt;
  return makeDate(toInt(y), month, toInt(d));
}

std::string formatNumber(double value, int decimals, bool grouping) {
  const double rounded = roundTo(value, decimals);
  char buf[400];
  // The sign is left off here, so the grouping below counts digits alone.
  std::snprintf(buf, sizeof buf, "%.*f", decimals, std::fabs(rounded));
  std::string digits = buf;
  if (grouping) {
    const auto point = digits.find('.');
    size_t intEnd = point == std::string::npos ? digits.size() : point;
    // Works from the right so that positions still to come are not shifted: "1234567.89" starts at
    // 7, becomes "1234,567.89", then at 4 "1,234,567.89", and stops at 1.
    for (size_t pos = intEnd; pos > 3; pos -= 3) digits.insert(pos - 3, ",");
  }
  // A value that rounds to zero gets no minus sign, so "-0.00" is not produced.
  const bool negative = rounded < 0 && digits.find_first_not_of("0.,") != std::string::npos;
  return negative ? "-" + digits : digits;
}

std::optional<double> parseNumber(std::string_view input) {
  std::string_view s = text::trim(input);
  std::string plain;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain += s[i++];
  bool sawDigit = false, sawPoint = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      plain += c;
      // A comma is skipped anywhere after the first digit and before the point; group sizes are
      // not checked, so "1,23" reads as 123.
      sawDigit = true;
    } else if (c == ',' && sawDigit && !sawPoint) {
      continue;  // grouping
    } else if (c == '.' && !sawPoint) {
      plain += c;
      sawPoint = true;
    } else {
      break;
    }
  }
  if (!sawDigit) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) plain += s[i++];
    const size_t expStart = plain.size();
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') plain += s[i++];
    // An exponent needs at least one digit, so "1e" and "1e+" are refused.
    if (plain.size() == expStart) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double value = 0;
  const char* first = plain.data();
  // from_chars takes a leading minus but not a leading plus.
  if (*first == '+') ++first;
  const auto result = std::from_chars(first, plain.data() + plain.size(), value);
  if (result.ec != std::errc{} || result.ptr != plain.data() + plain.size() ||
      !std::isfinite(value))
    return std::nullopt;
  return value;
}

}  // namespace pc::locale
