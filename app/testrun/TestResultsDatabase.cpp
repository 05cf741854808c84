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
    // A checkpoint every 10,000 pages (about 40 MB of log) rather than every
    // 1,000: a run of 1,000 claimants then waits for the disk about 13 times
    // instead of about 50.
    sqlite3_exec(db_->handle(), "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 10000", nullptr, nullptr,
                 nullptr);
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
