// The mouse wheel over the controls on a scrolled page: only the control
// that has the focus takes it; over any other the page scrolls.
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <string>
#include <utility>

#include "ControlFixture.h"
#include "common/tests/qt/UserWheel.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::controls {
namespace {

using pc::testing::wheelOver;

// A page taller than its scroll area holding a Yes/No box answered No, a
// list on its second entry and a date picker, with a text box for the
// focus to rest in, scrolled a little down.
class ControlWheelTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    area = new QScrollArea(&window);
    area->setGeometry(0, 0, 400, 200);
    auto* page = new QWidget;
    page->resize(380, 800);
    elsewhere = new QLineEdit(page);
    elsewhere->setGeometry(10, 10, 100, 24);
    yesNo = new BoolYN(page);
    yesNo->setGeometry(10, 200, 80, 24);
    list = new QNSCombo(page);
    list->setGeometry(10, 240, 120, 24);
    for (const char* entry : {"Deputy", "Face Worker", "Overman"}) list->AddItem(entry);
    date = new DatePick(page);
    date->setGeometry(10, 280, 140, 24);
    area->setWidget(page);
    showWindow();
    yesNo->setValue(false);
    list->setListIndex(1);
    date->setValue(Date::fromYmd(1984, 3, 12));
    elsewhere->setFocus();
    area->verticalScrollBar()->setValue(150);
  }
  int scrolled() const { return area->verticalScrollBar()->value(); }

  QScrollArea* area = nullptr;
  QLineEdit* elsewhere = nullptr;
  BoolYN* yesNo = nullptr;
  QNSCombo* list = nullptr;
  DatePick* date = nullptr;
};

TEST_F(ControlWheelTest, OverAControlWithoutTheFocusThePageScrollsAndNoAnswerChanges) {
  const std::pair<QWidget*, std::function<std::string()>> controls[] = {
      {yesNo, [this] { return yesNo->Text(); }},
      {list, [this] { return list->Text(); }},
      {date, [this] { return date->Value().toString(); }},
  };
  for (const auto& [control, answer] : controls) {
    const std::string before = answer();
    const int top = scrolled();
    wheelOver(control, 1);
    const char* kind = control->metaObject()->className();
    EXPECT_EQ(answer(), before) << kind;
    EXPECT_LT(scrolled(), top) << kind;
    EXPECT_TRUE(elsewhere->hasFocus()) << kind;
    area->verticalScrollBar()->setValue(top);
  }
}

TEST_F(ControlWheelTest, TheBoxWithTheFocusTakesTheWheel) {
  list->setFocus();
  wheelOver(list, 1);
  EXPECT_EQ(list->Text(), "Deputy");
  EXPECT_EQ(scrolled(), 150);
  yesNo->setFocus();
  wheelOver(yesNo, 1);
  EXPECT_EQ(yesNo->Text(), "Yes");
  EXPECT_EQ(scrolled(), 150);
}

}  // namespace
}  // namespace pc::controls
