/*
 * Checks that the claimant database file is there, brings its layout up to date and hands over a
 * ready set of handles. SetupDatabase opens the file shared and asks upgrade_ whether it needs
 * updating; if so, it closes it for the consent and backup, reopens it exclusively for the upgrade
 * and then shared for use. Queries and records are built in locals and moved to the public handles
 * once the last one has opened. Errors after the file is found meet in one catch block, which
 * reports the step text shared with the program.
 */
#include "app/db/setup/ClaimantDatabaseConnection.h"

#include <filesystem>

#include "app/db/AppErrors.h"
#include "common/core/Error.h"
#include "common/core/ErrorHandler.h"
#include "common/core/ShowMode.h"

namespace pc::claimantdb {
namespace {

constexpr std::string_view kSource = "modDataEntry:SetupDatabase";

}  // namespace

ClaimantDatabaseConnection::ClaimantDatabaseConnection(ErrorHandler& appErrorHandler, std::string& currentStep,
                                                       SearchTexts search)
    : errors_(appErrorHandler), currentStep_(currentStep), search_(search), upgrade_(appErrorHandler) {}

ClaimantDatabaseConnection::~ClaimantDatabaseConnection() { closeHandles(); }

// The records and queries were made from the database, so it goes last.
void ClaimantDatabaseConnection::closeHandles() {
  ClaimantRecords.reset();
  UpdateResultsQuery.reset();
  AppendResultsQuery.reset();
  ClaimantPensionQuery.reset();
  ClaimantDatabase.reset();
}

void ClaimantDatabaseConnection::raiseUpdateFailed() {
  // With the program's show mode the error passes on to the error path below.
  errors_.Raise(apperr::UpdateFailed, {}, {}, {}, 0, show::HandlerDefault);
  // Thrown here too, so that control cannot go back into SetupDatabase and on with a declined
  // upgrade even if Raise returns.
  throw Error(apperr::UpdateFailed, {}, errorMessage(MessageTable::MainProgram, apperr::UpdateFailed));
}

bool ClaimantDatabaseConnection::SetupDatabase(const std::string& databasePath) {
  upgrade_.setDatabasePath(databasePath);
  std::error_code ec;
  // With the error code this does not throw: a path that cannot be examined counts as missing, and
  // so does a folder.
  if (!std::filesystem::is_regular_file(databasePath, ec)) {
    errors_.Raise(apperr::DatabaseNotFound, std::string(kSource),
                  "Cannot locate Claimant Data Database file " + databasePath +
                      "\nUse menu Tools/Options to set the true location of the file",
                  {}, 0, show::ShowAndClear);
    return false;
  }
  // Opened beside the handles in use: a file that fails leaves the database
  // bound before in place.
  std::unique_ptr<Database> database;
  // The queries and records are locals of this block and the database is not, so after an error
  // they are released before it.
  try {
    currentStep_ = "Opening database " + databasePath;
    database = Database::open(databasePath, Database::Mode::Shared);
    upgrade_.ResetUpdateConfirmed();
    int16_t version = -1;  // non-zero: the check only
    if (upgrade_.UpdateDataBase(version, *database)) {
      // Closed while the user is asked and the file copied, then opened for the upgrade alone.
      database.reset();
      if (!upgrade_.ConfirmDatabaseUpdate()) raiseUpdateFailed();
      database = Database::open(databasePath, Database::Mode::Exclusive);
      // Zero runs the upgrade. Its own request for consent is answered by the Yes remembered
      // above, without a second dialog.
      int16_t upgradeMode = 0;
      if (!upgrade_.UpdateDataBase(upgradeMode, *database)) raiseUpdateFailed();
      database.reset();
      database = Database::open(databasePath, Database::Mode::Shared);
    }

    currentStep_ = "Setting claimant & pension data query";
    auto pensionQuery = database->queryDef("qdClaimantPension2");
    currentStep_ = "Setting claimant append results data query";
    auto appendQuery = database->queryDef("qAppendPensionResults");
    currentStep_ = "Setting claimant update results data query";
    auto updateQuery = database->queryDef("qUpdatePensionResults");

    currentStep_ = "Setting claimant information query initial parameters";
    for (const char* parameter : {"WHATNAME", "WHATREF", "WHATVORNA", "WHATID"})
      pensionQuery->setParameter(parameter, "");

    currentStep_ = "Initialising claimant information records";
    auto records = pensionQuery->openRecordset(RecordsetType::Dynaset);

    closeHandles();
    ClaimantDatabase = std::move(database);
    ClaimantPensionQuery = std::move(pensionQuery);
    AppendResultsQuery = std::move(appendQuery);
    UpdateResultsQuery = std::move(updateQuery);
    ClaimantRecords = std::move(records);
    // Emptied to match the empty parameters the records were opened with.
    for (std::string* text : {&search_.SearchName, &search_.SearchRef, &search_.SearchVornaRef, &search_.SearchID})
      text->clear();
    return true;
  } catch (...) {
    errors_.Raise(0, std::string(kSource), "While: " + currentStep_, {}, 0, show::ShowAndClear);
    return false;
  }
}

}  // namespace pc::claimantdb
