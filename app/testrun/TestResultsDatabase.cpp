#include "app/testrun/TestResultsDatabase.h"

#include "app/db/SelectParts.h"
#include "app/db/SqlStatement.h"

namespace pc::app {

TestResultsDatabase::TestResultsDatabase(const std::string& path)
    : db_(claimantdb::Database::open(path, claimantdb::Database::Mode::Shared)) {
  // Where the log cannot start (another program is reading the file), the
  // run commits through the file's own journal, fully synced: slower, as safe.
  claimantdb::SqlStatement logging(db_->handle(), "PRAGMA journal_mode = WAL");
  if (logging.step() && logging.value(0, claimantdb::ColumnType::Text).toString() == "wal")
    sqlite3_exec(db_->handle(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
}

TestResultsDatabase::~TestResultsDatabase() {
  for (auto& table : tables_) table.reset();
  // The log is written into the file and removed; where another program
  // still has the file open, the next opening does it.
  sqlite3_exec(db_->handle(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
}

void TestResultsDatabase::clearAll(const std::function<void(size_t)>& starting) {
  // One commit: a run stopped while clearing leaves the earlier results whole.
  claimantdb::Database::Transaction clearing(*db_);
  try {
    for (size_t i = 0; i < kResultTables.size(); ++i) {
      starting(i);
      // Each table is emptied whole or not at all.
      db_->execute("DELETE FROM " + claimantdb::quoteIdentifier(kResultTables[i].table));
    }
  } catch (...) {
    clearing.commit();
    throw;
  }
  clearing.commit();
}

}  // namespace pc::app
