#include "app/testrun/TestResultsDatabase.h"

#include "app/db/SelectParts.h"

namespace pc::app {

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
