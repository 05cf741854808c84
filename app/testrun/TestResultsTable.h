#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "app/db/SqlStatement.h"
#include "app/testrun/ResultColumn.h"

namespace pc::app {

// One table of the test-results database, opened for adding rows. Its
// columns come from the table's own layout, and only those names, quoted,
// reach SQL; every value is bound.
class TestResultsTable {
 public:
  // 3265 when the database has no table of that name.
  TestResultsTable(claimantdb::Database& db, std::string name);
  ~TestResultsTable();

  const std::string& name() const { return name_; }
  // In the table's order.
  const std::vector<ResultColumn>& columns() const { return columns_; }

  // Starts a row with every column unset (left at its default when stored).
  void AddNew();
  // Sets a column of the new row by the column rules; names compare
  // without regard to case, 3265 for a name the table lacks.
  void setField(std::string_view column, const Variant& value);
  void setField(size_t column, const Variant& value);
  // Stores the new row; 3020 when none was started.
  void Update();

 private:
  // The INSERT of the columns a row sets, prepared once for each such set.
  claimantdb::SqlStatement& insertFor(const std::vector<bool>& filled);

  claimantdb::Database& db_;
  std::string name_;
  std::vector<ResultColumn> columns_;
  std::optional<std::vector<std::optional<claimantdb::BindValue>>> row_;  // the new row, none between rows
  std::map<std::vector<bool>, std::unique_ptr<claimantdb::SqlStatement>> inserts_;
};

}  // namespace pc::app
