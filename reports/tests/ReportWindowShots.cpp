// Saves pictures of the report window showing every shipped report over
// the sample data, for a reader to look at: report_window_shots DIR (run it
// under xvfb-run). It saves report-window-all.png, report-window-list.png,
// report-window-life.png and report-window-reopened.png.
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QTimer>
#include <iostream>

#include "reports/frmShowReport.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: report_window_shots DIR\n";
    return 2;
  }
  QApplication app(argc, argv);
  // The window is closed and opened again before the last picture.
  app.setQuitOnLastWindowClosed(false);
  const std::string folder = argv[1];
  pc::reports::frmShowReport window(PC_PROGRAM_DIR);
  window.ShowReports("QVRPData2.PCData", std::string(PC_PROGRAM_DIR) + "/PENDATA.MDB", "",
                     "60(01 Dec 2026)");
  window.resize(900, 700);
  window.cboReports()->setCurrentIndex(0);
  window.cboReports_Click(0);
  QTimer::singleShot(500, [&] {
    window.grab().save(QString::fromStdString(folder + "/report-window-all.png"));
    window.cboReports()->showPopup();
    QTimer::singleShot(300, [&] {
      window.screen()->grabWindow(0).save(QString::fromStdString(folder + "/report-window-list.png"));
      window.cboReports()->hidePopup();
      // A landscape report alone.
      const int life = window.cboReports()->findText(QStringLiteral("Life Expectancy"));
      window.cboReports()->setCurrentIndex(life);
      window.cboReports_Click(life);
      QTimer::singleShot(300, [&] {
        window.grab().save(QString::fromStdString(folder + "/report-window-life.png"));
        // Closed and opened again: no report chosen, none previewed.
        window.close();
        window.ShowReports("QVRPData2.PCData", std::string(PC_PROGRAM_DIR) + "/PENDATA.MDB", "",
                           "60(01 Dec 2026)");
        QTimer::singleShot(300, [&] {
          window.grab().save(QString::fromStdString(folder + "/report-window-reopened.png"));
          app.quit();
        });
      });
    });
  });
  return app.exec();
}
