// The main window on a small screen: it opens at 740 x 570 and can be made
// that small, every field can be scrolled into view at that size in each
// last-employer layout, the navigator, the edit buttons and the help line
// are always inside the window, a stored position that would put the
// window outside the work area opens it inside, the window keeps the size
// it was given whatever the edit buttons shown, and the form does not move
// when the help line's text changes. The last two also run on a virtual X
// screen of 1024 x 768.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <algorithm>
#include <QTabWidget>
#include <string>
#include <vector>

#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/RecordNavigator.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/mainwin/frmSearch.h"
#include "common/tests/qt/RecordingServices.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/ScopedEnv.h"
#include "common/tests/support/ScreenServer.h"
#include "controls/combo/QCombo.h"

namespace pc::app {
namespace {

using namespace testing;

class MainWindowSizeTest : public ::testing::Test, public MainWindowFixture {
 protected:
  MainWindowSizeTest() { desktop_.area = {0, 0, 1024, 768}; }

  void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    // A real screen answers a little later.
    if (onXServer()) QTest::qWait(100);
  }
  static bool onXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

  // `widget`'s rectangle in `ancestor`'s coordinates.
  static QRect rectIn(const QWidget& widget, const QWidget& ancestor) {
    return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
  }

  // Every shown field of tab `tab` scrolls wholly into view in its page:
  // none lies beyond what its page can scroll to.
  void expectEveryFieldReachable(int tab, const std::string& layout) {
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("scrTab(%1)").arg(tab));
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(window->rect().contains(rectIn(*area, *window))) << layout;
    int checked = 0;
    for (auto* control : window->datClaimant()->boundControls()) {
      QWidget* field = control->widget();
      if (!area->widget()->isAncestorOf(field) || !field->isVisibleTo(window.get())) continue;
      // Scrolled as far as it takes to show the field's far corner.
      const QRect inPanel = rectIn(*field, *area->widget());
      area->horizontalScrollBar()->setValue(std::max(0, inPanel.right() + 1 - area->viewport()->width()));
      area->verticalScrollBar()->setValue(std::max(0, inPanel.bottom() + 1 - area->viewport()->height()));
      settle();
      const QRect shown = rectIn(*field, *area->viewport());
      EXPECT_TRUE(area->viewport()->rect().contains(shown))
          << layout << ": " << field->objectName().toStdString() << " at " << shown.x() << "," << shown.y()
          << " " << shown.width() << "x" << shown.height() << " in " << area->viewport()->width() << "x"
          << area->viewport()->height();
      ++checked;
    }
    EXPECT_GT(checked, 0) << layout;
  }

  // The navigator, the edit buttons shown and the help line lie inside the window.
  void expectStatusInside(const std::string& size) {
    std::vector<QWidget*> parts = {window->datClaimant(), window->lblHelp(),
                                   window->findChild<QWidget*>(QStringLiteral("picEditButtons"))};
    for (auto* b : window->findChild<QWidget*>(QStringLiteral("picEditButtons"))->findChildren<QPushButton*>())
      if (b->isVisibleTo(window.get())) parts.push_back(b);
    for (QWidget* part : parts)
      EXPECT_TRUE(window->rect().contains(rectIn(*part, *window)))
          << size << ": " << part->objectName().toStdString();
  }

  pc::testing::FixedDesktop desktop_;
  ScopedWindowServices windowServices_{WindowServices{.desktop = &desktop_}};
};

TEST_F(MainWindowSizeTest, OpensAt740By570AndCanBeMadeThatSmall) {
  ASSERT_TRUE(load());
  window->show();
  settle();
  EXPECT_EQ(window->size(), QSize(740, 570));
  // Centred in the work area.
  EXPECT_EQ(window->pos(), QPoint((1024 - 740) / 2, (768 - 570) / 2));
  const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
  EXPECT_LE(smallest.width(), 740);
  EXPECT_LE(smallest.height(), 570);
}

TEST_F(MainWindowSizeTest, EveryFieldCanBeReachedAt740By570InEachLayout) {
  ASSERT_TRUE(load());
  window->show();
  settle();
  ASSERT_EQ(window->size(), QSize(740, 570));
  expectStatusInside("740 x 570");
  expectEveryFieldReachable(0, "claimant tab");

  // A new claimant, on the Pension Data tab in each last-employer layout.
  window->editing().cmdAdd_Click();
  auto* lastEmployer = static_cast<controls::QCombo*>(window->bound("qcboLastEmployer")->widget());
  for (const auto& [employer, layout] :
       std::vector<std::pair<int, std::string>>{{1, "British Coal"}, {2, "Small Mine"}, {3, "Contractor"}}) {
    lastEmployer->setBoundID(employer);
    ASSERT_TRUE(window->RequestTab(1));
    settle();
    expectEveryFieldReachable(1, layout);
    expectStatusInside(layout);
  }
}

