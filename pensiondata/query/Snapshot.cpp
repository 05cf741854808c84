#include "pensiondata/query/Snapshot.h"

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {

void Snapshot::clearRows() {
  values_.clear();
  rowCount_ = 0;
  cutShort_ = false;
}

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
}

void Snapshot::begin(const ColumnNames& columns) {
  clearRows();
  // Held here, the names cannot change or go while they are compared by address.
  if (columns != columns_) adoptColumns(columns);
}

bool Snapshot::roomForRow() {
  if (rowCount_ < rowLimit_) return true;
  cutShort_ = true;
  return false;
}

bool Snapshot::addRow(std::span<Variant> values) {
  if (!roomForRow()) return false;
  for (Variant& value : values) values_.push_back(std::move(value));
  ++rowCount_;
  return true;
}

size_t Snapshot::columnIndex(std::string_view column) const {
  // A handful of columns: a plain search beats any index. Callers spell
  // the names as the queries do, so the exact spelling nearly always finds
  // the column without folding case.
  const std::vector<std::string>& names = *columns_;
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
