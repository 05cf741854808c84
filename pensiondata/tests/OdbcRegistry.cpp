#include "OdbcRegistry.h"

#include <stdlib.h>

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

const std::filesystem::path& odbcRegistryFolder() { return registry.folder.path(); }

}  // namespace pc::pensiondata::testing
