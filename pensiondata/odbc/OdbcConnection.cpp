#include "pensiondata/odbc/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <filesystem>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcDataSource.h"
#include "pensiondata/odbc/OdbcLink.h"
#include "pensiondata/odbc/OdbcStatement.h"
#include "pensiondata/odbc/SqliteDriverString.h"
#include "pensiondata/query/ConnectionString.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::pensiondata {
namespace {

class OdbcConnection : public Connection {
 public:
  explicit OdbcConnection(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  std::unique_ptr<Statement> prepare(const std::string& sql, std::string_view name) override {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link_->dbc, &statement)))
      link_->fail(SQL_HANDLE_DBC, link_->dbc);
    // For drivers that keep to it; whole seconds, at least one.
    const auto seconds = (link_->timeLimit.count() + 999) / 1000;
    SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), 0);
    if (!SQL_SUCCEEDED(SQLPrepare(statement, const_cast<SQLCHAR*>(
                                                 reinterpret_cast<const SQLCHAR*>(sql.c_str())),
                                  static_cast<SQLINTEGER>(sql.size())))) {
      const std::string why = withoutSecrets(odbcDiagnostics(SQL_HANDLE_STMT, statement), link_->secrets);
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
      raiseDriverFailure(kOdbcBackend, why);
    }
    return std::make_unique<OdbcStatement>(link_, statement, sql, name);
  }

  void refuse(std::string_view reason) const override { raiseDriverFailure(kOdbcBackend, reason); }

  std::string_view backend() const override { return kOdbcBackend; }

 private:
  std::shared_ptr<Link> link_;
};

// One attempt at connecting a driver, and what it opened through SQLite.
struct Attempt {
  std::shared_ptr<Link> link;          // connected when the driver accepted the string
  std::string failure;                 // the driver's diagnostics, without secrets, if not
  std::vector<sqlite3*> opened;        // the SQLite connections the driver opened
  std::vector<std::string> refused;    // databases it asked for that are no regular file
  // The driver works through the program's SQLite: it opened a database,
  // or asked for one.
  bool opensSqlite() const { return !opened.empty() || !refused.empty(); }
};

