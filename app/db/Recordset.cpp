/*
 * Walks the rows of a query and, for a dynaset, edits them in the tables they come from. On
 * opening, layOut derives the columns, the tables and the row query from the SQL text, load runs
 * that query, and moveTo makes the first row current. A snapshot keeps whole rows in rows_; a
 * dynaset keeps only row keys in keys_ and reads a row's values by key when it needs them. Edits
 * gather in changes_ until Update stores them table by table in one transaction.
 */
#include "app/db/Recordset.h"

#include <algorithm>

#include "app/db/DbErrors.h"
#include "app/db/QueryDef.h"
#include "app/db/SelectParts.h"
#include "app/db/SqlStatement.h"
#include "common/core/Error.h"

namespace pc::claimantdb {

// A column of the record set and, for a table's column, where it comes from.
struct Recordset::Column {
  FieldInfo info;
  int table = -1;           // index into tables_, -1 for a computed column
  std::string tableColumn{};  // its name in that table
};

// A table whose rows a dynaset holds part of.
struct Recordset::Table {
  std::string name;
  std::vector<size_t> columns{};                          // its columns in the record set
  std::map<std::string, ColumnType, text::LessNoCase> types{};  // every column of the table
  std::unique_ptr<SqlStatement> reread{};                 // its row by key
};

namespace {

[[noreturn]] void noCurrentRecord() { pensiondata::raiseNoCurrentRecord(kDbSource); }
[[noreturn]] void recordDeleted() { raiseDbError(dberr::RecordDeleted, "Record is deleted."); }
[[noreturn]] void readOnly() { raiseDbError(dberr::ReadOnly, "The record set is read-only."); }
[[noreturn]] void noEditInProgress() {
  raiseDbError(dberr::NoEditInProgress, "Update or CancelUpdate without AddNew or Edit.");
}

}  // namespace

Recordset::Recordset(Database& db, std::string sql, std::vector<BindValue> values, RecordsetType type)
    : db_(db), type_(type), values_(std::move(values)) {
  layOut(sql);
  load();
  moveTo(0);
}

Recordset::~Recordset() = default;

// A select list of whole tables lets each column be traced to its table. With another list the
// columns come from the prepared statement and belong to no table, so only a snapshot can be
// opened. What a former query left is cleared first, because Requery can call this again with
// another text.
void Recordset::layOut(const std::string& sql) {
  sql_ = sql;
  columns_.clear();
  tables_.clear();
  names_.clear();
  link_.reset();
  const auto parts = parseSelect(sql);
  if (!parts || parts->starredTables.empty()) {
    if (type_ == RecordsetType::Dynaset)
      raiseDbError(dberr::ReadOnly, "Only whole tables can be updated through a record set: " + sql);
    rowsSql_ = sql;
    const SqlStatement statement(db_.handle(), sql);
    for (int c = 0; c < statement.columnCount(); ++c) {
      const DeclaredType declared = parseDeclaredType(statement.declaredType(c));
      columns_.push_back({{statement.columnName(c), declared.type, declared.size}});
    }
  } else {
    // Names that more than one table carries are given with their table.
    std::vector<std::vector<ColumnInfo>> tableColumns;
    // Counted over all the tables before a column is named, so that the first table's copy of a
    // shared name gets its prefix too.
    std::map<std::string, int, text::LessNoCase> seen;
    for (const std::string& name : parts->starredTables) {
      tableColumns.push_back(db_.columnsOf(name));
      for (const ColumnInfo& c : tableColumns.back()) ++seen[c.name];
    }
    std::string selectList, keyList;
    for (size_t t = 0; t < parts->starredTables.size(); ++t) {
      Table table{parts->starredTables[t]};
      std::string rereadList;
      for (const ColumnInfo& c : tableColumns[t]) {
        const std::string name = seen[c.name] > 1 ? table.name + "." + c.name : c.name;
        table.columns.push_back(columns_.size());
        table.types[c.name] = c.type.type;
        columns_.push_back({{name, c.type.type, c.type.size}, static_cast<int>(t), c.name});
        const std::string column = quoteIdentifier(table.name) + "." + quoteIdentifier(c.name);
        selectList += (selectList.empty() ? "" : ", ") + column + " AS " + quoteIdentifier(name);
        rereadList += (rereadList.empty() ? "" : ", ") + quoteIdentifier(c.name);
      }
      keyList += (keyList.empty() ? "" : ", ") + quoteIdentifier(table.name) + ".rowid";
      if (type_ == RecordsetType::Dynaset)
        table.reread = std::make_unique<SqlStatement>(
            db_.handle(), "SELECT " + rereadList + " FROM " + quoteIdentifier(table.name) + " WHERE rowid = ?1");
      tables_.push_back(std::move(table));
    }
    const bool dynaset = type_ == RecordsetType::Dynaset;
    rowsSql_ = "SELECT " + (dynaset ? keyList : selectList) + " " + parts->fromOnwards;
    // The ON clause must tie the second table to the first and both must be given whole; otherwise
    // link_ stays empty and no joined row is inserted.
    if (parts->link && tables_.size() == 2 && text::equalsNoCase(parts->link->childTable, tables_[1].name))
      link_ = parts->link;
  }
  for (size_t i = 0; i < columns_.size(); ++i) {
    // An existing entry is kept, so of two computed columns with one name the earlier is found. A
    // table's column also answers to its qualified name, even when its plain name is unique.
    names_.emplace(columns_[i].info.name, i);
    if (columns_[i].table >= 0)
      names_.emplace(tables_[static_cast<size_t>(columns_[i].table)].name + "." + columns_[i].tableColumn, i);
  }
}

void Recordset::load() {
  rows_.clear();
  keys_.clear();
  SqlStatement statement(db_.handle(), rowsSql_);
  statement.bind(values_);
  while (statement.step()) {
    if (type_ == RecordsetType::Snapshot) {
      std::vector<Variant> row;
      row.reserve(columns_.size());
      for (size_t c = 0; c < columns_.size(); ++c)
        row.push_back(statement.value(static_cast<int>(c), columns_[c].info.type));
      rows_.push_back(std::move(row));
    } else {
      Bookmark key;
      for (size_t t = 0; t < tables_.size(); ++t) {
        const int c = static_cast<int>(t);
        // An outer join gives Null here for a table without a matching row. The empty key makes
        // readRow leave that table's columns Null and tells storeEdit that there is no row to
        // update.
        key.push_back(statement.isNull(c) ? std::nullopt : std::optional<int64_t>(statement.integer(c)));
      }
      keys_.push_back(std::move(key));
    }
  }
}

int64_t Recordset::size() const {
  return static_cast<int64_t>(type_ == RecordsetType::Snapshot ? rows_.size() : keys_.size());
}

// Positions run from -1, before the first row, to size(), after the last: with three rows, 0 to 2
// are rows, 3 is the end and 7 is clamped to 3. Without rows, position 0 already is the end, so
// opening an empty query raises nothing.
void Recordset::moveTo(int64_t position) {
  editMode_ = EditMode::None;
  changes_.clear();
  erased_ = false;
  currentDeleted_ = false;
  position_ = std::clamp<int64_t>(position, -1, size());
  current_.clear();
  if (position_ < 0 || position_ >= size()) return;
  if (type_ == RecordsetType::Snapshot) {
    current_ = rows_[static_cast<size_t>(position_)];
  } else {
    bool found = false;
    current_ = readRow(keys_[static_cast<size_t>(position_)], found);
    // A row deleted since the keys were loaded keeps its place in keys_; the move succeeds, and
    // field or Edit raises.
    currentDeleted_ = !found;
  }
}

bool Recordset::isBOF() const { return position_ < 0 || size() == 0; }
bool Recordset::isEOF() const { return position_ >= size() || size() == 0; }

void Recordset::MoveFirst() {
  if (size() == 0) noCurrentRecord();
  moveTo(0);
}

void Recordset::MoveLast() {
  if (size() == 0) noCurrentRecord();
  moveTo(size() - 1);
}

void Recordset::MoveNext() {
  if (isEOF()) noCurrentRecord();
  // After a delete the next row has taken the deleted one's place.
  moveTo(erased_ ? position_ : position_ + 1);
}

void Recordset::MovePrevious() {
  if (isBOF()) noCurrentRecord();
  moveTo(position_ - 1);
}

int32_t Recordset::AbsolutePosition() const {
  return isBOF() || isEOF() ? -1 : static_cast<int32_t>(position_);
}

Bookmark Recordset::bookmark() const {
  if (isBOF() || isEOF()) noCurrentRecord();
  // A snapshot's mark is a bare index and may name another row after Requery. A dynaset's mark is
  // looked up in keys_ by its row keys, so it still finds its row after Delete has shifted the
  // positions.
  if (type_ == RecordsetType::Snapshot) return {position_};
  return keys_[static_cast<size_t>(position_)];
}

void Recordset::moveToBookmark(const Bookmark& mark) {
  if (type_ == RecordsetType::Snapshot) {
    if (mark.size() != 1 || !mark[0] || *mark[0] < 0 || *mark[0] >= size()) noCurrentRecord();
    moveTo(*mark[0]);
    return;
  }
  const auto it = std::find(keys_.begin(), keys_.end(), mark);
  if (it == keys_.end()) noCurrentRecord();
  moveTo(it - keys_.begin());
}

// Searches from the first row, whatever the current position. An unknown column raises even
// without rows, as its name is resolved before the loop. A dynaset runs a query per table for each
// row it tries. A match drops a pending edit through moveTo; a miss leaves it open.
bool Recordset::FindFirst(std::string_view column, const Variant& value) {
  const size_t index = columnIndex(column);
  for (int64_t i = 0; i < size(); ++i) {
    Variant candidate;
    if (type_ == RecordsetType::Snapshot) {
      candidate = rows_[static_cast<size_t>(i)][index];
    } else {
      bool found = false;
      const std::vector<Variant> row = readRow(keys_[static_cast<size_t>(i)], found);
      if (!found) continue;
      candidate = row[index];
    }
    if (candidate.isNull() || value.isNull()) continue;
    try {
      if (compareVariants(candidate, value) != 0) continue;
    } catch (const Error&) {
      continue;  // a text that is no number never equals a number
    }
    moveTo(i);
    return true;
  }
  return false;
}

void Recordset::Requery() {
  load();
  moveTo(0);
}

void Recordset::Requery(const QueryDef& query) {
  // The layout and its prepared statements are rebuilt only for a different text. The values are
  // taken over either way, before load binds them.
  if (query.sql() != sql_) layOut(query.sql());
  values_ = query.values();
  Requery();
}

size_t Recordset::columnIndex(std::string_view name) const {
  const auto it = names_.find(name);
  if (it == names_.end()) pensiondata::raiseItemNotFound(kDbSource, name);
  return it->second;
}

// While a row is being added, an unset column reads Null, even if the table will give it a default
// on insert. During an edit, an unset column falls through to the row as read when the edit began.
Variant Recordset::field(std::string_view name) const {
  const size_t index = columnIndex(name);
  if (editMode_ != EditMode::None) {
    if (const auto it = changes_.find(index); it != changes_.end()) return it->second;
    if (editMode_ == EditMode::Adding) return Variant::null();
  }
  if (isBOF() || isEOF()) noCurrentRecord();
  if (currentDeleted_) recordDeleted();
  return current_[index];
}

void Recordset::setField(std::string_view name, const Variant& value) {
  const size_t index = columnIndex(name);
  if (type_ == RecordsetType::Snapshot || columns_[index].table < 0)
    raiseDbError(dberr::ReadOnly, "Cannot update '" + std::string(name) + "'; the record set is read-only.");
  if (editMode_ == EditMode::None)
    noEditInProgress();
  // Converted now, so a value of the wrong kind is refused where it is set.
  bindValueFor(columns_[index].info.type, value);
  changes_[index] = value;
}

// No current row is needed, so a row can be added to an empty record set. Update afterwards
// returns to position_, while the new row goes to the end of keys_; LastModified holds its key.
void Recordset::AddNew() {
  if (type_ == RecordsetType::Snapshot) readOnly();
  changes_.clear();
  editMode_ = EditMode::Adding;
}

void Recordset::Edit() {
  if (type_ == RecordsetType::Snapshot) readOnly();
  if (isBOF() || isEOF()) noCurrentRecord();
  if (currentDeleted_) recordDeleted();
  // The row is read again: the edit starts from what is stored now.
  moveTo(position_);
  if (currentDeleted_) recordDeleted();
  // Copied after moveTo, which has just read the row and reset the edit state; storeEdit compares
  // the stored row with this copy.
  editStart_ = current_;
  editMode_ = EditMode::Editing;
}

void Recordset::CancelUpdate() {
  editMode_ = EditMode::None;
  changes_.clear();
}

// When storing raises, moveTo is not reached: the mode and changes_ stay, so the caller can
// correct a value and try again, or call CancelUpdate. On success moveTo ends the edit and reads
// the row back as the database stored it.
void Recordset::Update() {
  if (editMode_ == EditMode::None)
    noEditInProgress();
  {
    Database::Transaction transaction(db_);
    if (editMode_ == EditMode::Adding) storeNew();
    else storeEdit();
    transaction.commit();
  }
  moveTo(position_);
}

std::vector<Variant> Recordset::readRow(const Bookmark& key, bool& found) const {
  std::vector<Variant> row(columns_.size(), Variant::null());
  found = true;
  for (size_t t = 0; t < tables_.size(); ++t) {
    const bool present = key[t] && readTable(t, *key[t], row);
    // The first table's row makes the row; a joined table's may be absent.
    if (t == 0 && !present) found = false;
  }
  return row;
}

bool Recordset::readTable(size_t t, int64_t rowKey, std::vector<Variant>& row) const {
  const Table& table = tables_[t];
  const BindValue key = rowKey;
  table.reread->bind({&key, 1});
  if (!table.reread->step()) return false;
  for (size_t i = 0; i < table.columns.size(); ++i)
    row[table.columns[i]] = table.reread->value(static_cast<int>(i), columns_[table.columns[i]].info.type);
  table.reread->bind({});
  return true;
}

std::vector<std::pair<std::string, BindValue>> Recordset::changesTo(size_t t) const {
  std::vector<std::pair<std::string, BindValue>> values;
  for (const auto& [index, value] : changes_)
    if (columns_[index].table == static_cast<int>(t))
      values.emplace_back(columns_[index].tableColumn, bindValueFor(columns_[index].info.type, value));
  return values;
}

// Read from the stored row and not from changes_: the first table is written before the joined
// one, so the row already holds a key that the database assigned or the edit changed.
Variant Recordset::linkValue(int64_t parentKey) const {
  SqlStatement lookup(db_.handle(), "SELECT " + quoteIdentifier(link_->parentColumn) + " FROM " +
                                        quoteIdentifier(tables_[0].name) + " WHERE rowid = ?1");
  const BindValue key = parentKey;
  lookup.bind({&key, 1});
  if (!lookup.step()) recordDeleted();
  return lookup.value(0, ColumnType::Other);
}

int64_t Recordset::insertLinked(int64_t parentKey) {
  auto values = changesTo(1);
  const auto type = tables_[1].types.find(link_->childColumn);
  const BindValue link = bindValueFor(type == tables_[1].types.end() ? ColumnType::Other : type->second,
                                      linkValue(parentKey));
  // A link value set by the caller gives way to the parent's; left in, the column would stand
  // twice in the INSERT.
  std::erase_if(values, [&](const auto& v) { return text::equalsNoCase(v.first, link_->childColumn); });
  values.emplace_back(link_->childColumn, link);
  return insertInto(tables_[1], values);
}

// Two values A and B give the text ("A", "B") VALUES (?1, ?2), each marker numbered by its place
// in `bound`. Without values the text is DEFAULT VALUES, since SQLite accepts no empty column
// list. The row id returned is that of the connection's latest insert, so it must be read before
// another one runs.
int64_t Recordset::insertInto(const Table& table, const std::vector<std::pair<std::string, BindValue>>& values) {
  std::string names, markers;
  std::vector<BindValue> bound;
  for (const auto& [name, value] : values) {
    names += (names.empty() ? "" : ", ") + quoteIdentifier(name);
    markers += (markers.empty() ? "?" : ", ?") + std::to_string(bound.size() + 1);
    bound.push_back(value);
  }
  db_.execute("INSERT INTO " + quoteIdentifier(table.name) +
                  (values.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + markers + ")"),
              bound);
  return sqlite3_last_insert_rowid(db_.handle());
}

void Recordset::storeNew() {
  Bookmark key(tables_.size());
  key[0] = insertInto(tables_[0], changesTo(0));
  if (link_) key[1] = insertLinked(*key[0]);
  keys_.push_back(key);
  lastModified_ = key;
}

void Recordset::storeEdit() {
  Bookmark key = keys_[static_cast<size_t>(position_)];
  for (size_t t = 0; t < tables_.size(); ++t) {
    const auto values = changesTo(t);
    if (!key[t]) {
      // A claimant without its joined row gets one now.
      if (t == 1 && link_ && key[0]) key[t] = insertLinked(*key[0]);
      continue;
    }
    if (values.empty()) continue;
    // Optimistic locking: the stored row must still be what the edit began from.
    std::vector<Variant> now(columns_.size(), Variant::null());
    bool same = readTable(t, *key[t], now);
    // Every column of this table is compared, set or not, so another user's change to a column
    // this edit leaves alone refuses it too. Tables without changes were passed over above and are
    // not compared.
    for (size_t c : tables_[t].columns) same = same && now[c] == editStart_[c];
    if (!same)
      raiseDbError(dberr::DataChanged,
                   "The data has been changed: another user edited this record and saved the changes "
                   "before you attempted to save your changes.");
    std::string assignments;
    std::vector<BindValue> bound;
    for (const auto& [name, value] : values) {
      bound.push_back(value);
      assignments += (assignments.empty() ? "" : ", ") + quoteIdentifier(name) + " = ?" + std::to_string(bound.size());
    }
    // The key takes the last marker: with two columns set, the text ends in WHERE rowid = ?3.
    bound.push_back(*key[t]);
    db_.execute("UPDATE " + quoteIdentifier(tables_[t].name) + " SET " + assignments +
                    " WHERE rowid = ?" + std::to_string(bound.size()),
                bound);
  }
  keys_[static_cast<size_t>(position_)] = key;
  lastModified_ = key;
}

void Recordset::Delete() {
  if (type_ == RecordsetType::Snapshot) readOnly();
  if (isBOF() || isEOF()) noCurrentRecord();
  if (currentDeleted_) recordDeleted();
  const Bookmark key = keys_[static_cast<size_t>(position_)];
  {
    Database::Transaction transaction(db_);
    for (size_t t = 0; t < tables_.size(); ++t) {
      if (!key[t]) continue;
      const BindValue rowKey = *key[t];
      db_.execute("DELETE FROM " + quoteIdentifier(tables_[t].name) + " WHERE rowid = ?1", {&rowKey, 1});
    }
    transaction.commit();
  }
  // The key is taken out only after the commit. Deleting position 1 of four rows leaves the old
  // row 2 at position 1: erased_ makes MoveNext stay there instead of skipping it, and
  // currentDeleted_ keeps field from showing its values as the current row's.
  keys_.erase(keys_.begin() + position_);
  current_.clear();
  editMode_ = EditMode::None;
  changes_.clear();
  currentDeleted_ = true;
  erased_ = true;
}

std::vector<FieldInfo> Recordset::fields() const {
  std::vector<FieldInfo> infos;
  for (const Column& c : columns_) infos.push_back(c.info);
  return infos;
}

}  // namespace pc::claimantdb
