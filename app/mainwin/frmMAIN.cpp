/*
 * Runs the main window: it builds the tabbed form, loads the lists and claimant records, and ties
 * record moves, edit modes and tab changes to the calculation. Form_Load must run after
 * construction, since it creates the engine and binds the records. EditMode decides which tabs,
 * buttons and menus are usable, and showPosition falls back to it when no records are left. Tab
 * changes go through RequestTab and record moves end in datClaimant_Reposition; flags stop the
 * signals these cause from starting the same work again. Form_Unload releases the engine and
 * writes the settings once, from closing or from the destructor.
 */
#include "app/mainwin/frmMAIN.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <span>

#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/mainwin/CaseInputAssembly.h"
#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/ContextHelp.h"
#include "app/mainwin/FieldChecks.h"
#include "app/mainwin/FieldRules.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmSearch.h"
#include "app/mail/StatementMail.h"
#include "app/mail/modOutlook.h"
#include "app/testrun/TestRun.h"
#include "app/shell/CaseLists.h"
#include "app/shell/ProgramFiles.h"
#include "app/shell/SettingsFile.h"
#include "app/shell/WindowTrap.h"
#include "app/statement/CalculationRun.h"
#include "app/statement/PrinterChoice.h"
#include "app/statement/StatementOutput.h"
#include "common/qt/QtText.h"
#include "common/core/Error.h"
#include "common/core/ScopeExit.h"
#include "common/core/ShowMode.h"
#include "common/core/Services.h"
#include "common/qt/FormSize.h"
#include "common/qt/HelpContext.h"
#include "common/qt/PreviewWidget.h"
#include "common/qt/WindowServices.h"
#include "controls/combo/QCombo.h"

namespace pc::app {

std::string MainErrorSource(std::string_view procedure) { return "Main Form:" + std::string(procedure); }

namespace {


// The window's own messages: OK button, the program's title.
void tell(std::string_view text) { messageBox().show(text, mb::OkOnly, kAppTitle, {}, 0); }

// What the tab strip's help gives for each tab: its F1 topic and its help line.
struct TabHelp {
  // A help context number, which showTabHelp attaches to the whole tab widget rather than to a
  // page.
  int32_t context;
  std::string_view line;
};
// Indexed directly by tab number in showTabHelp, with no range check, so the entries must stay in
// tab order and a new tab needs its own entry here.
constexpr TabHelp kTabHelp[] = {
    {2064,
     "Enter the basic details about the claimant - while this is not needed for the pension loss "
     "model calculation it identifies the claimant in the output."},
    {2009, "Enter the information required to perform the pension loss calculation"},
    {2002,
     "Tick the box if you want the detailed (Debug) output option and choose how you want the information to be "
     "displayed"},
};

// The size the window opens with on a fresh settings file, and its smallest.
constexpr QSize kSmallest(740, 570);

// Lines of the help line: the longest help text fills two at the smallest window.
constexpr int kHelpLines = 2;

// The navigator's data error that it reports on its own and the window passes over.
constexpr int kSilentDataError = 383;

// Key codes and Shift bits as the keyboard rules name them.
constexpr int kKeyTab = 9, kKeyPageUp = 33, kKeyPageDown = 34;
// Separate bits, so that combinations add up: Ctrl+Shift is 3. Form_KeyUp compares the whole value
// for record moves but tests single bits for Ctrl+Tab.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

int shiftBits(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShift : 0) | (modifiers & Qt::ControlModifier ? kCtrl : 0) |
         (modifiers & Qt::AltModifier ? kAlt : 0);
}

// Qt reports Shift+Tab as Key_Backtab, so both keys become kKeyTab and the direction is read from
// the Shift bit instead. Keys without a rule keep their Qt value.
int keyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    default:
      return qtKey;
  }
}

// The fixed lists of the load: text and, for lists bound by number, the code.
struct FixedList {
  // Copied into the caller's step text before the list is filled, so a failure while filling it
  // can be traced to this list.
  const char* step;  // the load's step text while the list is filled
  Field control;
  std::span<const CodedItem> items;
  bool byCode;
};
// The zeros here and in the next two lists are fillers: these lists are loaded with byCode false,
// which adds the text alone.
constexpr CodedItem kBCSSSReasons[] = {
    {"Voluntary", 0}, {"Incapacity Retirement", 0}, {"Redundancy", 0}, {"Death", 0}};
