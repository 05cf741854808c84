#pragma once
#include <string>

struct sqlite3;

namespace pc::pensiondata {

// Bounds SQLite's own memory for the whole process, every connection
// together (its hard heap limit, kMaxSqliteMemoryBytes in QueryLimits.h):
// past it an allocation fails and the run stops, rather than the machine
// running out of memory. Applies at once to the connections already open
// and to every one opened later; never raises a lower limit set before.
// Set once; later calls do nothing.
void limitSqliteMemory();

// Gives one connection that reads pension data the bounds of what one
// statement may make (QueryLimits.h): no value or row longer than one
// value may hold, no SQL text longer, no result or table wider than
// kMaxResultColumns, no one call of a function that long texts make slow
// past kMaxFunctionWorkBytePairs (SqliteBoundedFunctions.h). Also sets the
// process's memory bound.
void limitSqliteConnection(sqlite3* db);

// What the last error on `db` says of the bounds above, in words ("holds a
// value or text of more than 16777216 bytes"): "" when the error is of another kind.
std::string sqliteBoundPassed(sqlite3* db);

}  // namespace pc::pensiondata
