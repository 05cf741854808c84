#pragma once
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>

#include "app/mainwin/frmOldData.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/update/UpdateWindow.h"
#include "common/tests/support/TempFolder.h"
#include "updater/tests/support/LoopbackServer.h"

namespace pc::app::testing {

// The update check of a start on old pension data: an update server on
// 127.0.0.1 describing a release newer than the sample data (61 against
// 60) with its change text, the settings file pointing at it, the
// program's own update window among the parts, and a clock past the data's
// next-data date, so that the start shows the old-data warning.
class StartupUpdateServer {
 public:
  explicit StartupUpdateServer(ProgramFixture& program)
      : program_(program), updates_(program.state, [] { return true; }),
        services_(Services{&late_, &program.messages}) {
    std::ofstream(served_ / "CHANGES.TXT") << "New state pension rates for 2027/28\nCourt interest rates to March 2027";
    std::ofstream(served_ / "PENUPDT.INF") << "[PENDATA.MDB]\nVersion=61\nChangeLogURL="
                                           << server_.url("/files/CHANGES.TXT") << "\n";
    program.writeFile("ZORIQPC.INI", "[PensionModel]\nUpdateInfURL=" + server_.url("/files/PENUPDT.INF") + "\n");
    program.state.Parts.updates = &updates_;
  }
  ~StartupUpdateServer() { program_.state.Parts.updates = &program_.updates; }
  StartupUpdateServer(const StartupUpdateServer&) = delete;
  StartupUpdateServer& operator=(const StartupUpdateServer&) = delete;

  // While the start runs: answers the old-data warning with Check for
  // Updates, then hands the version question to `atQuestion` once it is up.
  void answer(std::function<void(QWidget& question)> atQuestion) {
    QObject::connect(&answer_, &QTimer::timeout, [this, atQuestion] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* warning = dynamic_cast<frmOldData*>(modal)) {
        warning->cmdUpdate()->click();
      } else if (modal && modal->windowTitle() == "Version Check") {
        answer_.stop();
        atQuestion(*modal);
      }
    });
    answer_.start(10);
  }

  // Presses the button of that caption in `window`.
  static void press(QWidget& window, const QString& caption) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
      if (button->text() == caption) button->click();
  }

 private:
  ProgramFixture& program_;
  pc::testing::TempFolder served_;
  pc::testing::LoopbackServer server_{served_.path()};
  UpdateWindow updates_;
  FixedClock late_{ymd(2028, 1, 10)};
  ScopedServices services_;
  QTimer answer_;
};

}  // namespace pc::app::testing
