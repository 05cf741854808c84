#pragma once
#include <atomic>
#include <chrono>
#include <vector>

#include "pensiondata/query/RunWatchdog.h"

struct sqlite3;

namespace pc::pensiondata {

// Bounds the time of one run on SQLite connections. The deadline starts
// with the run; a watchdog thread interrupts SQLite once it passes
// (sqlite3_interrupt), so a run is stopped even while one step takes long,
// between two rows it makes or inside SQLite's own long loops, where the
// progress handler is not called. The interrupt only raises a flag that
// SQLite reads as it steps or prepares: it never pulls a result from under
// a reader (a driver's included) as a cancel through the driver would. It
// holds for every statement of the connection still active, and the runs
// leave none active when they end. One call of a function runs to its
// end before the run stops: the connections that read pension data bound
// each call whose work grows with the product of two texts' lengths
// (SqliteBoundedFunctions.h), so none of them runs long.
class SqliteRunClock {
 public:
  explicit SqliteRunClock(std::chrono::milliseconds timeLimit);
  SqliteRunClock(const SqliteRunClock&) = delete;
  SqliteRunClock& operator=(const SqliteRunClock&) = delete;

  std::chrono::milliseconds timeLimit() const { return watchdog_.timeLimit(); }

  // Bounds the runs on `db` from now on; the clock must outlive it, and
  // every connection must be watched before the first run.
  void watch(sqlite3* db);
  // A run starts, and with it its time.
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
  static int stopWhenLate(void* clock);
  // The watchdog's stop action, on its own thread.
  void interrupt();

  std::vector<sqlite3*> watched_;  // the connections a late run is interrupted on
  std::atomic<bool> late_ = false;  // the run in progress passed its time
  bool running_ = false;   // a run is in progress and may be interrupted
  bool stopSoon_ = false;  // ... and is to be interrupted for the caller's reason
  RunWatchdog watchdog_;   // last, so its thread ends before the rest goes
};

}  // namespace pc::pensiondata
