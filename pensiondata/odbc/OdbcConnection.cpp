#include "pensiondata/odbc/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <filesystem>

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
  // Pension data settings never need native code loaded into the program.
  if (source.loadsExtensions)
    raiseDriverFailure(kOdbcBackend, "LoadExt is refused: it would load native code into the "
                                     "program (connecting with " +
                                         maskConnectionString(full) + ")");
  // File drivers create a database they cannot find; opening never does.
  std::error_code ec;
  if (source.databaseFile.empty()) raiseNoDatabaseNamed(kOdbcBackend, maskConnectionString(full));
  if (!std::filesystem::is_regular_file(source.databaseFile, ec))
    raiseFileNotFound(kOdbcBackend, source.databaseFile);
  if (source.sqliteDriver) full = withItem(full, "NoCreat", "1");
  // The SQLite3 driver otherwise reads a whole result at execution: a query
  // without end would fill the memory before a caller's row limit is seen.
  if (source.sqliteDriver) full = withItem(full, "StepAPI", "1");
  const std::string driverString = source.sqliteDriver ? sqliteDriverForm(full) : full;

  // The SQLite3 ODBC driver switches extension loading on for its
  // connections (a data source name may lead to it too); the guard reaches
  // them through the shared SQLite library.
  guardEverySqliteConnection();
  auto link = std::make_shared<Link>(timeLimit);
  link->secrets = passwordsIn(full);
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
      link->dbc, nullptr,
      reinterpret_cast<SQLCHAR*>(const_cast<char*>(driverString.data())),
      static_cast<SQLSMALLINT>(driverString.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(rc)) {
    raiseDriverFailure(kOdbcBackend,
                       withoutSecrets(odbcDiagnostics(SQL_HANDLE_DBC, link->dbc), link->secrets) +
                           " (connecting with " + maskConnectionString(full) + ")");
  }
  link->connected = true;
  if (!opened.connections().empty()) {
    link->sqliteClock = std::make_unique<SqliteRunClock>(timeLimit);
    link->sqliteBound = std::make_unique<SqliteResultBound>(*link->sqliteClock);
    for (sqlite3* db : opened.connections()) {
      // Whatever the driver switched on while connecting is off again.
      guardSqliteConnection(db);
      link->sqliteClock->watch(db);
      link->sqliteBound->watch(db);
    }
  } else if (source.sqliteDriver) {
    // A driver with an SQLite of its own could neither be bounded safely
    // nor kept from loading native code.
    raiseDriverFailure(kOdbcBackend,
                       "the SQLite3 ODBC driver does not use the program's SQLite library, so its "
                       "connection cannot be guarded (connecting with " +
                           maskConnectionString(full) + ")");
  } else {
    link->watchdog = std::make_unique<RunWatchdog>(timeLimit);
  }
  // The SQLite3 driver takes no read-only option: the database itself is
  // told to refuse every write on this connection.
  if (source.sqliteDriver) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link->dbc, &statement)))
      link->fail(SQL_HANDLE_DBC, link->dbc);
    SQLCHAR readOnly[] = "PRAGMA query_only=1";
    const bool done = SQL_SUCCEEDED(SQLExecDirect(statement, readOnly, SQL_NTS));
    const std::string why = done ? std::string() : odbcDiagnostics(SQL_HANDLE_STMT, statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    if (!done) raiseDriverFailure(kOdbcBackend, withoutSecrets(why, link->secrets));
  }
  return std::make_unique<OdbcConnection>(std::move(link));
}

}  // namespace pc::pensiondata
