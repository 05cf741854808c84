#include "pensiondata/query/Snapshot.h"

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"

namespace pc::pensiondata {

void Snapshot::begin(const std::vector<std::string>& columns) {
  values_.clear();
  rowCount_ = 0;
  cutShort_ = false;
  if (columns != columns_) columns_ = columns;
}

bool Snapshot::addRow(std::span<Variant> values) {
  if (rowCount_ >= rowLimit_) {
    cutShort_ = true;
    return false;
  }
  for (Variant& value : values) values_.push_back(std::move(value));
  ++rowCount_;
  return true;
}

const Variant& Snapshot::field(size_t row, std::string_view column) const {
  // A handful of columns: a plain search beats any index.
  size_t c = 0;
  while (c < columns_.size() && !text::equalsNoCase(columns_[c], column)) ++c;
  if (c == columns_.size()) raiseItemNotFound("Fields", column);
  if (row >= rowCount_) raiseNoCurrentRecord("Fields");
  return values_[row * columns_.size() + c];
}

}  // namespace pc::pensiondata
