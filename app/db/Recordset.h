#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "app/db/SelectParts.h"
#include "common/core/Text.h"
#include "common/core/Variant.h"

namespace pc::claimantdb {

class SqlStatement;
class QueryDef;

// A column of a record set: its name there, its kind and a Text column's size.
struct FieldInfo {
  std::string name;
  ColumnType type = ColumnType::Other;
  int size = 0;
};

// Where a row stands: in a dynaset the row keys of its tables (none for a
// table that has no row there), in a snapshot the row's index.
using Bookmark = std::vector<std::optional<int64_t>>;

// The rows of a query, one current at a time. A select list made of whole
// tables ("*", "T.*") is given column by column, a name two tables share
// carrying its table ("CLAIMANT.ID"), every other name plain. A dynaset
// needs such a list; it stores a joined row table by table in one
// transaction, the first table first, inserting the joined table's row
// (with its link column set from the ON clause) when there is none. An edit
// is refused with 3197 when another user changed the row since the edit
// began; a table rule refuses with 3101.
class Recordset {
 public:
  enum class EditMode { None, Editing, Adding };

  Recordset(Database& db, std::string sql, std::vector<BindValue> values, RecordsetType type);
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // Before the first row, after the last; both when there are no rows.
  bool isBOF() const;
  bool isEOF() const;
  // 3021 when there is no row to move to.
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // Every row is known from the opening on.
  int32_t RecordCount() const { return static_cast<int32_t>(size()); }
  // 0 for the first row, -1 when there is no current row.
  int32_t AbsolutePosition() const;

  // 3021 without a current row.
  Bookmark bookmark() const;
  // 3021 for a row that is no longer in the record set.
  void moveToBookmark(const Bookmark& mark);
  // The row last added or changed; empty before any.
  const Bookmark& LastModified() const { return lastModified_; }
  // Makes the first row whose column equals the value current and gives
  // true; false (position unchanged) when none does. The value is compared,
  // never written into SQL.
  bool FindFirst(std::string_view column, const Variant& value);
  // Runs the query again, with the values of `query` when given; the first row becomes current.
  void Requery();
  void Requery(const QueryDef& query);

  // The value of a column of the current row, with the edit's changes.
  // 3265 for an unknown name, 3021 without a current row, 3167 for a deleted one.
  Variant field(std::string_view name) const;
  bool isNull(std::string_view name) const { return field(name).isNull(); }
  // Sets a column of the row being edited or added: 3020 without an edit,
  // 3027 for a snapshot or a column that is no table's.
  void setField(std::string_view name, const Variant& value);

  void AddNew();
  void Edit();
  // Stores the row being edited or added; 3020 when none is.
  void Update();
  // Drops the edit or the new row, if any.
  void CancelUpdate();
  // Deletes the current row from every table that holds part of it.
  void Delete();
  EditMode editMode() const { return editMode_; }

  // The columns in their order.
  std::vector<FieldInfo> fields() const;

 private:
  struct Column;
  struct Table;

  using ColumnValues = std::vector<std::pair<std::string, BindValue>>;

  int64_t size() const;
  void layOut(const std::string& sql);
  void load();
  // Makes a row current (reading it again), dropping any edit.
  void moveTo(int64_t position);
  size_t columnIndex(std::string_view name) const;
  // The row of a key; `found` false when its first table's row is gone.
  std::vector<Variant> readRow(const Bookmark& key, bool& found) const;
  // Fills the columns of table t from its row; false when the row is gone.
  bool readTable(size_t t, int64_t rowKey, std::vector<Variant>& row) const;
  // The edit's changes to table t by column name, converted to their kinds.
  ColumnValues changesTo(size_t t) const;
  Variant linkValue(int64_t parentKey) const;
  int64_t insertInto(const Table& table, const ColumnValues& values);
  // Inserts the joined table's row for a first-table row, linked to it.
  int64_t insertLinked(int64_t parentKey);
  void storeEdit();
  void storeNew();

  Database& db_;
  RecordsetType type_;
  std::string sql_;                     // the query as given
  std::string rowsSql_;                 // gives the rows (snapshot) or their keys (dynaset)
  std::vector<BindValue> values_;       // the query's parameter values
  std::vector<Column> columns_;
  std::vector<Table> tables_;           // the tables whose columns it gives
  std::optional<SelectParts::Link> link_;  // how the second table joins the first
  std::map<std::string, size_t, text::LessNoCase> names_;
  std::vector<std::vector<Variant>> rows_;  // snapshot
  std::vector<Bookmark> keys_;              // dynaset
  int64_t position_ = -1;
  std::vector<Variant> current_;        // the current row as last read
  bool currentDeleted_ = false;         // the current row is gone
  bool erased_ = false;                 // ... because Delete took it out
  EditMode editMode_ = EditMode::None;
  std::vector<Variant> editStart_;      // the row as read when the edit began
  std::map<size_t, Variant> changes_;   // the columns set during the edit
  Bookmark lastModified_;
};

}  // namespace pc::claimantdb
