#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Text.h"
#include "common/core/Variant.h"

namespace pc::pensiondata {

// The rows of one run of a query, read into memory: a static, read-only
// result that stays as it is until the query runs again.
class Snapshot {
 public:
  // Starts a new result with these columns and no rows.
  void begin(const std::vector<std::string>& columns);
  void addRow(std::vector<Variant>&& values);

  size_t rowCount() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  const std::vector<std::string>& columns() const { return columns_; }

  // The value of a column, by name in any case, of row `row`. An unknown
  // column raises 3265; a row past the end raises 3021 (no current record).
  const Variant& field(size_t row, std::string_view column) const;

 private:
  std::vector<std::string> columns_;
  std::map<std::string, size_t, text::LessNoCase> index_;
  std::vector<std::vector<Variant>> rows_;
};

}  // namespace pc::pensiondata
