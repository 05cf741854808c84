#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/ColumnType.h"
#include "common/core/Text.h"

namespace pc::claimantdb {

class Database;

// A column as a table declares it, with its rules.
struct ColumnDef {
  std::string name;
  ColumnType type;
  int size = 0;              // of a Text column
  bool required = false;     // NOT NULL
  bool allowEmpty = false;   // a Text column that accepts ""
  std::string defaultSql{};  // the default as SQL ("-1", "30", "'Male'"); "" for none
  bool autoNumber = false;   // the table's key, numbered by the database
  bool primaryKey = false;
};

// One column's declaration: its kind's type name, NOT NULL, the default,
// and CHECKs that hold each kind to its values (Yes/No -1 or 0, a 16-bit
// Integer, a Text's size and, unless allowed, no empty text, an ISO date or
// date and time).
std::string columnSql(const ColumnDef& column);

// CREATE TABLE of the columns, in their order.
std::string createTableSql(std::string_view table, const std::vector<ColumnDef>& columns);

// Appends a column to an existing table.
void addColumn(Database& db, std::string_view table, const ColumnDef& column);

// A column's declaration as the rebuilt table writes it; the text given is
// its declaration now.
using ColumnRewrite = std::function<std::string(std::string_view name, std::string_view declaration)>;

// Rebuilds a table in place, since SQLite cannot move a column or change
// its default: a new table of the rewritten declarations in the same order,
// filled from the old one (the copy expression of a column where given, else
// the column itself), then the old table dropped and the new one renamed.
// The table's auto-number goes on where it stood. Run it inside a transaction.
void rebuildTable(Database& db, std::string_view table, const ColumnRewrite& rewrite,
                  const std::map<std::string, std::string, text::LessNoCase>& copyExpressions = {});

// A declaration without its DEFAULT clause.
std::string withoutDefault(std::string_view declaration);

}  // namespace pc::claimantdb
