#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "common/core/Date.h"
#include "common/core/Variant.h"
#include "engine/core/CaseDate.h"

namespace pc::engine {
class clsInput;
}

namespace pc::engine::validation {

// A deceased miner's date of death; read only for one, since the record
// refuses DoD otherwise.
std::optional<Date> death(const clsInput& record);

// The day `years` calendar years after a date, keeping day and month
// (29 Feb becomes 28 Feb in a common year), as the miner's birthdays are
// counted. A day past the calendar's range still compares correctly: it
// lies after (or before) every date, so an odd date of birth or age limit
// gives a finding instead of an overflow.
class Anniversary {
 public:
  Anniversary(Date from, int years);
  // The day itself, when the calendar holds it.
  std::optional<Date> date() const;

  // Is `day` earlier, or later, than the anniversary?
  bool after(Date day) const;
  bool before(Date day) const;

 private:
  Date date_;
  int beyond_ = 0;  // -1 before every date, +1 after every date
};

// The birthday of age `years` of someone born on `dateOfBirth`; absent
// when the date of birth is.
std::optional<Anniversary> birthday(std::optional<Date> dateOfBirth, int years);

// Comparisons in which an absent date makes the condition false. Earlier
// and later are strict; "on or" includes the day itself.
bool earlier(std::optional<Date> a, std::optional<Date> b);
bool later(std::optional<Date> a, std::optional<Date> b);
bool onOrBefore(std::optional<Date> a, std::optional<Date> b);
bool onOrAfter(std::optional<Date> a, std::optional<Date> b);
bool earlier(std::optional<Date> a, const std::optional<Anniversary>& b);
bool later(std::optional<Date> a, const std::optional<Anniversary>& b);

// The year of `to` less the year of `from`, whatever the days and months.
int calendarYears(Date from, Date to);
// The number of days from `from` to `to`.
int64_t daysBetween(Date from, Date to);

// Dates in messages: "6 Apr 1978", and "06 Apr 1978" where a message asks
// for a two-digit day.
std::string messageDate(Date date);
std::string messageDateTwoDigitDay(Date date);

}  // namespace pc::engine::validation
