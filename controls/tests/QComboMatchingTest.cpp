// Completion while typing, and the key events around it.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <algorithm>
#include <functional>
#include <memory>

#include "ControlFixture.h"
#include "controls/combo/QCombo.h"
#include "controls/core/KeyCodes.h"

namespace pc::controls {
namespace {

// Sends real key events to the inner combo box and watches the text, the selection and the signals
// they cause. A typed character goes through KeyDown and KeyPress, may be changed or dropped by a
// KeyPress handler, and is then completed from the list with the added part selected, so that the
// next key replaces it. A key release notifies the bound property and raises KeyUp. place() must
// run first in a test, since it hands the box to the window, connects the recorders and gives the
// box the focus.
class QComboMatchingTest : public testing::ControlFixture {
 protected:
  void place(std::unique_ptr<QCombo> box) {
    // Gives up the smart pointer's ownership; from setParent on, the window deletes the box.
    // Keeping both owners would risk a dangling pointer.
    combo = box.release();
    combo->setParent(&window);
    combo->setGeometry(10, 10, 200, 24);
    recordNotices(*combo);
    QObject::connect(combo, &QCombo::KeyUp, [this](int16_t* code, int16_t*) {
      // The value is copied during the signal, as the pointer is only handed over for the handler
      // to read or change.
      keyUps.push_back(*code);
    });
    showWindow();
    combo->setFocus();
  }
  void placeSorted(std::initializer_list<const char*> entries) {
    // The entries are added after place(), so tests that count notices clear them first or look
    // for one name.
    place(std::make_unique<QCombo>(ListOrder::Sorted));
    for (const char* e : entries) combo->AddItem(e);
  }
  QComboBox* box() { return combo->innerBox(); }
  QLineEdit& edit() { return *box()->lineEdit(); }

  QCombo* combo = nullptr;
  std::vector<int16_t> keyUps;
};

TEST_F(QComboMatchingTest, TypingCompletesFromTheFirstEntryThatBeginsWithTheText) {
  placeSorted({"Abbot", "Abbey"});
  // After "a" the text is "Abbey" with "bbey" selected. The "b" replaces that selection and
  // completes again, leaving "bey" selected. The typed small "a" takes the capital of the entry.
  QTest::keyClicks(box(), "ab");
  EXPECT_EQ(edit().text(), "Abbey");
  EXPECT_EQ(edit().selectedText(), "bey");
  QTest::keyClicks(box(), "b");
  EXPECT_EQ(edit().text(), "Abbey");
  EXPECT_EQ(edit().selectedText(), "ey");
  // The "o" replaces the selected "ey", giving "Abbo", which only "Abbot" begins with.
  QTest::keyClicks(box(), "o");
  EXPECT_EQ(edit().text(), "Abbot");
  EXPECT_EQ(edit().selectedText(), "t");
}

TEST_F(QComboMatchingTest, TextNoEntryBeginsWithStaysAsTypedWithTheCaretAtItsEnd) {
  placeSorted({"Abbot", "Abbey"});
  QTest::keyClicks(box(), "abz");  // "z" replaces the completed "bey" of "Abbey"
  EXPECT_EQ(edit().text(), "Abz");
  EXPECT_FALSE(edit().hasSelectedText());
  EXPECT_EQ(edit().cursorPosition(), 3);
  // Failing to complete also means that no entry is selected, so an earlier match does not linger.
  EXPECT_EQ(combo->ListIndex(), -1);
}

TEST_F(QComboMatchingTest, TheUnsortedBoxCompletesInTheOrderEntriesWereAdded) {
  place(std::make_unique<QNSCombo>());
  combo->AddItem("Abbot");
  combo->AddItem("Abbey");
  QTest::keyClicks(box(), "ab");
  // In sorted order "Abbey" would come first; here "Abbot" wins because it was added first.
  EXPECT_EQ(edit().text(), "Abbot");
  EXPECT_EQ(edit().selectedText(), "bot");
}

// Keys that type no printable character leave the text alone, yet each still
// tells the window of the bound property and raises KeyUp.
struct NoCompletionCase {
  const char* name;
  std::function<void(QComboBox*)> keys;
  const char* textAfter;
  int16_t keyUp;  // the key whose release is checked
};

class QComboNoCompletionTest : public QComboMatchingTest,
                               public ::testing::WithParamInterface<NoCompletionCase> {};

TEST_P(QComboNoCompletionTest, DoesNotCompleteButNotifiesAndRaisesKeyUp) {
  placeSorted({"Abbot", "Abbey"});
  QGuiApplication::clipboard()->setText("ab");
  edit().setText("ab");  // set by the program: not completed
  // With the caret at the end, Backspace leaves "a" and a paste gives "abab". A case that needs
  // another place moves the caret itself.
  edit().setCursorPosition(2);
  // Cleared after the text is set up, so that the count below holds only what the keys cause.
  notices.clear();
  GetParam().keys(box());
  EXPECT_EQ(edit().text(), GetParam().textAfter);
  // Searches all releases, not just the last, because a key pressed with a modifier also produces
  // the modifier's own release.
  EXPECT_NE(std::find(keyUps.begin(), keyUps.end(), GetParam().keyUp), keyUps.end());
  EXPECT_EQ(count("Text"), static_cast<long>(keyUps.size()));  // one notice every release
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QComboNoCompletionTest,
    ::testing::Values(
        NoCompletionCase{"Backspace", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Backspace); },
                         "a", key::Backspace},
        NoCompletionCase{"Delete",
                         [](QComboBox* b) {
                           b->lineEdit()->setCursorPosition(0);
                           QTest::keyClick(b, Qt::Key_Delete);
                         },
                         "b", key::Delete},
        NoCompletionCase{"LeftArrow", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Left); }, "ab",
                         key::Left},
        NoCompletionCase{"RightArrow", [](QComboBox* b) { QTest::keyClick(b, Qt::Key_Right); },
                         "ab", key::Right},
        NoCompletionCase{"PasteWithCtrlV",
                         [](QComboBox* b) { QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier); },
                         "abab", int16_t{'V'}},
        // Shift let go before the capital's own key: the Shift release must not complete.
        NoCompletionCase{"ShiftReleasedFirst",
                         [](QComboBox* b) {
                           QTest::keyPress(b, Qt::Key_Shift);
                           // Only the press is sent, so B is still down when Shift is released.
                           QTest::sendKeyEvent(QTest::Press, b, Qt::Key_B, "B",
                                               Qt::ShiftModifier);
                           // The text is now "abB", which matches "Abbey" when case is ignored. A
                           // completion on this release would change the text and fail the case.
                           QTest::keyRelease(b, Qt::Key_Shift, Qt::NoModifier);
                         },
                         "abB", key::Shift}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QComboMatchingTest, AKeyPressSetToZeroIsEatenAndAChangedOneTypedInstead) {
  placeSorted({});
  QObject::connect(combo, &QCombo::KeyPress, [](int16_t* ascii) {
    // The test for 'x' has to come first: 'x' also lies between 'a' and 'z' and would otherwise be
    // typed as a capital. For the others, 'a' is 97 and 97 - 32 gives 65, 'A'. The list is empty,
    // so no completion mixes in.
    if (*ascii == 'x') *ascii = 0;
    else if (*ascii >= 'a' && *ascii <= 'z') *ascii = static_cast<int16_t>(*ascii - 32);
  });
  QTest::keyClicks(box(), "axb");
  EXPECT_EQ(edit().text(), "AB");
}

