#pragma once
#include <string>

struct sqlite3;

namespace pc::pensiondata {

// Replaces, on one connection, SQLite's text functions whose work grows
// with the product of two arguments' lengths (instr, replace, ltrim, rtrim
// and trim with a set of characters, like with or without an escape,
// glob) by ones that refuse a call past kMaxFunctionWorkBytePairs
// (QueryLimits.h) with SQLITE_TOOBIG: one such call runs to its end
// whatever interrupts the run. Every other call gives the built-in's own
// result, from the built-in itself, run on a private in-memory connection
// of this one's.
void boundSqliteFunctions(sqlite3* db);

// True while this thread opens such a private connection: it must be left
// as SQLite makes it (no guard, and above all no bounded functions of its
// own).
bool openingPrivateSqliteConnection();

// Why the last error on `db` is a call refused above, in words to follow
// a query's name ("asks instr() for more than 250000000 byte pairs of
// work"): "" when it is not.
std::string sqliteFunctionWorkPassed(sqlite3* db);

}  // namespace pc::pensiondata
