// Leaving the combo box: the exact match, the not-in-list decision and its
// messages, and the check run when the focus leaves.
#include <QComboBox>
#include <QLineEdit>
#include <optional>

#include "ControlFixture.h"
#include "controls/combo/QCombo.h"
#include "controls/core/FieldValidation.h"

namespace pc::controls {
namespace {

using Shown = pc::testing::RecordingMessageBox::Shown;

// Gives each test a combo box holding "Abbey" and "Abbot" in sorted order. Tests type into it, run
// or provoke the check, then compare the state, the text and the recorded messages.
class QComboValidationTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    combo = new QCombo(ListOrder::Sorted, &window);
    combo->setGeometry(10, 10, 200, 24);
    combo->AddItem("Abbey");
    combo->AddItem("Abbot");
    recordNotices(*combo);
  }
  // Sets the text on the inner line edit directly. No key events are sent, so only the check
  // itself can match or reject what was typed.
  void typeText(const char* text) { combo->innerBox()->lineEdit()->setText(text); }
  // Returns prompt and title pairs in the order shown. The style is checked here for each message,
  // so a test comparing this list need not check it again.
  std::vector<std::pair<std::string, std::string>> shownMessages() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Shown& s : messages.shown) {
      EXPECT_EQ(s.style, mb::Critical);  // stop icon, OK
      out.emplace_back(s.prompt, s.title);
    }
    return out;
  }
  QCombo* combo = nullptr;
};

// One row of the decision table: the first five values after the name set up the check, the rest
// are what it must leave behind. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct LeaveCase {
  const char* name;
  const char* text;
  bool allowEmpty;
  int32_t option;
  std::optional<int32_t> response;  // what the NotInList handler answers; none: left alone
  bool cancel;
  const char* textAfter;
  int32_t okayToLeave;
  const char* prompt;  // nullptr: no message
  const char* title;
};

class ForceValidateTest : public QComboValidationTest,
                          public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ForceValidateTest, DecidesByTheLeaveStateTheOptionAndTheResponse) {
  const LeaveCase& c = GetParam();
  combo->setAllowEmpty(c.allowEmpty);
  combo->setNotInListOption(c.option);
  int raised = 0;
  // The handler is connected before the text is typed and checked. It first verifies what it is
  // given: the typed text, and a response preset to qvrqcDataErrDisplay. That preset is why a
  // handler that answers nothing still gets the message.
  QObject::connect(combo, &QCombo::NotInList, [&](std::string* newData, int32_t* response) {
    ++raised;
    EXPECT_EQ(*newData, c.text);
    EXPECT_EQ(*response, qvrqcDataErrDisplay);
    if (c.response) *response = *c.response;
  });
  typeText(c.text);
  EXPECT_EQ(combo->ForceValidate(), c.cancel);
  EXPECT_EQ(combo->innerBox()->lineEdit()->text().toStdString(), c.textAfter);
  EXPECT_EQ(combo->OkayToLeave(), c.okayToLeave);
  // Holds for every case, including those that let the user go: it tells that the check ran, not
  // how it ended.
  EXPECT_TRUE(combo->ValidateFired());
  // The event is due only for unmatched text with an option outside 0 to 3. Option -1 with "xyz"
  // gives 1 call. Empty text that is refused gives 0 even with qvrqcRaiseEvent, because its state
  // is qvrEmptyNotAllowed.
  const bool eventPath = c.okayToLeave == qvrNotInList && (c.option < 0 || c.option >= 4);
  EXPECT_EQ(raised, eventPath ? 1 : 0);
  // Comparing the whole list also proves that exactly one message came up. A null prompt demands
  // none.
  if (c.prompt)
    EXPECT_EQ(shownMessages(), (std::vector<std::pair<std::string, std::string>>{{c.prompt, c.title}}));
  else
    EXPECT_TRUE(messages.shown.empty());
}

constexpr const char* kNotInList = "xyz is not in the list";

