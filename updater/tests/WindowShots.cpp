// Shows the version dialog and the progress window as a user sees them and
// saves a picture of the screen with each, for reviewing their look:
//   xvfb-run -s "-screen 0 800x600x24" build/updater/tests/updater_window_shots OUTDIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "updater/dialogs/frmDownLoadStatus.h"
#include "updater/dialogs/frmVersionCheck.h"

namespace {

void saveScreen(const QString& file) {
  QApplication::processEvents();
  QApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString(argv[1]) : QDir::currentPath();
  using namespace pc::updater;

  frmVersionCheck dialog;
  QTimer::singleShot(300, [&] {
    saveScreen(out + "/version-check.png");
    dialog.cmdCancel->click();
  });
  bool cancel = false;
  dialog.VersionCheck("PENDATA.MDB", "52", "51.0.0.0", GreaterThan,
                      "New state pension rates for 2026/27\nCourt interest rates to March 2026",
                      CL_Text, cancel);

  frmDownLoadStatus progress;
  progress.Start();
  progress.ShowProgress("Download of PENDATA.MDB", 3, 8, cancel);
  QTimer::singleShot(300, [&] {
    saveScreen(out + "/download-status.png");
    progress.Complete();
    app.quit();
  });
  return app.exec();
}
