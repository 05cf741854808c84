// Not a test: shows the update window with the component's version dialog
// and then its progress window over it, as a user sees them during an
// update, and saves a picture of the screen with each:
//   PCALC_HOME=build/bin xvfb-run -s "-screen 0 800x600x24"
//     build/app/update/tests/update_window_shots OUTDIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/update/frmUpdate.h"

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

  pc::app::UpdateClientSettings settings;
  settings.connectionCheck = [] { return true; };
  pc::app::frmUpdate window(settings);
  if (!window.CanWeUpdate()) return 1;
  window.move(40, 40);
  window.show();
  saveScreen(out + "/update-window.png");

  QTimer::singleShot(300, [&] {
    saveScreen(out + "/version-check.png");
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  bool cancel = false;
  window.updater()->VersionCheck("/opt/pc/PENDATA.MDB", "52", "51.0.0.0", GreaterThan,
                                 "New state pension rates for 2026/27\n"
                                 "Court interest rates to March 2026",
                                 CL_Text, cancel);
  window.updater()->Start();
  window.updater()->DownloadProgress("Download of PENDATA.MDB", 3, 8, cancel);
  QTimer::singleShot(300, [&] {
    saveScreen(out + "/download-status.png");
    window.updater()->Complete();
    app.quit();
  });
  return app.exec();
}
