#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "app/mainwin/frmMAIN.h"
#include "app/mainwin/frmSearch.h"
#include "app/shell/ClaimantDatabaseOpening.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "common/qt/PreviewWidget.h"
#include "common/core/ComponentRegistry.h"
#include "controls/core/ControlServices.h"

namespace pc::app::testing {

// Where the build puts the components and the sample pension data.
inline std::filesystem::path programFolder() {
  const char* home = std::getenv("PCALC_HOME");
  return home && *home ? std::filesystem::path(home) : std::filesystem::path(PC_PROGRAM_DIR);
}

// A claimant database of its own, the real engine on the sample pension
// data, and the main window over them, loaded offscreen.
class MainWindowFixture : public ProgramFixture {
 public:
  MainWindowFixture() : hostControls_(Services{&clock, &messages}, WindowServices{}) {
    ComponentRegistry::instance().setSearchPath({programFolder()});
    state.IniPath = inFolder("ZORIQPC.INI");  // the window keeps its settings there at exit
    state.Settings.Database = inFolder("ZORIQ.MDB");
    state.Settings.DataLinkClass = "QVRPData2.PCData";
    state.Settings.PensionDatabase = (programFolder() / "PENDATA.MDB").string();
    claimantdb::testing::createFileAtStep(folder / "ZORIQ.MDB", claimantdb::kCurrentSchemaStep);
  }
  ~MainWindowFixture() {
    window.reset();
    opening.reset();
  }

  // Adds rows to the claimant database before the window opens it.
  void runSql(const std::string& sql) { claimantdb::testing::runSql(folder / "ZORIQ.MDB", sql); }

  // Claimant 1, Arthur Pitt: a living face worker who left MPS through COPD,
  // a claimant that validates and calculates on the sample pension data.
  void addCalculableClaimant() {
    runSql(
        "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, REF, SEX, JURISDICTION, RECOVERABLEQUANTUM, "
        "CALCDATE) "
        "VALUES (1, 'Mr', 'Pitt', 'Arthur', 'SOL/2024/0001', 'Male', 1, 100, '2024-04-01');"
        "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, GRADE, DECEASED, "
        "MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, MPSSERVICE, ENTERMPSDATE, LEFTMPSDATE, LEFTDUETOCOPD, "
        "LIGHTERWORK, IMPAIRCOPD, IMPAIROTHER, OGDENVER, LEADJ, COMORBIDPCT, PREVENTEDFROMWORK, "
        "OTHERWORKSTANDARD, STDPERIODPCT, DEFAULTSTRIKE, STRIKE, BCSSSSERVICE, CMCPSSERVICE) "
        "VALUES (1, '1948-03-14', '2024-05-01', 1, 'Face Worker', 0, 1, 1, '1950-07-02', -1, "
        "'1964-04-06', '1993-10-29', -1, 0, 4, 1.5, '8', 0, 100, -1, -1, '50', -1, -1, 0, 0);");
  }

  // Claimant 2, Brenda Moss: Arthur Pitt's case under another name, after him.
  void addSecondCalculableClaimant() {
    runSql(
        "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, REF, SEX, JURISDICTION, RECOVERABLEQUANTUM, "
        "CALCDATE) SELECT 2, 'Mrs', 'Moss', 'Brenda', 'SOL/2024/0002', SEX, JURISDICTION, RECOVERABLEQUANTUM, "
        "CALCDATE FROM CLAIMANT WHERE ID = 1;"
        "CREATE TEMP TABLE copied AS SELECT * FROM PENSIONDATA WHERE CLAIMANTID = 1;"
        "UPDATE copied SET ID = (SELECT MAX(ID) + 1 FROM PENSIONDATA), CLAIMANTID = 2;"
        "INSERT INTO PENSIONDATA SELECT * FROM copied;");
  }

  // Opens the database and loads the window; false when either failed.
  bool load() {
    opening = std::make_unique<ClaimantDatabaseOpening>(state);
    if (!opening->SetupDatabase()) return false;
    window = std::make_unique<frmMAIN>(state, *opening->connection());
    window->Form_Load();
    return !state.EngineSetupFailed;
  }

  // The statement as the box shows it.
  QString statementText() const { return window->findChild<QTextEdit*>("rtfBox")->toPlainText(); }
  // The preview's text, every item of every page, one a line.
  QString previewText() const {
    const auto& document = window->findChild<preview::PreviewWidget*>("vsP")->document();
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
      for (const auto& shown : document.page(page).items) text += shown.text + QLatin1Char('\n');
    return text;
  }

  // Tools > Search, the search window answered with a surname (wildcards allowed).
  void search(const char* surname) {
    onModal([surname](QWidget& w) {
      auto& dialog = static_cast<frmSearch&>(w);
      dialog.txtSearch(2)->setText(QString::fromUtf8(surname));
      dialog.cmdOkay()->click();
    });
    window->mnuToolsSearch_Click();
  }

  // Runs `act` on the next modal window once it is up; the steps before it
  // may run the event loop, so it looks again until one is.
  static void onModal(std::function<void(QWidget&)> act, int triesLeft = 500) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [act, triesLeft] {
      if (QWidget* modal = QApplication::activeModalWidget())
        act(*modal);
      else if (triesLeft > 0)
        onModal(act, triesLeft - 1);
    });
  }

  std::unique_ptr<ClaimantDatabaseOpening> opening;
  std::unique_ptr<frmMAIN> window;

 private:
  controls::ScopedHostServices hostControls_;
};

}  // namespace pc::app::testing
