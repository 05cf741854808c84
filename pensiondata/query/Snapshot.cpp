/*
 * Keeps one run's rows in a single flat vector, together with a running count of their bytes. Each
 * begin() empties it; rows are then added until a bound is passed, and that bound refuses further
 * rows until the next begin(). Reads turn a column name into a position, then index the vector.
 */
#include "pensiondata/query/Snapshot.h"

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {

// Clearing keeps the vector's capacity for the next run; columns and limits stay as they are.
void Snapshot::clearRows() {
  values_.clear();
  rowCount_ = 0;
  bytes_ = 0;
  passed_ = ResultBound::None;
}

// Compares the names pairwise only when they change; "Id" beside "ID" turns the exact-spelling
// search off.
void Snapshot::adoptColumns(ColumnNames columns) {
  columns_ = std::move(columns);
  const std::vector<std::string>& names = *columns_;
  distinctNoCase_ = true;
  for (size_t i = 0; i < names.size() && distinctNoCase_; ++i)
    for (size_t j = i + 1; j < names.size() && distinctNoCase_; ++j)
      distinctNoCase_ = !text::equalsNoCase(names[i], names[j]);
}

void Snapshot::begin(const std::vector<std::string>& columns) {
  clearRows();
  if (columns != *columns_) adoptColumns(std::make_shared<const std::vector<std::string>>(columns));
  // Set before any row is read, so roomForRow() refuses the very first one.
  if (columns_->size() > limits_.columns) passed_ = ResultBound::Columns;
}

void Snapshot::begin(const ColumnNames& columns) {
  clearRows();
  // Held here, the names cannot change or go while they are compared by address.
  if (columns != columns_) adoptColumns(columns);
  if (columns_->size() > limits_.columns) passed_ = ResultBound::Columns;
}

bool Snapshot::roomForRow() {
  if (passed_ != ResultBound::None) return false;
  // With a limit of 100, the 100th row is kept and the 101st marks the result as cut short;
  // exactly 100 rows is a complete result.
  if (rowCount_ < limits_.rows) return true;
  passed_ = ResultBound::Rows;
  return false;
}

bool Snapshot::dropRow(size_t first) {
  // Must precede the resize, which destroys the values being measured; the value that broke the
  // bound was already counted.
  for (size_t i = first; i < values_.size(); ++i) bytes_ -= heldBytes(values_[i]);
  values_.resize(first);
  passed_ = ResultBound::Bytes;
  return false;
}

// `values` needs an entry for every column; a refused row may already have had some of them moved
// out.
bool Snapshot::addRow(std::span<Variant> values) {
  return addRowFrom([&](size_t c) { return std::move(values[c]); });
}

std::string boundInWords(ResultBound passed, const ResultLimits& limits) {
  switch (passed) {
    case ResultBound::None: return {};
    case ResultBound::Rows: return "returns more than " + std::to_string(limits.rows) + " rows";
    case ResultBound::Bytes:
      return "returns more than " + std::to_string(limits.bytes) + " bytes of values";
    case ResultBound::Columns:
      return "returns more than " + std::to_string(limits.columns) + " columns";
  }
  return {};
}

size_t Snapshot::columnIndex(std::string_view column) const {
  // A handful of columns: a plain search beats any index. Callers spell
  // the names as the queries do, so the exact spelling nearly always finds
  // the column without folding case.
  const std::vector<std::string>& names = *columns_;
  // Skipped when names differ by case alone, so that the first match in column order wins whatever
  // the spelling.
  if (distinctNoCase_)
    for (size_t c = 0; c < names.size(); ++c)
      if (names[c] == column) return c;
  for (size_t c = 0; c < names.size(); ++c)
    if (text::equalsNoCase(names[c], column)) return c;
  raiseItemNotFound("Fields", column);
}

void Snapshot::raiseNoRow() { raiseNoCurrentRecord("Fields"); }

const Variant& Snapshot::field(size_t row, std::string_view column) const {
  return at(row, columnIndex(column));
}

}  // namespace pc::pensiondata
