#pragma once
#include <QDialog>
#include <string>

#include "app/shell/modDataEntry.h"

class QLabel;
class QPushButton;

namespace pc::app {

// The warning that the pension data may be out of date, with a link to the
// page of current data versions: Check for Updates asks the caller for an
// update, Remind in 10 Days moves the next warning date, OK (Enter, Esc, the
// close box) only closes.
class frmOldData : public QDialog {
 public:
  explicit frmOldData(modDataEntry& state, QWidget* parent = nullptr);

  // Fills the window and shows it modally; returns once it has closed,
  // true when the user asked for an update.
  bool ShowWarning(const std::string& warning, const std::string& link);
  // Fills the window as ShowWarning does, without showing it.
  void prepare(const std::string& warning, const std::string& link);
  // Check for Updates closed the window.
  bool UpdateRequested() const { return updateRequested_; }

  QLabel* lblWarning() const { return lblWarning_; }
  QLabel* lblURL() const { return lblURL_; }
  QPushButton* cmdUpdate() const { return cmdUpdate_; }
  QPushButton* cmdRemindLater() const { return cmdRemindLater_; }
  QPushButton* cmdOK() const { return cmdOK_; }

  // Opens the link when it is a web page; anything else is refused (error 5).
  void lblURL_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void cmdRemindLater_Click();

  modDataEntry& state_;
  std::string link_;  // the page the link opens
  bool updateRequested_ = false;  // Check for Updates closed the window
  QLabel* lblWarning_;
  QLabel* lblURL_;
  QPushButton* cmdUpdate_;
  QPushButton* cmdRemindLater_;
  QPushButton* cmdOK_;
};

}  // namespace pc::app
