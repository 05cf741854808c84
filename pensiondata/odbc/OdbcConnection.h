#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Opens an ODBC connection string asking for read-only access; a user or
// password given is passed to the driver as UID and PWD items after it.
// The string must name an existing database file (its Database or DBQ
// item, or its data source's): 3024 otherwise, before any driver sees it,
// and an SQLite driver is told never to create one (NoCreat=1). A string
// or data source naming LoadExt is refused (3146): no setting loads native
// code. One run of a statement may take `timeLimit`; one value may hold
// kMaxValueBytes (QueryLimits.h), 3146 beyond. No error text carries a
// password.
std::unique_ptr<Connection> openOdbc(const std::string& connection, const std::string& user,
                                     const std::string& password,
                                     std::chrono::milliseconds timeLimit = kQueryTimeLimit);

}  // namespace pc::pensiondata
