// The main window's links outside the program: the statement by e-mail,
// test runs, and the spreadsheet models.
#include <QAction>
#include <QMenuBar>
#include <QTabWidget>

#include "app/db/Recordset.h"
#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/excel/ExcelInterface.h"
#include "app/mail/StatementMail.h"
#include "app/mail/modOutlook.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/WindowTrap.h"
#include "app/testrun/TestRun.h"
#include "common/core/Checked.h"
#include "common/core/ScopeExit.h"
#include "engine/api/InputNames.h"

namespace pc::app {

// The parts get callables instead of values, so the engine, the success flag and the record set
// are looked up when a command runs. A value taken here would stay as it was when the window was
// wired up.
void frmMAIN::connectOffice() {
  // Gives null while no engine is bound, so each user of it must be ready for that.
  const auto engine = [this] { return engine_ ? engine_->objPCalc() : nullptr; };
  mail_ = std::make_unique<StatementMail>(StatementMail::Parts{
      state_, MainErrorSource, engine, [this] { return calcSucceeded_; }, [this] { cmdCalc_Click(); }});
  testRun_ = std::make_unique<TestRun>(TestRun::Parts{
      state_, stepText_, engine, [this] { return DoCalculation(true); }, [this] { return records(); },
      [this] { datClaimant_->repositioned(); }, [this] { RequestTab(0); }});

  // The window is the context object of each connection, so the handlers can't run once it is
  // destroyed.
  const auto on = [this](const char* name, auto handler) {
    connect(&findMenuAction(*menuBar(), QString::fromLatin1(name)), &QAction::triggered, this, handler);
  };
  on("mnuFileSend", [this] { mail_->mnuFileSend_Click(); });
  on("mnuFileSendSupport", [this] { mail_->mnuFileSendSupport_Click(); });
  on("mnuFileRunTests", [this] { testRun_->mnuFileRunTests_Click(); });
  on("mnuToolsExcel", [this] { mnuToolsExcel_Click(); });
}

// The caller's step text is written before each part begins, so if one raises, the text names the
// part it was in.
void frmMAIN::showOfficeMenus(std::string& step) {
  step = "Preparing Excel";
  // The separator goes with its item, so no stray line is left in the menu.
  for (const char* item : {"mnuToolsExcel", "mnuToolsSep2"})
    findMenuAction(*menuBar(), QString::fromLatin1(item)).setVisible(state_.ExcelModelMPS != nullptr);
  step = "Setting up email menu";
  const bool mail = state_.Outlook && state_.Outlook->OutlookAvailable();
  for (const char* item : {"mnuFileSend", "mnuFileSendSupport"})
    findMenuAction(*menuBar(), QString::fromLatin1(item)).setEnabled(mail);
}

void frmMAIN::RunTests() { testRun_->RunTests(); }

void frmMAIN::mnuToolsExcel_Click() {
  // Declared outside the trap so that the scope exit can see which model was picked. It stays null
  // when the copy or the engine lookup fails, and then no run is ended.
  ExcelInterface* model = nullptr;
  // The workbook stays with the user; the link to the spreadsheet program ends.
  const ScopeExit release([&model] {
    if (model) model->EndRun();
  });
  trapped(state_, {MainErrorSource("Excel Model"), "Trying to automate the Excel model"}, [&] {
    // The input has to be filled first, because the answer that picks the model is read back from
    // it.
    SetupDataInput();
    auto input = checkedRef(checkedRef(engine_.get()).objPCalc()).DataInput();
    const bool bcsss = input->getProperty(pc::input::MBCSSS.text).toBool();
    // Assigned before the drive starts, so a run that fails halfway is still ended on the way out.
    model = bcsss ? state_.ExcelModelBCSSS.get() : state_.ExcelModelMPS.get();
    checkedRef(model).DriveExcel(*input);
  });
}

}  // namespace pc::app
