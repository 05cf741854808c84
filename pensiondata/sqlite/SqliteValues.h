#pragma once
#include <sqlite3.h>

#include <string>

#include "common/core/Variant.h"
#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Values between SQLite statements and the system's types, as every SQLite
// user of the system (the data component, the program's claimant database)
// passes them.

// Binds a value to the parameter of 1-based `index`; SQLite's result code.
int bindSqliteValue(sqlite3_stmt* statement, int index, const BindValue& value);

// A result column as SQLite holds it: no value as Null, integers as Long
// (Double beyond 32 bits), reals as Double at 15 significant digits, texts
// as text.
Variant storedSqliteValue(sqlite3_stmt* statement, int column);

// A text column's bytes; the length decides, so a text may hold NUL.
std::string sqliteText(sqlite3_stmt* statement, int column);

}  // namespace pc::pensiondata
