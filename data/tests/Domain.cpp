/*
 * Builds two sorted lists of dates without repeats, each once on first use, and hands out
 * references that stay valid until the program ends. From 1900 to 2035 the fuller list holds 1 +
 * 136 * 15 = 2041 dates and the thinner one 136 * 2 = 272.
 */
#include "Domain.h"

#include <algorithm>

namespace pc::pendata {

namespace {

std::vector<Date> sorted(std::vector<Date> dates) {
  // unique drops only neighbouring equals, so the sort must come first.
  std::sort(dates.begin(), dates.end());
  dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
  return dates;
}

}  // namespace

const std::vector<Date>& sampleDates() {
  static const std::vector<Date> dates = [] {
    std::vector<Date> all{Date::fromYmd(kFirstYear, 1, 1)};
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      for (int month = 1; month <= 12; ++month) all.push_back(Date::fromYmd(year, month, Date::daysInMonth(year, month)));
      // These follow the year's December, so the list is out of order until sorted.
      for (int day : {1, 5, 6}) all.push_back(Date::fromYmd(year, 4, day));
    }
    return sorted(std::move(all));
  }();
  return dates;
}

const std::vector<Date>& yearEdgeDates() {
  static const std::vector<Date> dates = [] {
    std::vector<Date> all;
    for (int year = kFirstYear; year <= kLastYear; ++year)
      for (auto [month, day] : {std::pair{1, 1}, {12, 31}}) all.push_back(Date::fromYmd(year, month, day));
    return sorted(std::move(all));
  }();
  return dates;
}

}  // namespace pc::pendata
