// The main window on a small screen: it opens at 740 x 570 and can be made
// that small, every field can be scrolled into view at that size in each
// last-employer layout, the navigator, the edit buttons and the help line
// are always inside the window, and a stored position that would put the
// window outside the work area opens it inside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <QTabWidget>
#include <string>
#include <vector>

#include "app/mainwin/ClaimantEditing.h"
#include "app/mainwin/RecordNavigator.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "common/tests/qt/RecordingServices.h"
#include "controls/combo/QCombo.h"

namespace pc::app {
namespace {

using namespace testing;

class MainWindowSizeTest : public ::testing::Test, public MainWindowFixture {
 protected:
  MainWindowSizeTest() { desktop_.area = {0, 0, 1024, 768}; }

  void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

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

}  // namespace
}  // namespace pc::app
