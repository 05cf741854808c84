#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Opens an ODBC connection string asking for read-only access; a user or
// password given is passed to the driver as UID and PWD items after it.
// Any driver the driver manager has registered takes the string as
// written; a driver named by anything else (a library's path) is refused
// before it is loaded (3146), as is a string, data source, file data
// source, user or password that gives the driver manager or a driver a key
// that writes or loads a file or writes to memory (DriverFileKeys.h). A
// file data source must be a regular file of at most
// kMaxFileDataSourceBytes (3146; 3024 when missing), checked before
// anything reads it. A driver that works through the program's SQLite,
// whatever its name, gets that driver's form of the string: it must name
// an existing database file (3024 otherwise, and no file is created), is
// told never to create one (NoCreat=1) and to step SQLite directly
// (StepAPI=1), and refuses every write. One run of a statement may take
// `timeLimit`; one value may hold kMaxValueBytes (QueryLimits.h), 3146
// beyond. No error text carries a password.
std::unique_ptr<Connection> openOdbc(const std::string& connection, const std::string& user,
                                     const std::string& password,
                                     std::chrono::milliseconds timeLimit = kQueryTimeLimit);

}  // namespace pc::pensiondata
