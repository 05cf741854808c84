/*
 * Runs a prepared SQLite statement and turns SQLite's failures into raised errors. Failures in
 * preparing, binding or stepping go to raiseSqliteError, which reads the error from the
 * connection, so it must be called before other work there replaces it.
 */
#include "app/db/SqlStatement.h"

#include "app/db/DbErrors.h"
#include "app/db/JetLike.h"
#include "app/db/SharedFolderVfs.h"
#include "pensiondata/sqlite/SqliteValues.h"

namespace pc::claimantdb {

void raiseSqliteError(sqlite3* db) {
  // A file SQLite could not open may be one the layer it opens files
  // through refused.
  if (const char* database = sqlite3_db_filename(db, "main");
      (sqlite3_errcode(db) & 0xff) == SQLITE_CANTOPEN && database && *database)
    if (const auto refused = takeRefusedFile(database)) raiseLeftByAnotherUser(*refused);
  const std::string message = sqlite3_errmsg(db);
  // The low eight bits hold the primary code: a broken unique rule, 2067, gives 19,
  // SQLITE_CONSTRAINT.
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_CONSTRAINT: raiseRowNotStored(message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: raiseFileInUse(sqlite3_db_filename(db, "main"));
    case SQLITE_NOTADB: pensiondata::raiseNotADatabase(kDbSource, sqlite3_db_filename(db, "main"));
    default:
      if (message == kInvalidPatternText) raiseDbError(dberr::InvalidPattern, message);
      pensiondata::raiseEngineFailure(kDbSource, message);
  }
}

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql, size_t* used) : db_(db) {
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail) != SQLITE_OK) {
    // The destructor does not run when the constructor throws.
    sqlite3_finalize(statement_);
    raiseSqliteError(db);
  }
  // For "SELECT 1; SELECT 2" this is 9, where the next statement's text begins. Without `used`,
  // text that holds no statement is an error.
  if (used) *used = tail ? static_cast<size_t>(tail - sql.data()) : sql.size();
  else if (!statement_) pensiondata::raiseEngineFailure(kDbSource, "no SQL statement in '" + std::string(sql) + "'");
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

void SqlStatement::bind(std::span<const BindValue> values) {
  // SQLite refuses to bind to a statement still being stepped. Clearing leaves parameters beyond
  // the given values Null instead of keeping the last run's.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  for (size_t i = 0; i < values.size(); ++i)
    if (pensiondata::bindSqliteValue(statement_, static_cast<int>(i + 1), values[i]) != SQLITE_OK)
      raiseSqliteError(db_);
}

bool SqlStatement::step() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Ends the failed run, so that it holds no locks while the error travels up.
  sqlite3_reset(statement_);
  raiseSqliteError(db_);
}

void SqlStatement::run() {
  while (step()) {
  }
  sqlite3_reset(statement_);
}

std::string_view SqlStatement::declaredType(int column) const {
  const char* declared = sqlite3_column_decltype(statement_, column);
  return declared ? declared : "";
}

}  // namespace pc::claimantdb
