#include "app/db/Database.h"

#include <algorithm>
#include <filesystem>

#include "app/db/DbErrors.h"
#include "app/db/JetLike.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/SharedFolderVfs.h"
#include "app/db/SqlStatement.h"
#include "common/core/AtomicFile.h"
#include "common/core/Error.h"
#include "common/core/SaveTarget.h"
#include "pensiondata/query/ParameterDeclarations.h"

namespace pc::claimantdb {
namespace {

constexpr int kBusyTimeoutMs = 2000;

}  // namespace

Database::Database(std::string path, Mode mode) : path_(std::move(path)), mode_(mode) {}

std::unique_ptr<Database> Database::open(const std::string& path, Mode mode) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec))
    pensiondata::raiseFileNotFound(kDbSource, path);
  // SQLite takes an empty file for a new database; a claimant database
  // never is one, so it is no claimant database at all.
  if (std::filesystem::file_size(path, ec) == 0 && !ec) pensiondata::raiseNotADatabase(kDbSource, path);
  // An absolute path is never read as a URI, so no open mode can be smuggled in.
  const std::string file = std::filesystem::absolute(path, ec).string();

  std::unique_ptr<Database> database(new Database(path, mode));
  database->lock_ = std::make_unique<LockFile>(
      file, mode == Mode::Exclusive ? LockFile::Mode::Exclusive : LockFile::Mode::Shared);
  // The database may lie in a shared folder too: its name is checked as
  // every save's target is (a link or a file another user left there is
  // refused with 75), and the file that check found is opened without
  // following a link put in its place since, through the layer that
  // refuses another user's journal or log beside it. SQLite names the
  // file by its normal form, as the layer's refusals do.
  const std::string checked =
      std::filesystem::path(checkSaveTarget(file, ExistingFile::Replace, kDbSource).path).lexically_normal().string();
  const int rc = sqlite3_open_v2(checked.c_str(), &database->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW,
                                 sharedFolderVfs());
  if (rc != SQLITE_OK) {
    if (!database->db_) raiseError(err::OutOfMemory);
    if (const auto refused = takeRefusedFile(checked)) raiseLeftByAnotherUser(*refused);
    if (sqlite3_extended_errcode(database->db_) == SQLITE_CANTOPEN_SYMLINK)
      raiseFileAccessError(kDbSource, file, std::make_error_code(std::errc::too_many_symbolic_link_levels));
    raiseSqliteError(database->db_);
  }
  sqlite3_extended_result_codes(database->db_, 1);
  sqlite3_busy_timeout(database->db_, kBusyTimeoutMs);
  // Setting the journal mode makes SQLite read the file now, so a file that
  // is no database fails here rather than at its first query.
  if (sqlite3_exec(database->db_, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) != SQLITE_OK ||
      !registerJetLike(database->db_))
    raiseSqliteError(database->db_);
  return database;
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::execute(std::string_view sql, std::span<const BindValue> values) {
  Transaction transaction(*this);
  // Each statement of the text takes the values of the parameters it numbers.
  while (!sql.empty()) {
    size_t used = 0;
    SqlStatement statement(db_, sql, &used);
    if (statement.prepared()) {
      const size_t count = static_cast<size_t>(statement.parameterCount());
      statement.bind(values.first(std::min(values.size(), count)));
      statement.run();
    }
    sql.remove_prefix(used);
  }
  transaction.commit();
}

