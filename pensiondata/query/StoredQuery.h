#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Variant.h"
#include "pensiondata/query/Backend.h"
#include "pensiondata/query/ParameterDeclarations.h"
#include "pensiondata/query/Snapshot.h"

namespace pc::pensiondata {

// A saved query of the pension data database as the database defines it.
struct QueryDefinition {
  std::string name;
  std::vector<ParameterDeclaration> parameters;
  std::string sql;
};

// One stored query, prepared once on its connection: set its parameters
// by name, run it, read the rows of the last run.
class StoredQuery {
 public:
  StoredQuery(QueryDefinition definition, std::unique_ptr<Statement> statement);

  const std::string& name() const { return definition_.name; }
  const std::string& sql() const { return definition_.sql; }  // as stored
  const std::vector<ParameterDeclaration>& parameters() const { return definition_.parameters; }

  // The value of a declared parameter (name in any case), converted to its
  // declared type now; 3265 for a name the query does not declare.
  void setParameter(std::string_view name, const Variant& value);

  // Runs with the current values (Null where none was set) and returns the
  // rows; they stay until the next run.
  const Snapshot& run();
  // The same rows without running again when the last run was one of this
  // kind with the same values and it read every row: a link's data do not
  // change while it is open, so the same values give the same rows. For a
  // whole table two members read in turn, not for single lookups.
  const Snapshot& runOrKeep();
  const Snapshot& result() const { return result_; }

 private:
  size_t parameterIndex(std::string_view name) const;

  QueryDefinition definition_;
  // No two parameter names differ by case alone, so a name spelt exactly
  // as declared is that parameter and the search needs no case folding.
  bool distinctNoCase_ = true;
  std::unique_ptr<Statement> statement_;
  std::vector<BindValue> values_;
  Snapshot result_;
  std::vector<BindValue> keptFor_;  // the values result_ was read with by runOrKeep
  bool kept_ = false;               // result_ holds every row of a runOrKeep with keptFor_
};

// The stored queries a database defines, the rows of its table
// StoredQuery(Name, Parameters, SqlText), looked up by name.
class QueryCatalogue {
 public:
  // Prepares the lookup on `connection`, which must outlive the catalogue.
  explicit QueryCatalogue(Connection& connection);
  // The definition of the stored query of that name, matched in any case;
  // none when the database has no query of that name.
  std::optional<QueryDefinition> find(std::string_view name);

 private:
  std::unique_ptr<Statement> lookup_;  // the catalogue's row of one name
  Snapshot row_;                       // that row, as the last lookup read it
};

// An open pension data database seen through its stored queries.
class QueryStore {
 public:
  explicit QueryStore(std::unique_ptr<Connection> connection);
  ~QueryStore();

  // The stored query of that name, matched in any case, prepared; 3265
  // when the database has none of that name.
  std::unique_ptr<StoredQuery> query(std::string_view name);
  // A query the component writes itself, prepared as a stored one is.
  std::unique_ptr<StoredQuery> ownQuery(QueryDefinition definition);

 private:
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<QueryCatalogue> catalogue_;  // goes before the connection it reads
};

}  // namespace pc::pensiondata
