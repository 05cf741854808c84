#pragma once
#include <QMainWindow>
#include <memory>
#include <string>
#include <string_view>

#include "app/mainwin/MainWindowLayout.h"
#include "app/mainwin/RecordNavigator.h"
#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"

class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace pc {
class FormSize;
}

namespace pc::claimantdb {
class ClaimantDatabaseConnection;
}

namespace pc::preview {
class PreviewWidget;
}

namespace pc::app {

class EngineBinding;
class CalculationRun;
class StatementMail;
class TestRun;
class ClaimantEditing;
class ContextHelp;
class FieldChecks;
class FieldRules;
class PrinterChoice;
class StatementOutput;
class StatementSource;

// "Main Form", a colon and the procedure: the source of the window's error reports.
std::string MainErrorSource(std::string_view procedure);

// The tab that holds the statement.
inline constexpr int kCalculationTab = 2;

// What the window shows and allows.
enum class EditModes {
  Browse = 0,
  Edit = 1,
  Add = 2,
  NoRecords = 3,
};

// The main window: the claimant records one at a time on three tabs, moved
// through with the record navigator, the keyboard or a search; the engine
// bound to the pension data behind it.
class frmMAIN : public QMainWindow {
  Q_OBJECT
 public:
  // The connection holds the claimant records and the query the search sets.
  frmMAIN(modDataEntry& state, claimantdb::ClaimantDatabaseConnection& connection);
  ~frmMAIN() override;

  // Runs the load's steps; sets EngineSetupFailed or QuitRequested when the
  // program cannot go on.
  void Form_Load();

  void EditMode(EditModes mode);
  EditModes CurrentEditMode() const { return currentEditMode_; }
  void SetCaption(bool forceCount);
  bool IsSafeToExit() const;
  // The search window, then the claimant records it asks for.
  void mnuToolsSearch_Click();
  void mnuToolsSearchClear_Click();
  void mnuFileExit_Click();
  // The menus' own commands: views, refresh, options, the settings file,
  // help, the support pages, the data reports and the About window.
  void mnuViewScreen_Click();
  void mnuViewPrintPreview_Click();
  void mnuViewDetail_Click();
  void mnuToolsRefresh_Click();
  void mnuToolsOptions_Click();
  void mnuFileEditIni_Click();
  void mnuHelpContents_Click();
  void mnuHelpSupport_Click();
  void mnuSupportWeb_Click();
  void mnuHelpQuorvane_Click();
  void mnuHelpDataReports_Click();
  void mnuHelpAbout_Click();
  // Another claimant database, chosen in the Open dialog, in place of this one.
  void mnuFileOpenDatabase_Click();
  // Changes tab under the rules of the tab strip; false when refused.
  bool RequestTab(int newTab);
  // After the tab changed: on the Calculation tab of the shown window, the
  // statement, calculated first when calculation is automatic.
  void tbCoal_Click();
  // Copies the current claimant into the engine's case input. A step that
  // fails is reported in one message naming it and ends the copy: the steps
  // before it keep their values, the later ones stay cleared. The caller goes
  // on all the same, so that the case's own validation names the gaps and a
  // record can still be saved as typed.
  void SetupDataInput();
  // The step in progress of the calculation and output procedures, in words.
  const std::string& StepText() const { return stepText_; }
  // Calculates the current record and shows its statement, or empties the
  // statement when the calculation fails.
  void cmdCalc_Click();
  // Calculates the current record and stores its totals; silent: no
  // validation box and no question.
  bool DoCalculation(bool silent);
  // The current record was calculated by the last calculation command.
  bool CalcSucceeded() const { return calcSucceeded_; }
  // The statement's box, preview and File menu commands.
  StatementOutput& statement() const { return *statement_; }
  // Calculates every claimant of the record set into the test-results database.
  void RunTests();
  // "Run in Excel": the current case written into its spreadsheet model,
  // which is left open with the user.
  void mnuToolsExcel_Click();

