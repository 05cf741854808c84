#include "pensiondata/sqlite/SqliteRunClock.h"

#include <sqlite3.h>

namespace pc::pensiondata {
namespace {

// The progress handler looks at the run's flags after this many
// virtual-machine steps: often enough to stop within milliseconds, rarely
// enough to cost nothing.
constexpr int kStepsBetweenLooks = 1000;

}  // namespace

SqliteRunClock::SqliteRunClock(std::chrono::milliseconds timeLimit) : watchdog_(timeLimit) {}

void SqliteRunClock::watch(sqlite3* db) {
  watched_.push_back(db);
  sqlite3_progress_handler(db, kStepsBetweenLooks, &SqliteRunClock::stopWhenLate, this);
}

void SqliteRunClock::start() {
  running_ = true;
  stopSoon_ = false;
  late_.store(false, std::memory_order_relaxed);
  watchdog_.start([this] { interrupt(); });
}

bool SqliteRunClock::finish() {
  running_ = false;
  stopSoon_ = false;
  // Once this returns the watchdog interrupts nothing more for this run.
  return watchdog_.finish();
}

void SqliteRunClock::interrupt() {
  late_.store(true, std::memory_order_relaxed);
  // The connections stay open while a run is in progress, and the watchdog
  // calls this only then.
  for (sqlite3* db : watched_) sqlite3_interrupt(db);
}

int SqliteRunClock::stopWhenLate(void* clock) {
  auto* self = static_cast<SqliteRunClock*>(clock);
  if (!self->running_) return 0;
  return self->stopSoon_ || self->late_.load(std::memory_order_relaxed) ? 1 : 0;
}

}  // namespace pc::pensiondata
