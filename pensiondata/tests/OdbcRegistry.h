#pragma once
#include <filesystem>

namespace pc::pensiondata::testing {

// The ODBC drivers this test program sees: an odbcinst.ini of its own,
// named through ODBCSYSINI before anything runs, since the driver manager
// reads that variable once per process. It registers "SQLite3", the same
// driver through a link of its own as "Pensions", and "PensionServer", a
// driver of a database server, which opens no file.
const std::filesystem::path& odbcRegistryFolder();

}  // namespace pc::pensiondata::testing
