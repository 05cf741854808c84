/*
 * Keeps the values of one stored query's parameters and runs its SQL text with them. The
 * constructor makes one slot for each declared parameter; setParameter converts a value into the
 * slot of that name, and execute and openRecordset pass all the slots to the database. The slots
 * keep their values between runs.
 */
#include "app/db/QueryDef.h"

#include "app/db/DbErrors.h"
#include "app/db/Recordset.h"
#include "app/db/SqlStatement.h"
#include "common/core/Text.h"

namespace pc::claimantdb {

QueryDef::QueryDef(Database& db, pensiondata::QueryDefinition definition)
    : db_(db), definition_(std::move(definition)), values_(definition_.parameters.size()) {
  const SqlStatement statement(db_.handle(), definition_.sql);
  if (static_cast<size_t>(statement.parameterCount()) != definition_.parameters.size())
    pensiondata::raiseEngineFailure(
        kDbSource, "stored query " + definition_.name + " declares " +
                       std::to_string(definition_.parameters.size()) + " parameters but its text has " +
                       std::to_string(statement.parameterCount()));
}

void QueryDef::setParameter(std::string_view name, const Variant& value) {
  for (size_t i = 0; i < definition_.parameters.size(); ++i) {
    if (text::equalsNoCase(definition_.parameters[i].name, name)) {
      // The slot is replaced only after the conversion has succeeded, so a refused value leaves
      // the earlier one.
      values_[i] = bindParameter(definition_.parameters[i].type, value);
      return;
    }
  }
  pensiondata::raiseItemNotFound(definition_.name, name);
}

void QueryDef::execute() { db_.execute(definition_.sql, values_); }

std::unique_ptr<Recordset> QueryDef::openRecordset(RecordsetType type) const {
  return db_.openRecordset(definition_.sql, type, values_);
}

}  // namespace pc::claimantdb
