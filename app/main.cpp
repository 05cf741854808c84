// ZORIQPC: the desktop program.
#include <QApplication>
#include <string>
#include <vector>

#include "app/excel/ProgramSpreadsheet.h"
#include "app/mainwin/MainWindowPart.h"
#include "app/mainwin/OfficeLinksPart.h"
#include "app/shell/ClaimantDatabaseOpening.h"
#include "app/shell/SessionEnd.h"
#include "app/shell/Startup.h"
#include "app/shell/frmOptions.h"
#include "app/update/UpdateWindow.h"
#include "common/core/Module.h"
#include "common/core/Services.h"
#include "common/qt/QtMessageBox.h"
#include "common/qt/WindowServices.h"
#include "controls/core/ControlServices.h"

namespace {

bool anyWindowShowing() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  pc::app::SessionEnd sessionEnd;
  pc::QtMessageBox messageBox;
  pc::Services::adopt({.clock = nullptr, .messageBox = &messageBox});
  // The controls library keeps its own copy of the services: the same ones.
  pc::controls::adoptHostServices(pc::Services::current(), pc::WindowServices::current());

  pc::app::modDataEntry state;
  state.ProgramFolder = pc::programFolder();
  pc::app::QtOptionsWindow options(state);
  pc::app::ClaimantDatabaseOpening claimantDatabase(state);
  pc::app::MainWindowPart mainWindow(state, claimantDatabase);
  pc::app::UpdateWindow updates(state);
  pc::app::OfficeLinksPart office(state, pc::app::mailCommandOf(state), pc::app::programSpreadsheet(state.ProgramFolder));
  state.Parts = {&claimantDatabase, &mainWindow, &updates, &office, &options};

  // Start-up opens and closes windows of its own; the program ends when the
  // last window that outlives it closes, or at once when none does.
  application.setQuitOnLastWindowClosed(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  pc::app::Main(state, arguments);
  if (!anyWindowShowing()) return 0;
  application.setQuitOnLastWindowClosed(true);
  sessionEnd.listen([] { QApplication::closeAllWindows(); });
  return application.exec();
}
