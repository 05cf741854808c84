#include "app/db/setup/ClaimantDatabaseConnection.h"

#include <filesystem>

#include "app/db/AppErrors.h"
#include "common/core/Error.h"
#include "common/core/ErrorHandler.h"

namespace pc::claimantdb {
namespace {

constexpr std::string_view kSource = "modDataEntry:SetupDatabase";

}  // namespace

ClaimantDatabaseConnection::ClaimantDatabaseConnection(ErrorHandler& appErrorHandler, std::string& currentStep,
                                                       SearchTexts search)
    : errors_(appErrorHandler), currentStep_(currentStep), search_(search), upgrade_(appErrorHandler) {}

ClaimantDatabaseConnection::~ClaimantDatabaseConnection() { closeHandles(); }

void ClaimantDatabaseConnection::closeHandles() {
  ClaimantRecords.reset();
  UpdateResultsQuery.reset();
  AppendResultsQuery.reset();
  ClaimantPensionQuery.reset();
  ClaimantDatabase.reset();
}

void ClaimantDatabaseConnection::raiseUpdateFailed() {
  // With the program's show mode the error passes on to the error path below.
  errors_.Raise(apperr::UpdateFailed, {}, {}, {}, 0, 0);
  throw Error(apperr::UpdateFailed, {}, errorMessage(MessageTable::MainProgram, apperr::UpdateFailed));
}

bool ClaimantDatabaseConnection::SetupDatabase(const std::string& databasePath) {
  upgrade_.setDatabasePath(databasePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(databasePath, ec)) {
    errors_.Raise(apperr::DatabaseNotFound, std::string(kSource),
                  "Cannot locate Claimant Data Database file " + databasePath +
                      "\nUse menu Tools/Options to set the true location of the file",
                  {}, 0, 3);
    return false;
  }
  try {
    currentStep_ = "Opening database " + databasePath;
    closeHandles();
    ClaimantDatabase = Database::open(databasePath, Database::Mode::Shared);
    upgrade_.ResetUpdateConfirmed();
    int16_t version = -1;  // non-zero: the check only
    if (upgrade_.UpdateDataBase(version, *ClaimantDatabase)) {
      // Closed while the user is asked and the file copied, then opened for the upgrade alone.
      ClaimantDatabase.reset();
      if (!upgrade_.ConfirmDatabaseUpdate()) raiseUpdateFailed();
      ClaimantDatabase = Database::open(databasePath, Database::Mode::Exclusive);
      int16_t upgradeMode = 0;
      if (!upgrade_.UpdateDataBase(upgradeMode, *ClaimantDatabase)) raiseUpdateFailed();
      ClaimantDatabase.reset();
      ClaimantDatabase = Database::open(databasePath, Database::Mode::Shared);
    }

    currentStep_ = "Setting claimant & pension data query";
    ClaimantPensionQuery = ClaimantDatabase->queryDef("qdClaimantPension2");
    currentStep_ = "Setting claimant append results data query";
    AppendResultsQuery = ClaimantDatabase->queryDef("qAppendPensionResults");
    currentStep_ = "Setting claimant update results data query";
    UpdateResultsQuery = ClaimantDatabase->queryDef("qUpdatePensionResults");

    currentStep_ = "Setting claimant information query initial parameters";
    for (const char* parameter : {"WHATNAME", "WHATREF", "WHATVORNA", "WHATID"})
      ClaimantPensionQuery->setParameter(parameter, "");
    for (std::string* text : {&search_.SearchName, &search_.SearchRef, &search_.SearchVornaRef, &search_.SearchID})
      text->clear();

    currentStep_ = "Initialising claimant information records";
    ClaimantRecords = ClaimantPensionQuery->openRecordset(RecordsetType::Dynaset);
    return true;
  } catch (...) {
    closeHandles();
    errors_.Raise(0, std::string(kSource), "While: " + currentStep_, {}, 0, 3);
    return false;
  }
}

}  // namespace pc::claimantdb
