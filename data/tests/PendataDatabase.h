#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/core/Date.h"
#include "common/core/Text.h"

// The sample pension data database as the data components see it: stored
// queries fetched from the StoredQuery table, prepared once, and re-run with
// values bound by parameter name.
namespace pc::pendata {

using Value = std::variant<std::monostate, int64_t, double, std::string>;

bool isNull(const Value& value);
std::optional<double> number(const Value& value);  // integers and reals only
std::optional<std::string> text(const Value& value);
std::string describe(const Value& value);  // for messages; Null as <null>
std::optional<Date> isoDate(const Value& value);  // text yyyy-mm-dd only

struct Parameter {
  std::string name;
  std::string type;  // SHORT, LONG, DOUBLE, DATETIME or TEXT(n)
};

// "WhatDate DATETIME, WhatGrade TEXT(20)"; throws on a malformed declaration.
std::vector<Parameter> parseParameters(std::string_view declaration);

struct StoredQuery {
  std::string name;
  std::string parameters;  // as stored
  std::string sql;
};

struct Rows {
  std::vector<std::string> columns;
  std::vector<std::vector<Value>> rows;

  size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  // The value of a column, found by name without regard to case; throws
  // when the query has no such column.
  const Value& at(size_t row, std::string_view column) const;
};

using Arguments = std::vector<std::pair<std::string, Value>>;
std::string formatArguments(const Arguments& arguments);  // "WhatYear=1990, ..."

class PreparedQuery {
 public:
  PreparedQuery(sqlite3* db, StoredQuery query);
  ~PreparedQuery();
  PreparedQuery(const PreparedQuery&) = delete;
  PreparedQuery& operator=(const PreparedQuery&) = delete;

  const StoredQuery& query() const { return query_; }
  const std::vector<Parameter>& declared() const { return declared_; }
  int placeholders() const;
  std::vector<std::string> columns() const;

  // Binds each argument to the declared parameter of its name (any order,
  // as the components bind by name) and reads every row. Throws when an
  // argument names no declared parameter or a declared one is left out.
  Rows run(const Arguments& arguments);

 private:
  StoredQuery query_;
  std::vector<Parameter> declared_;
  sqlite3_stmt* statement_ = nullptr;
};

class PendataDatabase {
 public:
  explicit PendataDatabase(const std::string& path);  // opened read-only
  ~PendataDatabase();
  PendataDatabase(const PendataDatabase&) = delete;
  PendataDatabase& operator=(const PendataDatabase&) = delete;

  const std::map<std::string, StoredQuery, text::LessNoCase>& catalogue() const { return catalogue_; }
  // The stored query of that name, prepared on first use and kept.
  PreparedQuery& query(std::string_view name);
  // Runs the query once with the arguments.
  Rows run(std::string_view name, const Arguments& arguments = {});

 private:
  sqlite3* db_ = nullptr;
  std::map<std::string, StoredQuery, text::LessNoCase> catalogue_;
  std::map<std::string, std::unique_ptr<PreparedQuery>, text::LessNoCase> prepared_;
};

// The database the build produced, opened once for all tests.
PendataDatabase& sampleDatabase();
// A model parameter of the sample database, by name (qLISTPARMS); throws
// when no row names it.
Value modelParameter(std::string_view name);

}  // namespace pc::pendata