constexpr CodedItem kSexes[] = {{"Male", 0}, {"Female", 0}};
constexpr CodedItem kLEAdjustments[] = {{"0", 0}, {"1", 0}, {"-1", 0}};
constexpr CodedItem kMarried[] = {{"Yes", 1}, {"No", 2}, {"Children on record", 3}, {"Unknown", 4}};
constexpr CodedItem kSpouseAlive[] = {{"Yes", 1}, {"No - Known DoD", 2}, {"No - Assumed DoD", 3}};
// The last entry is a blank choice with code 0, which lets the field be set back to no reason.
constexpr CodedItem kSmallMineLeaving[] = {
    {"Age 62", 1}, {"Closure of Small Mine", 2}, {"Other rebuttal", 3}, {"", 0}};
// The lists filled before the last employers, then those filled after them.
const FixedList kListsBeforeEmployers[] = {
    {"Loading BCSSS combo", Field::qcboBCSSSReason, kBCSSSReasons, false},
    {"Loading Sex combo", Field::qcboSex, kSexes, false},
    {"Loading Life expectancy adjustment combo", Field::qcboLEAdj, kLEAdjustments, false},
};
// These lists are loaded with byCode true, so each item carries its number: choosing "Unknown" in
// the married list stands for 4, whatever its place in the list.
const FixedList kListsAfterEmployers[] = {
    {"Loading jurisdiction combo", Field::qcboJurisdiction, kJurisdictions, true},
    {"Loading married combo", Field::qcboMarried, kMarried, true},
    {"Loading spouse alive combo", Field::qcboSpAlive, kSpouseAlive, true},
    {"Loading Small Mine leaving reasons", Field::qcboSmallMineERL, kSmallMineLeaving, true},
};

// Fills each list in turn, its step text naming it.
void loadFixedLists(const frmMAIN& window, std::span<const FixedList> lists, std::string& step) {
  for (const auto& list : lists) {
    step = list.step;
    auto* combo = &window.fields().list(list.control);
    for (const auto& item : list.items) {
      if (list.byCode)
        combo->AddItemExtended(item.text, item.code);
      else
        combo->AddItem(item.text);
    }
  }
}

}  // namespace

// Both references are kept, not copied, and the destructor may still use the state through
// Form_Unload, so the state and the connection must outlive the window.
frmMAIN::frmMAIN(modDataEntry& state, claimantdb::ClaimantDatabaseConnection& connection)
    : state_(state), connection_(connection) {
  setObjectName(QStringLiteral("frmMAIN"));
  setWindowTitle(toQString(kAppTitle));
  // Set before buildWindow because the child widgets inherit this font and the height of the help
  // line is measured from it.
  setFont(QFont(QStringLiteral("Arial"), font().pointSize()));
  buildWindow();
  // Watching the whole application lets the keyboard rules work whichever field has the focus. It
  // comes after buildWindow because eventFilter reads tbCoal_ for every event it sees.
  qApp->installEventFilter(this);
}

// The filter goes first, so that events sent during the teardown no longer reach a half-destroyed
// window. Form_Unload runs here only if the window was never closed through closeEvent.
frmMAIN::~frmMAIN() {
  qApp->removeEventFilter(this);
  if (!unloaded_) Form_Unload();
}

