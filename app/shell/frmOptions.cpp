/*
 * Shows the settings in a dialog and puts the user's answers back into the shared state. The
 * constructor builds and connects the controls and then loads them from the state; nothing in the
 * state changes until Okay or Check for Updates, which share one storing routine. That routine
 * compares the old paths with the new before overwriting them, writes the settings file and closes
 * the dialog. Loading and storing each run in an error trap, so an error is reported and the rest
 * of that routine is skipped. Start-up opens the dialog through the small host class at the end.
 */
#include "app/shell/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/CaseLists.h"
#include "app/shell/SettingsFile.h"
#include "app/shell/WindowHelp.h"
#include "app/shell/WindowTrap.h"
#include "common/qt/QtText.h"
#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "common/qt/HelpContext.h"
#include "controls/combo/QCombo.h"
#include "controls/core/FieldValidation.h"

namespace pc::app {
namespace {

std::string stdText(const QLineEdit* box) { return box->text().toStdString(); }

// Paths compare as the file system of the settings did: trimmed, any case.
bool samePath(std::string_view a, std::string_view b) {
  // A path retyped in another case or with blanks around it counts as unchanged, so it does not
  // ask for a restart.
  return text::equalsNoCase(text::trim(a), text::trim(b));
}

void fillPathBox(QLineEdit* box, const std::string& path) {
  box->setText(toQString(path));
  // The tool tip lets the user read a path that is longer than the box.
  box->setToolTip(box->text());
}

}  // namespace

frmOptions::frmOptions(modDataEntry& state, QWidget* parent)
    : QDialog(parent),
      state_(state),
      txtData_(new QLineEdit(this)),
      txtPen_(new QLineEdit(this)),
      txtSysIni_(new QLineEdit(this)),
      txtHTMLFile_(new QLineEdit(this)),
      cboJurisdiction_(new QComboBox(this)),
      qcboLastEmployer_(new controls::QNSCombo(this)),
      chkRTFTables_(new QCheckBox(QStringLiteral("Use Tables in RTF for screen output"), this)),
      chkAutoCalc_(new QCheckBox(QStringLiteral("Automatic Calculation"), this)),
      cmdBrowseData_(new QPushButton(QStringLiteral("Browse..."), this)),
      cmdBrowsePen_(new QPushButton(QStringLiteral("Browse..."), this)),
      cmdBrowseSysIni_(new QPushButton(QStringLiteral("Browse..."), this)),
      cmdBrowseHTMLFile_(new QPushButton(QStringLiteral("Browse..."), this)),
      cmdUpdate_(new QPushButton(QStringLiteral("Check for Updates"), this)),
      cmdOK_(new QPushButton(QStringLiteral("Okay"), this)),
      cmdCancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Options"));
  setFont(QFont(QStringLiteral("Arial"), 9));

