#pragma once
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>

#include "common/core/Export.h"

class QKeyEvent;

namespace pc::controls {

// Key codes and shift states as the controls' key events report them.
namespace key {
inline constexpr int16_t Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                         Escape = 27, Space = 32, Left = 37, Up = 38, Right = 39, Down = 40,
                         Delete = 46;
inline constexpr int16_t ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace key

// The key code of a pressed or released key (A-Z 65-90, digits 48-57,
// Delete 46, ...); 0 for a key that has none.
PC_EXPORT int16_t keyCodeOf(const QKeyEvent& event);
// Shift 1, Ctrl 2 and Alt 4, added together: of a key event, or of the
// modifiers held during a mouse event.
PC_EXPORT int16_t shiftStateOf(const QKeyEvent& event);
PC_EXPORT int16_t shiftStateOf(Qt::KeyboardModifiers modifiers);
// The character a key press types, when it types one: a printable character
// (32 or more), Backspace 8, Enter 13, Esc 27, or Ctrl with a letter 1 to 26
// (Ctrl+V is 22). Arrows, Delete, Home, function keys and the modifiers alone
// type none.
PC_EXPORT std::optional<int16_t> keyAsciiOf(const QKeyEvent& event);

}  // namespace pc::controls
