#pragma once
#include "common/core/Date.h"

namespace pc::engine {

// The default 1984 strike period, one per thread and shared by every engine
// on it: each binding replaces it from the model parameters, and case
// validation puts it in place where a case gives no strike dates.
Date DefaultStrikeStart();
Date DefaultStrikeEnd();
void setDefaultStrikePeriod(Date start, Date end);

}  // namespace pc::engine