  auto* rows = new QGridLayout;
  // An empty label leaves the first column blank, which lines the check boxes up with the input
  // fields. A null `browse` leaves the third column blank.
  const auto addRow = [&](int row, const char* label, QWidget* control, QWidget* browse) {
    if (*label) rows->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
    rows->addWidget(control, row, 1);
    if (browse) rows->addWidget(browse, row, 2);
  };
  addRow(0, "Full path to claimant data database:", txtData_, cmdBrowseData_);
  addRow(1, "Full path to Pension data database:", txtPen_, cmdBrowsePen_);
  addRow(2, "Full path to System INI:", txtSysIni_, cmdBrowseSysIni_);
  addRow(3, "Path to temporary HTML file:", txtHTMLFile_, cmdBrowseHTMLFile_);
  addRow(4, "Default Jurisdiction:", cboJurisdiction_, nullptr);
  addRow(5, "Default Last Employer:", qcboLastEmployer_, nullptr);
  addRow(6, "", chkRTFTables_, nullptr);
  addRow(7, "", chkAutoCalc_, nullptr);
  rows->setColumnMinimumWidth(1, 320);
  rows->setColumnStretch(1, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdUpdate_);
  buttons->addStretch(1);
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdCancel_);

  auto* window = new QVBoxLayout(this);
  window->addLayout(rows);
  window->addSpacing(8);
  window->addLayout(buttons);

  // The order of this list matters: the setting holds an entry's position plus one, so reordering
  // the list would change what saved settings mean.
  for (const CodedItem& jurisdiction : kJurisdictions) cboJurisdiction_->addItem(toQString(jurisdiction.text));
  qcboLastEmployer_->setObjectName(QStringLiteral("qcboLastEmployer"));
  qcboLastEmployer_->setToolTip(
      QStringLiteral("Choose the last coal industry employer for this claim"));
  qcboLastEmployer_->setNotInListMsg("%T is not in the one of the available last employers");
  qcboLastEmployer_->setNotInListOption(controls::qvrqcRaiseEvent);
  // The box checks its text against its list before the focus leaves it.
  controls::FieldValidation::watch(qcboLastEmployer_,
                                   [combo = qcboLastEmployer_] { return combo->ForceValidate(); });
  cmdOK_->setDefault(true);
  // In a dialog, a push button takes over the Enter key when it has the focus. Turning that off
  // for these two keeps Enter on Okay.
  cmdUpdate_->setAutoDefault(false);
  cmdCancel_->setAutoDefault(false);
  // Hidden until the load has seen that updates are allowed; if the load fails, it stays hidden.
  cmdUpdate_->setVisible(false);

  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
  // Esc answers Cancel, as reject does: nothing is stored.
  connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBrowseData_, &QPushButton::clicked, this, [this] {
    // In the filter text a bar separates a description from its patterns, a semicolon separates
    // patterns, and a colon separates one filter from the next.
    browse(txtData_, "Claimant Data Database", "mdb",
           "Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)|ZORIQ.MDB;ZORIQPC.MDB:All Access databases "
           "(*.mdb)|*.mdb",
           true);
  });
  connect(cmdBrowsePen_, &QPushButton::clicked, this, [this] {
    browse(txtPen_, "Pension Data Database", "mdb",
           "Pension Data (PENDATA.MDB)|PENDATA.MDB:All Access databases (*.mdb)|*.mdb", true);
  });
  connect(cmdBrowseSysIni_, &QPushButton::clicked, this, [this] {
    browse(txtSysIni_, "Calculator System INI", "INI", "INI Files (*.INI)|*.INI", true);
  });
  connect(cmdBrowseHTMLFile_, &QPushButton::clicked, this, [this] {
    // Unlike the other three, this file need not exist yet, so the dialog accepts a new name.
    browse(txtHTMLFile_, "Temporary HTML File", "HTM", "HTML Files (*.HTM)|*.HTM", false);
  });
  // Typed changes reach the tool tip this way. The box is also the connection's context, so the
  // connection ends with it.
  for (QLineEdit* box : {txtData_, txtPen_, txtSysIni_, txtHTMLFile_})
    connect(box, &QLineEdit::textChanged, box, [box] { box->setToolTip(box->text()); });
  answerHelpKey(*this, state_, "Options screen help");

  // Last, because the load fills controls that must already exist and be set up.
  Form_Load();
}

void frmOptions::Form_Load() {
  // One trap covers the whole load: an error leaves the controls after the failing line as the
  // constructor made them, and the window can still open.
  trapped(state_, {"Options screen load"}, [&] {
    setHelpContextId(this, 1500);
    setHelpContextId(txtData_, 1513);
    setHelpContextId(cmdBrowseData_, 1508);
    setHelpContextId(txtPen_, 1512);
    setHelpContextId(cmdBrowsePen_, 1509);
    setHelpContextId(txtSysIni_, 1506);
    setHelpContextId(cmdBrowseSysIni_, 1507);
    setHelpContextId(txtHTMLFile_, 1505);
    setHelpContextId(cmdBrowseHTMLFile_, 1504);
    setHelpContextId(cboJurisdiction_, 1503);
    setHelpContextId(qcboLastEmployer_, 1520);
    setHelpContextId(chkRTFTables_, 1501);
    setHelpContextId(chkAutoCalc_, 1502);
    setHelpContextId(cmdOK_, 1511);
    setHelpContextId(cmdCancel_, 1510);

    const IniSettings& settings = state_.Settings;
    fillPathBox(txtData_, settings.Database);
    fillPathBox(txtPen_, settings.PensionDatabase);
    // This path comes from the state itself, not from the settings, since it says where those
    // settings are kept.
    fillPathBox(txtSysIni_, state_.IniPath);
    fillPathBox(txtHTMLFile_, settings.HTMLFile);
    // A jurisdiction without an entry selects none rather than stopping the
    // load, so Okay cannot wipe the settings the load never showed.
    const int position = settings.Jurisdiction - 1;
    cboJurisdiction_->setCurrentIndex(
        position >= 0 && position < cboJurisdiction_->count() ? position : -1);
    // The list is filled before the bound code is set, so that the code has an entry to match.
    for (const CodedItem& entry : kLastEmployers)
      qcboLastEmployer_->AddItemExtended(entry.text, entry.code);
    qcboLastEmployer_->setBoundID(settings.LastEmployer);
    chkRTFTables_->setChecked(settings.RTFTables);
    chkAutoCalc_->setChecked(settings.AutoCalc);
    cmdUpdate_->setVisible(state_.CanUpdate);
  });
}