// The cases run from a match, through empty text and the fixed options, to the handler's answers.
// An unknown answer such as 9 ends like qvrqcDataErrDisplay, with the message and the focus kept.
// qvrqcDataErrAdded without an added entry lets the user go, but the state stays qvrNotInList.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceValidateTest,
    ::testing::Values(
        LeaveCase{"EntryInOtherCapitalsIsSelected", "abbey", true, qvrqcRaiseEvent, {}, false,
                  "Abbey", qvrOkay, nullptr, nullptr},
        LeaveCase{"EmptyAllowed", "", true, qvrqcMsgKeepFocus, {}, false, "", qvrOkay, nullptr,
                  nullptr},
        LeaveCase{"EmptyRefusedWhateverTheOption", "", false, qvrqcIgnore, {}, true, "",
                  qvrEmptyNotAllowed, "You must enter something", "Blank not allowed"},
        LeaveCase{"EmptyRefusedWithRaiseEvent", "", false, qvrqcRaiseEvent, {}, true, "",
                  qvrEmptyNotAllowed, "You must enter something", "Blank not allowed"},
        LeaveCase{"Ignore", "xyz", true, qvrqcIgnore, {}, false, "xyz", qvrNotInList, nullptr,
                  nullptr},
        LeaveCase{"KeepFocus", "xyz", true, qvrqcKeepFocus, {}, true, "xyz", qvrNotInList, nullptr,
                  nullptr},
        LeaveCase{"MessageAndKeepFocus", "xyz", true, qvrqcMsgKeepFocus, {}, true, "xyz",
                  qvrNotInList, kNotInList, "Not In List"},
        LeaveCase{"MessageAndContinue", "xyz", true, qvrqcMsgContinue, {}, false, "xyz",
                  qvrNotInList, kNotInList, "Not In List"},
        LeaveCase{"EventLeftAlone", "xyz", true, qvrqcRaiseEvent, {}, true, "xyz", qvrNotInList,
                  kNotInList, "Not In List"},
        LeaveCase{"EventContinue", "xyz", true, qvrqcRaiseEvent, qvrqcDataErrContinue, false,
                  "xyz", qvrNotInList, nullptr, nullptr},
        LeaveCase{"EventKeepFocus", "xyz", true, qvrqcRaiseEvent, qvrqcDataErrKeepFocus, true,
                  "xyz", qvrNotInList, nullptr, nullptr},
        LeaveCase{"EventUnknownResponse", "xyz", true, qvrqcRaiseEvent, 9, true, "xyz",
                  qvrNotInList, kNotInList, "Not In List"},
        LeaveCase{"AddedWithoutAddingLetsTheUserGo", "xyz", true, qvrqcRaiseEvent,
                  qvrqcDataErrAdded, false, "xyz", qvrNotInList, nullptr, nullptr},
        LeaveCase{"NegativeOptionRaisesTheEvent", "xyz", true, -1, {}, true, "xyz", qvrNotInList,
                  kNotInList, "Not In List"}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler runs inside ForceValidate, so the new entry is in the list when its answer is read.
// The text must then be matched a second time, without raising the event again.
TEST_F(QComboValidationTest, AnEntryTheHandlerAddsIsMatchedAndSelected) {
  combo->setNotInListOption(qvrqcRaiseEvent);
  int raised = 0;
  QObject::connect(combo, &QCombo::NotInList, [&](std::string* newData, int32_t* response) {
    ++raised;
    combo->AddItemExtended("Xyz", 7);
    *newData = "changed";  // a copy: changing it changes nothing
    *response = qvrqcDataErrAdded;
  });
  typeText("xyz");
  EXPECT_FALSE(combo->ForceValidate());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(combo->OkayToLeave(), qvrOkay);
  // The entry's own spelling replaces the typed "xyz", and the id 7 shows that the added entry is
  // really selected, not just its text copied.
  EXPECT_EQ(combo->Text(), "Xyz");
  EXPECT_EQ(combo->BoundID(), 7);
  EXPECT_TRUE(messages.shown.empty());
}

struct MessageCase {
  const char* message;
  const char* prompt;
};

class NotInListMsgTest : public QComboValidationTest,
                         public ::testing::WithParamInterface<MessageCase> {};

// Only the first "%T" is replaced, and only in capitals: "Grade %T? %T again" becomes "Grade xyz?
// %T again". The option shows the message without raising the event.
TEST_P(NotInListMsgTest, PutsTheTextInPlaceOfTheFirstCapitalPercentT) {
  combo->setNotInListOption(qvrqcMsgKeepFocus);
  combo->setNotInListMsg(GetParam().message);
  typeText("xyz");
  combo->ForceValidate();
  // Stops the test here when no message came, because the next line reads the first one.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, GetParam().prompt);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, NotInListMsgTest,
    ::testing::Values(MessageCase{"%T is not in the list", "xyz is not in the list"},
                      MessageCase{"Grade %T? %T again", "Grade xyz? %T again"},
                      MessageCase{"No such grade", "No such grade"},
                      MessageCase{"%t is lower case", "%t is lower case"}));

// ValidateData gets the decision already made and can change it through the pointer. Here
// qvrqcKeepFocus has set cancel to true, and the handler's false is what ForceValidate returns.
TEST_F(QComboValidationTest, ValidateDataMayOverruleTheCancel) {
  combo->setNotInListOption(qvrqcKeepFocus);
  std::vector<bool> seen;
  QObject::connect(combo, &QCombo::ValidateData, [&](bool* cancel) {
    seen.push_back(*cancel);
    *cancel = false;
  });
  typeText("xyz");
  EXPECT_FALSE(combo->ForceValidate());
  EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST_F(QComboValidationTest, FocusEntryResetsTheLeaveStateUntilTheNextMatch) {
  auto* other = new QLineEdit(&window);
  other->move(10, 50);
  showWindow();
  // The focus must start elsewhere, or the later setFocus on the combo would be no entry and reset
  // nothing.
  other->setFocus();
  typeText("xyz");
  // Leaves the state at qvrNotInList, so that the reset to qvrOkay on entry can be seen.
  combo->ForceValidate();
  ASSERT_EQ(combo->OkayToLeave(), qvrNotInList);
  combo->setFocus();
  EXPECT_EQ(combo->OkayToLeave(), qvrOkay);
  EXPECT_FALSE(combo->ValidateFired());
  EXPECT_EQ(combo->innerBox()->lineEdit()->selectedText(), "xyz");  // entering selects it all
  combo->Text();  // a read matches again
  EXPECT_EQ(combo->OkayToLeave(), qvrNotInList);
}

// --- The check as the focus leaves ---------------------------------------------

class LeavingTest : public QComboValidationTest {
 protected:
  // The base set-up must run first, as it creates the combo that is watched here. The window is
  // shown before the focus is set, because Qt gives the focus only to a widget that is visible.
  void SetUp() override {
    QComboValidationTest::SetUp();
    other = new QLineEdit(&window);
    other->setGeometry(10, 50, 100, 24);
    // The callback passes on ForceValidate's result, so true means that the focus has to stay.
    FieldValidation::watch(combo, [this] { return combo->ForceValidate(); });
    combo->setNotInListOption(qvrqcMsgKeepFocus);
    showWindow();
    combo->setFocus();
  }
  QLineEdit* other = nullptr;
};

// Tries to leave twice: the first try is refused with one message, the second succeeds after a
// matching text. The unchanged count of 1 at the end shows that the accepted text raised no
// further message.
TEST_F(LeavingTest, TextNotInTheListKeepsTheFocusAfterOneMessage) {
  typeText("xyz");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(messages.shown.size(), 1u);
  // The focus may sit on a widget inside the combo, so the test asks for containment rather than
  // for the combo itself.
  EXPECT_TRUE(isInside(QApplication::focusWidget(), combo));
  typeText("abbot");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(combo->Text(), "Abbot");
  EXPECT_EQ(messages.shown.size(), 1u);
}

// A real message box takes the focus while it is up; that must not start a
// second check of the field, nor check the widget the focus was going to.
class FocusTakingMessageBox : public pc::testing::RecordingMessageBox {
 public:
  QWidget* takesFocus = nullptr;
  int show(std::string_view prompt, int style, std::string_view title, std::string_view helpFile,
           int helpContext) override {
    // Moves the focus while the check that asked for the message is still running. With no widget
    // set, the box only records.
    if (takesFocus) takesFocus->setFocus();
    return RecordingMessageBox::show(prompt, style, title, helpFile, helpContext);
  }
};

// Three widgets take part: the combo is being checked, second is where the focus was going, and
// other is what the box focuses meanwhile. Only the combo may be checked, once, and it must have
// the focus at the end.
TEST_F(LeavingTest, FocusMovesDuringACheckStartNoFurtherCheck) {
  FocusTakingMessageBox box;
  // Messages now go to this box, so the count below is read from it and not from the fixture's own
  // recorder.
  ScopedHostServices withBox{Services{.clock = &clock, .messageBox = &box}, WindowServices{}};
  auto* second = new QCombo(ListOrder::Sorted, &window);
  second->setGeometry(10, 90, 200, 24);
  // A child created after its window is shown stays hidden until it is shown itself, and a hidden
  // widget could not take the focus.
  second->show();
  int secondChecks = 0;
  FieldValidation::watch(second, [&] {
    ++secondChecks;
    return true;
  });
  box.takesFocus = other;
  typeText("xyz");
  second->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(secondChecks, 0);
  EXPECT_TRUE(isInside(QApplication::focusWidget(), combo));
}

// The text would be refused if opening the list counted as leaving, so an empty message list
// proves that no check was run.
TEST_F(LeavingTest, TheBoxesOwnDroppedListIsNoLeaving) {
  typeText("xyz");
  combo->setListState(qvrListDropped);
  EXPECT_TRUE(messages.shown.empty());
  combo->setListState(qvrListClosed);
}

// The unmatched text stays in place while another window becomes active. The focus must reach that
// window's field with no message.
TEST_F(LeavingTest, AnotherWindowTakingTheFocusIsNoLeaving) {
  typeText("xyz");
  QWidget otherWindow;
  auto* field = new QLineEdit(&otherWindow);
  otherWindow.show();
  QApplication::setActiveWindow(&otherWindow);
  field->setFocus();
  // Activation arrives through the event loop. Without this wait the focus might not have moved
  // yet, and the checks below would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_TRUE(messages.shown.empty());
}

// The same text and the same move as in the refused case, but after unwatch the focus passes and
// no message appears.
TEST_F(LeavingTest, AnUnwatchedFieldLeavesFreely) {
  FieldValidation::unwatch(combo);
  typeText("xyz");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace pc::controls
