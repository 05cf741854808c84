#pragma once
#include <cstddef>

#include "pensiondata/query/Snapshot.h"
#include "pensiondata/sqlite/SqliteRunClock.h"

struct sqlite3;

namespace pc::pensiondata {

// Bounds what one run on an SQLite connection may return from inside
// SQLite, for a reader that does not see the rows as SQLite makes them: the
// SQLite3 ODBC driver reads the whole result of a statement with parameters
// before it hands out the first row. Every row the connection's statements
// make during a run is counted as a Snapshot counts it (a value's text or
// binary bytes; a number as no text), and once the run passes one of its
// limits SQLite is interrupted at its next progress call, so it makes no
// more than the few rows it may make before that call. The row that
// passed a limit has been made and reaches the reader, whose own count
// stops it there.
class SqliteResultBound {
 public:
  // `clock` bounds the runs' time on the same connections, and stops a run
  // that passed its limits here.
  explicit SqliteResultBound(SqliteRunClock& clock) : clock_(clock) {}
  SqliteResultBound(const SqliteResultBound&) = delete;
  SqliteResultBound& operator=(const SqliteResultBound&) = delete;

  // Counts the rows made on `db` from now on; the bound must outlive it.
  void watch(sqlite3* db);
  // A run starts with these limits and nothing counted.
  void start(const ResultLimits& limits);
  // The run has ended: nothing is counted until the next start. The limit
  // it passed, ResultBound::None when none.
  ResultBound finish();

 private:
  static int countRow(unsigned event, void* bound, void* statement, void*);

  SqliteRunClock& clock_;                   // stops a run past its limits
  ResultLimits limits_;                     // what the run in progress may return
  size_t rows_ = 0;                         // rows it made so far
  size_t bytes_ = 0;                        // ... and their bytes, as heldBytes counts them
  bool running_ = false;                    // a run is in progress and is counted
  ResultBound passed_ = ResultBound::None;  // the limit it passed, once passed
};

}  // namespace pc::pensiondata
