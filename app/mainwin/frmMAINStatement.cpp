// The main window's calculation command and its statement: the parts that
// run them, wired to the button, the File menu and the preview.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>

#include "app/db/Recordset.h"
#include "app/db/setup/ClaimantDatabaseConnection.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/WindowTrap.h"
#include "app/statement/CalculationRun.h"
#include "app/statement/EngineStatementSource.h"
#include "app/statement/PensionResultsStore.h"
#include "app/statement/PrinterChoice.h"
#include "app/statement/StatementOutput.h"
#include "common/core/Checked.h"
#include "common/qt/PreviewWidget.h"

namespace pc::app {

// The order matters: the statement takes the printer choice as a raw pointer, and the
// calculation's callbacks use the statement. The window owns all of them. Its header declares the
// printer choice and the source before the statement, so the statement is destroyed first and its
// pointers outlast it.
void frmMAIN::connectStatement() {
  printerChoice_ = std::make_unique<PrintDialogChoice>();
  statement_ = std::make_unique<StatementOutput>(StatementOutput::Parts{
      state_, stepText_, MainErrorSource, this, rtfBox_, vsP_, printerChoice_.get(),
      [this] { return calcSucceeded_; }, [this] { cmdCalc_Click(); }});
  statementSource_ = std::make_unique<EngineStatementSource>(
      [this] { return engine_ ? engine_->objPCalc() : nullptr; });
  statement_->setSource(statementSource_.get());
  // hasRows() is asked first, so the BOF and EOF tests are reached only when there are rows.
  calculation_ = std::make_unique<CalculationRun>(CalculationRun::Parts{
      state_, stepText_, [this] { return engine_ ? engine_->objPCalc() : nullptr; },
      [this] { return hasRows() && !records()->isBOF() && !records()->isEOF(); },
      [this] { SetupDataInput(); }, [this] { statement_->ClearCalcResults(); },
      [this] {
        // The results are filed under the ID of the record that is current at the moment of
        // saving, so the record set must not move between calculating and storing.
        SaveCalcResults(state_, checkedRef(connection_.ClaimantDatabase.get()),
                        records()->field("CLAIMANT.ID").toInt32(),
                        checkedRef(engine_->objPCalc()));
      }});

  connect(cmdCalc_, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });
  connect(vsP_, &preview::PreviewWidget::notification, this,
          [this](int code) { statement_->PreviewNotification(code); });
  // The statement is looked up when the action fires; only the member pointer is fixed here.
  const auto on = [this](const char* name, void (StatementOutput::*command)()) {
    connect(&findMenuAction(*menuBar(), QString::fromLatin1(name)), &QAction::triggered, this,
            [this, command] { (statement_.get()->*command)(); });
  };
  on("mnuFilePrint", &StatementOutput::mnuFilePrint_Click);
  on("mnuFileSavePDF", &StatementOutput::mnuFileSavePDF_Click);
  on("mnuFileSaveWord", &StatementOutput::mnuFileSaveWord_Click);
  on("mnuFileSaveHTML", &StatementOutput::mnuFileSaveHTML_Click);
  on("mnuFileSaveClip", &StatementOutput::mnuFileSaveClip_Click);
  on("mnuFileRefreshOutput", &StatementOutput::mnuFileRefreshOutput_Click);
  QAction* openSaved = &findMenuAction(*menuBar(), QStringLiteral("mnuFileSaveOpen"));
  connect(openSaved, &QAction::triggered, this, [this, openSaved] {
    // The action has ticked itself already: put it back, then let the command invert it.
    bool tick = !openSaved->isChecked();
    statement_->mnuFileSaveOpen_Click(tick);
    // Example: the item is ticked and the user clicks it. Qt unticks it, so tick starts as true,
    // the command turns it to false, and the item ends unticked. setChecked does not emit
    // triggered, so this handler is not entered again.
    openSaved->setChecked(tick);
  });
}

// Leaves calcSucceeded_ alone; the calculation command below sets it from the result.
bool frmMAIN::DoCalculation(bool silent) { return calculation_->DoCalculation(silent); }

// The flag is set before any output is made, because the statement and mail parts read it through
// their callbacks.
void frmMAIN::cmdCalc_Click() {
  calcSucceeded_ = DoCalculation(false);
  trapped(state_, {MainErrorSource("Calculating")}, [&] {
    if (calcSucceeded_) {
      statement_->GetResults(static_cast<OutputModes>(state_.Settings.OutputMode), true);
      statement_->ShowResults();
    } else {
      // Without this, the figures of an earlier case could stay on screen beside a record that did
      // not calculate.
      statement_->ClearCalcResults();
    }
  });
}

}  // namespace pc::app