void frmMAIN::buildWindow() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  tbCoal_ = new QTabWidget(central);
  tbCoal_->setObjectName(QStringLiteral("tbCoal"));
  // Without focus the tab bar does not take part in the Tab order of the fields. Clicks on it are
  // caught by the filter installed next and passed to RequestTab.
  tbCoal_->tabBar()->setFocusPolicy(Qt::NoFocus);
  tbCoal_->tabBar()->installEventFilter(this);
  pages_ = buildMainWindowPages(*tbCoal_, *this);
  layout->addWidget(tbCoal_, 1);

  // The Calculation tab: the statement as preview or as rich text, one at a time.
  auto* calc = new QVBoxLayout(pages_.panels[kCalculationTab]);
  auto* buttons = new QWidget(pages_.panels[kCalculationTab]);
  buttons->setObjectName(QStringLiteral("elCalcButtons"));
  auto* buttonRow = new QHBoxLayout(buttons);
  cmdCalc_ = new QPushButton(QStringLiteral("&Do Calculation"), buttons);
  cmdCalc_->setObjectName(QStringLiteral("cmdCalc"));
  buttonRow->addWidget(cmdCalc_);
  buttonRow->addStretch();
  calc->addWidget(buttons);
  vsP_ = new preview::PreviewWidget(pages_.panels[kCalculationTab]);
  vsP_->setObjectName(QStringLiteral("vsP"));
  calc->addWidget(vsP_, 1);
  rtfBox_ = new QTextEdit(pages_.panels[kCalculationTab]);
  rtfBox_->setObjectName(QStringLiteral("rtfBox"));
  rtfBox_->setReadOnly(true);
  calc->addWidget(rtfBox_, 1);

  auto* status = new QWidget(central);
  status->setObjectName(QStringLiteral("elStatus"));
  auto* statusLayout = new QVBoxLayout(status);
  statusLayout->setContentsMargins(0, 0, 0, 0);
  picEditButtons_ = new QWidget(status);
  picEditButtons_->setObjectName(QStringLiteral("picEditButtons"));
  picEditButtons_->setFocusPolicy(Qt::StrongFocus);
  auto* strip = new QHBoxLayout(picEditButtons_);
  strip->setContentsMargins(0, 0, 0, 0);
  datClaimant_ = new RecordNavigator(picEditButtons_);
  datClaimant_->setObjectName(QStringLiteral("datClaimant"));
  strip->addWidget(datClaimant_, 1);
  // Makes one button of the edit strip and adds it to the row, so the order of the calls below is
  // the order on screen.
  const auto button = [this, strip](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), picEditButtons_);
    b->setObjectName(QString::fromLatin1(name));
    strip->addWidget(b);
    return b;
  };
  cmdAdd_ = button("cmdAdd", "&Add");
  cmdEdit_ = button("cmdEdit", "&Edit");
  cmdDelete_ = button("cmdDelete", "&Delete");
  cmdSave_ = button("cmdSave", "&Save");
  cmdCancel_ = button("cmdCancel", "&Cancel");
  statusLayout->addWidget(picEditButtons_);
  lblHelp_ = new QLabel(QStringLiteral("Help"), status);
  lblHelp_->setObjectName(QStringLiteral("lblHelp"));
  lblHelp_->setWordWrap(true);
  // Room for the longest help text whatever the field, so that the form
  // above never moves when the focus goes from a long text to a short one.
  lblHelp_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHelp_->setFixedHeight(kHelpLines * lblHelp_->fontMetrics().lineSpacing() + 2 * lblHelp_->margin());
  statusLayout->addWidget(lblHelp_);
  layout->addWidget(status);
  setCentralWidget(central);

  // Every bound field is handed to the navigator before Form_Load gives it a recordset, so the
  // first record already finds its controls attached.
  for (auto* control : pages_.fields.bindings()) datClaimant_->bind(control);
  connect(datClaimant_, &RecordNavigator::reposition, this, [this] { datClaimant_Reposition(); });
  connect(datClaimant_, &RecordNavigator::validate, this,
          [this](NavigatorAction* action, bool* save) { datClaimant_Validate(action, save); });
  // Connected after the pages were added: QTabWidget announces a current tab when it gets its
  // first page, and that must not run the tab rules on a half-built window.
  connect(tbCoal_, &QTabWidget::currentChanged, this, [this](int tab) { tabChanged(tab); });
  connect(datClaimant_, &RecordNavigator::error, this,
          [this](int number, int* response) { datClaimant_Error(number, response); });

  buildMainMenus(*menuBar());
  // Finds the menu action by its object name, so the menus must have been built first and the
  // names here must match theirs.
  const auto on = [this](const char* name, void (frmMAIN::*handler)()) {
    connect(&findMenuAction(*menuBar(), QString::fromLatin1(name)), &QAction::triggered, this, handler);
  };
  on("mnuToolsSearch", &frmMAIN::mnuToolsSearch_Click);
  on("mnuToolsSearchClear", &frmMAIN::mnuToolsSearchClear_Click);
  on("mnuFileExit", &frmMAIN::mnuFileExit_Click);
  connectStatement();
  connectOffice();
  connectEditing();
  connectMenuCommands();
}

BoundControl* frmMAIN::bound(std::string_view control) const {
  return &pages_.fields.bound(fieldNamed(control).handle);
}

// The connection keeps ownership. The result can be null, which hasRows and showPosition allow
// for.
claimantdb::Recordset* frmMAIN::records() const { return connection_.ClaimantRecords.get(); }

// BOF and EOF are both true only for an empty recordset. After a move past the last row only EOF
// is true, and the set still counts as having rows.
bool frmMAIN::hasRows() const {
  const auto* r = records();
  return r && !(r->isBOF() && r->isEOF());
}

