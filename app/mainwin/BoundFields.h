#pragma once
#include <span>
#include <string_view>

namespace pc::app {

// What a data control of the main window is, and so how its value meets its field.
enum class ControlKind {
  Text,       // a text box: the field's text, empty for Null
  Date,       // a date picker: a date or Null
  YesNo,      // a Yes/No box: True, False or Null
  ListValue,  // an auto-matching list bound by the number of its item
  ListText,   // an auto-matching list bound by the item's text
  GradeList,  // the sorted grade list, bound by text
  Tick,       // a check box: ticked is True; Null shows unticked
};

// One data control of the main window and the claimant field it shows.
struct BoundField {
  std::string_view control;  // the control's object name
  ControlKind kind;
  int tab;                   // 0 claimant/case details, 1 pension data
  std::string_view panel;    // the group that holds it
  std::string_view caption;  // the label beside it; "" for none
  std::string_view field;    // its column in the claimant record set
  int maxLength = 0;         // text boxes: most characters taken, 0 for no limit
  bool readOnly = false;     // shown only: grey, locked, out of the tab order
};

// The 69 data controls in their tab order within each group.
std::span<const BoundField> boundFields();

// The entry of a control; null for a name that is not a data control.
const BoundField* findBoundField(std::string_view control);

}  // namespace pc::app
