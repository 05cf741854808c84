/*
 * Keeps the strike period per thread: a thread that has not set it reads day 0 for both dates.
 */
#include "engine/core/MPSGlobal.h"

namespace pc::engine {
namespace {

struct StrikePeriod {
  Date start;
  Date end;
};

StrikePeriod& period() {
  thread_local StrikePeriod value;
  return value;
}

}  // namespace

Date DefaultStrikeStart() { return period().start; }
Date DefaultStrikeEnd() { return period().end; }
void setDefaultStrikePeriod(Date start, Date end) { period() = {start, end}; }

}  // namespace pc::engine
