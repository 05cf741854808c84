#pragma once
#include <memory>

#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"

namespace pc::app {

// The claimant database as start-up opens it: the program's connection on
// the setting Data/Database, reporting through the program's error object
// and step text and clearing its search texts. The connection is made at
// the first opening, once the error object exists, and keeps the handles
// the main window works with.
class ClaimantDatabaseOpening : public ClaimantDatabaseSetup {
 public:
  explicit ClaimantDatabaseOpening(modDataEntry& state) : state_(state) {}

  bool SetupDatabase() override;
  // Null before the first opening.
  claimantdb::ClaimantDatabaseConnection* connection() { return connection_.get(); }

 private:
  modDataEntry& state_;
  std::unique_ptr<claimantdb::ClaimantDatabaseConnection> connection_;
};

}  // namespace pc::app
