#pragma once
#include <array>
#include <cstdint>

#include "common/core/Date.h"

namespace pc::engine {

// One special increase the CMCPS granted: to pensions in payment by its
// date, to pensions deferred over it, and as an enhancement of the service
// of a member in the scheme on it.
struct CMCPSSpecialIncrease {
  int16_t year;  // the year it was granted, as the increase tables look it up
  int8_t month;  // with the day, the date it was granted
  int8_t day;
  double rate;   // as a fraction: 0.2 is 20 per cent

  Date date() const { return Date::fromYmd(year, month, day); }
};

// The scheme's rules fix these; they are not data. Oldest first.
inline constexpr std::array<CMCPSSpecialIncrease, 3> kCMCPSSpecialIncreases{{
    {1985, 12, 31, 0.2},
    {1988, 12, 31, 0.1},
    {1994, 12, 31, 0.115},
}};

}  // namespace pc::engine
