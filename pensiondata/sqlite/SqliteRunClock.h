#pragma once
#include <chrono>

struct sqlite3;

namespace pc::pensiondata {

// Bounds the time of one run on an SQLite connection from inside SQLite:
// its progress handler interrupts the statement being stepped once the run
// has outlasted its limit. It acts only on the thread doing the run and
// only between virtual-machine steps, so it never pulls a result from under
// a reader (a driver's included) as a cancel from another thread would.
class SqliteRunClock {
 public:
  explicit SqliteRunClock(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}
  SqliteRunClock(const SqliteRunClock&) = delete;
  SqliteRunClock& operator=(const SqliteRunClock&) = delete;

  std::chrono::milliseconds timeLimit() const { return timeLimit_; }

  // Bounds the runs on `db` from now on; the clock must outlive it.
  void watch(sqlite3* db);
  // A run starts: it may take the time limit from its first progress call.
  void start();
  // The run has ended: nothing is interrupted until the next start.
  // True when the clock interrupted it for its time.
  bool finish();
  // Interrupts the run in progress at its next progress call for a reason
  // of the caller's own. Unlike sqlite3_interrupt, which holds for every
  // statement of the connection until none is left active, this stops only
  // the run's own statement.
  void stopSoon() { stopSoon_ = running_; }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::time_point kNoDeadline = Clock::time_point::max();
  static int stopWhenLate(void* clock);

  const std::chrono::milliseconds timeLimit_;  // how long one run may take
  // When the run is interrupted; kNoDeadline until its first progress call
  // sets it. Most runs end long before that call, and a look at the clock
  // costs as much as a small lookup's own work.
  Clock::time_point deadline_ = kNoDeadline;
  bool running_ = false;  // a run is in progress and may be interrupted
  bool stopped_ = false;  // ... and was interrupted for its time
  bool stopSoon_ = false; // ... and is to be interrupted for the caller's reason
};

}  // namespace pc::pensiondata
