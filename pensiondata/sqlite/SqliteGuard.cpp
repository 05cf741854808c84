#include "pensiondata/sqlite/SqliteGuard.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "pensiondata/query/OutsideFunctions.h"
#include "pensiondata/sqlite/SqliteBoundedFunctions.h"
#include "pensiondata/sqlite/SqliteLimits.h"

namespace pc::pensiondata {

// Hands a connection, or a database refused, to this thread's collector.
void noteGuardedConnection(sqlite3* db);
void noteRefusedFile(const char* name);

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
  // A bounded function's own connection runs only the built-ins' calls;
  // bounding its functions in turn would never end.
  if (openingPrivateSqliteConnection()) return SQLITE_OK;
  guardSqliteConnection(db);
  // A connection an ODBC driver opens reads pension data: it gets the
  // bounds of the SQLite component's own before the driver runs anything.
  if (collecting) limitSqliteConnection(db);
  noteGuardedConnection(db);
  return SQLITE_OK;
}

// SQLite opens an extension's library through its file-system layer: one
// that opens none makes every load fail, even on a connection whose driver
// switched loading back on, before the library's own code could run.
void* openNoLibrary(sqlite3_vfs*, const char*) { return nullptr; }

using OpenFile = int (*)(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);

// Each file-system layer's own way of opening a file, kept when it is
// replaced by the one below.
struct LayerOpen {
  sqlite3_vfs* vfs;
  OpenFile open;
};
std::vector<LayerOpen>& layerOpens() {
  static std::vector<LayerOpen> opens;
  return opens;
}

// While an ODBC driver connects on this thread, a database it names must
// already be a regular file (its driver would create one, or block on a
// pipe), and it is read-only. Journals and temporary files are SQLite's own.
int openOnlyExistingDatabases(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file,
                              int flags, int* outFlags) {
  if (collecting && name && (flags & SQLITE_OPEN_MAIN_DB)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) {
      noteRefusedFile(name);
      return SQLITE_CANTOPEN;
    }
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  for (const LayerOpen& layer : layerOpens())
    if (layer.vfs == vfs) return layer.open(vfs, name, file, flags, outFlags);
  return SQLITE_CANTOPEN;
}

void guardEveryFileSystemLayer() {
  for (sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr); vfs; vfs = vfs->pNext) {
    vfs->xDlOpen = openNoLibrary;
    layerOpens().push_back({vfs, vfs->xOpen});
    vfs->xOpen = openOnlyExistingDatabases;
  }
}

}  // namespace

void noteGuardedConnection(sqlite3* db) {
  if (collecting) collecting->connections_.push_back(db);
}

void noteRefusedFile(const char* name) {
  if (collecting) collecting->refusedFiles_.emplace_back(name);
}

void guardSqliteConnection(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_set_authorizer(db, refuseOutsideFunctions, nullptr);
}

void guardEverySqliteConnection() {
  static const bool registered = [] {
    limitSqliteMemory();
    guardEveryFileSystemLayer();
    // SQLite declares the entry point without arguments and calls it with them.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&guardNewConnection));
    return true;
  }();
  (void)registered;
}

GuardedOnThisThread::GuardedOnThisThread() : outer_(collecting) { collecting = this; }

GuardedOnThisThread::~GuardedOnThisThread() { collecting = outer_; }

}  // namespace pc::pensiondata
