/*
 * Date arithmetic and comparisons for the validation rules, arranged so that a missing date makes
 * a condition false. An Anniversary settles at construction whether its year fits the calendar,
 * and its comparisons then use either that flag or the stored day. The mixed overloads of earlier
 * and later turn the question round and ask the anniversary on which side of the date it lies.
 */
#include "engine/input/validation/CaseDates.h"

#include "common/core/Locale.h"
#include "engine/input/clsInput.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine::validation {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

}  // namespace

std::optional<Date> death(const clsInput& record) { return dateIn(record.DoD()); }

Anniversary::Anniversary(Date from, int years) {
  // Added in a wider type so that an extreme limit cannot overflow: 1950 plus 9000 gives 10950,
  // which is past kLastYear, so beyond_ becomes 1 and YearsPlus is not called.
  const long long year = static_cast<long long>(from.year()) + years;
  if (year > kLastYear)
    beyond_ = 1;
  else if (year < kFirstYear)
    beyond_ = -1;
  else
    date_ = clsPenUtil().YearsPlus(from, static_cast<int16_t>(years));
}

std::optional<Date> Anniversary::date() const {
  if (beyond_ != 0) return std::nullopt;
  return date_;
}

// date_ counts only while beyond_ is 0; on the anniversary itself both after and before are false.
bool Anniversary::after(Date day) const { return beyond_ > 0 || (beyond_ == 0 && day < date_); }
bool Anniversary::before(Date day) const { return beyond_ < 0 || (beyond_ == 0 && day > date_); }

std::optional<Anniversary> birthday(std::optional<Date> dateOfBirth, int years) {
  if (!dateOfBirth) return std::nullopt;
  return Anniversary(*dateOfBirth, years);
}

bool earlier(std::optional<Date> a, std::optional<Date> b) { return a && b && *a < *b; }
bool later(std::optional<Date> a, std::optional<Date> b) { return a && b && *a > *b; }
bool onOrBefore(std::optional<Date> a, std::optional<Date> b) { return a && b && *a <= *b; }
bool onOrAfter(std::optional<Date> a, std::optional<Date> b) { return a && b && *a >= *b; }

bool earlier(std::optional<Date> a, const std::optional<Anniversary>& b) {
  return a && b && b->after(*a);
}

bool later(std::optional<Date> a, const std::optional<Anniversary>& b) {
  return a && b && b->before(*a);
}

int calendarYears(Date from, Date to) { return to.year() - from.year(); }

int64_t daysBetween(Date from, Date to) {
  return static_cast<int64_t>(to.serial()) - from.serial();
}

std::string messageDate(Date date) { return locale::formatDate(date, "d mmm yyyy"); }

std::string messageDateTwoDigitDay(Date date) { return locale::formatDate(date, "dd mmm yyyy"); }

}  // namespace pc::engine::validation
