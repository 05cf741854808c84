/*
 * Shows message boxes through QtMessageBox and checks their look and the answer a key press gives.
 * The call to show blocks until the box closes, so showAndAct queues a callback beforehand; it
 * runs inside the box's event loop, records the look and presses the key, after which show returns
 * the answer. A style is an OR of a button set, an icon and a default button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/qt/QtMessageBox.h"

namespace pc {
namespace {

// What the box looked like, and its answer after `user` acted on it.
struct Outcome {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Sorted by label, not in screen order.
  QStringList buttons;
  // Stays empty when the box has no default button.
  QString defaultButton;
  int answer = 0;
};

// The action in `user` must close the box, or show does not return. The callback may capture
// locals by reference because it runs while show is still on the stack.
Outcome showAndAct(int style, const std::function<void(QMessageBox&)>& user) {
  Outcome outcome;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    outcome.title = box->windowTitle();
    outcome.text = box->text();
    outcome.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) outcome.buttons << button->text();
    // The order of buttons on screen depends on the platform's style, so the labels are sorted to
    // compare alike everywhere.
    outcome.buttons.sort();
    if (box->defaultButton()) outcome.defaultButton = box->defaultButton()->text();
    user(*box);
  });
  QtMessageBox messageBox;
  outcome.answer = messageBox.show("Replace the file?", style, "Backup", {}, 0);
  return outcome;
}

void pressEnter(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }
void pressEscape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }

TEST(QtMessageBox, ShowsTheTextTitleAndIconOfTheStyle) {
  const Outcome shown = showAndAct(mb::YesNo | mb::Question, pressEnter);
  EXPECT_EQ(shown.title, QStringLiteral("Backup"));
  EXPECT_EQ(shown.text, QStringLiteral("Replace the file?"));
  EXPECT_EQ(shown.icon, QMessageBox::Question);
  EXPECT_EQ(shown.buttons, (QStringList{"&No", "&Yes"}));
}

// Enter presses the default button: the first, unless the style names another.
struct DefaultCase {
  int style;
  int answer;
};

class DefaultButton : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultButton, IsWhatEnterAnswers) {
  EXPECT_EQ(showAndAct(GetParam().style, pressEnter).answer, GetParam().answer);
}

// The default's number counts along the set's name: in AbortRetryIgnore the second is Retry, in
// YesNoCancel the third is Cancel. The row with Critical shows that an icon in the same style does
// not disturb the choice.
INSTANTIATE_TEST_SUITE_P(
    Styles, DefaultButton,
    ::testing::Values(DefaultCase{mb::OkOnly, mb::AnswerOk}, DefaultCase{mb::YesNo, mb::AnswerYes},
                      DefaultCase{mb::YesNo | mb::DefaultButton2, mb::AnswerNo},
                      DefaultCase{mb::YesNoCancel | mb::DefaultButton3, mb::AnswerCancel},
                      DefaultCase{mb::OkCancel | mb::Critical | mb::DefaultButton2,
                                  mb::AnswerCancel},
                      DefaultCase{mb::AbortRetryIgnore | mb::DefaultButton2, mb::AnswerRetry},
                      // A default beyond the buttons falls back to the first.
                      DefaultCase{mb::OkOnly | mb::DefaultButton3, mb::AnswerOk}));

TEST(QtMessageBox, EscapeAnswersCancelOrNo) {
  EXPECT_EQ(showAndAct(mb::YesNoCancel, pressEscape).answer, mb::AnswerCancel);
  EXPECT_EQ(showAndAct(mb::YesNo, pressEscape).answer, mb::AnswerNo);
  // With OK as the one button, Escape still closes the box and answers as OK would.
  EXPECT_EQ(showAndAct(mb::OkOnly | mb::Information, pressEscape).answer, mb::AnswerOk);
}

TEST(QtMessageBox, IconsFollowTheStyle) {
  EXPECT_EQ(showAndAct(mb::Critical, pressEnter).icon, QMessageBox::Critical);
  EXPECT_EQ(showAndAct(mb::Exclamation, pressEnter).icon, QMessageBox::Warning);
  EXPECT_EQ(showAndAct(mb::Information, pressEnter).icon, QMessageBox::Information);
  // A style that names no icon shows none.
  EXPECT_EQ(showAndAct(mb::OkOnly, pressEnter).icon, QMessageBox::NoIcon);
}

}  // namespace
}  // namespace pc
