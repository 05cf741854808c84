#pragma once
#include <string>
#include <string_view>

namespace pc::pensiondata {

// What a connection string makes a driver open, read from its own items
// or, for DSN and FILEDSN, from the data source it names.
struct OdbcDataSource {
  std::string databaseFile;   // the Database (or DBQ) file; "" when none is named
  bool sqliteDriver = false;  // the driver is an SQLite one, which takes NoCreat
};

OdbcDataSource dataSourceOf(std::string_view connection);

}  // namespace pc::pensiondata
