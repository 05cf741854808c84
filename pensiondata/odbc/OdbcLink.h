#pragma once
#include <sql.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "pensiondata/odbc/RunWatchdog.h"

namespace pc::pensiondata {

// How errors of the ODBC back end name their source.
inline constexpr std::string_view kOdbcBackend = "ODBC";

// The driver's diagnostic records of a handle, joined.
std::string odbcDiagnostics(SQLSMALLINT type, SQLHANDLE handle);

// The environment and connection handles; statements keep them alive.
struct Link {
  explicit Link(std::chrono::milliseconds timeLimit) : watchdog(timeLimit) {}
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  SQLHENV env = SQL_NULL_HENV;       // the ODBC environment
  SQLHDBC dbc = SQL_NULL_HDBC;       // the connection
  bool connected = false;            // dbc is connected and must be disconnected
  std::vector<std::string> secrets;  // kept only to keep them out of driver messages
  RunWatchdog watchdog;              // bounds every run on the connection

  // The driver failure of a handle, its diagnostics without secrets.
  [[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle) const;
};

}  // namespace pc::pensiondata
