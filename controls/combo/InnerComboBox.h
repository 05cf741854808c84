#pragma once
#include <QComboBox>
#include <functional>

namespace pc::controls {

// The editable box inside the auto-matching combo: Qt's combo box with its
// own completer removed, inserting nothing by itself, and telling the
// control when it gets the focus and before its list drops down.
class InnerComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit InnerComboBox(QWidget* parent);

  std::function<void()> onFocusEntered;  // after the focus came in
  std::function<void()> onDropDown;      // before the list opens
  bool locked = false;                   // the user may neither type nor choose

  void showPopup() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pc::controls
