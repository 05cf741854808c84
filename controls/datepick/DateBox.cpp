#include "DateBox.h"

#include <QFocusEvent>

namespace pc::controls {

DateBox::DateBox(QWidget* parent, int maxLength, Qt::Alignment alignment) : QLineEdit(parent) {
  setMaxLength(maxLength);
  setAlignment(alignment);
  setTextMargins(0, 0, 0, 0);
}

void DateBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

// A click places the caret; the first click into the box still selects it all.
void DateBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (selectOnRelease_ && !hasSelectedText()) selectAll();
  selectOnRelease_ = false;
}

}  // namespace pc::controls
