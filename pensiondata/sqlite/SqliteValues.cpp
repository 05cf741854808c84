/*
 * Moves values into statement parameters and out of result columns, choosing the conversion by the
 * type each value actually has, not by the column's declared type.
 */
#include "pensiondata/sqlite/SqliteValues.h"

#include "pensiondata/query/StoredReal.h"

namespace pc::pensiondata {

int bindSqliteValue(sqlite3_stmt* statement, int index, const BindValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *i);
  if (const auto* d = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *d);
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not outlive this
  // call.
  if (const auto* s = std::get_if<std::string>(&value))
    return sqlite3_bind_text64(statement, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return sqlite3_bind_null(statement, index);
}

Variant storedSqliteValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return Variant::null();
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(statement, column);
      if (v >= INT32_MIN && v <= INT32_MAX) return Variant(static_cast<int32_t>(v));
      // 2147483648 is one past the Long range and comes back as a Double; integers beyond 2^53 may
      // lose their last digits.
      return Variant(static_cast<double>(v));
    }
    case SQLITE_FLOAT: return Variant(storedReal(sqlite3_column_double(statement, column)));
    default: return Variant(sqliteText(statement, column));
  }
}

std::string sqliteText(sqlite3_stmt* statement, int column) {
  // The pointer is fetched before the size, as a conversion could change the size. SQLite gives a
  // null pointer for a zero-length blob, which becomes an empty text.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return std::string(bytes ? bytes : "", static_cast<size_t>(size));
}

}  // namespace pc::pensiondata
