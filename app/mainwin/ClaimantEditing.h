#pragma once
#include <QObject>
#include <string>

#include "app/db/Recordset.h"

namespace pc::app {

class frmMAIN;

// The edit-button strip's commands: a new claimant with its defaults, an
// edit of the shown one, storing either (the claimant row and its pension
// row together), dropping the changes, and deleting a claimant with its
// pension inputs. Only these commands write claimant rows.
class ClaimantEditing : public QObject {
  Q_OBJECT
 public:
  // Connects the window's five buttons.
  explicit ClaimantEditing(frmMAIN& window);

  void cmdAdd_Click();
  void cmdEdit_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  // Writes a new claimant's defaults into the window, each with its changed flag.
  void Defaults();

 private:
  // Asks the engine's case input check; Yes to store, No to keep editing.
  int checkCaseInput();
  void store();
  // Deletes the claimant and its pension row in one transaction.
  void deleteClaimant(claimantdb::Recordset& records);

  frmMAIN& window_;
  claimantdb::Bookmark returnBookmark_;  // the row shown when Add was pressed; empty for none
};

}  // namespace pc::app
