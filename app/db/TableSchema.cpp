/*
 * Writes the SQL that declares columns and tables, and rebuilds a table whose declarations must
 * change. A rebuild reads the table's own CREATE TABLE text from SQLite, splits it into
 * declarations, passes each through the caller's rewrite, copies the rows into a second table and
 * gives that one the old name. Columns that the rewrite returns unchanged therefore keep their
 * exact rules.
 */
#include "app/db/TableSchema.h"

#include <regex>

#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/SelectParts.h"
#include "app/db/SqlStatement.h"

namespace pc::claimantdb {
namespace {

// The column declarations of a CREATE TABLE text, split at its top-level commas.
std::vector<std::string> declarationsOf(std::string_view createSql) {
  // The outermost parentheses bound the list, so table options after the last one are left out.
  const size_t open = createSql.find('(');
  const size_t close = createSql.rfind(')');
  std::vector<std::string> parts;
  std::string part;
  int depth = 0;
  char quote = 0;
  for (size_t i = open + 1; i < close; ++i) {
    const char c = createSql[i];
    if (quote) {
      // A doubled quote closes the text and reopens it at once, so 'a''b' needs no case of its
      // own.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ',' && depth == 0) {
      // In "A" INTEGER CHECK ("A" IN (-1, 0)), "B" REAL the comma after -1 is at depth 2 and
      // stays; only the one before "B" splits.
      parts.emplace_back(text::trim(part));
      part.clear();
      continue;
    }
    part += c;
  }
  if (!text::trim(part).empty()) parts.emplace_back(text::trim(part));
  return parts;
}

// The name a declaration starts with, without its quotes.
std::string declaredName(std::string_view declaration) {
  if (!declaration.empty() && declaration.front() == '"') {
    std::string name;
    for (size_t i = 1; i < declaration.size(); ++i) {
      if (declaration[i] == '"') {
        // A doubled quote stands for one: "A""B" gives A"B.
        if (i + 1 < declaration.size() && declaration[i + 1] == '"') {
          name += '"';
          ++i;
          continue;
        }
        break;
      }
      name += declaration[i];
    }
    return name;
  }
  return std::string(declaration.substr(0, declaration.find_first_of(" \t\n")));
}

}  // namespace

std::string columnSql(const ColumnDef& c) {
  const std::string name = quoteIdentifier(c.name);
  std::string sql = name + " " + declaredTypeName(c.type, c.size);
  // An auto-number's declaration ends here; its other settings, such as required and defaultSql,
  // add nothing.
  if (c.autoNumber) return sql + " PRIMARY KEY AUTOINCREMENT";
  if (c.primaryKey) sql += " PRIMARY KEY";
  if (c.required) sql += " NOT NULL";
  if (!c.defaultSql.empty()) sql += " DEFAULT " + c.defaultSql;
  // SQL lets a CHECK pass when its result is Null, so a column that is not required still accepts
  // Null.
  switch (c.type) {
    case ColumnType::YesNo: sql += " CHECK (" + name + " IN (-1, 0))"; break;
    case ColumnType::Integer: sql += " CHECK (" + name + " BETWEEN -32768 AND 32767)"; break;
    case ColumnType::Date:
      sql += " CHECK (" + name + " = date(" + name + ") OR " + name + " = datetime(" + name + "))";
      break;
    case ColumnType::Text:
      sql += " CHECK (length(" + name + ") <= " + std::to_string(c.size) + ")";
      if (!c.allowEmpty) sql += " CHECK (" + name + " <> '')";
      break;
    default: break;
  }
  return sql;
}

std::string createTableSql(std::string_view table, const std::vector<ColumnDef>& columns) {
  std::string sql = "CREATE TABLE " + quoteIdentifier(table) + " (";
  for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columnSql(columns[i]);
  return sql + ")";
}

void addColumn(Database& db, std::string_view table, const ColumnDef& column) {
  // SQLite adds a NOT NULL column only with a default other than Null, and never a PRIMARY KEY
  // column. Rows already there read the default, or Null without one.
  db.execute("ALTER TABLE " + quoteIdentifier(table) + " ADD COLUMN " + columnSql(column));
}

std::string withoutDefault(std::string_view declaration) {
  // Matches a quoted text, with '' inside it, or a signed number: X DEFAULT -1 CHECK (...) becomes
  // X CHECK (...). Defaults of another form, such as CURRENT_DATE, stay.
  static const std::regex kDefault(R"( DEFAULT ('(?:[^']|'')*'|[-+]?[0-9.]+))", std::regex::icase);
  return std::regex_replace(std::string(declaration), kDefault, "");
}

void rebuildTable(Database& db, std::string_view table, const ColumnRewrite& rewrite,
                  const std::map<std::string, std::string, text::LessNoCase>& copyExpressions) {
  std::string name, createSql;
  {
    // Finished before the table is dropped: a pending read would lock it.
    SqlStatement lookup(db.handle(), "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    const BindValue key = std::string(table);
    lookup.bind({&key, 1});
    if (!lookup.step()) pensiondata::raiseItemNotFound(kDbSource, table);
    // The stored spelling replaces the caller's, because the lookup in sqlite_sequence below
    // compares case.
    name = lookup.value(0, ColumnType::Text).toString();
    createSql = lookup.value(1, ColumnType::Text).toString();
  }

  const std::string rebuilt = name + "_rebuilt";
  std::string declarations, columns, sources;
  for (const std::string& declaration : declarationsOf(createSql)) {
    const std::string column = declaredName(declaration);
    // The rewrite must keep the column's name, since the INSERT below fills the new table by the
    // old names.
    declarations += (declarations.empty() ? "" : ", ") + rewrite(column, declaration);
    columns += (columns.empty() ? "" : ", ") + quoteIdentifier(column);
    const auto copy = copyExpressions.find(column);
    sources += (sources.empty() ? "" : ", ") + (copy == copyExpressions.end() ? quoteIdentifier(column) : copy->second);
  }

  // Where the auto-number stood, so that no number is given out twice.
  std::optional<int64_t> sequence;
  if (db.hasTable("sqlite_sequence")) {  // its statement ends with the block
    SqlStatement seq(db.handle(), "SELECT seq FROM sqlite_sequence WHERE name = ?1");
    const BindValue tableName = name;
    seq.bind({&tableName, 1});
    if (seq.step()) sequence = seq.integer(0);
  }
  db.execute("CREATE TABLE " + quoteIdentifier(rebuilt) + " (" + declarations + ")");
  // The new table's CHECKs apply to the copied values, so a copy expression must yield what the
  // rewritten declaration accepts.
  db.execute("INSERT INTO " + quoteIdentifier(rebuilt) + " (" + columns + ") SELECT " + sources + " FROM " +
             quoteIdentifier(name));
  // This also removes the table's indexes, triggers and sqlite_sequence row, which is why the
  // number was read beforehand.
  db.execute("DROP TABLE " + quoteIdentifier(name));
  db.execute("ALTER TABLE " + quoteIdentifier(rebuilt) + " RENAME TO " + quoteIdentifier(name));
  if (sequence) {
    const BindValue values[] = {*sequence, name};
    // The copy counts only up to the highest ID still present. If that is 9 and the old count was
    // 12, 12 is put back and the next row gets 13.
    db.execute("UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2", values);
  }
}

}  // namespace pc::claimantdb
