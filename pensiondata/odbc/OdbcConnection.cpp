#include "pensiondata/odbc/OdbcConnection.h"

#include <sql.h>
#include <sqlext.h>

#include <charconv>
#include <filesystem>
#include <limits>

#include "common/core/Error.h"
#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcDataSource.h"
#include "pensiondata/odbc/RunWatchdog.h"
#include "pensiondata/odbc/SqliteDriverString.h"
#include "pensiondata/query/ConnectionString.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/Secrets.h"
#include "pensiondata/query/StoredReal.h"
#include "pensiondata/sqlite/SqliteGuard.h"

namespace pc::pensiondata {
namespace {

constexpr std::string_view kBackend = "ODBC";

// The driver's diagnostic records of a handle, joined.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle) {
  std::string text;
  SQLCHAR state[6] = {};
  SQLCHAR message[1024];
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  for (SQLSMALLINT i = 1;
       SQL_SUCCEEDED(SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length));
       ++i) {
    if (!text.empty()) text += " ";
    text += reinterpret_cast<const char*>(message);
  }
  return text.empty() ? "no diagnostic from the driver" : text;
}

// The environment and connection handles; statements keep them alive.
struct Link {
  explicit Link(std::chrono::milliseconds timeLimit) : watchdog(timeLimit) {}

  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  bool connected = false;
  std::vector<std::string> secrets;  // kept only to keep them out of driver messages
  RunWatchdog watchdog;              // bounds every run on the connection

  ~Link() {
    if (connected) SQLDisconnect(dbc);
    if (dbc != SQL_NULL_HDBC) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    if (env != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, env);
  }

  [[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle) const {
    raiseDriverFailure(kBackend, withoutSecrets(diagnostics(type, handle), secrets));
  }
};

bool isIntegerType(SQLSMALLINT t) {
  return t == SQL_INTEGER || t == SQL_SMALLINT || t == SQL_TINYINT || t == SQL_BIGINT ||
         t == SQL_BIT;
}
bool isRealType(SQLSMALLINT t) {
  return t == SQL_DOUBLE || t == SQL_FLOAT || t == SQL_REAL || t == SQL_NUMERIC ||
         t == SQL_DECIMAL;
}

// A number the driver gave as text: Long when whole and within 32 bits,
// else Double; text that is no number stays text.
Variant numberFromText(std::string&& s) {
  int64_t whole = 0;
  const char* end = s.data() + s.size();
  if (auto [p, ec] = std::from_chars(s.data(), end, whole); ec == std::errc() && p == end) {
    if (whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
      return Variant(static_cast<int32_t>(whole));
    return Variant(static_cast<double>(whole));
  }
  double real = 0;
  if (auto [p, ec] = std::from_chars(s.data(), end, real); ec == std::errc() && p == end)
    return Variant(storedReal(real));
  return Variant(std::move(s));
}

class OdbcStatement : public Statement {
 public:
  OdbcStatement(std::shared_ptr<Link> link, SQLHSTMT statement, std::string_view name)
      : link_(std::move(link)), statement_(statement), name_(name) {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumParams(statement_, &count))) fail();
    parameterCount_ = static_cast<size_t>(count);
  }
  ~OdbcStatement() override { SQLFreeHandle(SQL_HANDLE_STMT, statement_); }

  size_t parameterCount() const override { return parameterCount_; }

  void run(std::span<const BindValue> values, Snapshot& result) override {
    SQLFreeStmt(statement_, SQL_CLOSE);
    SQLFreeStmt(statement_, SQL_RESET_PARAMS);
    // The bound buffers must live until the statement has run.
    bound_.assign(values.begin(), values.end());
    indicators_.assign(values.size(), 0);
    for (size_t i = 0; i < bound_.size(); ++i) bind(static_cast<SQLUSMALLINT>(i + 1), i);
    // Drivers need not honour a query time-out (the SQLite3 driver takes it
    // and ignores it), so the watchdog cancels a run that outlasts it.
    RunWatchdog& watchdog = link_->watchdog;
    watchdog.start([statement = statement_] { SQLCancel(statement); });
    // However the run ended, a stopped one fails as stopped.
    const auto end = [&] {
      SQLFreeStmt(statement_, SQL_CLOSE);
      if (watchdog.finish()) raiseQueryTimeout(kBackend, name_, watchdog.timeLimit());
    };
    try {
      if (!SQL_SUCCEEDED(SQLExecute(statement_))) fail();
      readRows(result);
    } catch (...) {
      end();
      throw;
    }
    end();
  }

 private:
  [[noreturn]] void fail() const { link_->fail(SQL_HANDLE_STMT, statement_); }

  void bind(SQLUSMALLINT number, size_t i) {
    BindValue& value = bound_[i];
    SQLLEN& indicator = indicators_[i];
    SQLRETURN rc;
    if (auto* whole = std::get_if<int64_t>(&value)) {
      rc = SQLBindParameter(statement_, number, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                            whole, 0, &indicator);
    } else if (auto* real = std::get_if<double>(&value)) {
      rc = SQLBindParameter(statement_, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                            real, 0, &indicator);
    } else if (auto* text = std::get_if<std::string>(&value)) {
      indicator = static_cast<SQLLEN>(text->size());
      rc = SQLBindParameter(statement_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                            text->size() + 1, 0, text->data(),
                            static_cast<SQLLEN>(text->size() + 1), &indicator);
    } else {
      indicator = SQL_NULL_DATA;
      rc = SQLBindParameter(statement_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                            nullptr, 0, &indicator);
    }
    if (!SQL_SUCCEEDED(rc)) fail();
  }

