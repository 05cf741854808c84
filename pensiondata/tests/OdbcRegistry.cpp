// The ODBC drivers this test program sees: an odbcinst.ini of its own,
// named through ODBCSYSINI before anything runs, since the driver manager
// reads that variable once per process. It registers "SQLite3", the same
// driver through a link of its own as "Pensions", and "PensionServer", a
// driver of a database server, which opens no file.
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "common/tests/support/TempFolder.h"

namespace pc::pensiondata::testing {
namespace {

struct Registry {
  Registry() {
    const auto link = folder / "libpensions.so";
    std::filesystem::create_symlink(PC_SQLITE3_ODBC_DRIVER, link);
    std::ofstream(folder / "odbcinst.ini")
        << "[SQLite3]\nDriver=" << PC_SQLITE3_ODBC_DRIVER << "\n[Pensions]\nDriver=" << link.string()
        << "\n[PensionServer]\nDriver=" << PC_SERVER_ODBC_DRIVER << "\n";
    ::setenv("ODBCSYSINI", folder.path().c_str(), 1);
  }
  pc::testing::TempFolder folder;  // removed when the program ends
};

const Registry registry;

}  // namespace
}  // namespace pc::pensiondata::testing
