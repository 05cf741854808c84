#pragma once
#include <memory>
#include <string>

#include "app/db/Database.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/setup/modZORIQDatabase.h"

namespace pc {
class ErrorHandler;
}

namespace pc::claimantdb {

// The four texts of the claimant search, where the program keeps them;
// SetupDatabase empties them.
struct SearchTexts {
  std::string& SearchName;
  std::string& SearchRef;
  std::string& SearchVornaRef;
  std::string& SearchID;
};

// The open claimant database and what the main window works with: the
// claimant query the search sets, the record set the window binds and the
// two queries that store loss totals. SetupDatabase opens them, bringing the
// file's layout up to date first with the user's consent and a backup.
class ClaimantDatabaseConnection {
 public:
  // The program's error handler, its step text and its search texts, which
  // SetupDatabase sets as it goes.
  ClaimantDatabaseConnection(ErrorHandler& appErrorHandler, std::string& currentStep, SearchTexts search);
  ~ClaimantDatabaseConnection();

  // Opens the file (the setting Data/Database), replacing the handles; True
  // when they are ready, False after a failure that has been shown (the
  // handles in use before stay as they were). A missing file is error 807; a layout the
  // user did not let update is 806; every error is shown once with the step
  // text, "While: Opening database <path>" during the check and upgrade.
  bool SetupDatabase(const std::string& databasePath);

  modZORIQDatabase& upgrade() { return upgrade_; }

  // The handles; declared in the order they are released last to first.
  std::unique_ptr<Database> ClaimantDatabase;
  std::unique_ptr<QueryDef> ClaimantPensionQuery;
  std::unique_ptr<QueryDef> AppendResultsQuery;
  std::unique_ptr<QueryDef> UpdateResultsQuery;
  std::unique_ptr<Recordset> ClaimantRecords;

 private:
  void closeHandles();
  // Reports 806 and leaves for the error path of SetupDatabase.
  void raiseUpdateFailed();

  ErrorHandler& errors_;
  std::string& currentStep_;
  SearchTexts search_;
  modZORIQDatabase upgrade_;
};

}  // namespace pc::claimantdb
