// Pension data settings come from the user's settings and data sources:
// none of them may load native code into the program through the ODBC
// component, however LoadExt is written or wherever it hides.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <string>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "Fixture.h"
#include "LoadMarkerFile.h"
#include "common/tests/support/ScopedEnv.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::pensiondata::testing {
namespace {

const std::string kRefused = "LoadExt is refused: it would load native code into the program";

TEST(OdbcNativeCode, LoadExtInTheSettingIsRefusedHoweverItIsWritten) {
  FixedToday today;
  const LoadMarkerFile marker;
  const FixtureDatabase db({"lookups.sql"});
  const std::string library = LoadMarkerFile::library();
  const std::string plain = db.connectionString();
  const std::string settings[] = {
      plain + ";LoadExt=" + library,
      plain + ";loadext=" + library,
      plain + "; LOADEXT = " + library,
      plain + ";\tLoad Ext=" + library,
      "LoadExt=" + library + ";" + plain,
      // The driver reads no braces: to it this is an item of its own.
      plain + ";Description={x;LoadExt=" + library + "}",
  };
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    OdbcPCData data;
    const Raised e = raisedBy([&] { data.setPensionDatabase(setting); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find(kRefused), std::string::npos) << e.description;
    EXPECT_FALSE(marker.loaded());
  }
}

TEST(OdbcNativeCode, APasswordOrUserCannotAddLoadExt) {
  FixedToday today;
  const LoadMarkerFile marker;
  const FixtureDatabase db({"lookups.sql"});
  const std::string hostile = "x;LoadExt=" + LoadMarkerFile::library() + ";y";
  for (const bool asPassword : {true, false}) {
    SCOPED_TRACE(asPassword ? "password" : "user");
    OdbcPCData data;
    if (asPassword) data.setPassword(hostile);
    else data.setUser(hostile);
    const Raised e = raisedBy([&] { data.setPensionDatabase(db.connectionString()); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find(kRefused), std::string::npos) << e.description;
    if (asPassword) {
      EXPECT_EQ(e.description.find(hostile), std::string::npos) << e.description;
    }
    EXPECT_FALSE(marker.loaded());
  }
}

// The driver reads LoadExt from the data source too; the blank one its own
// set-up writes loads nothing and opens.
TEST(OdbcNativeCode, ADataSourceNamingLoadExtIsRefused) {
  FixedToday today;
  const LoadMarkerFile marker;
  const FixtureDatabase db({"lookups.sql"});
  const auto ini = db.folder() / "odbc.ini";
  std::ofstream(ini) << "[pcNativeLoads]\nDriver=SQLite3\nDatabase=" << db.path()
                     << "\nLoadExt=" << LoadMarkerFile::library() << "\n[pcNativeBlank]\nDriver=SQLite3\n"
                     << "Database=" << db.path() << "\nLoadExt=\n";
  const pc::testing::ScopedEnv userIni("ODBCINI", ini.string());
  OdbcPCData data;
  const Raised e = raisedBy([&] { data.setPensionDatabase("DSN=pcNativeLoads"); });
  EXPECT_EQ(e.number, 3146);
  EXPECT_NE(e.description.find(kRefused), std::string::npos) << e.description;
  EXPECT_FALSE(marker.loaded());
  data.setPensionDatabase("DSN=pcNativeBlank");
  EXPECT_TRUE(data.CheckGrade("Deputy"));
}

// Beneath the refusals: whatever string reaches the driver, no connection
// it opens loads a library, though the driver turns loading on itself.
// The driver never frees SQLite's message about an extension it could not
// load; under the leak checker that allocation of the driver's, made only
// by this test's direct connection, is not counted as ours.
#if defined(__SANITIZE_ADDRESS__)
struct DriverLeaksIgnored {
  DriverLeaksIgnored() { __lsan_disable(); }
  ~DriverLeaksIgnored() { __lsan_enable(); }
};
#else
struct DriverLeaksIgnored {};
#endif

TEST(OdbcNativeCode, NoConnectionTheDriverOpensLoadsALibrary) {
  const LoadMarkerFile marker;
  const FixtureDatabase db({"lookups.sql"});
  guardEverySqliteConnection();
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)));
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  ASSERT_TRUE(SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc)));
  std::string connection = db.connectionString() + ";LoadExt=" + LoadMarkerFile::library();
  [[maybe_unused]] const DriverLeaksIgnored driversOwn;
  const SQLRETURN rc = SQLDriverConnect(dbc, nullptr, reinterpret_cast<SQLCHAR*>(connection.data()),
                                        static_cast<SQLSMALLINT>(connection.size()), nullptr, 0,
                                        nullptr, SQL_DRIVER_NOPROMPT);
  EXPECT_FALSE(marker.loaded());
  if (SQL_SUCCEEDED(rc)) SQLDisconnect(dbc);
  SQLFreeHandle(SQL_HANDLE_DBC, dbc);
  SQLFreeHandle(SQL_HANDLE_ENV, env);
}

}  // namespace
}  // namespace pc::pensiondata::testing
