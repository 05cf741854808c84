#pragma once
#include <QComboBox>
#include <functional>

namespace pc::controls {

// The box inside the combo controls: Qt's combo box telling the control when
// it gets the focus and before its list drops down, and refusing the user
// while locked. An editable one (the auto-matching combo's) has Qt's own
// completer removed and inserts nothing by itself. The wheel chooses an entry
// only while the box has the focus; otherwise it goes on to the page around
// the box, which scrolls, so that passing over a box never changes an answer.
class InnerComboBox : public QComboBox {
  Q_OBJECT
 public:
  // `source` (the control's class name) titles the message of a failed event.
  InnerComboBox(QWidget* parent, bool editable, const char* source);

  std::function<void()> onFocusEntered;  // after the focus came in
  std::function<void()> onDropDown;      // before the list opens
  bool locked = false;                   // the user may neither type nor choose

  void showPopup() override;

 private:
  const char* source_;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace pc::controls