Attempt connectDriver(const std::string& driverString, const std::vector<std::string>& secrets,
                      std::chrono::milliseconds timeLimit) {
  // The SQLite3 ODBC driver switches extension loading on for its
  // connections (a data source name may lead to it too); the guard reaches
  // them through the shared SQLite library.
  guardEverySqliteConnection();
  Attempt attempt;
  auto& link = attempt.link;
  link = std::make_shared<Link>(timeLimit);
  link->secrets = secrets;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &link->env)))
    raiseDriverFailure(kOdbcBackend, "the ODBC driver manager cannot be started");
  SQLSetEnvAttr(link->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, link->env, &link->dbc)))
    link->fail(SQL_HANDLE_ENV, link->env);
  // Read-only is asked for; a driver that cannot promise it still opens,
  // and the stored-query layer refuses any query that is not a SELECT.
  SQLSetConnectAttr(link->dbc, SQL_ATTR_ACCESS_MODE,
                    reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

  // The SQLite connections the driver opens while connecting are this
  // link's: they are bounded and guarded through SQLite itself.
  GuardedOnThisThread opened;
  const SQLRETURN rc = SQLDriverConnect(
      link->dbc, nullptr, reinterpret_cast<SQLCHAR*>(const_cast<char*>(driverString.data())),
      static_cast<SQLSMALLINT>(driverString.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  link->connected = SQL_SUCCEEDED(rc);
  if (!link->connected)
    attempt.failure = withoutSecrets(odbcDiagnostics(SQL_HANDLE_DBC, link->dbc), secrets);
  attempt.opened = opened.connections();
  attempt.refused = opened.refusedFiles();
  return attempt;
}

// The driver's refusal, naming the string it was given without its secrets.
[[noreturn]] void raiseRefused(const Attempt& attempt, const std::string& full) {
  if (!attempt.refused.empty())
    raiseFileNotFound(kOdbcBackend, withoutSecrets(attempt.refused.front(), attempt.link->secrets));
  raiseDriverFailure(kOdbcBackend,
                     attempt.failure + " (connecting with " + maskConnectionString(full) + ")");
}

// What no setting may do, whichever driver it names: make the driver
// manager read anything but a regular file as a file data source, load a
// library it has not registered, or make it or a driver write or load a
// file or write to memory.
void refuseWhatNoSettingMayDo(const OdbcDataSource& source, const std::string& full) {
  if (const auto& file = source.refusedFileDataSource) {
    const std::string path = withoutSecrets(file->path, passwordsIn(full));
    if (file->missing) raiseFileNotFound(kOdbcBackend, path);
    raiseDriverFailure(kOdbcBackend,
                       "The file data source " + path + " " + file->why +
                           ": only a regular file of at most " +
                           std::to_string(kMaxFileDataSourceBytes) +
                           " bytes is read (connecting with " + maskConnectionString(full) + ")");
  }
  if (source.unregisteredDriver)
    raiseDriverFailure(kOdbcBackend,
                       "The driver " + withoutSecrets(*source.unregisteredDriver, passwordsIn(full)) +
                           " is not registered with the ODBC driver manager: only registered "
                           "drivers are loaded, never a library named by its path (connecting with " +
                           maskConnectionString(full) + ")");
  if (source.fileKey)
    raiseDriverFailure(kOdbcBackend, std::string(source.fileKey->key) + " is refused: " +
                                         std::string(source.fileKey->why) + " (connecting with " +
                                         maskConnectionString(full) + ")");
}

// A connection through an SQLite driver: the string in the form the
// SQLite3 ODBC driver reads, naming an existing file it may not create,
// stepping SQLite directly, and refusing every write.
std::unique_ptr<Connection> openSqliteDriver(std::string full, const OdbcDataSource& source,
                                             std::chrono::milliseconds timeLimit) {
  // File drivers create a database they cannot find; opening never does.
  std::error_code ec;
  if (source.databaseFile.empty()) raiseNoDatabaseNamed(kOdbcBackend, maskConnectionString(full));
  if (!std::filesystem::is_regular_file(source.databaseFile, ec))
    raiseFileNotFound(kOdbcBackend, source.databaseFile);
  full = withItem(full, "NoCreat", "1");
  // The SQLite3 driver otherwise reads a whole result at execution: a query
  // without end would fill the memory before a caller's row limit is seen.
  full = withItem(full, "StepAPI", "1");
  Attempt attempt = connectDriver(sqliteDriverForm(full), passwordsIn(full), timeLimit);
  if (!attempt.link->connected) raiseRefused(attempt, full);
  Link& link = *attempt.link;
  if (attempt.opened.empty())
    // A driver with an SQLite of its own could neither be bounded safely
    // nor kept from loading native code.
    raiseDriverFailure(kOdbcBackend,
                       "the SQLite3 ODBC driver does not use the program's SQLite library, so its "
                       "connection cannot be guarded (connecting with " +
                           maskConnectionString(full) + ")");
  link.sqliteClock = std::make_unique<SqliteRunClock>(timeLimit);
  link.sqliteBound = std::make_unique<SqliteResultBound>(*link.sqliteClock);
  link.sqliteConnections = attempt.opened;
  for (sqlite3* db : attempt.opened) {
    // Whatever the driver switched on while connecting is off again.
    guardSqliteConnection(db);
    link.sqliteClock->watch(db);
    link.sqliteBound->watch(db);
  }
  // The SQLite3 driver takes no read-only option: the database itself is
  // told to refuse every write on this connection.
  SQLHSTMT statement = SQL_NULL_HSTMT;
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link.dbc, &statement)))
    link.fail(SQL_HANDLE_DBC, link.dbc);
  SQLCHAR readOnly[] = "PRAGMA query_only=1";
  const bool done = SQL_SUCCEEDED(SQLExecDirect(statement, readOnly, SQL_NTS));
  const std::string why = done ? std::string() : odbcDiagnostics(SQL_HANDLE_STMT, statement);
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  if (!done) raiseDriverFailure(kOdbcBackend, withoutSecrets(why, link.secrets));
  return std::make_unique<OdbcConnection>(std::move(attempt.link));
}

}  // namespace

std::unique_ptr<Connection> openOdbc(const std::string& connection, const std::string& user,
                                     const std::string& password,
                                     std::chrono::milliseconds timeLimit) {
  // The setting goes to the driver as written; a user and password given
  // separately follow it as items of their own.
  std::string full = connection;
  if (!user.empty() || !password.empty()) {
    if (!full.empty() && full.back() != ';') full += ';';
    if (!user.empty()) full += "UID=" + quotedItemValue(user) + ";";
    if (!password.empty()) full += "PWD=" + quotedItemValue(password) + ";";
  }
  const OdbcDataSource source = dataSourceOf(full);
  refuseWhatNoSettingMayDo(source, full);
  if (source.sqliteDriver) return openSqliteDriver(full, source, timeLimit);

  // Any other registered driver gets the text as configured. What it
  // opens decides: one that works through the program's SQLite, whatever
  // it is registered as, is connected again as an SQLite driver (the guard
  // let it create and change nothing meanwhile).
  Attempt attempt = connectDriver(full, passwordsIn(full), timeLimit);
  if (attempt.opensSqlite()) {
    attempt.link.reset();
    return openSqliteDriver(full, source, timeLimit);
  }
  if (!attempt.link->connected) raiseRefused(attempt, full);
  attempt.link->watchdog = std::make_unique<RunWatchdog>(timeLimit);
  return std::make_unique<OdbcConnection>(std::move(attempt.link));
}

}  // namespace pc::pensiondata
