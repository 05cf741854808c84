#pragma once
#include <cstdint>

namespace pc::controls {

// What the combo box does with a text that is not in its list when the user leaves it.
enum qvrQCNotInListConstants : int32_t {
  qvrqcIgnore = 0,        // let the user leave
  qvrqcKeepFocus = 1,     // keep the user in the box, silently
  qvrqcMsgKeepFocus = 2,  // show the not-in-list message and keep the user in the box
  qvrqcMsgContinue = 3,   // show the message and let the user leave
  qvrqcRaiseEvent = 4,    // ask the window through NotInList (also every other value)
};

// The window's answer to NotInList.
enum qvrQCNotInListRespConstants : int32_t {
  qvrqcDataErrContinue = 0,  // let the user leave, no message
  qvrqcDataErrDisplay = 1,   // show the standard message and keep the user in the box
  qvrqcDataErrAdded = 2,     // the text was added to the list: match again and let go
  qvrqcDataErrKeepFocus = 3, // keep the user in the box, no message
};

// Which property the window's data binding reads and writes.
enum qvrQCBindModeConstants : int32_t {
  qvrBindText = 0,  // the text
  qvrBindID = 1,    // the item datum of the selected entry (BoundID)
};

// The outcome of the last exact match of the text against the list.
enum OkayToLeaveConstants : int32_t {
  qvrOkay = 0,
  qvrNotInList = 1,
  qvrEmptyNotAllowed = 2,
};

enum qvrQCListStateConstants : int32_t { qvrListClosed = 0, qvrListDropped = 1 };

enum qvrAppearanceConstants : int32_t { qvrFlat = 0, qvr3D = 1 };

// The order of the list: kept sorted, or as the entries were added.
enum class ListOrder { Sorted, AsAdded };

}  // namespace pc::controls
