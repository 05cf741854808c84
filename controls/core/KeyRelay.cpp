/*
 * Filters the key events of a widget before the widget sees them and offers them to the handlers.
 * What the key-press handler leaves in its argument decides whether the key passes, is swallowed
 * or is replaced by a newly sent event.
 */
#include "KeyRelay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include "EventGuard.h"
#include "KeyCodes.h"

namespace pc::controls {

KeyRelay::KeyRelay(QWidget& watched, std::string source, Handlers handlers)
    : QObject(&watched), source_(std::move(source)), handlers_(std::move(handlers)) {
  watched.installEventFilter(this);
}

bool KeyRelay::eventFilter(QObject* watched, QEvent* event) {
  // The replacement sent below comes through this filter too; without this test the handlers would
  // be asked about it again.
  if (resending_) return false;
  if (event->type() == QEvent::KeyPress) return keyPressed(watched, static_cast<QKeyEvent&>(*event));
  if (event->type() == QEvent::KeyRelease) keyReleased(static_cast<QKeyEvent&>(*event));
  return false;
}

bool KeyRelay::keyPressed(QObject* watched, QKeyEvent& event) {
  bool eat = false;
  std::optional<int16_t> typed;
  runGuarded(source_, [&] {
    // Local copies: a key-down handler that changes them does not alter the character, which is
    // read from the event itself.
    int16_t code = keyCodeOf(event), shift = shiftStateOf(event);
    if (handlers_.keyDown) handlers_.keyDown(code, shift);
    const auto ascii = keyAsciiOf(event);
    if (!ascii) return;
    int16_t keyAscii = *ascii;
    if (handlers_.keyPress) handlers_.keyPress(keyAscii);
    // A handler turning 97 (a) into 65 gets A typed.
    if (keyAscii == 0) eat = true;
    else if (keyAscii != *ascii) typed = keyAscii;
  });
  if (eat) return true;
  if (!typed) return false;
  // The handler asked for another character: type that one instead.
  QKeyEvent replacement(QEvent::KeyPress, 0, event.modifiers(), QString(QChar(char16_t(*typed))));
  resending_ = true;
  QCoreApplication::sendEvent(watched, &replacement);
  resending_ = false;
  return true;
}

void KeyRelay::keyReleased(QKeyEvent& event) {
  runGuarded(source_, [&] {
    int16_t code = keyCodeOf(event), shift = shiftStateOf(event);
    if (handlers_.keyUp) handlers_.keyUp(code, shift);
  });
}

}  // namespace pc::controls