  void describe(std::vector<std::string>& names, std::vector<SQLSMALLINT>& types) {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(statement_, &count))) fail();
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(count); ++c) {
      SQLCHAR name[256];
      SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      if (!SQL_SUCCEEDED(SQLDescribeCol(statement_, c, name, sizeof name, &nameLength, &type,
                                        &size, &digits, &nullable)))
        fail();
      names.emplace_back(reinterpret_cast<const char*>(name));
      types.push_back(type);
    }
  }

  Variant readValue(SQLUSMALLINT column, SQLSMALLINT type) {
    SQLLEN indicator = 0;
    if (isRealType(type)) {
      double real = 0;
      if (!SQL_SUCCEEDED(SQLGetData(statement_, column, SQL_C_DOUBLE, &real, 0, &indicator))) fail();
      return indicator == SQL_NULL_DATA ? Variant::null() : Variant(storedReal(real));
    }
    // Everything else as text, read in pieces; texts may hold NUL characters.
    std::string value;
    char buffer[512];
    for (;;) {
      const SQLRETURN rc =
          SQLGetData(statement_, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) fail();
      if (indicator == SQL_NULL_DATA) return Variant::null();
      const size_t room = sizeof buffer - 1;
      if (indicator == SQL_NO_TOTAL || static_cast<size_t>(indicator) > room) {
        value.append(buffer, room);
        if (rc == SQL_SUCCESS) break;
      } else {
        value.append(buffer, static_cast<size_t>(indicator));
        break;
      }
    }
    return isIntegerType(type) ? numberFromText(std::move(value)) : Variant(std::move(value));
  }

  void readRows(Snapshot& result) {
    std::vector<std::string> names;
    std::vector<SQLSMALLINT> types;
    describe(names, types);
    result.begin(names);
    for (;;) {
      const SQLRETURN rc = SQLFetch(statement_);
      if (rc == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(rc)) fail();
      row_.resize(names.size());
      for (size_t c = 0; c < names.size(); ++c)
        row_[c] = readValue(static_cast<SQLUSMALLINT>(c + 1), types[c]);
      if (!result.addRow(row_)) break;  // as many rows as the caller keeps
    }
  }

  std::shared_ptr<Link> link_;
  SQLHSTMT statement_;
  std::string name_;
  size_t parameterCount_ = 0;
  std::vector<BindValue> bound_;
  std::vector<SQLLEN> indicators_;
  std::vector<Variant> row_;  // the row being read, reused from row to row
};

class OdbcConnection : public Connection {
 public:
  explicit OdbcConnection(std::shared_ptr<Link> link) : link_(std::move(link)) {}

  std::unique_ptr<Statement> prepare(const std::string& sql, std::string_view name) override {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link_->dbc, &statement)))
      link_->fail(SQL_HANDLE_DBC, link_->dbc);
    // For drivers that keep to it; whole seconds, at least one.
    const auto seconds = (link_->watchdog.timeLimit().count() + 999) / 1000;
    SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT,
                   reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), 0);
    if (!SQL_SUCCEEDED(SQLPrepare(statement, const_cast<SQLCHAR*>(
                                                 reinterpret_cast<const SQLCHAR*>(sql.c_str())),
                                  static_cast<SQLINTEGER>(sql.size())))) {
      const std::string why = withoutSecrets(diagnostics(SQL_HANDLE_STMT, statement), link_->secrets);
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
      raiseDriverFailure(kBackend, why);
    }
    return std::make_unique<OdbcStatement>(link_, statement, name);
  }

  void refuse(std::string_view reason) const override { raiseDriverFailure(kBackend, reason); }

  std::string_view backend() const override { return kBackend; }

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
  // File drivers create a database they cannot find; opening never does.
  const OdbcDataSource source = dataSourceOf(full);
  std::error_code ec;
  if (source.databaseFile.empty()) raiseNoDatabaseNamed(kBackend, maskConnectionString(full));
  if (!std::filesystem::is_regular_file(source.databaseFile, ec))
    raiseFileNotFound(kBackend, source.databaseFile);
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
    raiseDriverFailure(kBackend, "the ODBC driver manager cannot be started");
  SQLSetEnvAttr(link->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, link->env, &link->dbc)))
    link->fail(SQL_HANDLE_ENV, link->env);
  // Read-only is asked for; a driver that cannot promise it still opens,
  // and the stored-query layer refuses any query that is not a SELECT.
  SQLSetConnectAttr(link->dbc, SQL_ATTR_ACCESS_MODE,
                    reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY), 0);

  const SQLRETURN rc = SQLDriverConnect(
      link->dbc, nullptr,
      reinterpret_cast<SQLCHAR*>(const_cast<char*>(driverString.data())),
      static_cast<SQLSMALLINT>(driverString.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(rc)) {
    raiseDriverFailure(kBackend,
                       withoutSecrets(diagnostics(SQL_HANDLE_DBC, link->dbc), link->secrets) +
                           " (connecting with " + maskConnectionString(full) + ")");
  }
  link->connected = true;
  // The SQLite3 driver takes no read-only option: the database itself is
  // told to refuse every write on this connection.
  if (source.sqliteDriver) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, link->dbc, &statement)))
      link->fail(SQL_HANDLE_DBC, link->dbc);
    SQLCHAR readOnly[] = "PRAGMA query_only=1";
    const bool done = SQL_SUCCEEDED(SQLExecDirect(statement, readOnly, SQL_NTS));
    const std::string why = done ? std::string() : diagnostics(SQL_HANDLE_STMT, statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    if (!done) raiseDriverFailure(kBackend, withoutSecrets(why, link->secrets));
  }
  return std::make_unique<OdbcConnection>(std::move(link));
}

}  // namespace pc::pensiondata
