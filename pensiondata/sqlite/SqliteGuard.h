#pragma once

struct sqlite3;

namespace pc::pensiondata {

// Shuts one connection off from everything outside its database: no
// extension loading through the C interface, and an authorizer that
// refuses every call of a function that loads code or touches files
// (OutsideFunctions.h), in the statement's own text or in a view it reads.
void guardSqliteConnection(sqlite3* db);

// Guards every SQLite connection this process opens from now on, the
// SQLite3 ODBC driver's included when it shares the process's SQLite
// library: the driver turns extension loading on by itself and gives no
// handle to turn it off. Registered once; later calls do nothing.
void guardEverySqliteConnection();

}  // namespace pc::pensiondata