void frmOptions::cmdOK_Click() { storeAndClose(); }

void frmOptions::cmdUpdate_Click() {
  updateRequested_ = true;
  storeAndClose();
}

void frmOptions::storeAndClose() {
  trapped(state_, {"Options screen"}, [&] {
    IniSettings& settings = state_.Settings;
    // Both flags outlive the window, so each storing starts them afresh; Cancel never gets here
    // and leaves the earlier answer.
    state_.RestartNeeded = false;
    state_.PensionPathChanged = false;
    const std::string data = stdText(txtData_);
    const std::string pen = stdText(txtPen_);
    const std::string sysIni = stdText(txtSysIni_);
    // These comparisons need the old values and so must stay above the assignments below.
    if (!samePath(data, settings.Database) || !samePath(sysIni, state_.IniPath))
      state_.RestartNeeded = true;
    if (!samePath(pen, settings.PensionDatabase)) {
      state_.RestartNeeded = true;
      // Start-up reads this to refuse an update check until the program has been restarted with
      // the new path.
      state_.PensionPathChanged = true;
    }
    settings.Database = data;
    settings.PensionDatabase = pen;
    // Must come before the writing below, which goes to the file at IniPath: the settings are
    // saved in the newly chosen file.
    state_.IniPath = sysIni;
    settings.HTMLFile = stdText(txtHTMLFile_);
    settings.RTFTables = chkRTFTables_->isChecked();
    settings.AutoCalc = chkAutoCalc_->isChecked();
    // With nothing selected the index is -1 and 0 is stored, which the next load again shows as no
    // selection.
    settings.Jurisdiction = checkedInt16(cboJurisdiction_->currentIndex() + 1);
    settings.LastEmployer = qcboLastEmployer_->BoundID();
    // A failed write is reported but does not keep the window open; the new values stay in the
    // state for this run.
    if (!WriteIniSettings(state_)) ShowErrorMessage("Error saving user settings", false);
    accept();
  });
}

void frmOptions::browse(QLineEdit* box, std::string_view title, std::string_view defaultExtension,
                        std::string_view filter, bool fileMustExist) {
  // Working copies: the dialog starts from the path in the box and puts its choice into
  // `fileName`, and the box changes only when the call succeeds.
  std::string fileName = stdText(box);
  std::string fileTitle;
  std::string filterText(filter);
  int32_t filterIndex = 1;
  int32_t flags = 0;
  if (fileDialog_.DialogGetOpenFileName(fileName, fileTitle, fileMustExist, false, filterText,
                                        filterIndex, {}, title, defaultExtension, this, flags))
    fillPathBox(box, fileName);
}

bool QtOptionsWindow::ShowOptions(bool modal) {
  // The modal window lives on the stack and is still there after exec returns, so its answer can
  // be read.
  if (modal) {
    frmOptions window(state_);
    window.exec();
    return window.UpdateRequested();
  }
  auto* window = new frmOptions(state_);
  // Nobody keeps a pointer to this window, so it has to delete itself on closing.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  // The user has not answered yet, so there is no update request to pass on.
  return false;
}

}  // namespace pc::app
