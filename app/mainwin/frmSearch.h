#pragma once
#include <QDialog>
#include <array>

#include "app/shell/modDataEntry.h"

class QLineEdit;
class QPushButton;

namespace pc::app {

// The search window: collects the four search texts into the program-wide
// search variables. OK stores them as typed and accepts the window (exec()
// gives Accepted); Cancel, Esc and the close box leave the variables as they
// were and reject it; Clear empties the boxes only.
class frmSearch : public QDialog {
 public:
  explicit frmSearch(modDataEntry& state, QWidget* parent = nullptr);

  // 0 solicitor's reference, 1 VORNA reference, 2 surname, 3 ID.
  QLineEdit* txtSearch(int index) const { return boxes_.at(index); }
  QPushButton* cmdOkay() const { return cmdOkay_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QPushButton* cmdClear() const { return cmdClear_; }

 private:
  void cmdOkay_Click();

  modDataEntry& state_;
  std::array<QLineEdit*, 4> boxes_{};  // the search texts, top to bottom
  QPushButton* cmdOkay_ = nullptr;    // stores the texts and closes
  QPushButton* cmdCancel_ = nullptr;  // closes, the texts unchanged
  QPushButton* cmdClear_ = nullptr;   // empties the boxes
};

}  // namespace pc::app
