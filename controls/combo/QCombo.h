#pragma once
#include <QFont>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ComboConstants.h"
#include "RecordSource.h"
#include "common/core/Variant.h"
#include "controls/core/ComboControl.h"

namespace pc::controls {

// A drop-down combo box that completes what the user types from its list and
// decides, when the user leaves it, whether the text must be an entry of the
// list. Each entry has a text and a 32-bit item datum. The list is kept
// sorted (case ignored) or in the order entries were added.
//
// The window checks the box before the focus leaves it by calling
// ForceValidate (FieldValidation does that for it).
class PC_EXPORT QCombo : public ComboControl {
  Q_OBJECT
 public:
  explicit QCombo(ListOrder order = ListOrder::Sorted, QWidget* parent = nullptr);
  explicit QCombo(QWidget* parent) : QCombo(ListOrder::Sorted, parent) {}

  // --- Matching and leaving ---
  // The text: a read matches it against the list first (selecting the entry
  // it names); a write asks the window, sets the text and notifies "Text".
  std::string Text();
  void setText(std::string_view text);
  // The item datum of the selected entry, 0 for none. A write selects the
  // first entry with that datum, or clears the selection and text when none
  // has it or the value is 0 or less; at design time it raises 387.
  int32_t BoundID();
  void setBoundID(int32_t value);
  int32_t BindMode() const { return bindMode_; }
  void setBindMode(int32_t mode);
  int32_t NotInListOption() const { return notInListOption_; }
  void setNotInListOption(int32_t option);
  bool AllowEmpty() const { return allowEmpty_; }
  void setAllowEmpty(bool allow);
  std::string NotInListMsg() const { return notInListMsg_; }
  void setNotInListMsg(std::string_view message);
  int32_t OkayToLeave() const { return okayToLeave_; }
  bool ValidateFired() const { return validateFired_; }
  // Runs the check of leaving now and returns its Cancel (true: stay).
  bool ForceValidate();

  // --- The list ---
  void Clear();
  // Adds an entry: sorted in (or appended) without an index, at the index with one.
  void AddItem(std::string_view item, const Variant& index = Variant());
  void AddItemExtended(std::string_view item, int32_t itemData, const Variant& index = Variant());
  void RemoveItem(int16_t index);
  // Adds the pieces of `list` between separators; empty pieces only when
  // `ignoreBlankEntries` is false. 32,768 pieces or more raise overflow (6)
  // before the list changes.
  void FillFromString(std::string_view list, std::string_view separator = ";",
                      bool ignoreBlankEntries = true, bool clearFirst = false);
  // Clears the list and adds column `listColumn` of every row, with the item
  // datum from `itemDataColumn` when that is 0 or more.
  void FillFromRS(RecordSource& rows, int16_t listColumn, int16_t itemDataColumn);
  std::string List(int16_t index) const;
  void setList(int16_t index, std::string_view text);
  int32_t ItemData(int16_t index) const;
  void setItemData(int16_t index, int32_t value);
  void setListIndex(int16_t index);
  int16_t NewIndex() const { return newIndex_; }
  bool Sorted() const { return order_ == ListOrder::Sorted; }
  int16_t Style() const { return 0; }  // drop-down with an edit field
  bool IntegralHeight() const { return true; }
  int32_t ListState() const;
  void setListState(int32_t state);
  // Width of the dropped list in twips.
  int32_t ListWidth();
  void setListWidth(int32_t twips);

  // --- Appearance and the edit field ---
  int16_t Appearance() const { return appearance_; }
  void setAppearance(int32_t appearance);
  bool FontBold() const { return font().bold(); }
  void setFontBold(bool bold);
  bool FontItalic() const { return font().italic(); }
  void setFontItalic(bool italic);
  std::string FontName() const { return font().family().toStdString(); }
  void setFontName(std::string_view name);
  float FontSize() const { return static_cast<float>(font().pointSizeF()); }
  void setFontSize(float points);
  bool FontStrikethru() const { return font().strikeOut(); }
  void setFontStrikethru(bool strike);
  bool FontUnderline() const { return font().underline(); }
  void setFontUnderline(bool underline);
  int16_t MousePointer() const { return mousePointer_; }
  void setMousePointer(int32_t code);
  bool RightToLeft() const;
  void setRightToLeft(bool rightToLeft);
  int32_t SelStart() const;
  void setSelStart(int32_t start);
  int32_t SelLength() const;
  void setSelLength(int32_t length);
  std::string SelText() const;
  void setSelText(std::string_view text);
  void AboutBox();

  // --- Saving with the form ---
  void initProperties() override;
  void readProperties(const PropertyBag& bag) override;
  void writeProperties(PropertyBag& bag) const override;

 signals:
  // The text is not in the list; the handler may add it and set *Response.
  void NotInList(std::string* NewData, int32_t* Response);
  // End of every check of leaving; the handler may change *Cancel.
  void ValidateData(bool* Cancel);
  void DropDown();
  void Change();

 private:
  void connectInnerBox();
  // Matching (see the .cpp for the rules).
  void completeTyping();
  void matchText();
  bool handleNotInList();
  void showNotInListMsg();
  void notifyBoundProperty();
  // Shows entry `index` (-1: none and an empty text), raising no Change.
  void selectEntry(int index);
  // Keeps "an entry selected" meaning "the text is that entry's".
  void editTextChanged(const QString& text);
  int insertEntry(const QString& text, const Variant& index);
  void checkIndex(int16_t index) const;
  void changeFont(const std::function<void(QFont&)>& change);
  // Pixels of the screen as twips (the desktop's resolution).
  static int32_t twipsOf(int pixels);

  ListOrder order_;                      // sorted list, or in the order added
  bool specialKeyPending_ = false;       // a key without a printable character is down
  bool validateFired_ = false;           // a check of leaving ran since the focus came in
  int32_t okayToLeave_ = qvrOkay;        // outcome of the last exact match
  int32_t bindMode_ = qvrBindText;       // the bound property
  std::string boundProperty_ = "Text";   // its name, as notified
  int32_t notInListOption_ = qvrqcIgnore;
  std::string notInListMsg_ = "%T is not in the list";
  bool allowEmpty_ = true;               // an empty text counts as in the list
  bool matching_ = false;                // a match runs
  bool decidingNotInList_ = false;       // a not-in-list decision runs
  bool adjusting_ = false;               // the control itself changes the edit text
  int16_t newIndex_ = -1;                // where the last added entry landed
  int32_t listWidth_ = 0;                // the list width last read or written, in twips
  int16_t appearance_ = qvr3D;
  int16_t mousePointer_ = 0;
};

// The same box with its entries in the order they were added.
class PC_EXPORT QNSCombo : public QCombo {
  Q_OBJECT
 public:
  explicit QNSCombo(QWidget* parent = nullptr) : QCombo(ListOrder::AsAdded, parent) {}
};

}  // namespace pc::controls
