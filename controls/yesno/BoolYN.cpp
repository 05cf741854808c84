/*
 * Turns the rows of a drop-down list into a three-way answer and back. setListText rebuilds the
 * rows and records whether there is a third one, which setValue needs to place a Null. Value
 * translates the selected row and keeps the result in stored_, which is also what loading fills
 * and saving writes.
 */
#include "BoolYN.h"

#include "common/core/Error.h"
#include "controls/core/ControlErrors.h"
#include "controls/core/InnerComboBox.h"
#include "controls/core/KeyCodes.h"
#include "controls/core/KeyRelay.h"
#include "common/qt/QtText.h"

namespace pc::controls {
namespace {

constexpr char kBoolYNSource[] = "BoolYN";
constexpr char kDefaultListText[] = "Yes|No";
// These are row numbers, so the order of the texts in ListText decides their meaning.
constexpr int kYes = 0, kNo = 1, kNotAnswered = 2;

}  // namespace

BoolYN::BoolYN(QWidget* parent) : ComboControl(parent, false, kBoolYNSource) {
  box_->addItems({"Yes", "No"});
  box_->setCurrentIndex(-1);
  new KeyRelay(*box_, kBoolYNSource, {
      .keyDown = [this](int16_t& code, int16_t& shift) {
        // The selection is cleared before KeyDown is emitted, so a handler that reads Value
        // already gets Null.
        if (code == key::Delete) box_->setCurrentIndex(-1);
        emit KeyDown(&code, &shift);
      },
      .keyPress = [this](int16_t& ascii) { emit KeyPress(&ascii); },
      .keyUp = [this](int16_t& code, int16_t& shift) { emit KeyUp(&code, &shift); },
  });
}

// Both row 2 and no selection (-1) fall to the default and give Null.
Variant BoolYN::Value() {
  switch (box_->currentIndex()) {
    case kYes: stored_ = true; break;
    case kNo: stored_ = false; break;
    default: stored_ = Variant::null(); break;
  }
  return stored_;
}

void BoolYN::setValue(const Variant& value) {
  if (!canPropertyChange("Value")) return;
  if (value.isNull() || value.isEmpty()) {
    box_->setCurrentIndex(threeEntries_ ? kNotAnswered : -1);
  } else {
    // The conversion comes before the row and stored_ change, so a value that cannot be converted
    // leaves both as they were.
    box_->setCurrentIndex(value.toBool() ? kYes : kNo);
  }
  stored_ = value;
  notify("Value");
}

void BoolYN::setListText(std::string_view listText) {
  listText_ = std::string(listText);
  if (listText.empty()) {
    // The nested call replaces the empty listText_ with the default text as well as filling the
    // rows.
    setListText(kDefaultListText);
    return;
  }
  const size_t first = listText.find('|');
  if (first == std::string_view::npos)
    raiseError(err::ListTextNeedsPipe, "ListText",
               "You must specify text for the Yes and No options separated by a | pipe");
  const size_t second = listText.find('|', first + 1);
  QStringList entries{toQString(listText.substr(0, first))};
  if (second == std::string_view::npos) {
    entries << toQString(listText.substr(first + 1));
  } else {
    // For "Yes|No|N/A" the pipes are at 3 and 6, so the middle text is 2 characters from 4 and the
    // last starts at 7.
    entries << toQString(listText.substr(first + 1, second - first - 1))
            << toQString(listText.substr(second + 1));
  }
  box_->clear();
  box_->addItems(entries);
  // Qt selects the first row when an empty list is filled, which would read as an answer of Yes.
  box_->setCurrentIndex(-1);
  threeEntries_ = entries.size() == 3;
}

void BoolYN::Refresh() { box_->update(); }

std::string BoolYN::ToolTipText() const { return box_->toolTip().toStdString(); }

void BoolYN::setToolTipText(std::string_view text) {
  box_->setToolTip(toQString(text));
  notify("ToolTipText");
}

std::string BoolYN::Text() const { return box_->currentText().toStdString(); }

void BoolYN::setListIndex(int16_t index) {
  // With two rows, -1, 0 and 1 are accepted; -1 clears the selection.
  if (index < -1 || index >= box_->count())
    raiseError(pc::err::InvalidPropertyValue, "ListIndex", "Invalid property value");
  box_->setCurrentIndex(index);
  notify("ListIndex");
}

// --- Saving with the form ---------------------------------------------------

void BoolYN::initProperties() {
  stored_ = Variant::null();
  setListText(kDefaultListText);
}

void BoolYN::readProperties(const PropertyBag& bag) {
  readBackColor(bag);
  readForeColor(bag);
  readInnerState(bag);
  backStyle_ = bag.read("BackStyle", int16_t{1}).toInt16();
  setAutoFillBackground(backStyle_ != 0);
  borderStyle_ = bag.read("BorderStyle", int16_t{0}).toInt16();
  setToolTipText(bag.read("ToolTipText", "").toString());
  setLocked(bag.read("Locked", false).toBool());
  stored_ = bag.read("Value", Variant::null());  // selects nothing until the next write
  readDragModes(bag);
  // Filling the rows clears the selection but leaves the stored_ loaded above untouched.
  setListText(bag.read("ListText", kDefaultListText).toString());
}

// The defaults here must equal those in readProperties, or a value left out as default would load
// as another one.
void BoolYN::writeProperties(PropertyBag& bag) const {
  writeBackColor(bag);
  writeForeColor(bag);
  writeInnerState(bag);
  bag.write("BackStyle", backStyle_, int16_t{1});
  bag.write("BorderStyle", borderStyle_, int16_t{0});
  bag.write("ToolTipText", ToolTipText(), "");
  bag.write("Locked", Locked(), false);
  bag.write("Value", stored_, Variant::null());
  writeDragModes(bag);
  bag.write("ListText", listText_, kDefaultListText);
}

}  // namespace pc::controls
