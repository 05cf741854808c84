// The tab strip of the real window: every way the tab can change (a click,
// Ctrl+Tab as the keyboard sends it, the program setting the tab) goes
// through the tab rules, and the mouse wheel turned over the tabs leaves
// them alone.
#include <QTabBar>
#include <QTextEdit>
#include <functional>

#include "app/mainwin/tests/EditingFixture.h"
#include "common/qt/HelpContext.h"
#include "common/tests/qt/UserWheel.h"

namespace pc::app {
namespace {

using namespace testing;

constexpr const char* kNoEmployer = "You must enter a Last Employer before you can proceed";
// The Calculation tab's help topic (its help line is emptied at once by the
// focus going to the statement box).
constexpr int32_t kCalculationHelp = 2002;

// One way of asking for the tab after the current one, as the user or the program does.
struct Way {
  const char* name;
  std::function<void(frmMAIN&)> ask;
};

void clickNextTab(frmMAIN& w) {
  QTabBar* bar = w.tbCoal()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(bar->currentIndex() + 1).center());
}
// Sent to the focused control, as the keyboard sends it.
void ctrlTab(frmMAIN&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); }
void setByProgram(frmMAIN& w) { w.tbCoal()->setCurrentIndex(w.tbCoal()->currentIndex() + 1); }

class TabStripRulesTest : public EditingTest {
 protected:
  QTabWidget* tabs() const { return window->tbCoal(); }
  QString helpLine() const { return window->lblHelp()->text(); }
  QTextEdit* statementBox() const { return window->findChild<QTextEdit*>(QStringLiteral("rtfBox")); }

  // Claimant 1 has no pension inputs, so no last employer; edit mode on the
  // first tab, the focus in the last-employer box.
  void editWithoutEmployer() {
    runSql("INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME) VALUES (1, 'Jones', 'Bert');");
    loadShown();
    click("cmdEdit");
    ASSERT_EQ(window->CurrentEditMode(), EditModes::Edit);
    ASSERT_TRUE(combo("qcboLastEmployer")->Text().empty());
    ASSERT_TRUE(hasFocus("qcboLastEmployer"));
  }
};

TEST_F(TabStripRulesTest, EditingWithoutALastEmployerAClickOrCtrlTabIsRefused) {
  editWithoutEmployer();
  for (const auto& ask : {Way{"a click on the next tab", clickNextTab}, Way{"Ctrl+Tab", ctrlTab}}) {
    SCOPED_TRACE(ask.name);
    messages.shown.clear();
    ask.ask(*window);
    QApplication::processEvents();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(prompts(), std::vector<std::string>{kNoEmployer});
    EXPECT_TRUE(hasFocus("qcboLastEmployer"));
    EXPECT_TRUE(window->panel(0)->isEnabled());
  }
}

// In browse mode the Calculation tab comes with its panel, its help and an
// empty statement box, however it was asked for.
TEST_F(TabStripRulesTest, EveryWayToTheCalculationTabAppliesItsRules) {
  threeEmployers();
  loadShown();
  for (const auto& ask : {Way{"a click on the tab", clickNextTab}, Way{"Ctrl+Tab", ctrlTab},
                          Way{"the program", setByProgram}}) {
    SCOPED_TRACE(ask.name);
    ASSERT_TRUE(window->RequestTab(1));
    statementBox()->setPlainText(QStringLiteral("an old statement"));
    focus("picEditButtons");
    ask.ask(*window);
    QApplication::processEvents();
    ASSERT_EQ(tabs()->currentIndex(), 2);
    EXPECT_TRUE(window->panel(2)->isEnabled());
    EXPECT_TRUE(button("cmdCalc")->isEnabled());
    EXPECT_FALSE(window->panel(1)->isEnabled());
    EXPECT_EQ(helpContextOf(tabs()), kCalculationHelp);
    EXPECT_TRUE(statementBox()->toPlainText().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A notch either way over the tabs, in edit mode without a last employer
// and in browse mode on either field tab: the tab, its panels and the help
// line stay as they were, and no message comes.
TEST_F(TabStripRulesTest, TheWheelOverTheTabsLeavesThemAlone) {
  editWithoutEmployer();
  messages.shown.clear();
  const QString editHelp = helpLine();
  for (const int notches : {-1, 1}) {
    pc::testing::wheelOver(tabs()->tabBar(), notches);
    EXPECT_EQ(tabs()->currentIndex(), 0) << notches;
    EXPECT_TRUE(messages.shown.empty()) << notches;
    EXPECT_EQ(helpLine(), editHelp) << notches;
    EXPECT_TRUE(hasFocus("qcboLastEmployer")) << notches;
  }

  messages.answer = mb::AnswerYes;  // to "Are you sure you want to cancel"
  click("cmdCancel");
  ASSERT_EQ(window->CurrentEditMode(), EditModes::Browse);
  for (const int tab : {0, 1}) {
    ASSERT_TRUE(window->RequestTab(tab));
    const QString tabHelp = helpLine();
    for (const int notches : {-1, 1}) {
      pc::testing::wheelOver(tabs()->tabBar(), notches);
      EXPECT_EQ(tabs()->currentIndex(), tab) << tab << ", " << notches;
      EXPECT_EQ(helpLine(), tabHelp) << tab << ", " << notches;
      EXPECT_FALSE(window->panel(2)->isEnabled()) << tab << ", " << notches;
    }
  }
}

}  // namespace
}  // namespace pc::app
