#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pensiondata/odbc/DriverFileKeys.h"

namespace pc::pensiondata {

// The largest file data source read, in bytes: one holds a few lines, and
// the driver manager hands on at most 16 KB of one.
inline constexpr size_t kMaxFileDataSourceBytes = 64 * 1024;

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
  // The first refused key (DriverFileKeys.h) given a value that does what
  // it is refused for: read as the SQLite3 driver reads a string, from ";"
  // to ";" whatever the braces and with every space left out of the key,
  // as the driver manager reads it, and from the data sources. Null when
  // there is none.
  const DriverFileKey* fileKey = nullptr;
  // A file data source that is no regular file of at most
  // kMaxFileDataSourceBytes: reading it could wait for ever on a pipe,
  // never end on a device, and the driver manager creates one that is
  // missing. Nothing when every file data source named was read.
  struct RefusedFile {
    std::string path;  // the file the driver manager would read
    std::string why;   // why it was not read, following its name
    bool missing;      // nothing of that name exists
  };
  std::optional<RefusedFile> refusedFileDataSource;
};

OdbcDataSource dataSourceOf(std::string_view connection);

}  // namespace pc::pensiondata
