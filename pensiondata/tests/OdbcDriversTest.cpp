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
#include "OdbcRegistry.h"
#include "common/core/Text.h"
#include "common/tests/support/ChildRun.h"
#include "common/tests/support/FileText.h"
#include "common/tests/support/ScopedEnv.h"
#include "pensiondata/odbc/OdbcConnection.h"
#include "pensiondata/odbc/OdbcDataSource.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/query/Snapshot.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::pensiondata::testing {
namespace {

// A setting (with its user and password) that names `key` is refused with
// 3146 naming the key and what it would do, and never shows the password.
void expectKeyRefused(const std::string& setting, const std::string& user,
                      const std::string& password, const std::string& key) {
  OdbcPCData data;
  data.setUser(user);
  data.setPassword(password);
  const Raised e = raisedBy([&] { data.setPensionDatabase(setting); });
  EXPECT_EQ(e.number, 3146);
  EXPECT_NE(e.description.find(key + " is refused: it would "), std::string::npos)
      << e.description;
  if (!password.empty()) {
    EXPECT_EQ(e.description.find(password), std::string::npos) << e.description;
  }
}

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
    expectKeyRefused(c.setting, "", c.password, c.key);
    EXPECT_EQ(filesHere(), kBefore);
  }
  EXPECT_EQ(pc::testing::fileText(db_.path()), before);
}

