#include "QCombo.h"

#include <QLineEdit>

#include "controls/core/InnerComboBox.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "controls/core/ControlErrors.h"
#include "controls/core/EventGuard.h"
#include "controls/core/KeyCodes.h"
#include "controls/core/KeyRelay.h"
#include "common/qt/QtText.h"

namespace pc::controls {
namespace {

constexpr char kQComboSource[] = "QCombo";

}  // namespace

QCombo::QCombo(ListOrder order, QWidget* parent)
    : ComboControl(parent, true, kQComboSource), order_(order) {
  connectInnerBox();
}

void QCombo::connectInnerBox() {
  new KeyRelay(*box_, kQComboSource, {
      .keyDown = [this](int16_t& code, int16_t& shift) {
        specialKeyPending_ = true;
        emit KeyDown(&code, &shift);
      },
      .keyPress = [this](int16_t& ascii) {
        specialKeyPending_ = ascii < 32;
        emit KeyPress(&ascii);
      },
      .keyUp = [this](int16_t& code, int16_t& shift) {
        if (code != key::Shift && !specialKeyPending_) completeTyping();
        notifyBoundProperty();
        emit KeyUp(&code, &shift);
      },
  });
  box_->onFocusEntered = [this] {
    specialKeyPending_ = false;
    okayToLeave_ = qvrOkay;
    validateFired_ = false;
  };
  box_->onDropDown = [this] {
    notifyBoundProperty();
    emit DropDown();
  };
  connect(box_->lineEdit(), &QLineEdit::textChanged, this, &QCombo::editTextChanged);
}

// --- Completion on key release ---------------------------------------------

// The first entry that begins with the typed text (case ignored) is shown
// with the rest of its text selected, so the next character replaces it;
// without one the text stays as typed with the caret at its end.
void QCombo::completeTyping() {
  QLineEdit* edit = box_->lineEdit();
  const QString typed = edit->text();
  const int n = static_cast<int>(typed.size());
  if (n == 0) return;
  const int match = box_->findText(typed, Qt::MatchStartsWith);
  if (match >= 0) {
    selectEntry(match);
    edit->setSelection(n, static_cast<int>(edit->text().size()) - n);
  } else {
    adjusting_ = true;
    edit->setText(typed);
    adjusting_ = false;
    edit->setCursorPosition(n);
  }
}

// --- Exact match and the decision on leaving -------------------------------

void QCombo::matchText() {
  const int before = box_->currentIndex();
  if (matching_) return;
  matching_ = true;
  const QString text = box_->lineEdit()->text();
  if (text.isEmpty()) {
    okayToLeave_ = allowEmpty_ ? qvrOkay : qvrEmptyNotAllowed;
  } else {
    const int match = box_->findText(text, Qt::MatchFixedString);
    if (match < 0) {
      okayToLeave_ = qvrNotInList;
    } else {
      // The entry's own text, with its own capitals, replaces the typed one.
      if (box_->currentIndex() != match) selectEntry(match);
      okayToLeave_ = qvrOkay;
    }
  }
  if (box_->currentIndex() != before) notifyBoundProperty();
  matching_ = false;
}

// Returns Cancel: true keeps the user in the box.
bool QCombo::handleNotInList() {
  if (decidingNotInList_) return false;
  decidingNotInList_ = true;
  bool cancel = false;
  if (okayToLeave_ == qvrEmptyNotAllowed) {
    messageBox().show("You must enter something", mb::OkOnly | mb::Critical, "Blank not allowed",
                      "", 0);
    cancel = true;
  } else if (okayToLeave_ == qvrNotInList) {
    switch (notInListOption_) {
      case qvrqcIgnore: break;
      case qvrqcKeepFocus: cancel = true; break;
      case qvrqcMsgKeepFocus: showNotInListMsg(); cancel = true; break;
      case qvrqcMsgContinue: showNotInListMsg(); break;
      default: {  // qvrqcRaiseEvent and any other value: the window decides
        int32_t response = qvrqcDataErrDisplay;
        std::string newData = box_->lineEdit()->text().toStdString();
        emit NotInList(&newData, &response);
        switch (response) {
          case qvrqcDataErrContinue: break;
          case qvrqcDataErrAdded: matchText(); break;  // lets the user go, matched or not
          case qvrqcDataErrKeepFocus: cancel = true; break;
          default: showNotInListMsg(); cancel = true; break;
        }
      }
    }
  }
  decidingNotInList_ = false;
  return cancel;
}

// The message with its first "%T" (capital T only) replaced by the text.
void QCombo::showNotInListMsg() {
  std::string prompt = notInListMsg_;
  const auto at = prompt.find("%T");
  if (at != std::string::npos) prompt.replace(at, 2, box_->lineEdit()->text().toStdString());
  messageBox().show(prompt, mb::OkOnly | mb::Critical, "Not In List", "", 0);
}

bool QCombo::ForceValidate() {
  validateFired_ = true;
  matchText();
  bool cancel = handleNotInList();
  emit ValidateData(&cancel);
  return cancel;
}

void QCombo::notifyBoundProperty() { notify(boundProperty_); }

// --- Bound properties -------------------------------------------------------

std::string QCombo::Text() {
  matchText();
  return box_->lineEdit()->text().toStdString();
}

void QCombo::setText(std::string_view text) {
  if (!canPropertyChange("Text")) return;
  box_->lineEdit()->setText(toQString(text));
  notify("Text");
}

int32_t QCombo::BoundID() {
  matchText();
  const int index = box_->currentIndex();
  return index < 0 ? 0 : box_->itemData(index).toInt();
}

void QCombo::setBoundID(int32_t value) {
  if (!userMode())
    raiseError(err::NotAtDesignTime, "BoundID", "Property can't be set at design time");
  if (!canPropertyChange("BoundID")) return;
  int found = -1;
  if (value > 0) {
    for (int i = 0; i < box_->count() && found < 0; ++i)
      if (box_->itemData(i).toInt() == value) found = i;
  }
  selectEntry(found);
  notify("BoundID");
}

void QCombo::setBindMode(int32_t mode) {
  bindMode_ = mode;
  boundProperty_ = mode == qvrBindID ? "BoundID" : "Text";
  notify("BindMode");
}

void QCombo::setNotInListOption(int32_t option) {
  notInListOption_ = option;
  notify("NotInListOption");
}

void QCombo::setAllowEmpty(bool allow) {
  allowEmpty_ = allow;
  notify("AllowEmpty");
}

void QCombo::setNotInListMsg(std::string_view message) {
  notInListMsg_ = std::string(message);
  notify("NotInListMsg");
}

// --- The selection and the edit text ---------------------------------------

void QCombo::selectEntry(int index) {
  adjusting_ = true;
  box_->setCurrentIndex(index);
  box_->lineEdit()->setText(index >= 0 ? box_->itemText(index) : QString());
  adjusting_ = false;
}

// Qt keeps an entry selected while the user types over its text; the box
// treats a text that is no longer the entry's as no selection, so BoundID
// and ListIndex never report an entry the text does not name.
void QCombo::editTextChanged(const QString& text) {
  if (adjusting_) return;
  const int index = box_->currentIndex();
  if (index >= 0 && box_->itemText(index) != text) {
    QLineEdit* edit = box_->lineEdit();
    const int cursor = edit->cursorPosition();
    const int selStart = edit->selectionStart();
    const int selLength = static_cast<int>(edit->selectedText().size());
    adjusting_ = true;
    box_->setCurrentIndex(-1);
    edit->setText(text);
    if (selStart >= 0) edit->setSelection(selStart, selLength);
    else edit->setCursorPosition(cursor);
    adjusting_ = false;
  }
  runGuarded(kQComboSource, [this] { emit Change(); });
}

}  // namespace pc::controls
