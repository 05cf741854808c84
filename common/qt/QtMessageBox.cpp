#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

#include "QtText.h"

namespace pc {
namespace {

// The buttons of a style in their order on screen, each with its answer.
std::vector<std::pair<QMessageBox::StandardButton, int>> buttonsOf(int style) {
  using B = QMessageBox::StandardButton;
  switch (style & mb::ButtonsMask) {
    case mb::OkCancel:
      return {{B::Ok, mb::AnswerOk}, {B::Cancel, mb::AnswerCancel}};
    case mb::AbortRetryIgnore:
      return {
          {B::Abort, mb::AnswerAbort}, {B::Retry, mb::AnswerRetry}, {B::Ignore, mb::AnswerIgnore}};
    case mb::YesNoCancel:
      return {{B::Yes, mb::AnswerYes}, {B::No, mb::AnswerNo}, {B::Cancel, mb::AnswerCancel}};
    case mb::YesNo:
      return {{B::Yes, mb::AnswerYes}, {B::No, mb::AnswerNo}};
    case mb::RetryCancel:
      return {{B::Retry, mb::AnswerRetry}, {B::Cancel, mb::AnswerCancel}};
    default:
      return {{B::Ok, mb::AnswerOk}};
  }
}

QMessageBox::Icon iconOf(int style) {
  switch (style & mb::IconMask) {
    case mb::Critical:
      return QMessageBox::Critical;
    case mb::Question:
      return QMessageBox::Question;
    case mb::Exclamation:
      return QMessageBox::Warning;
    case mb::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// 0 for the first button, 1 for the second, 2 for the third.
size_t defaultIndexOf(int style) {
  return static_cast<size_t>((style & mb::DefaultButtonMask) / mb::DefaultButton2);
}

}  // namespace

int QtMessageBox::show(std::string_view prompt, int style, std::string_view title, std::string_view,
                       int) {
  QMessageBox box(iconOf(style), toQString(title), toQString(prompt), QMessageBox::NoButton,
                  QApplication::activeWindow());
  const auto buttons = buttonsOf(style);
  for (const auto& [button, answer] : buttons) box.addButton(button);
  // A default beyond the last button falls back to the first, as it did.
  const size_t defaultIndex = defaultIndexOf(style);
  box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].first);
  box.exec();
  for (const auto& [button, answer] : buttons)
    if (box.clickedButton() == box.button(button)) return answer;
  // Closed with no escape button to stand for: the last button's answer.
  return buttons.back().second;
}

}  // namespace pc
