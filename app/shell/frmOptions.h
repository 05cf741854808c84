#pragma once
#include <QDialog>
#include <string>
#include <string_view>

#include "app/shell/ProgramParts.h"
#include "app/shell/modDataEntry.h"
#include "common/qt/clsFileDialog.h"

class QCheckBox;
class QComboBox;

namespace pc::controls {
class QNSCombo;
}
class QLineEdit;
class QPushButton;

namespace pc::app {

// The options window: the paths of the claimant database, the pension data
// database, the settings file and the temporary HTML file, the default
// jurisdiction and last employer of new cases, and two output switches.
// Okay stores them and writes the settings file, and tells the caller
// through RestartNeeded and PensionPathChanged whether a restart is needed
// (kept across openings: Cancel leaves them); Check for Updates does the
// same and also asks the caller for an update (UpdateRequested); Cancel
// stores nothing.
class frmOptions : public QDialog {
 public:
  explicit frmOptions(modDataEntry& state, QWidget* parent = nullptr);

  QLineEdit* txtData() const { return txtData_; }
  QLineEdit* txtPen() const { return txtPen_; }
  QLineEdit* txtSysIni() const { return txtSysIni_; }
  QLineEdit* txtHTMLFile() const { return txtHTMLFile_; }
  QComboBox* cboJurisdiction() const { return cboJurisdiction_; }
  controls::QNSCombo* qcboLastEmployer() const { return qcboLastEmployer_; }
  QCheckBox* chkRTFTables() const { return chkRTFTables_; }
  QCheckBox* chkAutoCalc() const { return chkAutoCalc_; }
  QPushButton* cmdBrowseData() const { return cmdBrowseData_; }
  QPushButton* cmdBrowsePen() const { return cmdBrowsePen_; }
  QPushButton* cmdBrowseSysIni() const { return cmdBrowseSysIni_; }
  QPushButton* cmdBrowseHTMLFile() const { return cmdBrowseHTMLFile_; }
  QPushButton* cmdUpdate() const { return cmdUpdate_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  // Check for Updates was pressed.
  bool UpdateRequested() const { return updateRequested_; }

 private:
  void Form_Load();
  void cmdOK_Click();
  void cmdUpdate_Click();
  // What Okay and Check for Updates both do.
  void storeAndClose();
  // Browse for the file of a path box.
  void browse(QLineEdit* box, std::string_view title, std::string_view defaultExtension,
              std::string_view filter, bool fileMustExist);

  modDataEntry& state_;
  clsFileDialog fileDialog_;
  bool updateRequested_ = false;  // Check for Updates was pressed

  QLineEdit* txtData_;
  QLineEdit* txtPen_;
  QLineEdit* txtSysIni_;
  QLineEdit* txtHTMLFile_;
  QComboBox* cboJurisdiction_;
  controls::QNSCombo* qcboLastEmployer_;
  QCheckBox* chkRTFTables_;
  QCheckBox* chkAutoCalc_;
  QPushButton* cmdBrowseData_;
  QPushButton* cmdBrowsePen_;
  QPushButton* cmdBrowseSysIni_;
  QPushButton* cmdBrowseHTMLFile_;
  QPushButton* cmdUpdate_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
};

// The options window as start-up opens it: afresh each time, deleted when closed.
class QtOptionsWindow : public OptionsWindowHost {
 public:
  explicit QtOptionsWindow(modDataEntry& state) : state_(state) {}
  bool ShowOptions(bool modal) override;

 private:
  modDataEntry& state_;
};

}  // namespace pc::app
