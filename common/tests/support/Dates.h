#pragma once
#include "common/core/Date.h"

namespace pc::testing {

// A date written as year, month, day: tables of cases read as calendars.
inline Date ymd(int y, int m, int d) { return Date::fromYmd(y, m, d); }

}  // namespace pc::testing
