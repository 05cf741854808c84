/*
 * Opens the SQLite file, reads its table of stored queries into a catalogue, and runs those
 * queries by name. A query is prepared on its first use and kept, so later runs only bind new
 * arguments and step through the rows. Arguments are matched by name to the declared parameters,
 * whose position gives the placeholder number. Results are copied out of SQLite into plain values,
 * so they outlive the next run of the same statement. Prepared statements belong to the connection
 * and must be finalized before it closes.
 */
#include "PendataDatabase.h"

#include <sstream>
#include <stdexcept>

namespace pc::pendata {

namespace {

// SQLite's message describes the latest call on the connection, so this has to run before another
// call is made on it. The handle is null when opening could not even allocate a connection.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

Value columnValue(sqlite3_stmt* statement, int column) {
  // The type must be asked before the value is read, because reading a column as text may convert
  // it and leave the type undefined. Blobs take the default branch together with text.
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return std::monostate{};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length is taken after the text, as SQLite advises, and keeps embedded zero bytes. The
      // string copies the bytes because the pointer dies with the next step.
      return std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
  }
}

// Null is what remains after the three typed cases. SQLITE_TRANSIENT makes SQLite copy the text,
// since the statement outlives the caller's arguments.
int bind(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *i);
  if (const auto* d = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *d);
  if (const auto* s = std::get_if<std::string>(&value))
    return sqlite3_bind_text(statement, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  return sqlite3_bind_null(statement, index);
}

}  // namespace

bool isNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// Does not parse text: a stored string "65" gives no number, so a column of the wrong type shows
// up.
std::optional<double> number(const Value& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return std::nullopt;
}

// This function does not hide the text namespace used below, because a name before :: is looked up
// among namespaces and types only.
std::optional<std::string> text(const Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return std::nullopt;
}

// Meant for reading, not for exact comparison of fractions: the stream keeps six significant
// digits, so 1234567.5 becomes 1.23457e+06. A whole double such as 65.0 prints as 65, just like
// the integer.
std::string describe(const Value& value) {
  if (isNull(value)) return "<null>";
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  std::ostringstream out;
  if (const auto* i = std::get_if<int64_t>(&value)) out << *i;
  else out << std::get<double>(value);
  return out.str();
}

std::optional<Date> isoDate(const Value& value) {
  const auto s = text(value);
  return s ? Date::parseIso(*s) : std::nullopt;
}

// Splits at commas, then at the first space of each item: "WhatAge Double, OgdenVersion Text"
// gives two parameters, in the order that run() turns into placeholder numbers. An empty
// declaration gives none. An item without a space throws, and so does an empty item between two
// commas.
std::vector<Parameter> parseParameters(std::string_view declaration) {
  std::vector<Parameter> parameters;
  std::string_view rest = text::trim(declaration);
  while (!rest.empty()) {
    const auto comma = rest.find(',');
    const std::string_view item = text::trim(rest.substr(0, comma));
    const auto space = item.find(' ');
    if (space == std::string_view::npos)
      throw std::invalid_argument("parameter without a type: " + std::string(item));
    parameters.push_back({std::string(item.substr(0, space)), std::string(text::trim(item.substr(space + 1)))});
    if (comma == std::string_view::npos) break;
    rest = text::trim(rest.substr(comma + 1));
  }
  return parameters;
}

// Column names ignore case and the first match wins. The reference points into these rows and
// lives no longer than they do. An unknown column and a row past the end both throw out_of_range.
const Value& Rows::at(size_t row, std::string_view column) const {
  for (size_t c = 0; c < columns.size(); ++c)
    if (text::equalsNoCase(columns[c], column)) return rows.at(row).at(c);
  throw std::out_of_range("no column " + std::string(column));
}

std::string formatArguments(const Arguments& arguments) {
  std::string out;
  for (const auto& [name, value] : arguments) {
    if (!out.empty()) out += ", ";
    out += name + "=" + describe(value);
  }
  return out.empty() ? "(no parameters)" : out;
}

