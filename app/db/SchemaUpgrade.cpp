/*
 * Checks the layout of a claimant database and brings it forward step by step. The PARMS table
 * holds the state: readSchemaStep gives the number that runUpgradeSteps starts from, and each step
 * records its own number there as it commits. checkLayoutVersion reads a separate row and changes
 * nothing.
 */
#include "app/db/SchemaUpgrade.h"

#include "app/db/AppErrors.h"
#include "app/db/Database.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "common/core/MessageTables.h"

namespace pc::claimantdb {
namespace {

// The value of a PARMS row as text, nullopt without the row.
std::optional<Variant> parmValue(Database& db, std::string_view parm) {
  const auto rows = db.openRecordset("SELECT * FROM PARMS WHERE PARM = ?1", RecordsetType::Snapshot,
                                     {std::string(parm)});
  // An absent row gives nullopt and a row holding Null gives a Null value; checkLayoutVersion
  // raises a different error for each.
  if (rows->isEOF()) return std::nullopt;
  return rows->field("Value");
}

bool isPreRelease(int16_t step) { return step >= 21 && step <= 24; }

}  // namespace

void raiseLayoutError(int32_t number) {
  throw Error(number, "ClaimantDatabaseLayout", errorMessage(MessageTable::MainProgram, number));
}

int16_t readSchemaStep(Database& db) {
  if (!db.hasTable("PARMS")) raiseLayoutError(apperr::NoParmsTable);
  const auto value = parmValue(db, "PCVERSION");
  return value ? value->toInt16() : int16_t{0};
}

void checkLayoutVersion(Database& db) {
  const auto value = parmValue(db, "VERSION");
  if (!value) raiseLayoutError(apperr::NoVersionRow);
  if (value->isNull()) raiseLayoutError(apperr::VersionNull);
  if (!value->isNumeric() && !locale::parseNumber(value->toString())) raiseLayoutError(apperr::VersionNotNumeric);
  if (value->toInt16() < 3) raiseLayoutError(apperr::PreRelease);
}

bool runUpgradeSteps(Database& db, int16_t fromStep, const std::function<bool()>& confirm) {
  if (isPreRelease(fromStep)) raiseLayoutError(apperr::PreRelease);
  for (const UpgradeStep& step : upgradeSteps()) {
    if (fromStep >= step.number) continue;
    // Declining ends the run but keeps the steps already committed, so a later run can go on from
    // the recorded number.
    if (!confirm()) return false;
    Database::Transaction transaction(db);
    step.run(db);
    const BindValue number = int64_t{step.number};
    // Step 1 inserts the row because a database at step 0 has none; later steps find it and update
    // it.
    if (step.number == 1)
      db.execute("INSERT INTO PARMS (PARM, Value) VALUES ('PCVERSION', ?1)", {&number, 1});
    else
      db.execute("UPDATE PARMS SET Value = ?1 WHERE PARM = 'PCVERSION'", {&number, 1});
    transaction.commit();
  }
  return true;
}

}  // namespace pc::claimantdb
