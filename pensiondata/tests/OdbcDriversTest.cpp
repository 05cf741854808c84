// The ODBC component takes any driver the driver manager has registered,
// and what a driver opens decides which checks it gets: one that works
// through the program's SQLite, whatever it is called, creates and writes
// nothing. No setting loads a library by its path, nor makes a driver
// write or load a file.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "LoadMarkerFile.h"
#include "common/core/Text.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/ScopedEnv.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/query/Snapshot.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::pensiondata::testing {
namespace {

// A port on this machine where nothing listens.
int closedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(s);
  return ntohs(address.sin_port);
}

// A pension database whose folder is the current one and holds the
// test's own data sources (odbc.ini, through ODBCINI), over the drivers of
// OdbcRegistry.cpp.
class OdbcDrivers : public ::testing::Test {
 protected:
  OdbcDrivers() { std::filesystem::current_path(db_.folder()); }
  ~OdbcDrivers() override { std::filesystem::current_path(previous_); }

  void dataSources(const std::string& ini) const { std::ofstream(db_.folder() / "odbc.ini") << ini; }
  std::string here(const std::string& name) const { return (db_.folder() / name).string(); }
  std::vector<std::string> filesHere() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(db_.folder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // What the folder holds before anything connects.
  const std::vector<std::string> kBefore = {"PENDATA.MDB", "odbc.ini"};

  FixedToday today_;
  const std::filesystem::path previous_ = std::filesystem::current_path();
  const FixtureDatabase db_{{"lookups.sql"}};
  const pc::testing::ScopedEnv userIni_{"ODBCINI", (db_.folder() / "odbc.ini").string()};
};

TEST_F(OdbcDrivers, ALibraryNamedInsteadOfARegisteredDriverIsNeverLoaded) {
  const LoadMarkerFile marker;
  const std::string library = LoadMarkerFile::library();
  dataSources("[pcPath]\nDriver=" + library + "\nDatabase=" + db_.path() + "\n[DEFAULT]\nDriver=" +
              library + "\n");
  std::ofstream(here("path.dsn")) << "[ODBC]\nDriver=" << library << "\n";
  const std::string settings[] = {
      "Driver=" + library + ";Database=" + db_.path(),
      "Driver={" + library + "};Database=" + db_.path(),
      "DSN=pcPath",
      // A blank data source name is the driver manager's default one.
      "DSN=",
      "FILEDSN=" + here("path.dsn"),
      "Driver=NoSuchDriver;Database=" + db_.path(),
  };
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    OdbcPCData data;
    const Raised e = raisedBy([&] { data.setPensionDatabase(setting); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find(" is not registered with the ODBC driver manager: only registered "
                                 "drivers are loaded, never a library named by its path"),
              std::string::npos)
        << e.description;
    EXPECT_FALSE(marker.loaded());
  }
}

// Whatever it is registered as, the SQLite3 driver reads the string its
// own way (no braces: "{PENDATA.MDB}" is a file name to it) and would
// create what it cannot find, and write.
TEST_F(OdbcDrivers, TheSqliteDriverUnderAnotherNameOpensOnlyAnExistingFileAndWritesNothing) {
  dataSources("[pcLinked]\nDriver=Pensions\nDatabase=" + db_.path() + "\n");
  const std::string before = pc::testing::fileText(db_.path());
  for (const std::string setting : {"Driver=Pensions;Database={PENDATA.MDB}", "DSN=pcLinked"}) {
    SCOPED_TRACE(setting);
    OdbcPCData data;
    data.setPensionDatabase(setting);
    EXPECT_TRUE(data.CheckGrade("Deputy"));
    auto connection = openOdbc(setting, "", "");
    for (const char* write : {"DELETE FROM StoredQuery", "CREATE TABLE Extra (X INTEGER)"}) {
      SCOPED_TRACE(write);
      const Raised e = raisedBy([&] {
        Snapshot rows;
        connection->prepare(write, "test")->run({}, rows);
      });
      EXPECT_EQ(e.number, 3146);
    }
    EXPECT_EQ(filesHere(), kBefore);
  }
  EXPECT_EQ(pc::testing::fileText(db_.path()), before);
}

// A server's database is no file: the driver is given the text and
// answers for itself (here: nobody listens).
TEST_F(OdbcDrivers, AnyOtherRegisteredDriverIsGivenTheTextAsConfigured) {
  const std::string server = "Servername=127.0.0.1;Port=" + std::to_string(closedPort());
  dataSources("[pcServer]\nDriver=PensionServer\n" + text::replaceAll(server, ";", "\n") +
              "\nDatabase=pensions\n");
  for (const std::string& setting :
       {"Driver=PensionServer;" + server + ";Database=pensions", std::string("DSN=pcServer")}) {
    SCOPED_TRACE(setting);
    OdbcPCData data;
    const Raised e = raisedBy([&] { data.setPensionDatabase(setting); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find("Connection refused"), std::string::npos) << e.description;
    EXPECT_NE(e.description.find("(connecting with " + setting + ")"), std::string::npos)
        << e.description;
    EXPECT_EQ(filesHere(), kBefore);
  }
}

TEST_F(OdbcDrivers, KeysThatWriteOrLoadAFileAreRefusedWhereverTheyStand) {
  const std::string trace = here("trace.log");
  const std::string database = "Database=" + db_.path();
  dataSources("[pcTrace]\nDriver=SQLite3\n" + database + "\nTracefile=" + trace +
              "\n[pcLinkedTrace]\nDriver=Pensions\n" + database + "\nTraceFile=" + trace +
              "\n[pcJournal]\nDriver=SQLite3\n" + database + "\nJournalMode=WAL\n" +
              "[pcSync]\nDriver=SQLite3\n" + database + "\nSyncPragma=0;VACUUM\n");
  const std::string plain = db_.connectionString();
  const struct {
    std::string setting;
    std::string password;
    std::string key;
  } cases[] = {
      {plain + ";Tracefile=" + trace, "", "Tracefile"},
      {plain + "; TRACE file = " + trace, "", "Tracefile"},
      // The driver reads no braces: to it this is an item of its own.
      {plain + ";Description={x;Tracefile=" + trace + "}", "", "Tracefile"},
      {"Driver=Pensions;" + database + ";tracefile=" + trace, "", "Tracefile"},
      {"DSN=pcTrace", "", "Tracefile"},
      {"DSN=pcLinkedTrace", "", "Tracefile"},
      {plain, "x;Tracefile=" + trace + ";y", "Tracefile"},
      {plain + ";JournalMode=WAL", "", "JournalMode"},
      {"DSN=pcJournal", "", "JournalMode"},
      {"DSN=pcSync", "", "SyncPragma"},
  };
  const std::string before = pc::testing::fileText(db_.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting + " / " + c.password);
    OdbcPCData data;
    data.setPassword(c.password);
    const Raised e = raisedBy([&] { data.setPensionDatabase(c.setting); });
    EXPECT_EQ(e.number, 3146);
    EXPECT_NE(e.description.find(c.key + " is refused: it would "), std::string::npos)
        << e.description;
    if (!c.password.empty()) {
      EXPECT_EQ(e.description.find(c.password), std::string::npos) << e.description;
    }
    EXPECT_EQ(filesHere(), kBefore);
  }
  EXPECT_EQ(pc::testing::fileText(db_.path()), before);
}

// What the driver's own set-up writes, blanks and a one-word setting,
// changes nothing and opens.
TEST_F(OdbcDrivers, BlankFileKeysAndAOneWordSettingOpen) {
  dataSources("[pcSetUp]\nDriver=SQLite3\nDatabase=" + db_.path() +
              "\nTracefile=\nLoadExt=\nJournalMode=\nSyncPragma=NORMAL\n");
  for (const std::string& setting :
       {std::string("DSN=pcSetUp"), db_.connectionString() + ";SyncPragma=OFF;Tracefile= "}) {
    SCOPED_TRACE(setting);
    OdbcPCData data;
    data.setPensionDatabase(setting);
    EXPECT_TRUE(data.CheckGrade("Deputy"));
  }
}

// Beneath the string checks: while a driver connects, a database it asks
// SQLite for must already be a regular file, and it is opened read-only.
// The program's own SQLite connections are not touched.
TEST(DriverOpenedDatabases, AreExistingFilesOpenedReadOnly) {
  guardEverySqliteConnection();
  const FixtureDatabase db;
  const auto missing = db.folder() / "MISSING.MDB";
  const auto pipe = db.folder() / "PIPE.MDB";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  {
    GuardedOnThisThread connecting;
    for (const auto& refused : {missing, pipe}) {
      SCOPED_TRACE(refused.string());
      sqlite3* handle = nullptr;
      EXPECT_NE(sqlite3_open_v2(refused.c_str(), &handle,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
                SQLITE_OK);
      sqlite3_close(handle);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.path().c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_db_readonly(handle, "main"), 1);
    EXPECT_NE(sqlite3_exec(handle, "CREATE TABLE Extra (X INTEGER)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(handle);
  }
  sqlite3* own = nullptr;
  EXPECT_EQ(sqlite3_open_v2(missing.c_str(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_db_readonly(own, "main"), 0);
  sqlite3_close(own);
}

}  // namespace
}  // namespace pc::pensiondata::testing
