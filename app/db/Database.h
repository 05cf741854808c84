#pragma once
#include <sqlite3.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/ColumnType.h"
#include "app/db/FieldValues.h"
#include "app/db/LockFile.h"

namespace pc::claimantdb {

class QueryDef;
class Recordset;

// How a record set holds its rows.
enum class RecordsetType {
  Snapshot,  // every row read into memory at opening: static, read-only
  Dynaset,   // the keys of its rows; each move reads the row again, so it
             // sees other users' changes; rows can be edited, added, deleted
};

// A column of a table as the database declares it.
struct ColumnInfo {
  std::string name;
  DeclaredType type;
  std::string declared;  // the declaration as written, "VARCHAR(20)"
  bool required = false;
  std::string defaultSql;  // the default as SQL text, "" for none
  bool primaryKey = false;
};

// An open claimant (or test-results) database file: a SQLite file opened
// read/write, never created. Every opener holds the lock file beside it,
// shared or exclusive (3045 when another opener prevents it). In a folder
// every user may write, a link or a file another user left under its name,
// or a journal, log or shared-memory file another user left beside it, is
// refused with 75 naming it (SharedFolderVfs.h), never followed, rolled
// back or read in. The journal is
// kept apart and removed at each commit, so the closed file alone is a whole
// copy. JETLIKE(text, pattern) is available to its SQL. Record sets and
// stored queries opened from it must be closed before it.
class Database {
 public:
  enum class Mode { Shared, Exclusive };

  // 3024 when the file is missing, 3045 when it is locked, 3343 when it is
  // not a database, 75 for what another user left in a shared folder.
  static std::unique_ptr<Database> open(const std::string& path, Mode mode);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  const std::string& path() const { return path_; }
  Mode mode() const { return mode_; }
  sqlite3* handle() const { return db_; }

  // Runs SQL (one statement or several) with values bound to its
  // parameters; the whole text takes effect or none of it.
  void execute(std::string_view sql, std::span<const BindValue> values = {});

  bool hasTable(std::string_view name);
  // The columns of a table in their order; 3265 when there is no such table.
  std::vector<ColumnInfo> columnsOf(std::string_view table);

  // The stored query of that name (any case), from the table StoredQuery;
  // 3265 when there is none.
  std::unique_ptr<QueryDef> queryDef(std::string_view name);
  // Stores a query: its parameters written like a PARAMETERS clause
  // ("WhatID LONG, WhatName TEXT(50)") and its SQL with ?N for the N-th
  // parameter. The table StoredQuery is made when missing; a query of the
  // same name raises 3101.
  void createQueryDef(std::string_view name, std::string_view parameters, std::string_view sql);

  std::unique_ptr<Recordset> openRecordset(std::string_view sql, RecordsetType type,
                                           std::vector<BindValue> values = {});
  // A table opened for adding rows: a dynaset that starts with none of its rows.
  std::unique_ptr<Recordset> openTableForAdding(std::string_view table);

  // Lets the engine finish pending work: every change is written when it is
  // stored, so there is none; kept for the callers that ask.
  void idle() {}

  // A scope of changes that take effect together: commit() keeps them, an
  // exception (or leaving without commit) undoes them. Nests.
  class Transaction {
   public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

   private:
    Database& db_;
    std::string name_;
    bool outermost_;
    bool done_ = false;
  };

 private:
  Database(std::string path, Mode mode);

  std::string path_;
  Mode mode_;
  std::unique_ptr<LockFile> lock_;  // released after the connection is closed
  sqlite3* db_ = nullptr;
  int savepoints_ = 0;
};

}  // namespace pc::claimantdb
