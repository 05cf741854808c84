// The mouse wheel on the Pension Data tab of the real window in edit mode:
// passing over a list, Yes/No box or date picker scrolls the page and leaves
// its answer alone; the box that has the focus takes the wheel as before.
#include <QScrollArea>
#include <QScrollBar>

#include "app/mainwin/tests/EditingFixture.h"
#include "common/tests/qt/UserWheel.h"

namespace pc::app {
namespace {

using namespace testing;

// The answer a control shows, whatever its kind.
std::string answerShown(QWidget* control) {
  if (auto* yesNo = qobject_cast<controls::BoolYN*>(control)) return yesNo->Text();
  if (auto* list = qobject_cast<controls::QCombo*>(control)) return list->Text();
  if (auto* date = qobject_cast<controls::DatePick*>(control)) return date->Value().toString();
  return {};
}

class PageWheelTest : public EditingTest {
 protected:
  // Arthur Pitt in edit mode on the Pension Data tab, the window short
  // enough for the page to scroll, his strike answered No.
  void editPensionPage() {
    addCalculableClaimant();
    runSql("UPDATE PENSIONDATA SET STRIKE = 0");
    loadShown();
    window->resize(1000, 420);
    click("cmdEdit");
    window->RequestTab(1);
    QApplication::processEvents();
    ASSERT_EQ(window->CurrentEditMode(), EditModes::Edit);
    page = qobject_cast<QScrollArea*>(window->panel(1)->parentWidget()->parentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->verticalScrollBar()->maximum(), 0) << "the page does not scroll";
  }

  // Brings `control` into view with room above it to scroll up; the page's
  // scroll position then.
  int showWithRoomAbove(QWidget* control) {
    QScrollBar* bar = page->verticalScrollBar();
    page->ensureWidgetVisible(control, 10, 10);
    if (bar->value() == bar->minimum()) bar->setValue(bar->minimum() + 40);
    page->ensureWidgetVisible(control, 10, 10);
    QApplication::processEvents();
    return bar->value();
  }

  QScrollArea* page = nullptr;
};

// One control of each kind, with an entry above the one it shows so that a
// notch up would change it.
class WheelOverUnfocusedTest : public PageWheelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WheelOverUnfocusedTest, ScrollsThePageAndKeepsTheAnswer) {
  editPensionPage();
  QWidget* control = this->control(GetParam());
  ASSERT_TRUE(control->isVisible() && control->isEnabled());
  focus("txtCoMorbid");
  const std::string before = answerShown(control);
  const int scrolled = showWithRoomAbove(control);
  ASSERT_GT(scrolled, 0);

  pc::testing::wheelOver(control, 1);

  EXPECT_EQ(answerShown(control), before);
  EXPECT_LT(page->verticalScrollBar()->value(), scrolled) << "the page did not move";
  EXPECT_TRUE(hasFocus("txtCoMorbid")) << "the wheel took the focus";
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().prompt;
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelOverUnfocusedTest,
                         ::testing::Values("bynStrike", "qcboGrade", "dtpDOE"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PageWheelTest, TheFocusedBoxTakesTheWheelAsBefore) {
  editPensionPage();
  const int scrolled = showWithRoomAbove(control("bynStrike"));
  focus("bynStrike");
  ASSERT_EQ(yesNo("bynStrike")->Text(), "No");

  pc::testing::wheelOver(control("bynStrike"), 1);

  EXPECT_EQ(yesNo("bynStrike")->Text(), "Yes");
  EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
}

}  // namespace
}  // namespace pc::app
