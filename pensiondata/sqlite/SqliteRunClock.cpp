#include "pensiondata/sqlite/SqliteRunClock.h"

#include <sqlite3.h>

namespace pc::pensiondata {
namespace {

// The progress handler looks at the clock after this many virtual-machine
// steps: often enough to stop within milliseconds, rarely enough to cost nothing.
constexpr int kStepsBetweenClockLooks = 1000;

}  // namespace

void SqliteRunClock::watch(sqlite3* db) {
  sqlite3_progress_handler(db, kStepsBetweenClockLooks, &SqliteRunClock::stopWhenLate, this);
}

void SqliteRunClock::start() {
  deadline_ = kNoDeadline;
  running_ = true;
  stopped_ = false;
  stopSoon_ = false;
}

bool SqliteRunClock::finish() {
  running_ = false;
  stopSoon_ = false;
  return stopped_;
}

int SqliteRunClock::stopWhenLate(void* clock) {
  auto* self = static_cast<SqliteRunClock*>(clock);
  if (!self->running_) return 0;
  if (self->stopSoon_) return 1;
  if (self->deadline_ == kNoDeadline) {
    self->deadline_ = Clock::now() + self->timeLimit_;
    return 0;
  }
  if (Clock::now() < self->deadline_) return 0;
  self->stopped_ = true;
  return 1;
}

}  // namespace pc::pensiondata
