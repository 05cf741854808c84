// The standard properties the auto-matching combo box passes to its inner
// box, the about box, and what it saves with the form.
#include <QCursor>
#include <QLineEdit>
#include <functional>
#include <string>

#include "controls/core/InnerComboBox.h"
#include "QCombo.h"
#include "common/core/Checked.h"
#include "common/core/Services.h"
#include "common/qt/QtScreenPointer.h"
#include "controls/core/OleColor.h"
#include "common/qt/QtText.h"

namespace pc::controls {
namespace {

// A new control starts with this text, a load falls back on it and a save passes it as the
// default, so all three must share it.
constexpr char kDefaultNotInListMsg[] = "%T is not in the list";
constexpr char kAboutText[] = "Quorvane Limited's Auto Matching Combo Box 2.1.7";

}  // namespace

void QCombo::setAppearance(int32_t appearance) {
  appearance_ = checkedInt16(appearance);
  box_->setFrame(appearance_ != qvrFlat);
  notify("Appearance");
}

// Each font property changes one side of the control's font; the inner box follows.
void QCombo::changeFont(const std::function<void(QFont&)>& change) {
  // Changes a copy and then sets it on the control, so a change that throws leaves the font as it
  // was. The FontChange event that follows makes ComboControl::changeEvent refit the height and
  // report Font, which is why the font setters have no notify of their own.
  QFont f = font();
  change(f);
  setFont(f);
}

void QCombo::setFontBold(bool bold) { changeFont([bold](QFont& f) { f.setBold(bold); }); }

void QCombo::setFontItalic(bool italic) { changeFont([italic](QFont& f) { f.setItalic(italic); }); }

void QCombo::setFontName(std::string_view name) {
  // Capturing by reference works because changeFont runs the change before it returns and keeps no
  // copy of it.
  changeFont([&name](QFont& f) { f.setFamily(toQString(name)); });
}

void QCombo::setFontSize(float points) {
  changeFont([points](QFont& f) { f.setPointSizeF(checkFinite(points)); });
}

void QCombo::setFontStrikethru(bool strike) {
  changeFont([strike](QFont& f) { f.setStrikeOut(strike); });
}

void QCombo::setFontUnderline(bool underline) {
  changeFont([underline](QFont& f) { f.setUnderline(underline); });
}

void QCombo::setMousePointer(int32_t code) {
  mousePointer_ = checkedInt16(code);
  box_->setCursor(QCursor(cursorShapeOf(mousePointer_)));
  notify("MousePointer");
}

// Only the inner box is mirrored, and its layout direction is the store that this getter reads and
// the form saves.
bool QCombo::RightToLeft() const { return box_->layoutDirection() == Qt::RightToLeft; }

void QCombo::setRightToLeft(bool rightToLeft) {
  box_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  notify("RightToLeft");
}

int32_t QCombo::SelStart() const {
  const QLineEdit* edit = box_->lineEdit();
  // Qt gives a selection start of -1 when nothing is selected, so the caret stands in. With "cd"
  // selected in "abcdef" the answer is 2; with a bare caret at the end it is 6.
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void QCombo::setSelStart(int32_t start) {
  // Moving the caret drops any selection, so a caller sets SelStart first and SelLength after it.
  box_->lineEdit()->setCursorPosition(start);
  notify("SelStart");
}

int32_t QCombo::SelLength() const {
  // Counted in UTF-16 units, whereas SelText returns UTF-8: a selected "é" has length 1 here but
  // takes two bytes there.
  return static_cast<int32_t>(box_->lineEdit()->selectedText().size());
}

void QCombo::setSelLength(int32_t length) {
  QLineEdit* edit = box_->lineEdit();
  // Keeps the start of a present selection, or starts at the caret. In "abcdef" with the caret at
  // 2, a length of 3 selects "cde".
  edit->setSelection(SelStart(), length);
  notify("SelLength");
}

std::string QCombo::SelText() const { return box_->lineEdit()->selectedText().toStdString(); }

void QCombo::setSelText(std::string_view text) {
  box_->lineEdit()->insert(toQString(text));
  notify("SelText");
}

void QCombo::AboutBox() { messageBox().show(kAboutText, mb::OkOnly, "QVRQCBO", "", 0); }

// --- Saving with the form ---------------------------------------------------

void QCombo::initProperties() {
  setAppearance(qvr3D);
  setBackColor(ole::WindowBackground);
  setEnabled(true);
  setFont(ambientFont());
  setForeColor(ole::WindowText);
  setLocked(false);
  setMousePointer(0);
  setOLEDragMode(0);
  setOLEDropMode(0);
  setRightToLeft(false);
  box_->lineEdit()->clear();
  setListWidth(twipsOf(width()));
  setBindMode(qvrBindText);
  setNotInListOption(qvrqcIgnore);
  notInListMsg_ = kDefaultNotInListMsg;
  allowEmpty_ = true;
}

void QCombo::readProperties(const PropertyBag& bag) {
  setAppearance(bag.read("Appearance", int16_t{1}).toInt16());
  readBackColor(bag);
  readInnerState(bag);
  readForeColor(bag);
  const int16_t count = bag.read("StoredListCount", int16_t{0}).toInt16();
  for (int16_t i = 0; i < count; ++i) {
    // The explicit index puts entry i in row i even in a sorted list, where insertEntry would
    // otherwise search for a place, so the ItemData set next lands on its own entry. An index past
    // the current count is refused, so the rows must go in counting up from 0.
    AddItem(bag.read("List" + std::to_string(i), "").toString(), Variant(i));
    box_->setItemData(i, bag.read("ItemData" + std::to_string(i), int32_t{0}).toInt32());
  }
  setLocked(bag.read("Locked", false).toBool());
  setMousePointer(bag.read("MousePointer", int16_t{0}).toInt16());
  readDragModes(bag);
  setRightToLeft(bag.read("RightToLeft", false).toBool());
  box_->lineEdit()->setText(toQString(bag.read("Text", "").toString()));
  setListWidth(bag.read("ListWidth", twipsOf(width())).toInt32());
  setBindMode(bag.read("BindMode", int32_t{0}).toInt32());
  setNotInListOption(bag.read("NotInListOption", int32_t{0}).toInt32());
  notInListMsg_ = bag.read("NotInListMessage", kDefaultNotInListMsg).toString();
  allowEmpty_ = bag.read("AllowEmpty", true).toBool();
}

void QCombo::writeProperties(PropertyBag& bag) const {
  bag.write("Appearance", appearance_, int16_t{1});
  writeBackColor(bag);
  writeInnerState(bag);
  writeForeColor(bag);
  // insertEntry refuses to go beyond 32,767 entries, so a list filled through it has a count that
  // fits 16 bits.
  const auto count = static_cast<int16_t>(box_->count());
  bag.write("StoredListCount", count, int16_t{0});
  for (int16_t i = 0; i < count; ++i) {
    bag.write("List" + std::to_string(i), box_->itemText(i).toStdString(), "");
    bag.write("ItemData" + std::to_string(i), box_->itemData(i).toInt(), int32_t{0});
  }
  bag.write("Locked", Locked(), false);
  bag.write("MousePointer", mousePointer_, int16_t{0});
  writeDragModes(bag);
  bag.write("RightToLeft", RightToLeft(), false);
  bag.write("Text", box_->lineEdit()->text().toStdString(), "");
  bag.write("ListWidth", listWidth_, twipsOf(width()));
  bag.write("BindMode", bindMode_, int32_t{0});
  bag.write("NotInListOption", notInListOption_, int32_t{0});
  bag.write("NotInListMessage", notInListMsg_, kDefaultNotInListMsg);
  bag.write("AllowEmpty", allowEmpty_, true);
}

}  // namespace pc::controls
