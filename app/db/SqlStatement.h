#pragma once
#include <sqlite3.h>

#include <span>
#include <string>
#include <string_view>

#include "app/db/FieldValues.h"

namespace pc::claimantdb {

// Raises the error SQLite left on the connection as this layer's number:
// a broken table rule 3101, a busy file 3045, not a database 3343, a bad
// Like pattern 93, anything else 3000.
[[noreturn]] void raiseSqliteError(sqlite3* db);

// One prepared statement of a connection; finalised with the object.
class SqlStatement {
 public:
  // Prepares the first statement of `sql`; `used` (when given) receives how
  // much of the text it took. Text of blanks or comments alone prepares no
  // statement (prepared() is false).
  SqlStatement(sqlite3* db, std::string_view sql, size_t* used = nullptr);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool prepared() const { return statement_ != nullptr; }
  // The number of parameters, the highest ?N where numbered.
  int parameterCount() const { return sqlite3_bind_parameter_count(statement_); }
  // Resets the statement and binds the values to ?1, ?2, ... in order.
  void bind(std::span<const BindValue> values);
  // The next row: true while there is one.
  bool step();
  // Runs to the end, reading no rows.
  void run();

  int columnCount() const { return sqlite3_column_count(statement_); }
  std::string columnName(int column) const { return sqlite3_column_name(statement_, column); }
  // The declared type of a column read straight from a table, "" otherwise.
  std::string_view declaredType(int column) const;
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  Variant value(int column, ColumnType type) const { return readColumn(statement_, column, type); }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace pc::claimantdb