// The driver manager's own keys set attributes on the driver's handles as
// the text says, or make it write a file data source: refused in every
// place, whichever way the text is read.
TEST_F(OdbcDrivers, DriverManagerKeysAreRefusedWhereverTheyStand) {
  // Harmless here; an address in its place is tried in a child below.
  const std::string fetchedAt = "DMStmtAttr={SQL_ATTR_MAX_ROWS=5}";
  const std::string database = "Database=" + db_.path();
  const std::string saved = here("saved");
  dataSources("[pcStmtAttr]\nDriver=SQLite3\n" + database + "\n" + fetchedAt +
              "\n[pcConnAttr]\nDriver=SQLite3\n" + database +
              "\nDMConnAttr={SQL_ATTR_ACCESS_MODE=0}\n");
  std::ofstream(here("attr.dsn")) << "[ODBC]\nDriver=SQLite3\n" << database << "\n" << fetchedAt << "\n";
  // A value the driver manager's reading of the file's lines splits.
  std::ofstream(here("hidden.dsn")) << "[ODBC]\nDriver=SQLite3\n"
                                    << database << "\nDescription=x;SAVEFILE=" << saved << "\n";
  const std::string plain = db_.connectionString();
  const struct {
    std::string setting;
    std::string user;
    std::string password;
    std::string key;
  } cases[] = {
      {plain + ";" + fetchedAt, "", "", "DMStmtAttr"},
      {plain + "; dmstmtattr =" + fetchedAt.substr(fetchedAt.find('=') + 1), "", "", "DMStmtAttr"},
      {plain + ";DMConnAttr={SQL_ATTR_ACCESS_MODE=0}", "", "", "DMConnAttr"},
      {plain + ";DMEnvAttr={SQL_ATTR_UNIXODBC_ENVATTR={HOME=/tmp}}", "", "", "DMEnvAttr"},
      {plain + ";SAVEFILE=" + saved, "", "", "SAVEFILE"},
      // Only the driver manager reads a key straight after a braced value.
      {plain + ";Description={x}" + fetchedAt, "", "", "DMStmtAttr"},
      {"DSN=pcStmtAttr", "", "", "DMStmtAttr"},
      {"DSN=pcConnAttr", "", "", "DMConnAttr"},
      {"FILEDSN=" + here("attr.dsn"), "", "", "DMStmtAttr"},
      {"FILEDSN=" + here("hidden"), "", "", "SAVEFILE"},
      {plain, "u;SAVEFILE=" + saved, "", "SAVEFILE"},
      {plain, "", "x;" + fetchedAt + ";y", "DMStmtAttr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting + " / " + c.user + " / " + c.password);
    expectKeyRefused(c.setting, c.user, c.password, c.key);
    EXPECT_EQ(filesHere(),
              (std::vector<std::string>{"PENDATA.MDB", "attr.dsn", "hidden.dsn", "odbc.ini"}));
  }
}

// An address in the statement attributes is where the SQLite3 driver
// writes the count of rows it fetched: the first lookup would crash the
// program (the driver manager of today takes the attributes from the text
// and a data source, not from a file data source, which is refused all
// the same). Run in a child, which is refused and never reaches a fetch.
TEST_F(OdbcDrivers, AStatementAttributeNeverReachesAFetch) {
  const std::string fetchedAt = "DMStmtAttr={SQL_ATTR_ROWS_FETCHED_PTR=4660}";
  dataSources("[pcStmtAttr]\nDriver=SQLite3\nDatabase=" + db_.path() + "\n" + fetchedAt + "\n");
  std::ofstream(here("attr.dsn")) << "[ODBC]\nDriver=SQLite3\nDatabase=" << db_.path() << "\n"
                                  << fetchedAt << "\n";
  for (const std::string& setting : {db_.connectionString() + ";" + fetchedAt,
                                     std::string("DSN=pcStmtAttr"), "FILEDSN=" + here("attr.dsn")}) {
    SCOPED_TRACE(setting);
    // 0: refused as it should be; 1: refused otherwise; 2: looked up.
    EXPECT_EQ(pc::testing::howChildEnded([&] {
                OdbcPCData data;
                const Raised e = raisedBy([&] {
                  data.setPensionDatabase(setting);
                  data.CheckGrade("Deputy");
                });
                if (!e.raised) return 2;
                return e.number == 3146 &&
                               e.description.find("DMStmtAttr is refused") != std::string::npos
                           ? 0
                           : 1;
              }),
              "exited 0");
  }
}

// The server's driver writes a log under /tmp, or the folder its set-up
// names, when a connection turns its logging on: by name, by its
// abbreviation, or by a bit of its abbreviated switches. Refused before
// the driver is loaded; nothing is logged.
TEST_F(OdbcDrivers, KeysThatTurnADriversLoggingOnAreRefusedWhereverTheyStand) {
  const std::string server = "Driver=PensionServer;Servername=127.0.0.1;Port=" +
                             std::to_string(closedPort()) + ";Database=pensions";
  dataSources("[pcDebug]\n" + text::replaceAll(server, ";", "\n") + "\nDebug=1\n");
  std::ofstream(here("commlog.dsn")) << "[ODBC]\n" << text::replaceAll(server, ";", "\n") << "\nCommLog=1\n";
  const struct {
    std::string setting;
    std::string user;
    std::string key;
  } cases[] = {
      {server + ";Debug=1", "", "Debug"},
      {server + "; debug = 1", "", "Debug"},
      {server + ";CommLog=1", "", "CommLog"},
      {server + ";B2=1", "", "B2"},
      {server + ";B3=2", "", "B3"},
      // The abbreviated switches: their count, then their bits in hex.
      {server + ";CX=1c800", "", "CX"},
      {server + ";CX=1c400", "", "CX"},
      {server + ";CX=1c", "", "CX"},
      {server + ";CX= 4c800", "", "CX"},
      {"DSN=pcDebug", "", "Debug"},
      {"FILEDSN=" + here("commlog.dsn"), "", "CommLog"},
      {server, "x;B3=1", "B3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting + " / " + c.user);
    expectKeyRefused(c.setting, c.user, "", c.key);
    EXPECT_TRUE(std::filesystem::is_empty(driverLogFolder()));
  }
  // Logging left off, as its set-up writes it, reaches the server.
  OdbcPCData data;
  const Raised e = raisedBy(
      [&] { data.setPensionDatabase(server + ";Debug=0;CommLog=;B2=0;B3=;CX=1c305b"); });
  EXPECT_EQ(e.number, 3146);
  EXPECT_NE(e.description.find("Connection refused"), std::string::npos) << e.description;
  EXPECT_TRUE(std::filesystem::is_empty(driverLogFolder()));
  for (const auto& entry : std::filesystem::directory_iterator("/tmp"))
    EXPECT_FALSE(entry.path().filename().string().ends_with(std::to_string(::getpid()) + ".log"))
        << entry.path();
}

// A file data source is read, by the component and by the driver manager,
// only when it is a regular file of bounded size: a pipe would hold the
// reader up for ever and a device never end (each is tried in a child, so
// that a wait shows as a failure), and a missing one the driver manager
// would create.
TEST_F(OdbcDrivers, AFileDataSourceMustBeARegularFileOfBoundedSize) {
  ASSERT_EQ(::mkfifo(here("pipe.dsn").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", here("zero.dsn"));
  std::filesystem::create_directory(here("folder.dsn"));
  const std::string lines = "[ODBC]\nDriver=SQLite3\nDatabase=" + db_.path() + "\n";
  std::ofstream(here("big.dsn")) << lines;
  std::filesystem::resize_file(here("big.dsn"), kMaxFileDataSourceBytes + 1);
  // At the bound, padded with blank lines.
  std::ofstream(here("source.dsn")) << lines << std::string(kMaxFileDataSourceBytes - lines.size(), '\n');
  const std::string tooLarge = "is larger than " + std::to_string(kMaxFileDataSourceBytes) + " bytes";
  const struct {
    std::string name;  // as the setting names it
    std::string file;  // as the driver manager reads it
    std::string why;
  } cases[] = {
      {"pipe.dsn", "pipe.dsn", "is not a regular file"},
      {"pipe", "pipe.dsn", "is not a regular file"},
      {"zero.dsn", "zero.dsn", "is not a regular file"},
      {"folder.dsn", "folder.dsn", "is not a regular file"},
      {"big.dsn", "big.dsn", tooLarge},
  };
  const std::vector<std::string> before = filesHere();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pc::testing::howChildEnded([&] {
                OdbcPCData data;
                const Raised e = raisedBy([&] { data.setPensionDatabase("FILEDSN=" + here(c.name)); });
                return e.number == 3146 && e.description.find("The file data source " + here(c.file) +
                                                              " " + c.why) != std::string::npos
                           ? 0
                           : 1;
              }),
              "exited 0");
  }
  OdbcPCData data;
  const Raised missing = raisedBy([&] { data.setPensionDatabase("FILEDSN=" + here("none")); });
  EXPECT_EQ(missing.number, 3024);
  EXPECT_NE(missing.description.find(here("none.dsn")), std::string::npos) << missing.description;
  EXPECT_EQ(filesHere(), before);
  data.setPensionDatabase("FILEDSN=" + here("source.dsn"));
  EXPECT_TRUE(data.CheckGrade("Deputy"));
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
