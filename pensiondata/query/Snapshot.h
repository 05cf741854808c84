#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Variant.h"

namespace pc::pensiondata {

// The rows of one run of a query, read into memory: a static, read-only
// result that stays as it is until the query runs again. A re-run reuses
// the memory of the last one: a lookup runs thousands of times a case.
class Snapshot {
 public:
  // Starts a new result with these columns and no rows.
  void begin(const std::vector<std::string>& columns);
  // Appends a row: one value per column, in column order, moved from.
  void addRow(std::span<Variant> values);

  size_t rowCount() const { return rowCount_; }
  bool empty() const { return rowCount_ == 0; }
  const std::vector<std::string>& columns() const { return columns_; }

  // The value of a column, by name in any case, of row `row`. An unknown
  // column raises 3265; a row past the end raises 3021 (no current record).
  const Variant& field(size_t row, std::string_view column) const;

 private:
  std::vector<std::string> columns_;
  std::vector<Variant> values_;  // row after row, one value per column
  size_t rowCount_ = 0;
};

}  // namespace pc::pensiondata
