// The ODBC drivers this test program sees: an odbcinst.ini of its own,
// named through ODBCSYSINI before anything runs, since the driver manager
// reads that variable once per process. It registers "SQLite3", the same
// driver through a link of its own as "Pensions", and "PensionServer", a
// driver of a database server, which opens no file. That driver writes
// any log it is made to write into the registry's folder "driver-logs"
// (OdbcRegistry.h), so that a test sees it.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "OdbcRegistry.h"
#include "common/tests/support/TempFolder.h"

namespace pc::pensiondata::testing {
namespace {

struct Registry {
  Registry() {
    const auto link = folder / "libpensions.so";
    std::filesystem::create_symlink(PC_SQLITE3_ODBC_DRIVER, link);
    std::ofstream(folder / "odbcinst.ini")
        << "[SQLite3]\nDriver=" << PC_SQLITE3_ODBC_DRIVER << "\n[Pensions]\nDriver=" << link.string()
        << "\n[PensionServer]\nDriver=" << PC_SERVER_ODBC_DRIVER
        << "\n[PostgreSQL Unicode]\nLogdir=" << logs().string() << "\n";
    std::filesystem::create_directory(logs());
    ::setenv("ODBCSYSINI", folder.path().c_str(), 1);
  }
  std::filesystem::path logs() const { return folder / "driver-logs"; }
  pc::testing::TempFolder folder;  // removed when the program ends
};

const Registry registry;

}  // namespace

std::filesystem::path driverLogFolder() { return registry.logs(); }

}  // namespace pc::pensiondata::testing
