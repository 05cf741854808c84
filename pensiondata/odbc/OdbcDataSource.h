#pragma once
#include <string>
#include <string_view>

namespace pc::pensiondata {

// What a connection string makes a driver open, read from its own items
// or, for DSN and FILEDSN, from the data source it names.
struct OdbcDataSource {
  std::string databaseFile;   // the Database (or DBQ) file; "" when none is named
  bool sqliteDriver = false;  // the driver is an SQLite one, which takes NoCreat
  // The string or its data source names LoadExt, libraries the SQLite3 ODBC
  // driver loads into the process when it connects (any case, any spacing,
  // even inside braces, which that driver does not read).
  bool loadsExtensions = false;
};

OdbcDataSource dataSourceOf(std::string_view connection);

}  // namespace pc::pensiondata
