#pragma once
#include <memory>
#include <string>

#include "pensiondata/query/Backend.h"

namespace pc::pensiondata {

// Opens an ODBC connection string, unchanged, asking for read-only access;
// a user or password given is passed to the driver as UID and PWD items
// after it. No error text carries the password.
std::unique_ptr<Connection> openOdbc(const std::string& connection, const std::string& user,
                                     const std::string& password);

}  // namespace pc::pensiondata