bool Database::hasTable(std::string_view name) {
  SqlStatement lookup(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
  const BindValue key = std::string(name);
  lookup.bind({&key, 1});
  return lookup.step();
}

std::vector<ColumnInfo> Database::columnsOf(std::string_view table) {
  SqlStatement pragma(db_, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1)");
  const BindValue key = std::string(table);
  pragma.bind({&key, 1});
  std::vector<ColumnInfo> columns;
  while (pragma.step()) {
    ColumnInfo column;
    column.name = pragma.value(0, ColumnType::Text).toString();
    column.declared = pragma.value(1, ColumnType::Text).toString();
    column.type = parseDeclaredType(column.declared);
    column.required = pragma.integer(2) != 0;
    column.defaultSql = pragma.isNull(3) ? std::string() : pragma.value(3, ColumnType::Text).toString();
    column.primaryKey = pragma.integer(4) != 0;
    columns.push_back(std::move(column));
  }
  if (columns.empty()) pensiondata::raiseItemNotFound(kDbSource, table);
  return columns;
}

std::unique_ptr<QueryDef> Database::queryDef(std::string_view name) {
  if (!hasTable("StoredQuery")) pensiondata::raiseItemNotFound(kDbSource, name);
  SqlStatement lookup(db_, "SELECT Name, Parameters, SqlText FROM StoredQuery WHERE Name = ?1 COLLATE NOCASE");
  const BindValue key = std::string(name);
  lookup.bind({&key, 1});
  if (!lookup.step()) pensiondata::raiseItemNotFound(kDbSource, name);
  pensiondata::QueryDefinition definition;
  definition.name = lookup.value(0, ColumnType::Text).toString();
  definition.parameters = pensiondata::parseParameterDeclarations(
      lookup.isNull(1) ? std::string() : lookup.value(1, ColumnType::Text).toString(), definition.name);
  definition.sql = lookup.value(2, ColumnType::Text).toString();
  return std::make_unique<QueryDef>(*this, std::move(definition));
}

void Database::createQueryDef(std::string_view name, std::string_view parameters, std::string_view sql) {
  // Checked before it is stored: parameters that read, and a text that prepares.
  pensiondata::parseParameterDeclarations(parameters, name);
  SqlStatement{db_, sql};
  Transaction transaction(*this);
  execute(
      "CREATE TABLE IF NOT EXISTS StoredQuery ("
      " Name TEXT PRIMARY KEY COLLATE NOCASE,"
      " Parameters TEXT NOT NULL DEFAULT '',"
      " SqlText TEXT NOT NULL)");
  const BindValue values[] = {std::string(name), std::string(parameters), std::string(sql)};
  execute("INSERT INTO StoredQuery (Name, Parameters, SqlText) VALUES (?1, ?2, ?3)", values);
  transaction.commit();
}

std::unique_ptr<Recordset> Database::openRecordset(std::string_view sql, RecordsetType type,
                                                   std::vector<BindValue> values) {
  return std::make_unique<Recordset>(*this, std::string(sql), std::move(values), type);
}

std::unique_ptr<Recordset> Database::openTableForAdding(std::string_view table) {
  columnsOf(table);  // 3265 for a table that is not there
  return openRecordset("SELECT * FROM " + quoteIdentifier(table) + " WHERE 0", RecordsetType::Dynaset);
}

Database::Transaction::Transaction(Database& db)
    : db_(db), name_("pc_change_" + std::to_string(db.savepoints_)), outermost_(sqlite3_get_autocommit(db.db_) != 0) {
  // The outermost scope takes the write lock at once, so that reading and
  // then writing inside it cannot fail halfway for another writer.
  if (outermost_) {
    if (sqlite3_exec(db_.db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
      raiseSqliteError(db_.db_);
  } else if (sqlite3_exec(db_.db_, ("SAVEPOINT " + name_).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    raiseSqliteError(db_.db_);
  }
  ++db_.savepoints_;
}

Database::Transaction::~Transaction() {
  --db_.savepoints_;
  if (done_) return;
  if (outermost_) {
    sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
  } else {
    sqlite3_exec(db_.db_, ("ROLLBACK TO " + name_ + "; RELEASE " + name_).c_str(), nullptr, nullptr, nullptr);
  }
}

void Database::Transaction::commit() {
  const std::string sql = outermost_ ? "COMMIT" : "RELEASE " + name_;
  if (sqlite3_exec(db_.db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) raiseSqliteError(db_.db_);
  done_ = true;
}

}  // namespace pc::claimantdb
