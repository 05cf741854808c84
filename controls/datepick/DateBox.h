#pragma once
#include <QLineEdit>

namespace pc::controls {

// One of the date picker's three boxes: a short edit box that selects its
// whole content whenever the focus comes in, by key or by mouse.
class DateBox : public QLineEdit {
  Q_OBJECT
 public:
  DateBox(QWidget* parent, int maxLength, Qt::Alignment alignment);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool selectOnRelease_ = false;  // the mouse brought the focus: select when it lets go
};

}  // namespace pc::controls
