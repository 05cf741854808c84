#include "pensiondata/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <filesystem>

#include "common/core/Error.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/sqlite/SqliteValues.h"

namespace pc::pensiondata {
namespace {

constexpr std::string_view kBackend = "SQLite";

using Handle = std::shared_ptr<sqlite3>;

[[noreturn]] void raiseFrom(sqlite3* db) {
  if (sqlite3_errcode(db) == SQLITE_NOTADB)
    raiseNotADatabase(kBackend, sqlite3_db_filename(db, "main"));
  raiseEngineFailure(kBackend, sqlite3_errmsg(db));
}

class SqliteStatement : public Statement {
 public:
  SqliteStatement(Handle db, sqlite3_stmt* statement) : db_(std::move(db)), statement_(statement) {
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i) columns_.emplace_back(sqlite3_column_name(statement_, i));
  }
  ~SqliteStatement() override { sqlite3_finalize(statement_); }

  size_t parameterCount() const override {
    return static_cast<size_t>(sqlite3_bind_parameter_count(statement_));
  }

  void run(std::span<const BindValue> values, Snapshot& result) override {
    sqlite3_reset(statement_);
    for (size_t i = 0; i < values.size(); ++i) bind(static_cast<int>(i + 1), values[i]);
    result.begin(columns_);
    const int columnCount = static_cast<int>(columns_.size());
    int rc;
    while ((rc = sqlite3_step(statement_)) == SQLITE_ROW) {
      std::vector<Variant> row;
      row.reserve(columns_.size());
      for (int c = 0; c < columnCount; ++c) row.push_back(storedSqliteValue(statement_, c));
      result.addRow(std::move(row));
    }
    if (rc != SQLITE_DONE) {
      sqlite3_reset(statement_);
      raiseFrom(db_.get());
    }
    sqlite3_reset(statement_);
  }

 private:
  void bind(int index, const BindValue& value) {
    if (bindSqliteValue(statement_, index, value) != SQLITE_OK) raiseFrom(db_.get());
  }

  Handle db_;  // keeps the connection open while the statement lives
  sqlite3_stmt* statement_;
  std::vector<std::string> columns_;
};

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(Handle db) : db_(std::move(db)) {}

  std::unique_ptr<Statement> prepare(const std::string& sql) override {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.c_str(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK || !statement) {
      sqlite3_finalize(statement);
      raiseFrom(db_.get());
    }
    return std::make_unique<SqliteStatement>(db_, statement);
  }

  std::string_view backend() const override { return kBackend; }

 private:
  Handle db_;
};

}  // namespace

std::unique_ptr<Connection> openSqliteFile(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) raiseFileNotFound(kBackend, path);
  // An absolute path is never read as a URI, so no open mode can be smuggled in.
  const std::string file = std::filesystem::absolute(path, ec).string();

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  Handle db(raw, [](sqlite3* h) { sqlite3_close_v2(h); });
  if (rc != SQLITE_OK) {
    if (!raw) raiseError(err::OutOfMemory);
    raiseFrom(raw);
  }
  sqlite3_busy_timeout(raw, 2000);
  // SQLite reads the header lazily: make it look now, so a file that is no
  // database fails here rather than at its first query.
  if (sqlite3_exec(raw, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (sqlite3_errcode(raw) == SQLITE_NOTADB) raiseNotADatabase(kBackend, path);
    raiseFrom(raw);
  }
  return std::make_unique<SqliteConnection>(std::move(db));
}

}  // namespace pc::pensiondata
