#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Opens a database file read-only through SQLite and holds it as
// unchanging for the connection's life (the pension data change only by
// replacing the file). Never creates a file: 3024 when the file is
// missing, 3343 when it is not a database. One run of a statement may take
// `timeLimit`.
std::unique_ptr<Connection> openSqliteFile(const std::string& path,
                                           std::chrono::milliseconds timeLimit = kQueryTimeLimit);

}  // namespace pc::pensiondata
