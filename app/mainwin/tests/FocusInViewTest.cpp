// The field that takes the focus is in sight: on Edit and Add, after a
// search, and after a refused check, in the real window at its smallest
// size with its page scrolled away from that field beforehand.
#include <QScrollArea>
#include <QScrollBar>
#include <functional>

#include "app/mainwin/frmSearch.h"
#include "app/mainwin/tests/EditingFixture.h"

namespace pc::app {
namespace {

using namespace testing;

class FocusInViewTest : public EditingTest {
 protected:
  // Arthur Pitt browsed in the window at the size it opens with.
  void showSmall() {
    addCalculableClaimant();
    loadShown();
    window->resize(740, 570);
    QApplication::processEvents();
  }

  QScrollArea* page(int tab) const {
    return window->findChild<QScrollArea*>(QStringLiteral("scrTab(%1)").arg(tab));
  }
  // The tab whose page holds the control.
  int tabOf(const char* name) const { return page(0)->widget()->isAncestorOf(control(name)) ? 0 : 1; }

  // The control and its caption lie wholly inside their page's view.
  bool inView(const char* name) const {
    QScrollArea* area = page(tabOf(name));
    std::vector<QWidget*> parts = {control(name)};
    auto* form = qobject_cast<QFormLayout*>(control(name)->parentWidget()->layout());
    if (QWidget* label = form ? form->labelForField(control(name)) : nullptr) parts.push_back(label);
    for (QWidget* part : parts)
      if (!area->viewport()->rect().contains(QRect(part->mapTo(area->viewport(), QPoint(0, 0)), part->size())))
        return false;
    return true;
  }

  // Scrolls the control's page to its end, or to its start when the control
  // shows at the end, so that the control is out of sight.
  void scrollAway(const char* name) {
    QScrollBar* bar = page(tabOf(name))->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page does not scroll";
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    if (inView(name)) bar->setValue(0);
    QApplication::processEvents();
    ASSERT_FALSE(inView(name)) << name << " cannot be scrolled out of sight";
  }

  // Alt with a button's key, sent to the focused control as the keyboard
  // sends it; the button shows itself pressed for a moment before it acts.
  void altKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::qWait(kButtonPressShown);
  }
  static constexpr int kButtonPressShown = 300;  // ms, past the pressed look of a button
};

// Edit and Add put the focus on their first field, with the page it is on
// scrolled away from it first.
TEST_F(FocusInViewTest, EditAndAddShowTheFieldTheyFocus) {
  struct Case {
    const char* name;
    int tab;            // the tab the user is on
    Qt::Key key;        // Alt with it presses the button
    const char* focus;  // the field that takes the focus
  };
  const Case cases[] = {
      {"Edit on the Pension Data tab", 1, Qt::Key_E, "qcboMarried"},
      {"Edit on the claimant tab", 0, Qt::Key_E, "dtpDoC"},
      {"Add on the Pension Data tab", 1, Qt::Key_A, "dtpDoC"},
  };
  showSmall();
  messages.answer = mb::AnswerYes;  // to "Are you sure you want to cancel"
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(window->RequestTab(c.tab));
    scrollAway(c.focus);
    focus("picEditButtons");
    altKey(c.key);
    ASSERT_NE(window->CurrentEditMode(), EditModes::Browse);
    EXPECT_TRUE(hasFocus(c.focus));
    EXPECT_TRUE(inView(c.focus));
    click("cmdCancel");
    ASSERT_EQ(window->CurrentEditMode(), EditModes::Browse);
  }
}

TEST_F(FocusInViewTest, EditAfterASearchShowsTheDateOfCalculation) {
  showSmall();
  scrollAway("dtpDoC");
  onModal([](QWidget& w) {
    auto& search = static_cast<frmSearch&>(w);
    search.txtSearch(2)->setText(QStringLiteral("Pitt"));
    search.cmdOkay()->click();
  });
  window->mnuToolsSearch_Click();
  ASSERT_EQ(window->datClaimant()->caption(), "Filtered record: 1 of 1");
  // The window is active again once the search window has gone.
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  altKey(Qt::Key_E);
  EXPECT_TRUE(hasFocus("dtpDoC"));
  EXPECT_TRUE(inView("dtpDoC"));
}

// A refused field keeps the focus, and is brought back into sight whether
// the user left it for a field far down the page or pressed Save.
TEST_F(FocusInViewTest, ARefusedFieldIsShownWithItsMessage) {
  struct Case {
    const char* name;
    std::function<void()> leave;
  };
  const Case cases[] = {
      {"a click on a field out of its sight",
       [this] {
         // The last text box in sight once the page is scrolled away.
         QLineEdit* other = nullptr;
         for (auto* box : page(1)->widget()->findChildren<QLineEdit*>())
           if (box->isVisible() && box->isEnabled() && box->focusPolicy() & Qt::ClickFocus &&
               page(1)->viewport()->rect().contains(box->mapTo(page(1)->viewport(), box->rect().center())))
             other = box;
         ASSERT_NE(other, nullptr);
         QTest::mouseClick(other, Qt::LeftButton);
       }},
      {"Alt+S", [this] { altKey(Qt::Key_S); }},
  };
  showSmall();
  click("cmdEdit");
  ASSERT_TRUE(window->RequestTab(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    focus("txtCoMorbid");
    edit("txtCoMorbid")->setText(QStringLiteral("150"));
    scrollAway("txtCoMorbid");
    messages.shown.clear();
    c.leave();
    QApplication::processEvents();
    EXPECT_EQ(prompts(), std::vector<std::string>{"The comorbid % must be 100 or less"});
    EXPECT_TRUE(hasFocus("txtCoMorbid"));
    EXPECT_TRUE(inView("txtCoMorbid"));
    EXPECT_EQ(window->CurrentEditMode(), EditModes::Edit);
  }
}

}  // namespace
}  // namespace pc::app
