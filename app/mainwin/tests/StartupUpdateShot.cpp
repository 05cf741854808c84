// Not a test: a picture of the update question a start on old pension data
// asks once the user chose Check for Updates in the old-data warning, with
// the real start-up, claimant database, main window and update window
// against an update server on 127.0.0.1, as a user meets it:
//   PCALC_HOME=build/bin xvfb-run -s "-screen 0 1024x768x24"
//     build/app/mainwin/tests/startup_update_shot OUTDIR
// It saves startup-update-question.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <filesystem>

#include "app/mainwin/MainWindowPart.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/mainwin/tests/StartupUpdateServer.h"
#include "app/shell/Startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString(argv[1]) : QDir::currentPath();
  using namespace pc::app;
  using namespace pc::app::testing;

  bool asked = false;
  {
    MainWindowFixture program;
    std::filesystem::copy_file(pc::app::testing::programFolder() / "PENDATA.MDB", program.folder / "PENDATA.MDB");
    ClaimantDatabaseOpening claimants(program.state);
    MainWindowPart mainWindow(program.state, claimants);
    program.state.Parts.claimantDatabase = &claimants;
    program.state.Parts.mainWindow = &mainWindow;
    StartupUpdateServer updates(program);
    updates.answer([&](QWidget& question) {
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      QApplication::primaryScreen()->grabWindow(0).save(out + "/startup-update-question.png");
      asked = true;
      StartupUpdateServer::press(question, "Cancel");
    });
    Main(program.state, {});
    mainWindow.Unload();
    UnloadAllForms();
  }
  return asked ? 0 : 1;
}