// Loads everything the window needs, with `step` naming the work in hand for the error report. The
// fixed and engine lists are filled before the records are bound, and the caption is set after
// that. The outcome is left in two flags of the state: an exception leaves EngineSetupFailed true,
// an engine that declines clears it and sets QuitRequested, and a full load clears both.
void frmMAIN::Form_Load() {
  std::string step;
  // Set at the start so that an exception in any step below leaves it true without further
  // handling.
  state_.EngineSetupFailed = true;
  trapped(state_, {MainErrorSource("Form_Load"), StepText::kept(step)}, [&] {
    step = "Setting up form size control object'";
    formSize_ = std::make_unique<FormSize>(std::string(kAppTitle));
    formSize_->UseIniFile(state_.IniPath);
    int32_t left = 0, top = 0;
    formSize_->SetDefaultSizeInPixels(left, top, kSmallest.width(), kSmallest.height(), true);
    formSize_->SetMinimumSizeInPixels(kSmallest.width(), kSmallest.height());
    formSize_->Form(*this, "Screen");

    step = "Setting help contexts";
    help().SetMyHelp();

    step = "Setting output options";
    applyOutputOptions();
    showOfficeMenus(step);
    step = "Setting up data report menu";
    findMenuAction(*menuBar(), QStringLiteral("mnuHelpDataReports")).setEnabled(state_.DataReportObject != nullptr);
    const auto& testResults = state_.Settings.TestResults;
    // A path that cannot be examined counts as absent: it must not stop the start.
    const bool testing = FileExists(testResults);
    for (const char* item :
         {"mnuFileRunTests", "mnuFileEditIni", "mnuFileRefreshOutput", "mnuFileOpenDatabase", "mnuFileSep4"})
      findMenuAction(*menuBar(), QString::fromLatin1(item)).setVisible(testing);

    step = "Initialising pension loss calculation engine object";
    engine_ = std::make_unique<EngineBinding>(state_, this);
    if (!engine_->InitialiseModel()) {
      // The engine declined without throwing: the load ends here with a request to quit, and no
      // list or record is loaded.
      state_.EngineSetupFailed = false;
      state_.QuitRequested = true;
      return;
    }
    const FieldControls& window = fields();
    step = "Loading available grades";
    engine_->LoadGrades(window.list(Field::qcboGrade), window.list(Field::qcboGradeMLW));
    step = "Loading available Ogden versions";
    engine_->LoadOgden(window.list(Field::qcboOgden));
    loadFixedLists(*this, kListsBeforeEmployers, step);
    step = "Loading Last Employer combo";
    EngineBinding::LoadLastEmployers(window.list(Field::qcboLastEmployer));
    loadFixedLists(*this, kListsAfterEmployers, step);
    step = "Loading available standard periods";
    engine_->LoadSP(window.list(Field::qcboSP));

    step = "Setting up claimant data recordset";
    BindClaimantRecordset();
    step = "Setting display mode";
    // With an empty recordset this ends in NoRecords instead of Browse, since applyEditMode checks
    // for rows itself.
    EditMode(EditModes::Browse);
    step = "Setting caption";
    SetCaption(true);
    step = "Setting tabs to claimant";
    tbCoal_->setCurrentIndex(0);
    showTabHelp(0);
    step = "Setting Recoverable Quantum Edit Mode";
    QLineEdit& quantum = window.edit(Field::txtQuantumPercent);
    quantum.setReadOnly(false);
    // Borrowed from an ordinary text field, so that this box looks as editable as the lines around
    // it make it.
    quantum.setPalette(window.widget(Field::txtSurname).palette());
    quantum.setFocusPolicy(Qt::StrongFocus);
    step.clear();
    state_.EngineSetupFailed = false;
    state_.QuitRequested = false;
  });
}

void frmMAIN::applyOutputOptions() {
  const auto& settings = state_.Settings;
  findMenuAction(*menuBar(), QStringLiteral("mnuFileSaveOpen")).setChecked(settings.Navigate);
  findMenuAction(*menuBar(), QStringLiteral("mnuViewDetail")).setChecked(settings.Detail);
  // Only 1 means print preview and every other value means the screen view. Both ticks come from
  // this one test, so exactly one of them is set.
  const bool preview = settings.OutputMode == 1;
  findMenuAction(*menuBar(), QStringLiteral("mnuViewPrintPreview")).setChecked(preview);
  findMenuAction(*menuBar(), QStringLiteral("mnuViewScreen")).setChecked(!preview);
  statement_->ShowStatementView();
}

void frmMAIN::BindClaimantRecordset() {
  trappedInBox("An error occurred while setting up claimant records", [&] {
    // The four search terms are joined only to test them together: a single non-empty one makes
    // the search active. The captions read this flag, so it must be worked out again after each
    // change of the terms.
    searchActive_ =
        !(state_.SearchName + state_.SearchRef + state_.SearchVornaRef + state_.SearchID).empty();
    datClaimant_->setRecordset(records());
  });
}

void frmMAIN::EditMode(EditModes mode) {
  // Logged here and passed on to the caller, whose own trap reports it.
  trapped(state_, {MainErrorSource("EditMode"), {}, show::HandlerDefault}, [&] { applyEditMode(mode); });
}

