#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "pensiondata/odbc/DriverFileKeys.h"

namespace pc::pensiondata {

// What a connection string makes the driver manager load and a driver
// open, read from its own items or, for DSN and FILEDSN, from the data
// source it names (an empty DSN is the driver manager's DEFAULT one).
struct OdbcDataSource {
  std::string databaseFile;   // the Database (or DBQ) file; "" when none is named
  // The driver's registered name says SQLite: it is given the SQLite3
  // driver's form of the string from the start.
  bool sqliteDriver = false;
  // A driver named (by the string or a data source) that the driver
  // manager has not registered: a library path, say, which it would load
  // as it stands. Nothing when every driver named is registered.
  std::optional<std::string> unregisteredDriver;
  // The first key of the SQLite3 driver that would write or load a file
  // and is given a value that does: read as the driver reads a string,
  // from ";" to ";" whatever the braces and with every space left out of
  // the key, and from the data sources. Null when there is none.
  const DriverFileKey* fileKey = nullptr;
};

OdbcDataSource dataSourceOf(std::string_view connection);

}  // namespace pc::pensiondata
