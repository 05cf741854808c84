// The main window's menu commands that belong to no other part: the view
// settings, refresh, options with the update check, the settings file,
// help, the support pages, the pension data reports, the About window and
// another claimant database.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmAbout.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/WindowTrap.h"
#include "app/statement/StatementOutput.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "common/qt/HelpContext.h"
#include "common/qt/clsFileDialog.h"
#include "reports/api/ReportsApplication.h"

namespace pc::app {
namespace {

// Help commands and keys of the help link.
constexpr int32_t kHelpContext = 1, kHelpContents = 3;
constexpr int32_t kContentsKey = 1001, kSupportTopic = 9000;

// The Open dialog of another claimant database; the dialog reads ":" and "|" alike.
constexpr std::string_view kClaimantDatabaseTitle = "Claimant Data Database";
constexpr std::string_view kClaimantDatabaseFilter =
    "Claimant Data (ZORIQ.MDB; ZORIQPC.MDB)|ZORIQ.MDB;ZORIQPC.MDB:All Access databases (*.mdb)|*.mdb";

constexpr std::string_view kRestartQuestion =
    "You must exit and restart the program for changes to take effect, exit now ?";
constexpr std::string_view kNoUpdateAfterPathChange =
    "You cannot perform a data update check just after changing the pension data database path - "
    "first exit the program and restart then retry your update check";

// Addresses from the pension data are opened only when they are web pages.
void checkWebAddress(const std::string& address) {
  const std::string lowered = text::lower(text::trim(address));
  if (!lowered.starts_with("http://") && !lowered.starts_with("https://"))
    raiseError(err::InvalidCall, "mnuSupportWeb_Click",
               "The support page address is not a web address: " + address);
}

}  // namespace

void frmMAIN::connectMenuCommands() {
  const auto on = [this](const char* name, void (frmMAIN::*handler)()) {
    connect(&findMenuAction(*menuBar(), QString::fromLatin1(name)), &QAction::triggered, this, handler);
  };
  on("mnuViewScreen", &frmMAIN::mnuViewScreen_Click);
  on("mnuViewPrintPreview", &frmMAIN::mnuViewPrintPreview_Click);
  on("mnuViewDetail", &frmMAIN::mnuViewDetail_Click);
  on("mnuToolsRefresh", &frmMAIN::mnuToolsRefresh_Click);
  on("mnuToolsOptions", &frmMAIN::mnuToolsOptions_Click);
  on("mnuFileEditIni", &frmMAIN::mnuFileEditIni_Click);
  on("mnuHelpContents", &frmMAIN::mnuHelpContents_Click);
  on("mnuHelpSupport", &frmMAIN::mnuHelpSupport_Click);
  on("mnuSupportWeb", &frmMAIN::mnuSupportWeb_Click);
  on("mnuHelpQuorvane", &frmMAIN::mnuHelpQuorvane_Click);
  on("mnuHelpDataReports", &frmMAIN::mnuHelpDataReports_Click);
  on("mnuHelpAbout", &frmMAIN::mnuHelpAbout_Click);
  on("mnuFileOpenDatabase", &frmMAIN::mnuFileOpenDatabase_Click);
}

void frmMAIN::mnuViewScreen_Click() { setOutputMode(0, "mnuViewScreen_Click"); }

void frmMAIN::mnuViewPrintPreview_Click() { setOutputMode(1, "mnuViewPrintPreview_Click"); }

void frmMAIN::setOutputMode(int32_t mode, std::string_view procedure) {
  trapped(state_, {MainErrorSource(procedure)}, [&] {
    state_.Settings.OutputMode = mode;
    findMenuAction(*menuBar(), QStringLiteral("mnuViewPrintPreview")).setChecked(mode == 1);
    findMenuAction(*menuBar(), QStringLiteral("mnuViewScreen")).setChecked(mode == 0);
    // The Calculation tab shows the chosen view alone, whichever tab is current now.
    statement_->ShowStatementView();
    if (tbCoal_->currentIndex() == kCalculationTab) cmdCalc_Click();
  });
}

void frmMAIN::mnuViewDetail_Click() {
  trapped(state_, {MainErrorSource("mnuViewDetail_Click")}, [&] {
    // The menu ticks itself on a click; the setting decides, so the tick follows it.
    state_.Settings.Detail = !state_.Settings.Detail;
    findMenuAction(*menuBar(), QStringLiteral("mnuViewDetail")).setChecked(state_.Settings.Detail);
    if (tbCoal_->currentIndex() == kCalculationTab) cmdCalc_Click();
  });
}

void frmMAIN::mnuToolsRefresh_Click() {
  trapped(state_, {"An error has occurred while trying to refresh the record"}, [&] {
    // The search texts stay: rows added or changed elsewhere appear.
    requery();
    // Rows found are counted from the first, which repositions; with none
    // there is no row to move to, so the fields and the statement of the
    // claimant shown before are dropped here.
    if (!hasRows()) datClaimant_->repositioned();
    SetCaption(true);
    // Rows found where there were none: browse them, as after a search.
    if (hasRows() && CurrentEditMode() == EditModes::NoRecords) EditMode(EditModes::Browse);
  });
}

void frmMAIN::mnuToolsOptions_Click() {
  trapped(state_, {MainErrorSource("While displaying the options screen")}, [&] {
    UpdateClient* updates = state_.Parts.updates;
    state_.CanUpdate = updates && updates->CanWeUpdate();
    const bool updateRequested = checkedRef(state_.Parts.options).ShowOptions(true);
    bool downloaded = false;
    if (updateRequested) {
      if (state_.PensionPathChanged)
        messageBox().show(kNoUpdateAfterPathChange, mb::OkOnly, kAppTitle, {}, 0);
      else if (updates)
        downloaded = updates->GetUpdates(state_.DataVersion);
    }
    if (!state_.RestartNeeded && !downloaded) return;
    const int answer = downloaded ? mb::AnswerYes
                                  : messageBox().show(kRestartQuestion, mb::YesNo | mb::Question,
                                                      "ZORIQ Options Change", {}, 0);
    if (answer == mb::AnswerYes && IsSafeToExit()) close();
  });
}

void frmMAIN::mnuFileEditIni_Click() {
  trapped(state_, {"Editing INI file " + state_.IniPath}, [&] {
    ShellOpen(this, state_.IniPath);
  });
}

void frmMAIN::mnuHelpContents_Click() {
  trapped(state_, {MainErrorSource("While displaying the help file contents")}, [&] {
    checkedRef(state_.HelpInterface.get()).ShowHelp(kHelpContents, Variant(kContentsKey));
  });
}

void frmMAIN::mnuHelpSupport_Click() {
  trapped(state_, {MainErrorSource("While displaying the help file support page")}, [&] {
    checkedRef(state_.HelpInterface.get()).ShowHelp(kHelpContext, Variant(kSupportTopic));
  });
}

void frmMAIN::mnuSupportWeb_Click() {
  trapped(state_, {MainErrorSource("mnuSupportWeb_Click")}, [&] {
    const std::string address = checkedRef(engine_.get()).ModelParm("SUPPORTURL").toString();
    checkWebAddress(address);
    ShellOpen(this, address);
  });
}

void frmMAIN::mnuHelpQuorvane_Click() {
  trapped(state_, {MainErrorSource("While launching the hyperlink to Quorvane Limited")}, [&] {
    ShellOpen(this, state_.Settings.MakerWebAddress);
  });
}

void frmMAIN::mnuHelpDataReports_Click() {
  trapped(state_, {MainErrorSource("mnuHelpDataReports_Click")}, [&] {
    auto* reports = dynamic_cast<reports::ReportsApplication*>(state_.DataReportObject.get());
    const PCalcInterface& engine = checkedRef(checkedRef(engine_.get()).objPCalc());
    // The password goes to the reports component only; its errors never carry it.
    if (!checkedRef(reports).ShowReports(state_.Settings.DataLinkClass,
                                         state_.Settings.PensionDatabase, state_.PensionPassword,
                                         engine.PensionDataVersion()))
      messageBox().show("Failed to show the data reports", mb::OkOnly, kAppTitle, {}, 0);
  });
}

void frmMAIN::mnuHelpAbout_Click() {
  trapped(state_, {"Showing the About screen"}, [&] {
    frmAbout about(state_, engine_.get(), this);
    setHelpContextId(&about, 1600);
    setHelpContextId(about.cmdOK(), 1601);
    setHelpContextId(about.cmdSysInfo(), 1602);
    setHelpContextId(about.picLogo(), 1603);
    about.exec();
  });
}

void frmMAIN::mnuFileOpenDatabase_Click() {
  trapped(state_, {MainErrorSource("mnuFileOpenDatabase_Click")}, [&] {
    std::string file = state_.Settings.Database;
    std::string title;
    std::string filter(kClaimantDatabaseFilter);
    int32_t filterIndex = 1;
    int32_t flags = 0;
    clsFileDialog dialog;
    if (!dialog.DialogGetOpenFileName(file, title, false, false, filter, filterIndex, {}, kClaimantDatabaseTitle,
                                      "mdb", this, flags))
      return;
    // The choice is kept for the next start whatever the opening says.
    state_.Settings.Database = file;
    // A file that cannot be opened has been reported and leaves the records shown before.
    if (!connection_.SetupDatabase(state_.Settings.Database)) return;
    BindClaimantRecordset();
    EditMode(EditModes::Browse);
    SetCaption(true);
  });
}

}  // namespace pc::app
