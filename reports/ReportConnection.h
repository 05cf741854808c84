#pragma once
#include <memory>
#include <string>

#include "common/core/Error.h"
#include "pensiondata/query/Backend.h"

namespace pc::reports {

// The connection string of the report window. For the SQLite data
// component ("QVRPData2.PCData", any case) `databaseConnect` is a file path:
// "Driver=SQLite3;Database={path};NoCreat=1", and "PWD={password}" after it
// when the password is not blank. Every value is in braces with "}"
// doubled, so a ";" in the path or the password cannot add an item. Any
// other class gives its own connection string: `databaseConnect` unchanged.
std::string reportConnectionString(const std::string& dataLinkClass,
                                   const std::string& databaseConnect,
                                   const std::string& password);

// Opens that connection read-only (the driver is told so, and an SQLite
// database refuses writes on it). A failure is the driver's error, with no
// password and no unmasked connection string in it. The SQLite3 driver
// cannot take a password holding ";", "{" or "}" as one value: 3146.
std::unique_ptr<pensiondata::Connection> openReportConnection(const std::string& dataLinkClass,
                                                              const std::string& databaseConnect,
                                                              const std::string& password);

// A connection that failed to open, kept as the window's connection: every
// statement on it fails with `failure`, the error its opening gave.
std::unique_ptr<pensiondata::Connection> unopenedReportConnection(Error failure);

}  // namespace pc::reports