void frmMAIN::applyEditMode(EditModes mode) {
  // Browsing and editing need a row, so on an empty recordset they become NoRecords. Add is let
  // through, since it is the way to create the first row.
  if ((mode == EditModes::Browse || mode == EditModes::Edit) && !hasRows()) mode = EditModes::NoRecords;
  // Stored before the rest because SetCaption, called below, reads it: while it says Edit or Add,
  // showPosition leaves the caption alone.
  currentEditMode_ = mode;

  const bool browse = mode == EditModes::Browse;
  const bool editing = mode == EditModes::Edit || mode == EditModes::Add;
  // A calculation needs a saved, current record, so the tab is closed while editing and when there
  // are no records.
  tbCoal_->setTabEnabled(kCalculationTab, browse);
  pages_.panels[0]->setEnabled(editing);
  pages_.panels[1]->setEnabled(editing);
  // The buttons that go are hidden before those that come are shown: a row
  // holding both for a moment is wider than the smallest window, and the
  // window would grow to it and keep that width.
  const std::pair<QPushButton*, bool> buttons[] = {
      {cmdAdd_, !editing}, {cmdEdit_, browse}, {cmdDelete_, browse}, {cmdSave_, editing}, {cmdCancel_, editing}};
  for (const auto& [button, shown] : buttons)
    if (!shown) button->hide();
  for (const auto& [button, shown] : buttons)
    if (shown) button->show();
  datClaimant_->setEnabled(browse);
  // Searching, leaving and changing the view would disturb a half-entered record, so these menus
  // stay shut until it is saved or cancelled.
  for (const char* name : {"mnuFile", "mnuView", "mnuTools"})
    findMenuAction(*menuBar(), QString::fromLatin1(name)).setEnabled(!editing);

  if (browse) {
    SetCaption(false);
    SetEditFocus();
  } else if (editing) {
    const Field focus = tbCoal_->currentIndex() == 0 ? Field::dtpDoC : Field::qcboMarried;
    fields().widget(focus).setFocus();
    if (mode == EditModes::Add) datClaimant_->setCaption(QStringLiteral("New record"));
  } else {
    datClaimant_->setCaption(searchActive_ ? QStringLiteral("No Records - Click Add or Clear Search")
                                           : QStringLiteral("No Records - Click Add"));
    SetEditFocus();
  }
}

// Puts the record position in the navigator's caption. The flag turns away nested calls, since
// showPosition may tell the navigator of a move and datClaimant_Reposition calls back here.
// ScopeExit clears the flag on an exception too; otherwise the caption would never change again.
void frmMAIN::SetCaption(bool forceCount) {
  if (settingCaption_) return;
  settingCaption_ = true;
  const ScopeExit release([this] { settingCaption_ = false; });
  // Shown here, since a record move passes over what fails, and still passed on.
  trapped(state_, {MainErrorSource("SetCaption"), {}, show::ShowAndRaise}, [&] { showPosition(forceCount); });
}

void frmMAIN::showPosition(bool forceCount) {
  if (currentEditMode_ == EditModes::Edit || currentEditMode_ == EditModes::Add) return;
  auto* r = records();
  recordCount_ = r ? r->RecordCount() : 0;
  if (recordCount_ == 0) {
    // Reached when the last row has gone or a search found nothing. This mode writes its own
    // caption and does not call SetCaption, so the two do not loop.
    EditMode(EditModes::NoRecords);
    return;
  }
  if (forceCount) {
    // Counting every row leaves the first one current.
    r->MoveLast();
    // Read again now that the last row has been visited, since the first figure may not cover
    // every row.
    recordCount_ = r->RecordCount();
    r->MoveFirst();
    datClaimant_->repositioned();
  }
  // AbsolutePosition counts from 0, so the first of 12 rows reads "Record: 1 of 12". A negative
  // position means no current row and shows as "...".
  const QString position = r->AbsolutePosition() < 0 ? QStringLiteral("...")
                                                      : QString::number(r->AbsolutePosition() + 1);
  datClaimant_->setCaption((searchActive_ ? QStringLiteral("Filtered record: ") : QStringLiteral("Record: ")) +
                           position + QStringLiteral(" of ") + QString::number(recordCount_));
}

void frmMAIN::SetEditFocus() { picEditButtons_->setFocus(); }

// NoRecords counts as safe too, since only Edit and Add can hold unsaved input. Both the Exit menu
// and closeEvent ask here.
bool frmMAIN::IsSafeToExit() const {
  return currentEditMode_ == EditModes::Browse || currentEditMode_ == EditModes::NoRecords;
}

