#pragma once
#include <string>
#include <vector>

#include "common/core/Date.h"

// The domain the engine can ask the pension data about, sampled.
namespace pc::pendata {

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2035;
inline constexpr int kOldestAge = 110;

// 1 January 1900, every month end to 31 December 2035, and the 1st, 5th and
// 6th of April of every year (the edges of tax years), in order.
const std::vector<Date>& sampleDates();
// 1 January and 31 December of every year: a thinner sample for lookups with
// a second dimension (ages) or long periods.
const std::vector<Date>& yearEdgeDates();

}  // namespace pc::pendata
