#pragma once
#include <sql.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pensiondata/query/RunWatchdog.h"
#include "pensiondata/query/Snapshot.h"
#include "pensiondata/sqlite/SqliteResultBound.h"
#include "pensiondata/sqlite/SqliteRunClock.h"

namespace pc::pensiondata {

// How errors of the ODBC back end name their source.
inline constexpr std::string_view kOdbcBackend = "ODBC";

// The driver's diagnostic records of a handle, joined.
std::string odbcDiagnostics(SQLSMALLINT type, SQLHANDLE handle);

// The environment and connection handles; statements keep them alive.
struct Link {
  explicit Link(std::chrono::milliseconds timeLimit) : timeLimit(timeLimit) {}
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  SQLHENV env = SQL_NULL_HENV;       // the ODBC environment
  SQLHDBC dbc = SQL_NULL_HDBC;       // the connection
  bool connected = false;            // dbc is connected and must be disconnected
  std::vector<std::string> secrets;  // kept only to keep them out of driver messages
  const std::chrono::milliseconds timeLimit;  // how long one run may take
  // What bounds every run, one of the two once connected. A driver over
  // this process's SQLite is bounded through SQLite, whose interrupt only
  // raises a flag SQLite reads as it steps: the driver itself does not
  // survive a cancel from another thread while it hands out a value. Any
  // other driver is cancelled by a watchdog.
  std::unique_ptr<SqliteRunClock> sqliteClock;
  std::unique_ptr<RunWatchdog> watchdog;
  // With the clock, what a run returns is bounded inside SQLite too: the
  // SQLite3 driver reads a whole result with parameters before the
  // statement sees a row.
  std::unique_ptr<SqliteResultBound> sqliteBound;
  // The SQLite connections the driver opened, whose errors tell a run that
  // passed a bound of SQLite's (SqliteLimits.h) from another failure.
  std::vector<sqlite3*> sqliteConnections;

  // How a run ended, as the link's bounds saw it.
  struct RunEnd {
    bool timedOut = false;                    // its time ran out and it was stopped
    ResultBound passed = ResultBound::None;  // ... or it returned past this limit
  };

  // A run of `statement` starts, bounded by the time limit and by `limits`.
  void startRun(SQLHSTMT statement, const ResultLimits& limits);
  // The run has ended.
  RunEnd finishRun();
  // The bound of SQLite's a failed call of the run passed, in words; ""
  // when none (sqliteBoundPassed).
  std::string sqliteBoundPassed() const;

  // The driver failure of a handle, its diagnostics without secrets.
  [[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle) const;
};

}  // namespace pc::pensiondata