// Brings the window into line with the record that has just become current: old results are
// cleared, then caption, field rules and, if needed, the calculation follow. The result flag is
// dropped even for a nested call, before the guard returns.
void frmMAIN::datClaimant_Reposition() {
  // A statement belongs to the record it was calculated for.
  calcSucceeded_ = false;
  if (repositioning_) return;
  repositioning_ = true;
  const ScopeExit release([this] { repositioning_ = false; });
  trappedInBox("An error occurred while the claimant recordset repositioned itself", [&] {
    screenPointer().setPointer(pointer::Default);
    // Neither view may go on showing the claimant that was current before.
    statement_->ClearCalcResults();
  });
  // From here on the move stands and every step runs whatever fails before it;
  // SetCaption and the rules report their own failures.
  try {
    SetCaption(false);
  } catch (...) {
  }
  try {
    rules_->ApplyAfterMove();
  } catch (...) {
  }
  try {
    // With the Calculation tab open, the new claimant is calculated at once whatever AutoCalc
    // says; that setting counts only when the tab is opened.
    if (tbCoal_->currentIndex() == kCalculationTab) cmdCalc_Click();
  } catch (...) {
  }
}

void frmMAIN::datClaimant_Validate(NavigatorAction* action, bool* save) {
  trappedInBox("An error occurred in the claimant record control valication routine", [&] {
    validateNavigatorAction(action, save);
  });
}

// Answers the navigator through its two pointers: clearing `save` stops it writing the row, and
// setting the action to Cancel stops the action itself. Moves go ahead without a save, while an
// unload during Edit or Add is refused with a message.
void frmMAIN::validateNavigatorAction(NavigatorAction* action, bool* save) {
  switch (*action) {
    case NavigatorAction::MoveFirst:
    case NavigatorAction::MovePrevious:
    case NavigatorAction::MoveNext:
    case NavigatorAction::MoveLast:
    case NavigatorAction::AddNew:
    case NavigatorAction::Update:
      *save = false;  // only Save writes a row
      break;
    case NavigatorAction::Close:
      screenPointer().setPointer(pointer::Default);
      break;
    case NavigatorAction::Unload:
      if (currentEditMode_ == EditModes::Edit || currentEditMode_ == EditModes::Add) {
        tell("You need to save or cancel your changes before exiting");
        *action = NavigatorAction::Cancel;
        *save = false;
      }
      break;
    default:
      break;
  }
}

void frmMAIN::datClaimant_Error(int number, int* response) {
  if (number != kSilentDataError) tell("Data error event hit err:" + runtimeErrorText(number));
  *response = 0;
}

// Runs the claimant query again with the terms held in the state. All four parameters are set each
// time, so a term cleared since the last run does not linger.
void frmMAIN::requery() {
  auto& query = *connection_.ClaimantPensionQuery;
  query.setParameter("WHATNAME", state_.SearchName);
  query.setParameter("WHATREF", state_.SearchRef);
  query.setParameter("WHATVORNA", state_.SearchVornaRef);
  query.setParameter("WHATID", state_.SearchID);
  records()->Requery(query);
}

void frmMAIN::mnuToolsSearch_Click() {
  trapped(state_, {"An error occurred in the search routine"}, [&] {
    datClaimant_->refresh();
    RequestTab(0);
    frmSearch search(state_, this);
    // A cancelled search keeps the records as they were, though the window has already gone to the
    // first tab.
    if (search.exec() != QDialog::Accepted) return;
    requery();
    EditMode(EditModes::Browse);
    // Must come before SetCaption, because it works out searchActive_, which decides between
    // "Record" and "Filtered record".
    BindClaimantRecordset();
    SetCaption(true);
  });
}

// Drops the search and shows all claimants again while staying on the one that was current. Its
// number is read before the requery, because afterwards the current row is a different one.
void frmMAIN::mnuToolsSearchClear_Click() {
  trapped(state_, {"An error occurred in the search clear routine"}, [&] {
    datClaimant_->refresh();
    RequestTab(0);
    // The claimant's own number: a claimant without pension inputs has none in the joined table.
    Variant shown = Variant::null();
    if (hasRows() && !records()->isBOF() && !records()->isEOF()) shown = records()->field("CLAIMANT.ID");
    state_.SearchName.clear();
    state_.SearchRef.clear();
    state_.SearchVornaRef.clear();
    state_.SearchID.clear();
    requery();
    EditMode(EditModes::Browse);
    BindClaimantRecordset();
    SetCaption(true);
    if (!shown.isNull() && records()->FindFirst("CLAIMANT.ID", shown)) {
      datClaimant_->repositioned();
      // Called with false here: a forced count would move back to the first row and lose the
      // claimant just found.
      SetCaption(false);
    }
  });
}

