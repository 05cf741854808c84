#pragma once
#include <QFont>
#include <cstdint>
#include <string>

#include "UserControl.h"

class QComboBox;

namespace pc::controls {

class InnerComboBox;

// What the two combo controls (the auto-matching box and the Yes/No box)
// share: an inner Qt combo box filling the control, the control exactly as
// tall as that box, and the properties and events passed straight through.
class PC_EXPORT ComboControl : public UserControl {
  Q_OBJECT
 public:
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  bool Enabled() const { return isEnabled(); }
  // Hides QWidget::setEnabled: a write enables the inner box too, also after
  // a load left it disabled (a load sets only the inner box).
  void setEnabled(bool enabled);
  QFont Font() const { return font(); }
  bool Locked() const;
  void setLocked(bool locked);
  int16_t TopIndex() const;
  void setTopIndex(int16_t index);
  int16_t ListCount() const;
  int16_t ListIndex() const;
  int16_t OLEDragMode() const { return oleDragMode_; }
  void setOLEDragMode(int32_t mode);
  int16_t OLEDropMode() const { return oleDropMode_; }
  void setOLEDropMode(int32_t mode);
  // The inner combo box, for a window that works on it directly.
  QComboBox* innerBox() const;

  QSize sizeHint() const override;

 signals:
  void Click();
  void DblClick();
  void KeyDown(int16_t* KeyCode, int16_t* Shift);
  void KeyPress(int16_t* KeyAscii);
  void KeyUp(int16_t* KeyCode, int16_t* Shift);
  void Scroll();

 protected:
  // `source` (the class name) titles the message of an event that failed.
  ComboControl(QWidget* parent, bool editable, const char* source);
  // Runs before Click is raised for a choice in the list.
  virtual void choiceMade() {}
  // Saving and loading of the colours, the inner box's enabled state, the
  // font, Locked and the drag and drop modes, under their usual keys.
  void readBackColor(const PropertyBag& bag);
  void writeBackColor(PropertyBag& bag) const;
  void readForeColor(const PropertyBag& bag);
  void writeForeColor(PropertyBag& bag) const;
  void readInnerState(const PropertyBag& bag);
  void writeInnerState(PropertyBag& bag) const;
  void readDragModes(const PropertyBag& bag);
  void writeDragModes(PropertyBag& bag) const;

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  const char* source_;            // the class name, for error messages
  InnerComboBox* box_ = nullptr;  // the inner combo box

 private:
  void fitHeight();

  uint32_t backColor_;            // OLE colours of the inner box
  uint32_t foreColor_;
  int16_t oleDragMode_ = 0;       // kept for the form; no drag and drop here
  int16_t oleDropMode_ = 0;
};

}  // namespace pc::controls
