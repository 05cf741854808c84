// The list of the auto-matching combo box: adding, filling, reading entries,
// and the dropped list's state and width.
#include <QAbstractItemView>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "controls/core/InnerComboBox.h"
#include "QCombo.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "controls/core/ControlErrors.h"
#include "common/qt/QtText.h"
#include "common/qt/Twips.h"
#include "common/qt/WindowServices.h"

namespace pc::controls {
namespace {

// The pieces of `list` between separators, compared exactly. An empty list
// has none; an empty separator leaves the list whole.
std::vector<std::string_view> splitPieces(std::string_view list, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (list.empty()) return pieces;
  if (separator.empty()) return {list};
  size_t start = 0;
  for (;;) {
    const size_t at = list.find(separator, start);
    if (at == std::string_view::npos) break;
    pieces.push_back(list.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(list.substr(start));
  return pieces;
}

// The list holds at most 32,767 entries, counted in 16 bits.
constexpr size_t kMaxPieces = 32767;

}  // namespace

int QCombo::insertEntry(const QString& text, const Variant& index) {
  int at;
  if (!index.isEmpty()) {
    at = index.toInt16();
    if (at < 0 || at > box_->count()) raiseError(pc::err::InvalidCall, "AddItem");
  } else if (order_ == ListOrder::Sorted) {
    // After every entry that sorts before or level with it, case ignored.
    int low = 0, high = box_->count();
    while (low < high) {
      const int mid = low + (high - low) / 2;
      if (box_->itemText(mid).compare(text, Qt::CaseInsensitive) <= 0) low = mid + 1;
      else high = mid;
    }
    at = low;
  } else {
    at = box_->count();
  }
  if (box_->count() >= static_cast<int>(kMaxPieces)) raiseError(pc::err::Overflow, "AddItem");
  // Adding selects nothing and leaves the edit text alone (Qt would select
  // the first entry added to an empty list).
  const bool noneSelected = box_->currentIndex() < 0;
  const QString editText = box_->lineEdit()->text();
  adjusting_ = true;
  box_->insertItem(at, text);
  if (noneSelected && box_->currentIndex() >= 0) {
    box_->setCurrentIndex(-1);
    box_->lineEdit()->setText(editText);
  }
  adjusting_ = false;
  newIndex_ = static_cast<int16_t>(at);
  return at;
}

void QCombo::Clear() {
  adjusting_ = true;
  box_->clear();
  box_->lineEdit()->clear();
  adjusting_ = false;
  newIndex_ = -1;
}

void QCombo::AddItem(std::string_view item, const Variant& index) { insertEntry(toQString(item), index); }

void QCombo::AddItemExtended(std::string_view item, int32_t itemData, const Variant& index) {
  const int at = insertEntry(toQString(item), index);
  box_->setItemData(at, itemData);
}

void QCombo::RemoveItem(int16_t index) {
  checkIndex(index);
  adjusting_ = true;
  box_->removeItem(index);
  adjusting_ = false;
}

void QCombo::FillFromString(std::string_view list, std::string_view separator,
                            bool ignoreBlankEntries, bool clearFirst) {
  const auto pieces = splitPieces(list, separator);
  // Counted before anything changes, so a list too long fails as a whole.
  if (pieces.size() > kMaxPieces) raiseError(pc::err::Overflow, "FillFromString");
  if (clearFirst) Clear();
  for (std::string_view piece : pieces)
    if (!piece.empty() || !ignoreBlankEntries) AddItem(piece);
}

void QCombo::FillFromRS(RecordSource& rows, int16_t listColumn, int16_t itemDataColumn) {
  Clear();
  rows.MoveFirst();
  while (!rows.atEnd()) {
    const int at = insertEntry(toQString(rows.column(listColumn).toString()), Variant());
    if (itemDataColumn >= 0) box_->setItemData(at, rows.column(itemDataColumn).toInt32());
    rows.MoveNext();
  }
}

void QCombo::checkIndex(int16_t index) const {
  if (index < 0 || index >= box_->count()) raiseError(err::InvalidArrayIndex, "QCombo",
                                                      "Invalid property array index");
}

std::string QCombo::List(int16_t index) const {
  // Past the end reads as an empty text, as the list box answers.
  if (index >= 0 && index < box_->count()) return box_->itemText(index).toStdString();
  if (index < -1) raiseError(err::InvalidArrayIndex, "List", "Invalid property array index");
  return {};
}

void QCombo::setList(int16_t index, std::string_view text) {
  checkIndex(index);
  box_->setItemText(index, toQString(text));
  if (box_->currentIndex() == index) selectEntry(index);
  notify("List");
}

int32_t QCombo::ItemData(int16_t index) const {
  checkIndex(index);
  return box_->itemData(index).toInt();
}

void QCombo::setItemData(int16_t index, int32_t value) {
  checkIndex(index);
  box_->setItemData(index, value);
  notify("ItemData");
}

void QCombo::setListIndex(int16_t index) {
  if (index < -1 || index >= box_->count())
    raiseError(pc::err::InvalidPropertyValue, "ListIndex", "Invalid property value");
  selectEntry(index);
  notify("ListIndex");
}

int32_t QCombo::ListState() const {
  return box_->view()->isVisible() ? qvrListDropped : qvrListClosed;
}

void QCombo::setListState(int32_t state) {
  const bool dropped = ListState() == qvrListDropped;
  if (state == qvrListClosed) {
    if (dropped) box_->hidePopup();
  } else if (!dropped) {
    box_->showPopup();
  }
  notify("ListState");
}

int32_t QCombo::twipsOf(int pixels) { return toTwips(pixels, desktop().twipsPerPixelX()); }

// The dropped list is never narrower than the box, which fills the control.
int32_t QCombo::ListWidth() {
  const int pixels = std::max(box_->view()->minimumWidth(), width());
  listWidth_ = twipsOf(pixels);
  return listWidth_;
}

void QCombo::setListWidth(int32_t twips) {
  const int32_t pixels = toPixels(twips, desktop().twipsPerPixelX());
  box_->view()->setMinimumWidth(std::max(pixels, 0));
  listWidth_ = twipsOf(std::max(box_->view()->minimumWidth(), width()));
  notify("ListWidth");
}

}  // namespace pc::controls
