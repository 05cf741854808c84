#include "pensiondata/sqlite/SqliteGuard.h"

#include <sqlite3.h>

#include "pensiondata/query/OutsideFunctions.h"

namespace pc::pensiondata {

// Hands a connection to this thread's collector, if any.
void noteGuardedConnection(sqlite3* db);

namespace {

thread_local GuardedOnThisThread* collecting = nullptr;

// The authorizer sees every function a statement calls, views included;
// an extension switched on later by a driver does not get past it.
int refuseOutsideFunctions(void*, int action, const char*, const char* function, const char*,
                           const char*) {
  if (action == SQLITE_FUNCTION && function && reachesOutside(function)) return SQLITE_DENY;
  return SQLITE_OK;
}

int guardNewConnection(sqlite3* db, const char**, const sqlite3_api_routines*) {
  guardSqliteConnection(db);
  noteGuardedConnection(db);
  return SQLITE_OK;
}

// SQLite opens an extension's library through its file-system layer: one
// that opens none makes every load fail, even on a connection whose driver
// switched loading back on, before the library's own code could run.
void* openNoLibrary(sqlite3_vfs*, const char*) { return nullptr; }

void refuseLibrariesInEveryFileSystemLayer() {
  for (sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr); vfs; vfs = vfs->pNext)
    vfs->xDlOpen = openNoLibrary;
}

}  // namespace

void noteGuardedConnection(sqlite3* db) {
  if (collecting) collecting->connections_.push_back(db);
}

void guardSqliteConnection(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_set_authorizer(db, refuseOutsideFunctions, nullptr);
}

void guardEverySqliteConnection() {
  static const bool registered = [] {
    refuseLibrariesInEveryFileSystemLayer();
    // SQLite declares the entry point without arguments and calls it with them.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&guardNewConnection));
    return true;
  }();
  (void)registered;
}

GuardedOnThisThread::GuardedOnThisThread() : outer_(collecting) { collecting = this; }

GuardedOnThisThread::~GuardedOnThisThread() { collecting = outer_; }

}  // namespace pc::pensiondata
