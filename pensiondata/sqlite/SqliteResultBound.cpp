/*
 * Counts the rows and bytes SQLite makes during a run and asks the run clock to stop it once a
 * limit is passed. The trace hook stays registered on the connection, so start and finish only
 * open and close the counting.
 */
#include "pensiondata/sqlite/SqliteResultBound.h"

#include <sqlite3.h>

namespace pc::pensiondata {

void SqliteResultBound::watch(sqlite3* db) {
  sqlite3_trace_v2(db, SQLITE_TRACE_ROW, &SqliteResultBound::countRow, this);
}

void SqliteResultBound::start(const ResultLimits& limits) {
  limits_ = limits;
  rows_ = 0;
  bytes_ = 0;
  passed_ = ResultBound::None;
  running_ = true;
}

ResultBound SqliteResultBound::finish() {
  running_ = false;
  return passed_;
}

// Called as each row is made, before any reader sees it; the statement's
// values are read in place (their length only: nothing is converted).
int SqliteResultBound::countRow(unsigned, void* bound, void* statement, void*) {
  auto* self = static_cast<SqliteResultBound*>(bound);
  // Counting ends at the first limit passed, so rows made before SQLite stops can't change the
  // limit reported.
  if (!self->running_ || self->passed_ != ResultBound::None) return 0;
  auto* row = static_cast<sqlite3_stmt*>(statement);
  const int columns = sqlite3_column_count(row);
  for (int c = 0; c < columns; ++c) {
    const int type = sqlite3_column_type(row, c);
    const bool hasBytes = type == SQLITE_TEXT || type == SQLITE_BLOB;
    self->bytes_ += heldBytes(hasBytes ? static_cast<size_t>(sqlite3_column_bytes(row, c)) : 0);
  }
  ++self->rows_;
  // Reaching a limit is allowed: with 10 rows permitted, the eleventh passes it. Columns are
  // tested first, then rows, then bytes.
  if (static_cast<size_t>(columns) > self->limits_.columns) {
    self->passed_ = ResultBound::Columns;
  } else if (self->rows_ > self->limits_.rows) {
    self->passed_ = ResultBound::Rows;
  } else if (self->bytes_ > self->limits_.bytes) {
    self->passed_ = ResultBound::Bytes;
  } else {
    return 0;
  }
  // SQLite ignores a trace callback's result, so the stop goes through the clock's progress
  // handler.
  self->clock_.stopSoon();
  return 0;
}

}  // namespace pc::pensiondata
