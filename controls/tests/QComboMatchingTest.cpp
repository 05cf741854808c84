#include <QLineEdit>
#include <QComboBox>

#include "ControlFixture.h"
#include "controls/combo/QCombo.h"

namespace pc::controls {
namespace {

class QComboMatchingTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    combo = new QCombo(ListOrder::Sorted, &window);
    combo->setGeometry(10, 10, 200, 24);
    recordNotices(*combo);
    showWindow();
    combo->setFocus();
  }
  QLineEdit& edit() { return *combo->innerBox()->lineEdit(); }
  QCombo* combo = nullptr;
};

TEST_F(QComboMatchingTest, TypingCompletesFromTheFirstEntryThatBeginsWithTheText) {
  combo->AddItem("Abbot");
  combo->AddItem("Abbey");
  QTest::keyClicks(combo->innerBox(), "ab");
  EXPECT_EQ(edit().text(), "Abbey");
  EXPECT_EQ(edit().selectedText(), "bey");
  QTest::keyClicks(combo->innerBox(), "b");
  EXPECT_EQ(edit().text(), "Abbey");
  EXPECT_EQ(edit().selectedText(), "ey");
  QTest::keyClicks(combo->innerBox(), "o");
  EXPECT_EQ(edit().text(), "Abbot");
  EXPECT_EQ(edit().selectedText(), "t");
}

}  // namespace
}  // namespace pc::controls
