/*
 * Saves a claimant's loss totals for one engine release, replacing the figures of an earlier run
 * under that release. storePensionResults chooses between two stored queries and checks the row
 * count afterwards; SaveCalcResults supplies the engine's figures and the current time inside a
 * trap.
 */
#include "app/statement/PensionResultsStore.h"

#include <sqlite3.h>

#include "app/db/Database.h"
#include "app/db/DbErrors.h"
#include "app/db/FieldValues.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/ShowMode.h"
#include "engine/api/PCalcInterface.h"

namespace pc::app {
namespace {

// count(*) returns one row even when nothing matches, so N can be read without testing for an
// empty recordset.
bool hasRow(claimantdb::Database& db, int32_t claimantId, const std::string& release) {
  const auto rows = db.openRecordset(
      "SELECT count(*) AS N FROM PENSIONRESULTS WHERE CLAIMANTID = ?1 AND RELEASE = ?2",
      claimantdb::RecordsetType::Snapshot, {int64_t{claimantId}, release});
  return rows->field("N").toDouble() > 0;
}

}  // namespace

void storePensionResults(claimantdb::Database& db, int32_t claimantId, const std::string& release,
                         std::chrono::system_clock::time_point runDate, const LossTotals& totals) {
  const bool update = hasRow(db, claimantId, release);
  // Both queries take the same eight parameters, so a parameter added to one is needed in the
  // other as well.
  auto query = db.queryDef(update ? "qUpdatePensionResults" : "qAppendPensionResults");
  query->setParameter("WhatClaimantID", claimantId);
  query->setParameter("WhatRelease", release);
  query->setParameter("WhatRunDate", claimantdb::dateTimeText(runDate));
  query->setParameter("WhatTotalLoss", totals.totalLoss);
  query->setParameter("WhatPastLoss", totals.pastLoss);
  query->setParameter("WhatPastLossSpouse", totals.pastLossSpouse);
  query->setParameter("WhatFutureLoss", totals.futureLoss);
  query->setParameter("WhatTotalLossA", totals.totalLossA);
  query->execute();
  // SQLite keeps this count per connection for the latest change, so it must be read before
  // another statement writes. An update that matches no row is no SQL error and shows up only as 0
  // here.
  const int changed = sqlite3_changes(db.handle());
  if (changed != 1)
    raiseError(claimantdb::dberr::RowNotStored, kSavingResultsSource,
               "The results of claimant " + std::to_string(claimantId) + " for release " + release +
                   " changed " + std::to_string(changed) + " rows instead of one");
}

void SaveCalcResults(modDataEntry& state, claimantdb::Database& db, int32_t claimantId,
                     PCalcInterface& engine) {
  trapped(state, {kSavingResultsSource, {}, show::ShowAndRaise}, [&] {
    // The totals are filled by position and are all doubles, so a swapped pair would compile and
    // store wrong figures. Reading them inside the trap reports a failing engine call in the same
    // way.
    storePensionResults(db, claimantId, engine.Release(), clock().now(),
                        {engine.TOTALLOSS(), engine.PASTLOSS(), engine.PASTLOSSSPOUSE(),
                         engine.FUTURELOSS(), engine.TOTALLOSSA()});
  });
}

}  // namespace pc::app