void frmMAIN::mnuFileExit_Click() {
  trapped(state_, {"Closing the application"}, [&] {
    if (IsSafeToExit()) close();
  });
}

// The one way to change tabs by rule. It returns false, with the first tab shown, if a record
// being edited has no last employer. Otherwise only the target page is enabled, and an input page
// only while editing: in Browse, tab 1 opens but its fields stay locked.
bool frmMAIN::RequestTab(int newTab) {
  // After an error the tab changes all the same.
  const std::optional<bool> goOn = trappedInBox("An error occurred while changing tabs", [&] {
    const bool editing = currentEditMode_ == EditModes::Edit || currentEditMode_ == EditModes::Add;
    auto* lastEmployer = &fields().list(Field::qcboLastEmployer);
    if (newTab != 0 && editing && lastEmployer->Text().empty()) {
      tell("You must enter a Last Employer before you can proceed");
      showTab(0);
      lastEmployer->setFocus();
      return false;
    }
    for (auto* panel : pages_.panels) panel->setEnabled(false);
    if (newTab == kCalculationTab)
      pages_.panels[kCalculationTab]->setEnabled(true);
    else if (editing)
      pages_.panels[newTab]->setEnabled(true);
    // Emptied only on arrival from another tab, so asking for the Calculation tab while it is open
    // keeps the text.
    if (newTab == kCalculationTab && tbCoal_->currentIndex() != kCalculationTab) rtfBox_->clear();
    showTabHelp(newTab);
    return true;
  });
  if (!goOn.value_or(true)) return false;
  showTab(newTab);
  return true;
}

// Marks the change as approved, because setCurrentIndex calls tabChanged before it returns. The
// earlier value of the flag is restored rather than false, so a nested call does not end the
// approval of an outer one.
void frmMAIN::showTab(int tab) {
  const bool outer = changingTab_;
  changingTab_ = true;
  const ScopeExit release([this, outer] { changingTab_ = outer; });
  tbCoal_->setCurrentIndex(tab);
}

// Tells approved changes from others. If the first tab is shown and something jumps to tab 2, the
// widget is set back to 0 with its signals blocked and RequestTab(2) is asked; a refusal then
// leaves the window where it was.
void frmMAIN::tabChanged(int tab) {
  if (!changingTab_ && tab != tabShown_) {
    // A change that did not come through the tab rules (the tab bar's own
    // keys, a program setting the tab) is put back and asked for through them.
    {
      const QSignalBlocker quiet(tbCoal_);
      tbCoal_->setCurrentIndex(tabShown_);
    }
    RequestTab(tab);
    return;
  }
  // Updated only for approved changes, so it holds the tab to go back to.
  tabShown_ = tab;
  tbCoal_Click();
}

void frmMAIN::tbCoal_Click() {
  // A tab set during the load is no click: only a shown window calculates.
  if (tbCoal_->currentIndex() != kCalculationTab || !isVisible()) return;
  trapped(state_, {MainErrorSource("tbCoal_Click")}, [&] {
    if (state_.Settings.AutoCalc) cmdCalc_Click();
    statement_->ShowStatementView().setFocus();
  });
}

// Copies the fields into the engine's input. It shares stepText_ with the assembly, so an error
// can name the input being read. Without an engine, as before Form_Load or after Form_Unload, it
// raises an error instead.
void frmMAIN::SetupDataInput() {
  trapped(state_, {MainErrorSource("SetupDataInput"), StepText::kept(stepText_)}, [&] {
    if (!engine_ || !engine_->objPCalc()) raiseError(err::ObjectNotSet, "SetupDataInput");
    CaseInputAssembly(fields(), *engine_->objPCalc()->DataInput(), state_.Settings, stepText_).run();
  });
}

void frmMAIN::showTabHelp(int tab) {
  const TabHelp& help = kTabHelp[tab];
  setHelpContextId(tbCoal_, help.context);
  help_->ShowHelpText(std::string(help.line));
}

// Goes round the tabs for Ctrl+Tab, leaving out the Calculation tab while it is disabled. Forwards
// the order is 0, 1, 2, 0, or 0, 1, 0 without it; backwards from 0 it goes to 2, or to 1 without
// it.
void frmMAIN::cycleTabs(bool backwards) {
  const int current = tbCoal_->currentIndex();
  const bool calcEnabled = tbCoal_->isTabEnabled(kCalculationTab);
  int next = 0;
  if (!backwards)
    next = current == 0 ? 1 : current == 1 ? (calcEnabled ? 2 : 0) : 0;
  else
    next = current == 0 ? (calcEnabled ? 2 : 1) : current == 1 ? 0 : 1;
  QApplication::processEvents();
  RequestTab(next);
  QApplication::processEvents();
}

