/*
 * Converts between day serials and calendar dates and does date arithmetic on top. Calendar input
 * is turned into a serial by fromYmd, which hands it to fromSerial for the range check; ymd() is
 * the way back, and the year, month, day and text getters build on it. Day arithmetic works on the
 * serial directly, while month and year arithmetic goes through the calendar fields and back.
 */
#include "Date.h"

#include <cstdio>

#include "Error.h"

namespace pc {
namespace {

// Days from 1 Jan 1970 of a proleptic Gregorian date, and back
// (H. Hinnant's civil calendar algorithms).
constexpr int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so a leap day falls at the end of its year and does not shift
  // the other months.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the March-based year, from 0. For 30 December the month index is 9, so (153 * 9 + 2) /
  // 5 = 275, plus 29 gives 304.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// 30 Dec 1899 counted from 1 Jan 1970.
constexpr int64_t kEpochOffset = daysFromCivil(1899, 12, 30);

}  // namespace

Date Date::fromSerial(int64_t serial) {
  // Checked while still 64-bit, so the narrowing below cannot lose anything.
  if (serial < kMinSerial || serial > kMaxSerial) raiseError(err::Overflow);
  return Date(static_cast<int32_t>(serial));
}

Date Date::fromYmd(int year, int month, int day) {
  // Normalise the month first, then let the day run on from the 1st.
  int64_t y = year;
  int64_t m = static_cast<int64_t>(month) - 1;
  // Division truncates toward zero, so negative months need the -11 to round down. Month 0 gives m
  // = -1: the year drops by one and the month becomes 12.
  y += m >= 0 ? m / 12 : (m - 11) / 12;
  m = ((m % 12) + 12) % 12 + 1;
  if (y < 100 || y > 9999) raiseError(err::Overflow);
  return fromSerial(daysFromCivil(y, m, 1) - kEpochOffset + (static_cast<int64_t>(day) - 1));
}

std::optional<Date> Date::parseIso(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Dates stored as text are read thousands of times a case: digit by digit.
  auto field = [&](size_t pos, size_t len, int& out) {
    const char* first = text.data() + pos;
    out = 0;
    for (size_t i = 0; i < len; ++i) {
      if (first[i] < '0' || first[i] > '9') return false;
      out = out * 10 + (first[i] - '0');
    }
    return true;
  };
  int y = 0, m = 0, d = 0;
  if (!field(0, 4, y) || !field(5, 2, m) || !field(8, 2, d)) return std::nullopt;
  // The month test must precede daysInMonth, which raises on a bad month. The day test is needed
  // because fromYmd would roll 2001-02-29 on to 1 March.
  if (y < 100 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return std::nullopt;
  return fromYmd(y, m, d);
}

Date::Ymd Date::ymd() const {
  const int64_t z = serial_ + kEpochOffset + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. Day 1460, the leap day ending the
  // first four years, gives 1459 / 365 = 3; uncorrected it would give year 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts from March as 0, so 10 and 11 are January and February, which belong to the next
  // calendar year.
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int Date::year() const { return ymd().year; }
int Date::month() const { return ymd().month; }
int Date::day() const { return ymd().day; }

int Date::dayOfYear() const {
  return serial_ - fromYmd(year(), 1, 1).serial_ + 1;
}

// Adding 7 keeps the remainder non-negative for days before the epoch. Serial 1 gives (1 + 13) % 7
// = 0, hence 1, a Sunday.
int Date::weekday() const {
  // 30 Dec 1899 was a Saturday (7).
  return static_cast<int>(((serial_ % 7) + 7 + 6) % 7) + 1;
}

Date Date::addDays(int64_t days) const { return fromSerial(serial_ + days); }

Date Date::addMonths(int64_t months) const {
  const Ymd d = ymd();
  // Counts months from year 0. 31 Jan 2001 plus one month is 24013, which splits into year 2001
  // and month 2; the day is then cut to 28.
  const int64_t total = static_cast<int64_t>(d.year) * 12 + (d.month - 1) + months;
  const int64_t y = total >= 0 ? total / 12 : (total - 11) / 12;
  const int m = static_cast<int>(total - y * 12) + 1;
  if (y < 100 || y > 9999) raiseError(err::Overflow);
  const int yy = static_cast<int>(y);
  const int dd = d.day < daysInMonth(yy, m) ? d.day : daysInMonth(yy, m);
  return fromYmd(yy, m, dd);
}

Date Date::addYears(int64_t years) const {
  // Keeps years * 12 from overflowing; addMonths checks the resulting year.
  if (years > 10000 || years < -10000) raiseError(err::Overflow);
  return addMonths(years * 12);
}

std::string Date::iso() const {
  const Ymd d = ymd();
  if (d.year < 0 || d.year > 9999) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
  }
  // Every date a data lookup binds goes through here: no printf.
  std::string text = "0000-00-00";
  const auto put = [&text](size_t at, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10)
      text[at + static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
  };
  put(0, d.year, 4);
  put(5, d.month, 2);
  put(8, d.day, 2);
  return text;
}

bool Date::isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int Date::daysInYear(int year) { return isLeapYear(year) ? 366 : 365; }

int Date::daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) raiseError(err::InvalidCall);
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace pc
