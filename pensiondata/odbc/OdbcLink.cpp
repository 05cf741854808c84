#include "pensiondata/odbc/OdbcLink.h"

#include <sqlext.h>
#include <sqlite3.h>

#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/sqlite/SqliteLimits.h"

namespace pc::pensiondata {

std::string odbcDiagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::string text;
  SQLCHAR state[6] = {};
  SQLCHAR message[1024];
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  for (SQLSMALLINT i = 1;
       SQL_SUCCEEDED(SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length));
       ++i) {
    if (!text.empty()) text += " ";
    text += reinterpret_cast<const char*>(message);
  }
  return text.empty() ? "no diagnostic from the driver" : text;
}

Link::~Link() {
  if (connected) SQLDisconnect(dbc);
  if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
}

void Link::startRun(SQLHSTMT statement, const ResultLimits& limits) {
  if (sqliteBound) sqliteBound->start(limits);
  if (sqliteClock) {
    sqliteClock->start();
  } else if (watchdog) {
    watchdog->start([statement] { SQLCancel(statement); });
  }
}

Link::RunEnd Link::finishRun() {
  RunEnd end;
  if (sqliteBound) end.passed = sqliteBound->finish();
  if (sqliteClock) {
    end.timedOut = sqliteClock->finish();
  } else if (watchdog) {
    end.timedOut = watchdog->finish();
  }
  return end;
}

std::string Link::sqliteBoundPassed() const {
  for (sqlite3* db : sqliteConnections)
    if (std::string why = pensiondata::sqliteBoundPassed(db); !why.empty())
      return why;
  return {};
}

void Link::fail(SQLSMALLINT type, SQLHANDLE handle) const {
  raiseDriverFailure(kOdbcBackend, withoutSecrets(odbcDiagnostics(type, handle), secrets));
}

}  // namespace pc::pensiondata
