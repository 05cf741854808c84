/*
 * Opens the claimant database named in the settings; the first call creates the connection, and
 * later calls open again through the same object.
 */
#include "app/shell/ClaimantDatabaseOpening.h"

#include "common/core/Checked.h"

namespace pc::app {

bool ClaimantDatabaseOpening::SetupDatabase() {
  if (!connection_)
    connection_ = std::make_unique<claimantdb::ClaimantDatabaseConnection>(
        checkedRef(state_.AppErrorHandler.get()), state_.CurrentStep,
        claimantdb::SearchTexts{state_.SearchName, state_.SearchRef, state_.SearchVornaRef, state_.SearchID});
  return connection_->SetupDatabase(state_.Settings.Database);
}

}  // namespace pc::app
