#include "InnerComboBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "controls/core/EventGuard.h"

namespace pc::controls {

InnerComboBox::InnerComboBox(QWidget* parent, bool editable, const char* source)
    : QComboBox(parent), source_(source) {
  // Qt's combo box takes the focus from the wheel; the wheel must not pick a box.
  setFocusPolicy(Qt::StrongFocus);
  if (!editable) return;
  setEditable(true);
  setCompleter(nullptr);  // the control completes by its own rules
  setInsertPolicy(QComboBox::NoInsert);
  setDuplicatesEnabled(true);
}

void InnerComboBox::showPopup() {
  if (locked) return;
  if (onDropDown) runGuarded(source_, onDropDown);
  QComboBox::showPopup();
}

void InnerComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (lineEdit()) lineEdit()->selectAll();
  if (onFocusEntered) runGuarded(source_, onFocusEntered);
}

void InnerComboBox::keyPressEvent(QKeyEvent* event) {
  // A locked box lets no key choose another entry.
  if (locked) {
    switch (event->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown:
      case Qt::Key_F4:
        event->accept();
        return;
      default: break;
    }
  }
  QComboBox::keyPressEvent(event);
}

void InnerComboBox::wheelEvent(QWheelEvent* event) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == this || isAncestorOf(focus))) {
    QComboBox::wheelEvent(event);
    return;
  }
  event->ignore();  // the parents get it: the page scrolls
}

}  // namespace pc::controls
