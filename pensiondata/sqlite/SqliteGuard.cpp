#include "pensiondata/sqlite/SqliteGuard.h"

#include <sqlite3.h>

#include "pensiondata/query/OutsideFunctions.h"

namespace pc::pensiondata {
namespace {

// The authorizer sees every function a statement calls, views included;
// an extension switched on later by a driver does not get past it.
int refuseOutsideFunctions(void*, int action, const char*, const char* function, const char*,
                           const char*) {
  if (action == SQLITE_FUNCTION && function && reachesOutside(function)) return SQLITE_DENY;
  return SQLITE_OK;
}

int guardNewConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  guardSqliteConnection(db);
  return SQLITE_OK;
}

}  // namespace

void guardSqliteConnection(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_set_authorizer(db, refuseOutsideFunctions, nullptr);
}

void guardEverySqliteConnection() {
  static const bool registered = [] {
    // SQLite declares the entry point without arguments and calls it with them.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&guardNewConnection));
    return true;
  }();
  (void)registered;
}

}  // namespace pc::pensiondata
