/*
 * Wraps an inner combo box that fills the control and decides its height. Property writes go to
 * the inner box, to a field saved with the form, or to both, and then report through notify.
 * Events travel the other way: the box's signals and filtered mouse events come out as Click,
 * Scroll and DblClick, raised inside runGuarded so that a handler's error ends there. Colours and
 * drag modes load through the same setters, while the enabled state goes to the inner box alone.
 */
#include "ComboControl.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>

#include "EventGuard.h"
#include "InnerComboBox.h"
#include "OleColor.h"
#include "common/core/Checked.h"

namespace pc::controls {

ComboControl::ComboControl(QWidget* parent, bool editable, const char* source)
    : UserControl(parent), source_(source), backColor_(ole::WindowBackground),
      foreColor_(ole::WindowText) {
  box_ = new InnerComboBox(this, editable, source);
  box_->move(0, 0);
  setFocusProxy(box_);
  setFocusPolicy(box_->focusPolicy());
  // Qt sends activated only for a choice the user makes, even of the entry already selected, so
  // setting the index from code raises no Click. If choiceMade throws, Click is not raised.
  connect(box_, &QComboBox::activated, this, [this] {
    runGuarded(source_, [this] {
      choiceMade();
      emit Click();
    });
  });
  connect(box_->view()->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { runGuarded(source_, [this] { emit Scroll(); }); });
  box_->installEventFilter(this);
  // The edit field gets its own mouse events, so watching the box alone would miss double clicks
  // on the text. A box that is not editable has no line edit.
  if (box_->lineEdit()) box_->lineEdit()->installEventFilter(this);
  fitHeight();
}

void ComboControl::setBackColor(uint32_t color) {
  // Qt draws entry fields and lists with Base and button faces with Button, so both are set to
  // cover either look of the box.
  backColor_ = color;
  applyOleColor(*box_, QPalette::Base, color);
  applyOleColor(*box_, QPalette::Button, color);
  notify("BackColor");
}

void ComboControl::setForeColor(uint32_t color) {
  foreColor_ = color;
  applyOleColor(*box_, QPalette::Text, color);
  applyOleColor(*box_, QPalette::ButtonText, color);
  notify("ForeColor");
}

void ComboControl::setEnabled(bool enabled) {
  // Enabling a parent does not enable a child that was itself disabled, so the inner box needs its
  // own call.
  box_->setEnabled(enabled);
  UserControl::setEnabled(enabled);
  notify("Enabled");
}

QComboBox* ComboControl::innerBox() const { return box_; }

bool ComboControl::Locked() const { return box_->locked; }

void ComboControl::setLocked(bool locked) {
  box_->locked = locked;
  if (box_->lineEdit()) box_->lineEdit()->setReadOnly(locked);
  notify("Locked");
}

int16_t ComboControl::TopIndex() const {
  // The entry drawn at the view's top left corner is the top one; an empty list has none there and
  // answers 0.
  const QModelIndex top = box_->view()->indexAt(QPoint(0, 0));
  return static_cast<int16_t>(top.isValid() ? top.row() : 0);
}

void ComboControl::setTopIndex(int16_t index) {
  box_->view()->scrollTo(box_->model()->index(index, 0), QAbstractItemView::PositionAtTop);
  notify("TopIndex");
}

int16_t ComboControl::ListCount() const { return static_cast<int16_t>(box_->count()); }

// Qt gives -1 when no entry is selected.
int16_t ComboControl::ListIndex() const { return static_cast<int16_t>(box_->currentIndex()); }

void ComboControl::setOLEDragMode(int32_t mode) {
  oleDragMode_ = checkedInt16(mode);
  notify("OLEDragMode");
}

void ComboControl::setOLEDropMode(int32_t mode) {
  oleDropMode_ = checkedInt16(mode);
  notify("OLEDropMode");
}

void ComboControl::readBackColor(const PropertyBag& bag) {
  setBackColor(readOleColor(bag, "BackColor", ole::WindowBackground));
}

void ComboControl::writeBackColor(PropertyBag& bag) const {
  writeOleColor(bag, "BackColor", backColor_, ole::WindowBackground);
}

void ComboControl::readForeColor(const PropertyBag& bag) {
  setForeColor(readOleColor(bag, "ForeColor", ole::WindowText));
}

void ComboControl::writeForeColor(PropertyBag& bag) const {
  writeOleColor(bag, "ForeColor", foreColor_, ole::WindowText);
}

void ComboControl::readInnerState(const PropertyBag& bag) {
  box_->setEnabled(bag.read("Enabled", true).toBool());  // the inner box only
  readFont(bag);
}

void ComboControl::writeInnerState(PropertyBag& bag) const {
  bag.write("Enabled", box_->isEnabled(), true);
  writeFont(bag);
}

void ComboControl::readDragModes(const PropertyBag& bag) {
  setOLEDragMode(bag.read("OLEDragMode", int16_t{0}).toInt16());
  setOLEDropMode(bag.read("OLEDropMode", int16_t{0}).toInt16());
}

void ComboControl::writeDragModes(PropertyBag& bag) const {
  bag.write("OLEDragMode", oleDragMode_, int16_t{0});
  bag.write("OLEDropMode", oleDropMode_, int16_t{0});
}

// --- Layout -------------------------------------------------------------------

QSize ComboControl::sizeHint() const { return box_->sizeHint(); }

// The control is always exactly as tall as its inner box, whose height
// follows from the font; a control given no width takes the box's.
void ComboControl::fitHeight() { setFixedHeight(box_->sizeHint().height()); }

void ComboControl::resizeEvent(QResizeEvent* event) {
  UserControl::resizeEvent(event);
  if (width() <= 0) {
    // This resize brings another resize event with a usable width, and that one lays out the box,
    // so nothing more is done here.
    resize(box_->sizeHint().width(), height());
    return;
  }
  box_->setGeometry(0, 0, width(), height());
  box_->raise();
}

void ComboControl::changeEvent(QEvent* event) {
  UserControl::changeEvent(event);
  // Catches a font set by any route, so the height is refitted and Font reported in one place.
  if (event->type() == QEvent::FontChange) {
    fitHeight();
    notify("Font");
  }
}

bool ComboControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == box_ || watched == box_->lineEdit()))
    runGuarded(source_, [this] { emit DblClick(); });
  return UserControl::eventFilter(watched, event);
}

}  // namespace pc::controls