void frmMAIN::Form_KeyUp(int code, int shift) {
  // Qt offers an unhandled key release to each parent widget in turn, and the application filter
  // sees it every time. Without this test one PageDown could move several records; the next key
  // press resets the pair to -1.
  if (code == lastKeyCode_ && shift == lastShift_) return;
  lastKeyCode_ = code;
  lastShift_ = shift;
  auto* r = records();
  if (tbCoal_->currentIndex() != kCalculationTab && currentEditMode_ == EditModes::Browse && r && hasRows()) {
    if (code == kKeyPageUp && !r->isBOF()) {
      // The whole shift value is compared, so PageUp goes back one record and Ctrl+PageUp goes to
      // the first, while Ctrl+Shift+PageUp (3) does nothing.
      if (shift == 0)
        datClaimant_->movePrevious();
      else if (shift == kCtrl)
        datClaimant_->moveFirst();
    } else if (code == kKeyPageDown && !r->isEOF()) {
      if (shift == 0)
        datClaimant_->moveNext();
      else if (shift == kCtrl)
        datClaimant_->moveLast();
    }
  }
  if (code == kKeyTab && (shift & kCtrl)) cycleTabs(shift & kShift);
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event) {
  // A wheel turned over the tabs is a page scrolled, not a tab chosen: it leaves the tabs alone.
  if (watched == tbCoal_->tabBar() && event->type() == QEvent::Wheel) return true;
  if (watched == tbCoal_->tabBar() && event->type() == QEvent::MouseButtonPress) {
    // A click goes through the tab rules first; the rules change the tab themselves.
    const int tab = tbCoal_->tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (tab >= 0 && tab != tbCoal_->currentIndex() && tbCoal_->isTabEnabled(tab)) RequestTab(tab);
    // Swallowed even when no tab change was asked for, so the tab bar does not handle the click a
    // second time on its own.
    return true;
  }
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return QMainWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys typed in other windows, or while a dialog or message is open, pass through untouched and
  // cannot move the records behind it.
  if (!widget || widget->window() != this || QApplication::activeModalWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = keyCode(key->key());
  const int shift = shiftBits(key->modifiers());
  // The tab strip's own Ctrl+Tab and Ctrl+PageUp/PageDown would bypass the rules.
  const bool ours = (shift & kCtrl) && (code == kKeyTab || code == kKeyPageUp || code == kKeyPageDown);
  if (press) {
    lastKeyCode_ = -1;
    lastShift_ = -1;
    // A press only resets the memory and holds back the tab strip's own shortcuts. The work is
    // done on release, in Form_KeyUp.
    return ours;
  }
  // Holding a key sends repeated releases. Ignoring them means a held PageDown moves one record,
  // when it is let go.
  if (key->isAutoRepeat()) return ours;
  Form_KeyUp(code, shift);
  return ours;
}

// Refuses to close while a record is being edited. If the check itself fails, value_or(true) lets
// the close go on, so an error cannot trap the user in the window.
void frmMAIN::closeEvent(QCloseEvent* event) {
  const std::optional<bool> goOn = trappedInBox("An error occurred while preparing to unload the form", [&] {
    if (!IsSafeToExit()) {
      event->ignore();
      return false;
    }
    return true;
  });
  if (!goOn.value_or(true)) return;
  Form_Unload();
  event->accept();
}

void frmMAIN::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  try {
    // Resizes can arrive before Form_Load has made formSize_, hence the test. A failure is
    // dropped, since it would otherwise escape into Qt's event handling.
    if (formSize_) formSize_->AdjustToMinimum();
  } catch (...) {
  }
}

void frmMAIN::Form_Unload() {
  if (unloaded_) return;
  // Set before the work starts, so a call that comes back here during the unloading, or later from
  // the destructor, does nothing.
  unloaded_ = true;
  trappedInBox("An error occurred while unloading the form", [&] {
    // The engine holds the link to the pension data: both go together.
    if (engine_) engine_->ReleaseObjects();
    engine_.reset();
    if (state_.Outlook) state_.Outlook->ReleaseOutlook();
    if (formSize_) formSize_->SavePosition();
    UnloadAllForms(this);
    // What changed in the session (views, ticks, warnings put off, the
    // database chosen) is kept; the writer reports its own failure.
    WriteIniSettings(state_);
    screenPointer().setPointer(pointer::Default);
  });
}

}  // namespace pc::app