  RecordNavigator* datClaimant() const { return datClaimant_; }
  QTabWidget* tbCoal() const { return tbCoal_; }
  QLabel* lblHelp() const { return lblHelp_; }
  QWidget* panel(int tab) const { return pages_.panels[tab]; }
  QMenuBar* menus() const { return menuBar(); }
  EngineBinding* engine() const { return engine_.get(); }
  // The controls of the field table, by handle.
  const FieldControls& fields() const { return pages_.fields; }
  // The data control of that name, for tests and tools (the window itself
  // reaches its controls by handle); raises an error naming it when there is none.
  BoundControl* bound(std::string_view control) const;
  // The edit buttons' commands, the field rules, the field checks and the help.
  ClaimantEditing& editing() const { return *editing_; }
  FieldRules& rules() const { return *rules_; }
  FieldChecks& checks() const { return *checks_; }
  ContextHelp& help() const { return *help_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Parts of the window, each one concern, working on its controls.
  friend class ClaimantEditing;
  friend class ContextHelp;
  friend class FieldChecks;
  friend class FieldRules;

  void buildWindow();
  // Creates the editing, rules, checks and help parts.
  void connectEditing();
  // Creates the statement and calculation parts and connects their commands.
  void connectStatement();
  // Creates the mail, test-run and spreadsheet parts and connects their commands.
  void connectOffice();
  // The load's steps for "Run in Excel" and the Send commands.
  void showOfficeMenus(std::string& step);
  // Connects the menus' own commands.
  void connectMenuCommands();
  // View > Screen (0) or Print Preview (1): the setting, the ticks, and the
  // statement again when it is shown; errors reported with `procedure`.
  void setOutputMode(int32_t mode, std::string_view procedure);
  void applyOutputOptions();
  void BindClaimantRecordset();
  // EditMode's and SetCaption's work, inside their error traps.
  void applyEditMode(EditModes mode);
  void showPosition(bool forceCount);
  void SetEditFocus();
  void datClaimant_Reposition();
  void datClaimant_Validate(NavigatorAction* action, bool* save);
  // What the validate event decides for each action.
  void validateNavigatorAction(NavigatorAction* action, bool* save);
  void datClaimant_Error(int number, int* response);
  // Sets the query's search parameters from the search texts and runs it again.
  void requery();
  void Form_KeyUp(int keyCode, int shift);
  void cycleTabs(bool backwards);
  // Makes `tab` current as the tab rules allow it.
  void showTab(int tab);
  // After the tab strip changed: the Calculation tab's statement, or, for a
  // change the rules did not allow, the old tab back and the rules asked.
  void tabChanged(int tab);
  void showTabHelp(int tab);
  void Form_Unload();
  bool hasRows() const;
  claimantdb::Recordset* records() const;

  modDataEntry& state_;
  claimantdb::ClaimantDatabaseConnection& connection_;
  std::unique_ptr<EngineBinding> engine_;  // the engine, bound by the load
  std::unique_ptr<FormSize> formSize_;     // keeps the window's size in the settings file

  QTabWidget* tbCoal_ = nullptr;
  MainWindowPages pages_;
  QWidget* picEditButtons_ = nullptr;
  RecordNavigator* datClaimant_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdEdit_ = nullptr;
  QPushButton* cmdDelete_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QLabel* lblHelp_ = nullptr;
  preview::PreviewWidget* vsP_ = nullptr;  // the print preview of the statement
  QTextEdit* rtfBox_ = nullptr; // the statement as rich text
  QPushButton* cmdCalc_ = nullptr;

  std::string stepText_;           // the calculation or output step in progress
  std::unique_ptr<PrinterChoice> printerChoice_;   // the print dialog
  std::unique_ptr<StatementSource> statementSource_;  // the engine's statement of the case
  std::unique_ptr<StatementOutput> statement_;     // the statement and its commands
  std::unique_ptr<CalculationRun> calculation_;    // the calculation road
  std::unique_ptr<StatementMail> mail_;            // the Send commands
  std::unique_ptr<TestRun> testRun_;               // the Run tests command
  std::unique_ptr<FieldRules> rules_;              // dependent fields follow their answers
  std::unique_ptr<FieldChecks> checks_;            // a field's check before the focus leaves it
  std::unique_ptr<ContextHelp> help_;              // help line, F1 and focus fill-ins
  std::unique_ptr<ClaimantEditing> editing_;       // Add, Edit, Save, Cancel, Delete
  bool calcSucceeded_ = false;     // the current record is calculated
  EditModes currentEditMode_ = EditModes::Browse;
  bool searchActive_ = false;     // a search text is in force
  int32_t recordCount_ = 0;       // rows SetCaption last found
  int lastKeyCode_ = -1;          // the key release last acted on ...
  int lastShift_ = -1;            // ... and its Shift/Ctrl/Alt bits
  bool settingCaption_ = false;   // SetCaption runs
  bool repositioning_ = false;    // the reposition handler runs
  bool unloaded_ = false;         // the unload steps have run
  int tabShown_ = 0;              // the tab the tab rules last let in
  bool changingTab_ = false;      // the tab rules are changing the tab
};

}  // namespace pc::app
