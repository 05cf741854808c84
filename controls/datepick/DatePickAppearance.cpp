// The date picker's appearance: colours, font, the sizes and places of its
// parts, and what it saves with the form.
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "DateBox.h"
#include "DatePick.h"
#include "common/core/Checked.h"
#include "common/core/Rounding.h"
#include "common/core/Services.h"
#include "controls/core/OleColor.h"

namespace pc::controls {
namespace {

// Room above and below the text of a box, and beside the button's caption, in pixels.
constexpr int kBoxPadding = 4;
constexpr int kButtonPadding = 10;
constexpr int kSlashTop = 2;

}  // namespace

void DatePick::setEnabled(bool enabled) {
  enabled_ = enabled;
  UserControl::setEnabled(enabled);  // the boxes, the button and the slashes follow
  if (enabled) {
    setTextBoxBackColor(ole::WindowBackground);
  } else {
    textBoxBackColor_ = ole::ButtonFace;
    for (DateBox* box : boxes_) applyOleColor(*box, QPalette::Base, ole::ButtonFace);
  }
  notify("Enabled");
}

void DatePick::setBackColor(uint32_t color) {
  backColor_ = color;
  applyOleColor(*this, QPalette::Window, color);
  notify("BackColor");
}

void DatePick::setButtonColor(uint32_t color) {
  buttonColor_ = color;
  applyOleColor(*pick_, QPalette::Button, color);
  notify("ButtonColor");
}

void DatePick::setForeColor(uint32_t color) {
  foreColor_ = color;
  for (DateBox* box : boxes_) applyOleColor(*box, QPalette::Text, color);
  notify("ForeColor");
}

void DatePick::setTextBoxBackColor(uint32_t color) {
  textBoxBackColor_ = color;
  for (DateBox* box : boxes_) applyOleColor(*box, QPalette::Base, color);
  notify("TextBoxBackColor");
}

QFont DatePick::Font() const { return boxes_[0]->font(); }

void DatePick::setBackStyle(int32_t style) {
  backStyle_ = checkedInt16(style);
  setAutoFillBackground(backStyle_ != 0);
  notify("BackStyle");
}

void DatePick::setBorderStyle(int32_t style) {
  borderStyle_ = checkedInt16(style);
  update();
  notify("BorderStyle");
}

// --- Sizes and layout ---------------------------------------------------------

// The parts are sized from the font: boxes 4 pixels taller than a digit, the
// day and month boxes three digits wide and the year box five, the button 10
// pixels wider than its caption.
void DatePick::fitToFont() {
  for (QWidget* part : std::initializer_list<QWidget*>{boxes_[0], boxes_[1], boxes_[2], slashes_[0],
                                                       slashes_[1], pick_})
    part->setFont(font());
  const QFontMetrics metrics(font());
  setControlHeights(kBoxPadding + metrics.height());
  boxes_[0]->setFixedWidth(metrics.horizontalAdvance("888"));
  boxes_[1]->setFixedWidth(metrics.horizontalAdvance("888"));
  pick_->setFixedWidth(kButtonPadding + metrics.horizontalAdvance("..."));
  boxes_[2]->setFixedWidth(metrics.horizontalAdvance("88888"));
  for (QLabel* slash : slashes_) slash->setFixedWidth(metrics.horizontalAdvance("/"));
  layoutControls();
}

// Every part takes the height; the boxes' fonts end in whole points.
void DatePick::setControlHeights(int height) {
  for (DateBox* box : boxes_) {
    QFont f = box->font();
    if (f.pointSizeF() > 0) f.setPointSize(static_cast<int>(roundToInteger(f.pointSizeF())));
    box->setFont(f);
    box->setFixedHeight(height);
  }
  for (QLabel* slash : slashes_) slash->setFixedHeight(height);
  pick_->setFixedHeight(height);
  settingHeights_ = true;
  resize(width(), boxes_[0]->height());
  settingHeights_ = false;
}

// Left to right without gaps; the control is as wide as its parts.
void DatePick::layoutControls() {
  boxes_[0]->move(0, 0);
  slashes_[0]->move(boxes_[0]->width(), kSlashTop);
  boxes_[1]->move(slashes_[0]->geometry().right() + 1, 0);
  slashes_[1]->move(boxes_[1]->geometry().right() + 1, slashes_[0]->y());
  boxes_[2]->move(slashes_[1]->geometry().right() + 1, 0);
  pick_->move(boxes_[2]->geometry().right() + 1, 0);
  setFixedWidth(pick_->geometry().right() + 1);
}

QSize DatePick::sizeHint() const {
  return {pick_->geometry().right() + 1, kBoxPadding + QFontMetrics(font()).height()};
}

// The width a window gives is replaced by the parts' width; the height it
// gives goes to every part.
void DatePick::resizeEvent(QResizeEvent* event) {
  UserControl::resizeEvent(event);
  if (inResize_ || settingHeights_) return;
  inResize_ = true;
  layoutControls();
  setControlHeights(height());
  inResize_ = false;
}

void DatePick::changeEvent(QEvent* event) {
  UserControl::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitToFont();
    notify("Font");
  }
}

void DatePick::paintEvent(QPaintEvent* event) {
  UserControl::paintEvent(event);
  if (borderStyle_ == 0) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- Saving with the form ---------------------------------------------------

void DatePick::initProperties() {
  setValue(clock().today());
  valid_ = true;
  enabled_ = true;
}

void DatePick::readProperties(const PropertyBag& bag) {
  setBackColor(readOleColor(bag, "BackColor", ole::ButtonFace));
  setTextBoxBackColor(readOleColor(bag, "TextBoxBackColor", ole::WindowBackground));
  setButtonColor(readOleColor(bag, "ButtonColor", ole::ButtonFace));
  setForeColor(readOleColor(bag, "ForeColor", ole::WindowText));
  setEnabled(bag.read("Enabled", true).toBool());
  readFont(bag);
  setBackStyle(bag.read("BackStyle", int16_t{1}).toInt16());
  setBorderStyle(bag.read("BorderStyle", int16_t{0}).toInt16());
}

void DatePick::writeProperties(PropertyBag& bag) const {
  writeOleColor(bag, "BackColor", backColor_, ole::ButtonFace);
  writeOleColor(bag, "TextBoxBackColor", textBoxBackColor_, ole::WindowBackground);
  writeOleColor(bag, "ButtonColor", buttonColor_, ole::ButtonFace);
  writeOleColor(bag, "ForeColor", foreColor_, ole::WindowText);
  bag.write("Enabled", enabled_, true);
  writeFont(bag);
  bag.write("BackStyle", backStyle_, int16_t{1});
  bag.write("BorderStyle", borderStyle_, int16_t{0});
}

}  // namespace pc::controls
