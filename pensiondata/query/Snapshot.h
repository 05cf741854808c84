#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Variant.h"
#include "pensiondata/query/QueryLimits.h"

namespace pc::pensiondata {

// The column names of a prepared statement, fixed for its life and shared
// with the snapshots it fills.
using ColumnNames = std::shared_ptr<const std::vector<std::string>>;

// What one run of a query may hold; the run stops at the first bound it
// would pass.
struct ResultLimits {
  size_t rows = kMaxResultRows;    // rows kept
  size_t bytes = kMaxResultBytes;  // bytes of the values, as heldBytes counts them
  size_t columns = SIZE_MAX;       // columns of the result
};

// The limit of ResultLimits a run passed, if any.
enum class ResultBound { None, Rows, Bytes, Columns };

// The limit passed, in words ("returns more than 100 rows"), "" for None.
std::string boundInWords(ResultBound passed, const ResultLimits& limits);

// The memory a value takes in a result: its place, and its text or binary
// value of `textBytes` bytes (none for a number or no value).
inline size_t heldBytes(size_t textBytes) { return sizeof(Variant) + textBytes; }
inline size_t heldBytes(const Variant& value) {
  const std::string* text = value.get<std::string>();
  return heldBytes(text ? text->size() : 0);
}

// The rows of one run of a query, read into memory: a static, read-only
// result that stays as it is until the query runs again. A re-run reuses
// the memory of the last one: a lookup runs thousands of times a case.
class Snapshot {
 public:
  // Starts a new result with these columns and no rows.
  void begin(const std::vector<std::string>& columns);
  // The same for a statement's shared names: the same names as the last
  // run cost nothing to compare.
  void begin(const ColumnNames& columns);
  // Appends a row: one value per column, in column order, moved from.
  // False, keeping nothing of it, when the row would pass a limit: the
  // reader then stops reading, cutShort() says so and the statement raises
  // 3183 (a run's result is all of it or an error).
  bool addRow(std::span<Variant> values);
  // The same, each value read straight into place: `read(c)` gives the
  // value of column c. The bytes are counted value by value, and no value
  // is read once they pass their bound: one row of many long values would
  // otherwise be held whole before its size was seen.
  template <class ReadColumn>
  bool addRowFrom(ReadColumn&& read) {
    if (!roomForRow()) return false;
    const size_t first = values_.size();
    for (size_t c = 0; c < columns_->size(); ++c) {
      values_.push_back(read(c));
      bytes_ += heldBytes(values_.back());
      if (bytes_ > limits_.bytes) return dropRow(first);
    }
    ++rowCount_;
    return true;
  }
  // The bounds of every run from now on (the layer's own until set): a
  // caller reading a query from a file may hold it to tighter ones.
  void limit(const ResultLimits& limits) { limits_ = limits; }
  const ResultLimits& limits() const { return limits_; }
  // True when the last run passed a limit and stopped.
  bool cutShort() const { return passed_ != ResultBound::None; }
  // The limit it passed, in words ("returns more than 100 rows"), "" when none.
  std::string whyCutShort() const { return boundInWords(passed_, limits_); }

  size_t rowCount() const { return rowCount_; }
  bool empty() const { return rowCount_ == 0; }
  const std::vector<std::string>& columns() const { return *columns_; }

  // The value of a column, by name in any case, of row `row`. An unknown
  // column raises 3265; a row past the end raises 3021 (no current record).
  const Variant& field(size_t row, std::string_view column) const;
  // The same in two steps: the column's position (3265 when unknown), and
  // the value at a position (3021 past the last row).
  size_t columnIndex(std::string_view column) const;
  const Variant& at(size_t row, size_t column) const {
    if (row >= rowCount_) raiseNoRow();
    return values_[row * columns_->size() + column];
  }

 private:
  bool roomForRow();
  // Drops the row whose values start at `first`, which passed the bytes' bound.
  bool dropRow(size_t first);
  void clearRows();
  void adoptColumns(ColumnNames columns);
  [[noreturn]] static void raiseNoRow();

  ColumnNames columns_ = std::make_shared<const std::vector<std::string>>();
  // No two column names differ by case alone, so a name spelt exactly as a
  // column is that column and the search needs no case folding.
  bool distinctNoCase_ = true;
  std::vector<Variant> values_;  // row after row, one value per column
  size_t rowCount_ = 0;
  size_t bytes_ = 0;             // what values_ holds, as heldBytes counts it
  ResultLimits limits_;          // the bounds of a run
  ResultBound passed_ = ResultBound::None;  // the bound the last run would have passed
};

// A column of a snapshot read row after row, as field() reads it: found
// by name on its first read and by position after.
class SnapshotColumn {
 public:
  // `name` stays valid while the column is read: a literal.
  SnapshotColumn(const Snapshot& rows, std::string_view name) : rows_(rows), name_(name) {}
  const Variant& operator[](size_t row) const {
    if (index_ == kNotFound) index_ = rows_.columnIndex(name_);
    return rows_.at(row, index_);
  }

 private:
  static constexpr size_t kNotFound = SIZE_MAX;
  const Snapshot& rows_;
  std::string_view name_;              // the column, as the caller names it
  mutable size_t index_ = kNotFound;   // its position, once found
};

}  // namespace pc::pensiondata
