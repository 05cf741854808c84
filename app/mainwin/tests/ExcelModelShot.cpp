// Not a test: a picture of what "Run in Excel" opens, for a reviewer. It
// needs LibreOffice Calc with its windows, python3-uno and an X display:
//   SAL_USE_VCLPLUGIN=gen PCALC_HOME=build/bin xvfb-run -s "-screen 0 1280x900x24"
//     build/app/mainwin/tests/excel_model_shot OUT.png
// (Xvfb has no window manager, under which the office's default toolkit
// leaves a shown workbook without a size; its plain X11 one does not.)
// The main window runs the sample model (app/excel/tests/model.fods) for a
// claimant; the picture is taken once the workbook is shown.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "app/excel/ProgramSpreadsheet.h"
#include "app/mainwin/MainMenus.h"
#include "app/mainwin/OfficeLinksPart.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/core/clsINI2.h"
#include "common/tests/support/FileText.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString(argv[1]) : QStringLiteral("run-in-excel.png");

  pc::app::testing::MainWindowFixture fixture;
  fixture.runSql(
      "INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, REF, SEX, JURISDICTION) VALUES "
      "(1, 'Mr', 'Smithson', 'Alan', 'S/1042', 'Male', 1);"
      "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, GRADE, MPSSERVICE, "
      "ENTERMPSDATE, LEFTMPSDATE, MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, IMPAIRCOPD) VALUES "
      "(1, '1950-03-04', '2009-01-04', 1, 'Face Worker', -1, '1966-04-01', '1993-10-15', 1, 1, '1952-07-19', 4.5);");
  const std::string model = std::string(PC_SOURCE_DIR) + "/app/excel/tests/model.fods";
  pc::testing::writeFile(fixture.folder / "ZORIQPC.INI",
                         "[Excel]\nExcelModel=" + model +
                             "\nRangeClaimantName=Input!B1\nRangeDoB=Input!B2\nRangeImpC=Input!ImpCCell\n"
                             "RangeLSC=Input!B4\n");
  pc::app::OfficeLinksPart links(fixture.state, pc::app::mailCommandOf(fixture.state),
                                 pc::app::programSpreadsheet(pc::app::testing::programFolder()));
  pc::clsINI2 ini;
  ini.setIniFileName(fixture.inFolder("ZORIQPC.INI"));
  links.ReadExcelSections(ini);
  if (!fixture.load() || !fixture.state.ExcelModelMPS) return 1;

  auto& window = *fixture.window;
  window.move(10, 10);
  window.show();
  QApplication::processEvents();
  pc::app::findMenuAction(*window.menuBar(), "mnuToolsExcel").trigger();
  for (const auto& box : fixture.messages.shown) qWarning("%s", box.prompt.c_str());
  // The office draws its window in its own time.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 8000) {
    QApplication::processEvents();
    QThread::msleep(100);
  }
  return QApplication::primaryScreen()->grabWindow(0).save(out) ? 0 : 1;
}
