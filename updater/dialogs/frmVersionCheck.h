#pragma once
#include <QDialog>
#include <string>

#include "updater/api/UpdaterTypes.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pc::updater {

// The version dialog: how the local file compares with the release and,
// when the release is newer, its change details and the choice to update.
class frmVersionCheck : public QDialog {
  Q_OBJECT
 public:
  explicit frmVersionCheck(QWidget* parent = nullptr);

  // Fills the dialog and shows it modally; Cancel is false only after Update.
  void VersionCheck(const std::string& FileBeingChecked, const std::string& NewVersion,
                    const std::string& OldVersion, CompareResults UpdateIs,
                    const std::string& vsChangeInfo, Enum_ChangeLogType ChangeInfoType,
                    bool& Cancel);
  // Fills the dialog without showing it.
  void fill(const std::string& FileBeingChecked, const std::string& NewVersion,
            const std::string& OldVersion, CompareResults UpdateIs, const std::string& vsChangeInfo);

  QLabel* lblCaption;
  QPlainTextEdit* txtChangeLog;
  QPushButton* cmdUpdate;
  QPushButton* cmdCancel;

 private:
  bool cancel_ = true;  // the answer: true unless Update was pressed
};

}  // namespace pc::updater