TEST_F(QComboMatchingTest, KeyEventsCarryTheKeyCodeAndShiftState) {
  placeSorted({});
  std::vector<std::pair<int16_t, int16_t>> downs;
  std::vector<int16_t> presses;
  QObject::connect(combo, &QCombo::KeyDown,
                   [&](int16_t* code, int16_t* shift) { downs.emplace_back(*code, *shift); });
  QObject::connect(combo, &QCombo::KeyPress, [&](int16_t* ascii) { presses.push_back(*ascii); });
  QTest::keyClick(box(), 'Q', Qt::ShiftModifier);  // Shift down, Q, Q up, Shift up
  QTest::keyClick(box(), Qt::Key_Delete);
  // Each pair is key code and shift state: 16 is Shift, 81 is Q, 46 is Delete. Shift's own press
  // already reports the shift state as 1.
  EXPECT_EQ(downs, (std::vector<std::pair<int16_t, int16_t>>{{16, 1}, {81, 1}, {46, 0}}));
  EXPECT_EQ(presses, std::vector<int16_t>{'Q'});  // Shift and Delete type nothing
  EXPECT_EQ(keyUps, (std::vector<int16_t>{81, 16, 46}));
}

TEST_F(QComboMatchingTest, NoticesNameTheBoundPropertyOfTheBindMode) {
  placeSorted({"Abbey"});
  int32_t mode = qvrBindID;
  combo->setBindMode(mode);
  notices.clear();
  QTest::keyClicks(box(), "a");
  // One key means one release and so one notice, now under the name of the ID and no longer of the
  // text.
  EXPECT_EQ(count("BoundID"), 1);
  EXPECT_EQ(count("Text"), 0);
}

TEST_F(QComboMatchingTest, DroppingTheListNotifiesTheBoundPropertyBeforeDropDown) {
  placeSorted({"Abbey"});
  std::vector<std::string> order;
  // Both signals write to the same list, which is what makes their order to each other visible.
  QObject::connect(combo, &UserControl::propertyChanged,
                   [&](const std::string& name) { order.push_back(name); });
  QObject::connect(combo, &QCombo::DropDown, [&] { order.push_back("DropDown"); });
  combo->setListState(qvrListDropped);
  EXPECT_EQ(combo->ListState(), qvrListDropped);
  // A DropDown handler can rely on the bound property having been announced already; ListState is
  // announced only after the list is open.
  EXPECT_EQ(order, (std::vector<std::string>{"Text", "DropDown", "ListState"}));
  order.clear();
  combo->setListState(5);  // already dropped: nothing opens again
  // The write is still notified, but neither the bound property nor DropDown is raised again.
  EXPECT_EQ(order, std::vector<std::string>{"ListState"});
  combo->setListState(qvrListClosed);
  EXPECT_EQ(combo->ListState(), qvrListClosed);
}

}  // namespace
}  // namespace pc::controls
