#include "pensiondata/query/Snapshot.h"

#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {

void Snapshot::begin(const std::vector<std::string>& columns) {
  rows_.clear();
  if (columns == columns_) return;  // a re-run keeps its column index
  columns_ = columns;
  index_.clear();
  for (size_t i = 0; i < columns_.size(); ++i) index_.emplace(columns_[i], i);
}

void Snapshot::addRow(std::vector<Variant>&& values) { rows_.push_back(std::move(values)); }

const Variant& Snapshot::field(size_t row, std::string_view column) const {
  const auto it = index_.find(column);
  if (it == index_.end()) raiseItemNotFound("Fields", column);
  if (row >= rows_.size()) raiseNoCurrentRecord("Fields");
  return rows_[row][it->second];
}

}  // namespace pc::pensiondata
