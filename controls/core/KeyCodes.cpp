/*
 * Translates Qt key events into what the controls' key handlers expect. The key code is looked up
 * in stages: number pad, then the ranges of letters, digits and function keys, then the table. The
 * typed character comes mostly from the text Qt delivers with the event. Nothing is stored between
 * calls.
 */
#include "KeyCodes.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace pc::controls {
namespace {

// Keys whose code is not their character.
constexpr std::array<std::pair<int, int16_t>, 40> kKeyCodes{{
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},      {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},       {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},       {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},      {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},     {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221},
    {Qt::Key_Apostrophe, 222},
}};

// The number pad has codes of its own.
int16_t keypadCode(int k) {
  // The digits run in step in both sets, so an offset is enough: 7 on the pad gives 96 + 7 = 103.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>(96 + (k - Qt::Key_0));
  switch (k) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
  }
}

}  // namespace

int16_t keyCodeOf(const QKeyEvent& event) {
  const int k = event.key();
  // The pad goes first because Qt gives its digits the same key values as the main row: only the
  // modifier tells pad 5 (101) from main-row 5 (53). A pad key without a code here, such as Enter,
  // falls through to the table.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (const int16_t code = keypadCode(k)) return code;
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(k);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<int16_t>(k);
  // F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F16) return static_cast<int16_t>(112 + (k - Qt::Key_F1));
  for (const auto& [qtKey, code] : kKeyCodes)
    if (qtKey == k) return code;
  return 0;
}

int16_t shiftStateOf(const QKeyEvent& event) { return shiftStateOf(event.modifiers()); }

int16_t shiftStateOf(Qt::KeyboardModifiers m) {
  int16_t state = 0;
  if (m & Qt::ShiftModifier) state |= key::ShiftMask;
  if (m & Qt::ControlModifier) state |= key::CtrlMask;
  if (m & Qt::AltModifier) state |= key::AltMask;
  return state;
}

std::optional<int16_t> keyAsciiOf(const QKeyEvent& event) {
  const int k = event.key();
  // Settled before the text test below, which would drop these as control characters.
  switch (k) {
    case Qt::Key_Backspace: return key::Backspace;
    case Qt::Key_Return: case Qt::Key_Enter: return key::Enter;
    case Qt::Key_Escape: return key::Escape;
    default: break;
  }
  const Qt::KeyboardModifiers m = event.modifiers();
  // Ctrl together with Alt goes on to the text, because AltGr can arrive as that pair and types
  // real characters.
  if ((m & Qt::ControlModifier) && !(m & Qt::AltModifier)) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>(k - Qt::Key_A + 1);
    return std::nullopt;
  }
  const QString text = event.text();
  if (text.size() != 1) return std::nullopt;
  const char16_t c = text.at(0).unicode();
  // Control characters and Delete type nothing; characters beyond the 16-bit
  // code range are passed on as they are.
  if (c < 32 || c == 127 || c > 0x7FFF) return std::nullopt;
  return static_cast<int16_t>(c);
}

}  // namespace pc::controls
