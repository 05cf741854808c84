#include "pensiondata/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/core/Error.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/sqlite/SqliteGuard.h"
#include "pensiondata/sqlite/SqliteLimits.h"
#include "pensiondata/sqlite/SqliteRunClock.h"
#include "pensiondata/sqlite/SqliteValues.h"

namespace pc::pensiondata {
namespace {

constexpr std::string_view kBackend = "SQLite";

// One open database and the clock bounding each run on it.
struct Database {
  explicit Database(std::chrono::milliseconds timeLimit) : clock(timeLimit) {}
  ~Database() { sqlite3_close_v2(handle); }

  sqlite3* handle = nullptr;  // the connection
  SqliteRunClock clock;       // interrupts a run that outlasts the time limit
};

[[noreturn]] void raiseFrom(sqlite3* db) {
  if (sqlite3_errcode(db) == SQLITE_NOTADB)
    raiseNotADatabase(kBackend, sqlite3_db_filename(db, "main"));
  raiseEngineFailure(kBackend, sqlite3_errmsg(db));
}

// The same for a statement named `name`: one that passed a bound of the
// connection (a value's length, SQLite's memory) says so, naming it.
[[noreturn]] void raiseFrom(sqlite3* db, std::string_view name) {
  if (const std::string why = sqliteBoundPassed(db); !why.empty())
    raiseResultTooLarge(kBackend, name, why);
  raiseFrom(db);
}

class SqliteStatement : public Statement {
 public:
  SqliteStatement(std::shared_ptr<Database> db, sqlite3_stmt* statement, std::string_view name)
      : db_(std::move(db)), statement_(statement), name_(name) {
    const int count = sqlite3_column_count(statement_);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(sqlite3_column_name(statement_, i));
    columns_ = std::make_shared<const std::vector<std::string>>(std::move(names));
  }
  ~SqliteStatement() override { sqlite3_finalize(statement_); }

  size_t parameterCount() const override {
    return static_cast<size_t>(sqlite3_bind_parameter_count(statement_));
  }

  void run(std::span<const BindValue> values, Snapshot& result) override {
    for (size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i + 1), values[i]);
    result.begin(columns_);
    const auto read = [this](size_t c) {
      return storedSqliteValue(statement_, static_cast<int>(c));
    };
    int rc;
    db_->clock.start();
    try {
      while ((rc = sqlite3_step(statement_)) == SQLITE_ROW)
        if (!result.addRowFrom(read)) break;  // past a bound of what a result holds
    } catch (...) {
      // No statement is left active, so an interrupt for its time holds
      // for no later one.
      sqlite3_reset(statement_);
      db_->clock.finish();
      throw;
    }
    sqlite3_reset(statement_);
    const bool stopped = db_->clock.finish();
    if (result.cutShort()) raiseResultTooLarge(kBackend, name_, result.whyCutShort());
    if (rc == SQLITE_DONE) return;
    if (rc == SQLITE_INTERRUPT && stopped)
      raiseQueryTimeout(kBackend, name_, db_->clock.timeLimit());
    raiseFrom(db_->handle, name_);
  }

 private:
  void bind(int index, const BindValue& value) {
    if (bindSqliteValue(statement_, index, value) != SQLITE_OK) raiseFrom(db_->handle);
  }

  std::shared_ptr<Database> db_;  // keeps the connection open while the statement lives
  sqlite3_stmt* statement_;
  std::string name_;
  ColumnNames columns_;  // the statement's column names, shared with its results
};

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(std::shared_ptr<Database> db) : db_(std::move(db)) {}

  std::unique_ptr<Statement> prepare(const std::string& sql, std::string_view name) override {
    sqlite3_stmt* statement = nullptr;
    db_->clock.start();  // preparing has a limit of its own
    const bool prepared = sqlite3_prepare_v2(db_->handle, sql.c_str(), static_cast<int>(sql.size()),
                                             &statement, nullptr) == SQLITE_OK && statement;
    db_->clock.finish();
    if (!prepared) {
      sqlite3_finalize(statement);
      raiseFrom(db_->handle, name);
    }
    return std::make_unique<SqliteStatement>(db_, statement, name);
  }

  void refuse(std::string_view reason) const override { raiseEngineFailure(kBackend, reason); }

  std::string_view backend() const override { return kBackend; }

 private:
  std::shared_ptr<Database> db_;
};

// A URI naming exactly this absolute path: every byte outside the
// unreserved set is percent-encoded, so no part of the path can be read as
// a query parameter or a fragment.
std::string fileUri(const std::string& absolutePath, std::string_view parameters) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char c : absolutePath) {
    const auto u = static_cast<unsigned char>(c);
    const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                       (u >= '0' && u <= '9') || c == '/' || c == '-' || c == '.' ||
                       c == '_' || c == '~';
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[u >> 4];
      uri += kHex[u & 15];
    }
  }
  return uri + "?" + std::string(parameters);
}

}  // namespace

std::unique_ptr<Connection> openSqliteFile(const std::string& path,
                                           std::chrono::milliseconds timeLimit) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) raiseFileNotFound(kBackend, path);
  const std::string file = std::filesystem::absolute(path, ec).string();

  // Read-only, and unchanging: SQLite then neither locks the file nor looks
  // for changes before each statement, which halves the cost of a lookup.
  // One thread at a time uses a connection, so SQLite need not lock its own
  // structures on every call either.
  auto db = std::make_shared<Database>(timeLimit);
  const int rc =
      sqlite3_open_v2(fileUri(file, "immutable=1").c_str(), &db->handle,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    if (!db->handle) raiseError(err::OutOfMemory);
    raiseFrom(db->handle);
  }
  guardSqliteConnection(db->handle);
  db->clock.watch(db->handle);
  // No value may grow past the layer's bound, however a query makes it, nor
  // SQLite's memory past the process's.
  limitSqliteConnection(db->handle);
  // SQLite reads the header lazily: make it look now, so a file that is no
  // database fails here rather than at its first query.
  db->clock.start();
  const bool read =
      sqlite3_exec(db->handle, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
  db->clock.finish();
  if (!read) {
    if (sqlite3_errcode(db->handle) == SQLITE_NOTADB) raiseNotADatabase(kBackend, path);
    raiseFrom(db->handle);
  }
  return std::make_unique<SqliteConnection>(std::move(db));
}

}  // namespace pc::pensiondata
