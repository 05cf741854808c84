#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "common/core/Variant.h"
#include "pensiondata/query/StoredQuery.h"

namespace pc::claimantdb {

// A stored query of a claimant database: parameters set by name and bound
// as values, never written into its SQL.
class QueryDef {
 public:
  // 3000 when the text's parameters are not those it declares.
  QueryDef(Database& db, pensiondata::QueryDefinition definition);

  const std::string& name() const { return definition_.name; }
  const std::string& sql() const { return definition_.sql; }
  // The values bound at the next run, one per declared parameter in order.
  const std::vector<BindValue>& values() const { return values_; }

  // Converts the value to the parameter's declared type now (13 or 6 when it
  // does not convert); 3265 for a name the query does not declare.
  void setParameter(std::string_view name, const Variant& value);

  // Runs an action query: every row it changes or none (3101 when a rule
  // of a table refuses one).
  void execute();
  std::unique_ptr<Recordset> openRecordset(RecordsetType type) const;

 private:
  Database& db_;
  pensiondata::QueryDefinition definition_;
  std::vector<BindValue> values_;
};

}  // namespace pc::claimantdb
