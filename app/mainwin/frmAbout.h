#pragma once
#include <QDialog>
#include <QLabel>

class QPushButton;

namespace pc::app {

struct modDataEntry;
class EngineBinding;

// The About window: the program's title, version, notice, description and
// folder, the engine's release and a disclaimer; a button that starts the
// system-information program the settings name, and the logo opening the
// maker's web page.
class frmAbout : public QDialog {
  Q_OBJECT
 public:
  // `engine` gives the release; none leaves it out.
  frmAbout(modDataEntry& state, const EngineBinding* engine, QWidget* owner);

  // Starts the program of the setting Setup/SysInfoCommand, or says that
  // there is none to start.
  void StartSysInfo();
  // Opens the maker's web page; a failure is ignored.
  void lblWeb_Click();

  QLabel* lblTitle() const { return lblTitle_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblFile() const { return lblFile_; }
  QLabel* lblEVer() const { return lblEVer_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdSysInfo() const { return cmdSysInfo_; }
  QWidget* picLogo() const { return picLogo_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load(const EngineBinding* engine);

  modDataEntry& state_;
  QLabel* picLogo_ = nullptr;      // the logo
  QWidget* lblWeb_ = nullptr;      // the clickable area over the logo
  QLabel* lblTitle_ = nullptr;     // the program's title
  QLabel* lblVersion_ = nullptr;   // "Version 1.8.3"
  QLabel* lblNotice_ = nullptr;    // the legal notice
  QLabel* lblDescription_ = nullptr;  // the program's description
  QLabel* lblFile_ = nullptr;      // the program's file and folder
  QLabel* lblEVer_ = nullptr;      // the engine's release
  QLabel* lblDisclaimer_ = nullptr;  // for whom the program was made, whom to ask
  QPushButton* cmdSysInfo_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

}  // namespace pc::app
