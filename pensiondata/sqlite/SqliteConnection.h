#pragma once
#include <memory>
#include <string>

#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Opens a database file read-only through SQLite; never creates one:
// 3024 when the file is missing, 3343 when it is not a database.
std::unique_ptr<Connection> openSqliteFile(const std::string& path);

}  // namespace pc::pensiondata