// The window at the size of a whole 1024 x 768 screen, as when maximised,
// and at its smallest: the status area is inside it on every tab.
TEST_F(MainWindowSizeTest, TheStatusAreaIsOnScreenOnEveryTabAtEitherSize) {
  runSql("INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (1, 'Smith', 'Alan');");
  ASSERT_TRUE(load());
  window->show();
  for (const QSize size : {QSize(1024, 768 - 30), QSize(740, 570)}) {
    window->resize(size);
    settle();
    ASSERT_EQ(window->size(), size);
    for (int tab = 0; tab < 3; ++tab) {
      ASSERT_TRUE(window->RequestTab(tab));
      settle();
      expectStatusInside(std::to_string(size.width()) + " x " + std::to_string(size.height()) + ", tab " +
                         std::to_string(tab));
    }
    auto* calc = window->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
    EXPECT_TRUE(window->rect().contains(rectIn(*calc, *window)));
  }
}

// A stored position outside the work area (which here starts below a panel
// at the top) opens the window inside it.
TEST_F(MainWindowSizeTest, AStoredPositionOffTheWorkAreaOpensInsideIt) {
  desktop_.area = {0, 24, 1024, 744};
  struct Case {
    const char* stored;
    QRect expected;
  };
  // 15 twips to the pixel.
  const Case cases[] = {
      {"Left=-30000\nTop=-30000\nWidth=11100\nHeight=8550", QRect(0, 24, 740, 570)},
      {"Left=60000\nTop=60000\nWidth=11100\nHeight=8550", QRect(0, 24, 740, 570)},
      {"Left=1500\nTop=0\nWidth=11100\nHeight=8550", QRect(100, 24, 740, 570)},
      {"Left=3000\nTop=3000\nWidth=90000\nHeight=90000", QRect(0, 24, 1024, 744)},
  };
  for (const Case& c : cases) {
    state.IniPath = writeFile("ZORIQPC.INI", std::string("[Screen]\n") + c.stored + "\nWindowState=0\n");
    ASSERT_TRUE(load());
    window->show();
    settle();
    // Left and top are the frame's, width and height the client's, as stored.
    EXPECT_EQ(QRect(window->pos(), window->size()), c.expected) << c.stored;
    window.reset();
    opening.reset();
  }
}

// A window closed minimised comes back where it was, normal, so the next
// start shows it; normal and maximised windows come back as they were.
TEST_F(MainWindowSizeTest, AWindowClosedMinimisedOpensNormalAtItsStoredPlace) {
  struct Case {
    int stored;              // the window state in the settings file
    Qt::WindowStates shown;  // the state the window opens in
  };
  const Case cases[] = {
      {0, Qt::WindowNoState},
      {1, Qt::WindowNoState},
      {2, Qt::WindowMaximized},
  };
  for (const Case& c : cases) {
    // 15 twips to the pixel: 60,40 and 800 x 600.
    state.IniPath = writeFile("ZORIQPC.INI", "[Screen]\nLeft=900\nTop=600\nWidth=12000\nHeight=9000\nWindowState=" +
                                                 std::to_string(c.stored) + "\n");
    ASSERT_TRUE(load());
    window->show();
    settle();
    EXPECT_EQ(window->windowState(), c.shown) << "stored " << c.stored;
    EXPECT_TRUE(window->isVisible()) << "stored " << c.stored;
    const QRect normal = c.shown == Qt::WindowMaximized ? window->normalGeometry()
                                                        : QRect(window->pos(), window->size());
    EXPECT_EQ(normal.size(), QSize(800, 600)) << "stored " << c.stored;
    if (c.shown != Qt::WindowMaximized) {
      EXPECT_EQ(window->pos(), QPoint(60, 40)) << "stored " << c.stored;
    }
    window.reset();
    opening.reset();
  }
}

