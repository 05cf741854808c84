#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Export.h"

namespace pc {

// A calendar day with no time of day, held as a day serial: day 0 is
// 30 Dec 1899, earlier days are negative. Valid from 1 Jan 100 to 31 Dec 9999;
// anything that would leave that range raises overflow (6).
class PC_EXPORT Date {
 public:
  static constexpr int32_t kMinSerial = -657434;  // 1 Jan 100
  static constexpr int32_t kMaxSerial = 2958465;  // 31 Dec 9999

  constexpr Date() = default;
  static Date fromSerial(int64_t serial);
  // Month and day outside their ranges run on into the next months and days,
  // so (2001, 2, 29) is 1 Mar 2001 and (2000, 13, 1) is 1 Jan 2001.
  static Date fromYmd(int year, int month, int day);
  // "yyyy-mm-dd", exactly; nothing else.
  static std::optional<Date> parseIso(std::string_view text);

  int32_t serial() const { return serial_; }
  int year() const;
  int month() const;
  int day() const;
  int dayOfYear() const;  // 1 on 1 January
  int weekday() const;    // 1 Sunday .. 7 Saturday

  Date addDays(int64_t days) const;
  // Calendar addition: the day becomes the month's last when the target month is shorter.
  Date addMonths(int64_t months) const;
  Date addYears(int64_t years) const;

  std::string iso() const;  // yyyy-mm-dd

  static bool isLeapYear(int year);
  static int daysInYear(int year);
  static int daysInMonth(int year, int month);

  friend auto operator<=>(Date, Date) = default;
  friend bool operator==(Date, Date) = default;

 private:
  explicit constexpr Date(int32_t serial) : serial_(serial) {}
  struct Ymd {
    int year, month, day;
  };
  Ymd ymd() const;
  int32_t serial_ = 0;
};

}  // namespace pc