// The declaration is parsed from query_, as the parameter has been moved from by then; query_ must
// therefore stay declared before declared_ in the class.
PreparedQuery::PreparedQuery(sqlite3* db, StoredQuery query)
    : query_(std::move(query)), declared_(parseParameters(query_.parameters)) {
  if (sqlite3_prepare_v2(db, query_.sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
    fail(db, "preparing " + query_.name);
}

PreparedQuery::~PreparedQuery() { sqlite3_finalize(statement_); }

// SQLite reports the highest placeholder number, so ?1 used twice counts once.
int PreparedQuery::placeholders() const { return sqlite3_bind_parameter_count(statement_); }

std::vector<std::string> PreparedQuery::columns() const {
  std::vector<std::string> names;
  for (int c = 0; c < sqlite3_column_count(statement_); ++c) names.emplace_back(sqlite3_column_name(statement_, c));
  return names;
}

Rows PreparedQuery::run(const Arguments& arguments) {
  // A statement must be reset before it can be bound again, also after a run that ended in an
  // exception. The reset keeps old bindings, hence the separate call to clear them.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  std::vector<bool> given(declared_.size(), false);
  for (const auto& [name, value] : arguments) {
    size_t index = 0;
    while (index < declared_.size() && !text::equalsNoCase(declared_[index].name, name)) ++index;
    if (index == declared_.size()) throw std::invalid_argument(query_.name + " has no parameter " + name);
    // SQLite counts placeholders from 1. With WhatAge and OgdenVersion declared in that order,
    // OgdenVersion has index 1 and binds to placeholder 2, wherever it stands among the arguments.
    if (bind(statement_, static_cast<int>(index) + 1, value) != SQLITE_OK)
      fail(sqlite3_db_handle(statement_), "binding " + name + " of " + query_.name);
    given[index] = true;
  }
  // SQLite would treat an unbound placeholder as null and quietly find nothing, so a forgotten
  // argument throws. An argument explicitly given as null counts as given.
  for (size_t index = 0; index < declared_.size(); ++index)
    if (!given[index]) throw std::invalid_argument(query_.name + ": no value for " + declared_[index].name);

  // The column names are filled in even when no row follows.
  Rows result{columns(), {}};
  int step;
  while ((step = sqlite3_step(statement_)) == SQLITE_ROW) {
    std::vector<Value> row;
    for (int c = 0; c < sqlite3_column_count(statement_); ++c) row.push_back(columnValue(statement_, c));
    result.rows.push_back(std::move(row));
  }
  if (step != SQLITE_DONE) fail(sqlite3_db_handle(statement_), "running " + query_.name);
  return result;
}

PendataDatabase::PendataDatabase(const std::string& path) {
  // Read-only also means that a wrong path fails here and does not create an empty database.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    fail(db_, "opening " + path);
  // Keep the shared lock and the page cache between queries: the tests run
  // some hundred thousand of them.
  sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT Name, Parameters, SqlText FROM StoredQuery", -1, &statement, nullptr) !=
      SQLITE_OK)
    fail(db_, "reading StoredQuery");
  while (sqlite3_step(statement) == SQLITE_ROW) {
    StoredQuery query;
    query.name = *text(columnValue(statement, 0));
    query.parameters = *text(columnValue(statement, 1));
    query.sql = *text(columnValue(statement, 2));
    catalogue_.emplace(query.name, std::move(query));
  }
  sqlite3_finalize(statement);
}

PendataDatabase::~PendataDatabase() {
  // sqlite3_close refuses while statements are open, and members are destroyed only after this
  // body, so they are cleared by hand first.
  prepared_.clear();
  sqlite3_close(db_);
}

// The statement is stored only once it has been prepared, so a failure leaves no half-made entry.
// The returned object is held through a pointer and keeps its address when others are added.
PreparedQuery& PendataDatabase::query(std::string_view name) {
  if (const auto found = prepared_.find(name); found != prepared_.end()) return *found->second;
  const auto stored = catalogue_.find(name);
  if (stored == catalogue_.end()) throw std::out_of_range("no stored query " + std::string(name));
  auto prepared = std::make_unique<PreparedQuery>(db_, stored->second);
  return *prepared_.emplace(std::string(name), std::move(prepared)).first->second;
}

Rows PendataDatabase::run(std::string_view name, const Arguments& arguments) { return query(name).run(arguments); }

PendataDatabase& sampleDatabase() {
  // Opened on first use and shared by the whole test program, together with its prepared
  // statements. If opening throws, the next call tries again.
  static PendataDatabase database(PC_PENDATA_FILE);
  return database;
}

Value modelParameter(std::string_view name) {
  // The list is read once, so repeated lookups scan memory and do not run the query again.
  static const Rows rows = sampleDatabase().run("qLISTPARMS");
  for (size_t r = 0; r < rows.size(); ++r)
    if (text::equalsNoCase(describe(rows.at(r, "ParmName")), name)) return rows.at(r, "PARMVALUE");
  throw std::out_of_range("no model parameter " + std::string(name));
}

}  // namespace pc::pendata
