/*
 * Builds one row in memory and stores it with an INSERT that names only the columns that were set.
 * The calls go in the order AddNew, setField for each value, Update; setField and Update raise an
 * error when no row is in progress. Columns left unset stay out of the statement, so the database
 * gives them their defaults.
 */
#include "app/testrun/TestResultsTable.h"

#include "app/db/DbErrors.h"
#include "app/db/SelectParts.h"
#include "common/core/Error.h"
#include "common/core/Text.h"

namespace pc::app {

// The database is held by reference and must outlive this table.
TestResultsTable::TestResultsTable(claimantdb::Database& db, std::string name) : db_(db), name_(std::move(name)) {
  for (const claimantdb::ColumnInfo& column : db_.columnsOf(name_)) columns_.push_back(resultColumnOf(column));
}

TestResultsTable::~TestResultsTable() = default;

// A row still in progress is replaced, and its values are dropped.
void TestResultsTable::AddNew() { row_.emplace(columns_.size()); }

void TestResultsTable::setField(std::string_view column, const Variant& value) {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (text::equalsNoCase(columns_[i].name, column)) return setField(i, value);
  pensiondata::raiseItemNotFound(name_, column);
}

void TestResultsTable::setField(size_t column, const Variant& value) {
  if (!row_) raiseError(claimantdb::dberr::NoEditInProgress, name_);
  const ResultColumn& target = columns_.at(column);
  const std::optional<Variant> stored = columnValue(target, value);
  (*row_)[column] = stored ? std::optional<claimantdb::BindValue>(claimantdb::bindValueFor(target.type, *stored)) : std::nullopt;
}

void TestResultsTable::Update() {
  if (!row_) raiseError(claimantdb::dberr::NoEditInProgress, name_);
  std::vector<bool> filled;
  std::vector<claimantdb::BindValue> values;
  // Only set values are bound, in column order, to match the markers of insertFor: with A and C
  // set out of A, B, C, `filled` is true, false, true and two values go to two markers.
  for (const auto& value : *row_) {
    filled.push_back(value.has_value());
    if (value) values.push_back(*value);
  }
  claimantdb::SqlStatement& insert = insertFor(filled);
  insert.bind(values);
  insert.run();
  // Reached only when the insert succeeded; after an error the row stays in progress.
  row_.reset();
}

claimantdb::SqlStatement& TestResultsTable::insertFor(const std::vector<bool>& filled) {
  // The first use of a set of columns creates an empty slot, filled below; later rows with the
  // same set reuse its statement.
  auto& slot = inserts_[filled];
  if (!slot) {
    std::string names, markers;
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (!filled[i]) continue;
      if (!names.empty()) {
        names += ", ";
        markers += ", ";
      }
      names += claimantdb::quoteIdentifier(columns_[i].name);
      markers += "?";
    }
    const std::string table = claimantdb::quoteIdentifier(name_);
    const std::string sql = names.empty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                          : "INSERT INTO " + table + " (" + names + ") VALUES (" + markers + ")";
    slot = std::make_unique<claimantdb::SqlStatement>(db_.handle(), sql);
  }
  return *slot;
}

}  // namespace pc::app
