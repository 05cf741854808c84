#pragma once
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>

#include "common/core/Export.h"

class QKeyEvent;
class QWidget;

namespace pc::controls {

// Turns the key events of a control's inner widget into the controls' three
// key events: key-down for every key press, key press only for a key that
// types a character (keyAsciiOf), key-up on release. A key-press handler that
// sets the character to 0 eats the key; one that changes it types the new
// character instead. Errors of the handlers are shown, never passed to Qt.
class PC_EXPORT KeyRelay : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(int16_t& keyCode, int16_t& shift)> keyDown;
    std::function<void(int16_t& keyAscii)> keyPress;
    std::function<void(int16_t& keyCode, int16_t& shift)> keyUp;
  };

  // Watches `watched`, which owns the relay; `source` titles error messages.
  KeyRelay(QWidget& watched, std::string source, Handlers handlers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPressed(QObject* watched, QKeyEvent& event);
  void keyReleased(QKeyEvent& event);

  std::string source_;    // the control's class name, for error messages
  Handlers handlers_;     // the control's reactions to the three events
  bool resending_ = false;  // true while a changed character is typed in the key's place
};

}  // namespace pc::controls