// From a fresh settings file and an empty claimant file, through every edit
// mode and navigator caption, and after closing and opening again: the
// window stays at the size it opened with, then at the size the user gave it.
TEST_F(MainWindowSizeTest, TheWindowKeepsTheSizeItWasGivenInEveryMode) {
  state.Settings.LastEmployer = 1;
  state.Settings.Jurisdiction = 1;
  messages.answer = mb::AnswerYes;  // to saving, cancelling and deleting
  const auto searchFor = [this](const char* surname) {
    onModal([surname](QWidget& w) {
      auto& search = static_cast<frmSearch&>(w);
      search.txtSearch(2)->setText(QString::fromLatin1(surname));
      search.cmdOkay()->click();
    });
    window->mnuToolsSearch_Click();
  };
  struct Step {
    const char* name;
    std::function<void()> act;
    EditModes mode;  // the mode it ends in
  };
  const std::vector<Step> steps = {
      {"Add", [this] { window->editing().cmdAdd_Click(); }, EditModes::Add},
      {"Save", [this] { window->editing().cmdSave_Click(); }, EditModes::Browse},
      {"Edit", [this] { window->editing().cmdEdit_Click(); }, EditModes::Edit},
      {"Cancel", [this] { window->editing().cmdCancel_Click(); }, EditModes::Browse},
      {"a search that finds no one", [&] { searchFor("Nobody"); }, EditModes::NoRecords},
      {"Clear Search", [this] { window->mnuToolsSearchClear_Click(); }, EditModes::Browse},
      {"Delete", [this] { window->editing().cmdDelete_Click(); }, EditModes::NoRecords},
  };
  const auto reopen = [this] {
    window->mnuFileExit_Click();
    window.reset();
    opening.reset();
    ASSERT_TRUE(load());
    window->show();
    settle();
  };

  ASSERT_FALSE(std::filesystem::exists(state.IniPath));
  ASSERT_TRUE(load());
  window->show();
  settle();
  for (const QSize given : {QSize(740, 570), QSize(900, 650)}) {
    const std::string size = std::to_string(given.width()) + " x " + std::to_string(given.height());
    window->resize(given);
    settle();
    ASSERT_EQ(window->size(), given);
    for (const Step& step : steps) {
      step.act();
      settle();
      ASSERT_EQ(window->CurrentEditMode(), step.mode) << step.name;
      EXPECT_EQ(window->size(), given) << size << ", after " << step.name;
    }
    reopen();
    EXPECT_EQ(window->size(), given) << size << ", opened again";
    // Kept in twips, 15 to the pixel.
    const std::vector<std::string> kept = settingsLines();
    for (const std::string& line : {"Width=" + std::to_string(given.width() * 15),
                                    "Height=" + std::to_string(given.height() * 15)})
      EXPECT_NE(std::find(kept.begin(), kept.end(), line), kept.end()) << size << ": " << line;
  }
}

// The help line is as high as two lines of text whatever it shows: every
// help text of the window fits it at the smallest window, and the navigator
// and the fields stay put when the focus moves from a field with a long help
// text to one with a short one.
TEST_F(MainWindowSizeTest, TheHelpLineKeepsItsHeightAndHoldsEveryHelpText) {
  runSql("INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (1, 'Smith', 'Alan');"
         "INSERT INTO PENSIONDATA (CLAIMANTID, LASTEMPLOYER) VALUES (1, 1);");
  ASSERT_TRUE(load());
  QLabel& help = *window->lblHelp();
  // Every field's and button's help text is its tool tip; the tabs write their own.
  std::vector<QString> texts;
  for (const QWidget* w : window->findChildren<QWidget*>())
    if (!w->toolTip().isEmpty()) texts.push_back(w->toolTip());
  for (int tab = 0; tab < 3; ++tab) {
    ASSERT_TRUE(window->RequestTab(tab));
    texts.push_back(help.text());
  }
  ASSERT_TRUE(window->RequestTab(0));
  window->show();
  window->resize(740, 570);
  settle();
  for (const QString& text : texts) {
    help.setText(text);
    EXPECT_LE(help.heightForWidth(help.contentsRect().width()), help.contentsRect().height())
        << text.toStdString();
  }

  window->editing().cmdEdit_Click();
  QApplication::setActiveWindow(window.get());
  // Where the navigator and two fields are in the window, the help line showing `field`'s text.
  const auto placesWith = [this](const char* field) {
    window->bound(field)->widget()->setFocus();
    settle();
    std::vector<QRect> places;
    for (const QWidget* w : {static_cast<QWidget*>(window->datClaimant()), window->bound("dtpDoC")->widget(),
                             window->bound("txtSurname")->widget()})
      places.push_back(QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()));
    return places;
  };
  const std::vector<QRect> withLongText = placesWith("dtpDoC");
  ASSERT_GT(help.fontMetrics().horizontalAdvance(help.text()), help.contentsRect().width())
      << "the date of calculation's help text fills one line";
  EXPECT_EQ(placesWith("txtSurname"), withLongText);
  ASSERT_LT(help.fontMetrics().horizontalAdvance(help.text()), help.contentsRect().width());
}

// The two tests above on a virtual X screen of 1024 x 768 with a window
// manager, as a case worker's desktop: the offscreen platform has no
// window frames and no window manager to resize the window.
TEST_F(MainWindowSizeTest, OnA1024By768ScreenTheWindowKeepsItsSizeAndTheFormStaysPut) {
  if (onXServer()) GTEST_SKIP() << "runs the tests it names on an X server of its own";
  pc::testing::ScreenServer screen(folder.path(), "1024x768x24");
  if (!screen.display()) GTEST_SKIP() << "no X server (Xvfb) could be started";
  pc::testing::ScopedEnv display{"DISPLAY", *screen.display()};
  pc::testing::ScopedEnv platform{"QT_QPA_PLATFORM", "xcb"};
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  const pc::testing::ProgramRun run = pc::testing::runProgram(
      {self.string(), "--gtest_filter=MainWindowSizeTest.TheWindowKeepsTheSizeItWasGivenInEveryMode:"
                      "MainWindowSizeTest.TheHelpLineKeepsItsHeightAndHoldsEveryHelpText:"
                      "MainWindowSizeTest.AWindowClosedMinimisedOpensNormalAtItsStoredPlace"},
      folder.path());
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("[  PASSED  ] 3 tests"), std::string::npos) << run.out << run.err;
}

}  // namespace
}  // namespace pc::app
