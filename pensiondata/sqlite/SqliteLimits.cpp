#include "pensiondata/sqlite/SqliteLimits.h"

#include <sqlite3.h>

#include "pensiondata/query/QueryLimits.h"
#include "pensiondata/sqlite/SqliteBoundedFunctions.h"

namespace pc::pensiondata {

void limitSqliteMemory() {
  static const bool limited = [] {
    const sqlite3_int64 ours = static_cast<sqlite3_int64>(kMaxSqliteMemoryBytes);
    const sqlite3_int64 before = sqlite3_hard_heap_limit64(-1);
    if (before <= 0 || before > ours) sqlite3_hard_heap_limit64(ours);
    return true;
  }();
  (void)limited;
}

void limitSqliteConnection(sqlite3* db) {
  limitSqliteMemory();
  // A longer value fails as "string or blob too big" before it is made.
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(kMaxValueBytes));
  // A stored query's text is itself a value.
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, static_cast<int>(kMaxValueBytes));
  sqlite3_limit(db, SQLITE_LIMIT_COLUMN, static_cast<int>(kMaxResultColumns));
  // No one call of a function runs long on texts within those lengths.
  boundSqliteFunctions(db);
}

std::string sqliteBoundPassed(sqlite3* db) {
  if (std::string why = sqliteFunctionWorkPassed(db); !why.empty()) return why;
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_NOMEM:
      return "needs more than " + std::to_string(kMaxSqliteMemoryBytes / (1024 * 1024)) +
             " MiB of the database engine's memory";
    case SQLITE_TOOBIG:
      return "holds a value or text of more than " + std::to_string(kMaxValueBytes) + " bytes";
    default:
      return {};
  }
}

}  // namespace pc::pensiondata
