#include "app/testrun/TestResultsDatabase.h"

#include "app/db/SelectParts.h"

namespace pc::app {

void TestResultsDatabase::clear(size_t index) {
  db_->execute("DELETE FROM " + claimantdb::quoteIdentifier(kResultTables.at(index).table));
}

}  // namespace pc::app
