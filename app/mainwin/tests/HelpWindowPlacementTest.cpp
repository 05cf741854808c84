// F1 in the main window on a case worker's screen of 1024 x 768 with a
// window manager: the help window opens over the main window and wholly
// inside the work area, wherever the user has dragged the main window, and
// Esc closes it. The offscreen platform has no window manager and no
// frames, so the test runs itself again on a virtual X screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <ostream>

#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/qt/QtHelpEngine.h"
#include "common/qt/WindowServices.h"
#include "common/qt/clsHelpDialog.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/ScreenServer.h"

namespace pc::app {
namespace {

using namespace testing;

bool onXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Lets the window manager's answers to a move or a mapping arrive.
void settleWindows() {
  for (int i = 0; i < 5; ++i) QTest::qWait(20);
}

std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// What the window manager draws around a window's client area.
QMargins frameOf(const QWidget& w) {
  const QRect frame = w.frameGeometry(), client = w.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

class HelpWindowPlacementTest : public ::testing::Test, public MainWindowFixture {
 protected:
  // The help window the real help engine shows.
  HelpWindow* helpWindow() const {
    auto* engine = dynamic_cast<QtHelpEngine*>(WindowServices::current().help);
    return engine ? engine->window() : nullptr;
  }
};

TEST_F(HelpWindowPlacementTest, F1OpensTheHelpInsideTheWorkAreaOverItsOwnerAndEscClosesIt) {
  if (!onXServer()) {
    pc::testing::ScreenServer screen(folder.path(), "1024x768x24");
    if (!screen.display()) GTEST_SKIP() << "no X server (Xvfb) could be started";
    if (!screen.managed()) GTEST_SKIP() << "no window manager (twm) could be started";
    pc::testing::ScopedEnv display{"DISPLAY", *screen.display()};
    pc::testing::ScopedEnv platform{"QT_QPA_PLATFORM", "xcb"};
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const pc::testing::ProgramRun run = pc::testing::runProgram(
        {self.string(),
         "--gtest_filter=HelpWindowPlacementTest.F1OpensTheHelpInsideTheWorkAreaOverItsOwnerAndEscClosesIt"},
        folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out << run.err;
    return;
  }

  runSql("INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (1, 'Smith', 'Alan');");
  ASSERT_TRUE(load());
  state.HelpInterface = std::make_unique<clsHelpDialog>();
  state.HelpInterface->InitialiseHelp(window.get(), (programFolder() / "help").string());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return window->frameGeometry() != window->geometry(); }, 2000))
      << "the window manager framed no window";
  const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(workArea.size(), QSize(1024, 768));

  struct Case {
    const char* name;
    std::optional<QPoint> draggedTo;  // where the user put the main window's frame
    bool fitsOver;                    // the help window fits centred over it
  };
  const Case cases[] = {
      {"where it opened", std::nullopt, true},
      {"dragged down, its foot below the screen", QPoint(142, 258), false},
      {"dragged right, past the screen's edge", QPoint(520, 99), false},
      {"dragged up to the top left", QPoint(0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.draggedTo) {
      window->move(*c.draggedTo);
      settleWindows();
      ASSERT_EQ(window->frameGeometry().topLeft(), *c.draggedTo);
    }
    QApplication::setActiveWindow(window.get());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), Qt::Key_F1);

    HelpWindow* help = helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // The window manager frames every window alike, but Qt does not always
    // learn the frame of a window shown again: the main window's tells it then.
    const auto framed = [help] { return help->frameGeometry() != help->geometry(); };
    (void)QTest::qWaitFor(framed, 1000);
    settleWindows();
    const QRect frame = framed() ? help->frameGeometry() : help->geometry().marginsAdded(frameOf(*window));
    EXPECT_TRUE(workArea.contains(frame)) << describe(frame);
    EXPECT_EQ(help->size(), QSize(640, 480));
    if (c.fitsOver) {
      const QPoint offCentre = frame.center() - window->frameGeometry().center();
      EXPECT_LE(offCentre.manhattanLength(), 2) << describe(frame) << " over " << describe(window->frameGeometry());
    } else {
      // As near the owner as the screen allows: against the edge it would cross.
      EXPECT_TRUE(frame.bottom() == workArea.bottom() || frame.right() == workArea.right()) << describe(frame);
    }

    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
  }
}

}  // namespace
}  // namespace pc::app
