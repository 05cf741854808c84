/*
 * Draws a progress bar from nested widgets: a frame gives background and border, and inside it lie
 * a bar label and a caption label. A property setter records its value, passes it to the widget it
 * concerns, if there is one, and ends with notify. Value, maximum and caption meet in setProgress,
 * which works out the percentage, sizes the bar through placeBar and fills the placeholders, so
 * Max and Caption count only if they are set before it. Mouse and key input on the control is
 * passed to the host as signals.
 */
#include "updater/dialogs/Progress.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "common/core/Rounding.h"
#include "common/core/Text.h"
#include "common/qt/WindowServices.h"
#include "controls/core/EventGuard.h"
#include "controls/core/KeyCodes.h"
#include "controls/core/KeyRelay.h"
#include "controls/core/OleColor.h"
#include "controls/core/PropertyBag.h"

namespace pc::updater {
namespace {

using controls::PropertyBag;

constexpr char kProgressSource[] = "Progress";
constexpr char kDefaultCaption[] = "Progress";
constexpr int32_t kDefaultMax = 100;

// Every occurrence of `tag` (any case) in `text` replaced by `value`.
std::string replaceAll(std::string text, std::string_view tag, const std::string& value) {
  // Matches are found in upper-case copies but replaced in the text itself, so text::upper has to
  // keep every position.
  const std::string upperTag = text::upper(tag);
  // Each search resumes behind the inserted value, so a value that contained the tag would not be
  // replaced again and the loop ends.
  for (size_t at = text::upper(text).find(upperTag); at != std::string::npos;
       at = text::upper(text).find(upperTag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
  return text;
}

// setCaption keeps this answer, which spares setProgress the search when the caption has no
// placeholder.
bool hasPlaceholder(const std::string& caption) {
  const std::string upper = text::upper(caption);
  return upper.find("%MAX%") != std::string::npos ||
         upper.find("%PROGRESSPERCENT%") != std::string::npos ||
         upper.find("%PROGRESS%") != std::string::npos;
}

// Scaling by 100 can leave the int32_t range: 2147483647 of 1 is 214748364700 percent, held here
// at 2147483647.
int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Left 1, right 2, middle 4, added together.
int16_t mouseButtons(Qt::MouseButtons buttons) {
  // A move with left and right held gives 1 + 2 = 3; a button other than these three gives 0.
  return static_cast<int16_t>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                              (buttons & Qt::MiddleButton ? 4 : 0));
}

}  // namespace

int32_t progressPercent(int32_t progress, int32_t max) {
  if (max == 0) return 100;
  // Divided as double, because 50 / 200 in integers would be 0 where 25 percent is wanted. The
  // result is not held within 0 to 100: 150 of 100 gives 150, and -5 of 100 gives -5.
  return clampToInt32(roundToInteger(static_cast<double>(progress) / max * 100.0));
}

int32_t progressBarWidth(int32_t areaWidth, int32_t percent) {
  // For an area of 200 pixels, 25 percent gives 50 and 150 percent gives 300. Only the lower end
  // is cut here.
  const int64_t width = roundToInteger(static_cast<double>(areaWidth) * percent / 100.0);
  return clampToInt32(std::max<int64_t>(width, 0));
}

std::string progressCaption(const std::string& caption, int32_t progress, int32_t max,
                            int32_t percent) {
  // The closing percent sign keeps "%PROGRESS%" from matching the start of "%PROGRESSPERCENT%".
  // With 50 of 200, "%PROGRESS% of %MAX% (%PROGRESSPERCENT%%)" becomes "50 of 200 (25%)".
  std::string text = replaceAll(caption, "%PROGRESS%", std::to_string(progress));
  text = replaceAll(text, "%MAX%", std::to_string(max));
  return replaceAll(text, "%PROGRESSPERCENT%", std::to_string(percent));
}

// The caption label is created after the bar label, so Qt stacks it on top and the text stays
// visible over the filled part.
Progress::Progress(QWidget* parent)
    : UserControl(parent),
      surface_(new QFrame(this)),
      lblBar_(new QLabel(surface_)),
      lblCaption_(new QLabel(surface_)),
      backColor_(controls::ole::ButtonFace),
      foreColor_(controls::ole::HighlightText),
      fillColor_(controls::ole::ActiveTitleBar) {
  // The control takes keys once clicked, never on its own turn in the tab order.
  setFocusPolicy(Qt::ClickFocus);
  // Mouse moves are relayed with no button held too.
  setMouseTracking(true);
  // This holds for the labels inside the frame too, so a press on the bar or the caption reaches
  // the control's own mouse handlers.
  surface_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblCaption_->setAlignment(Qt::AlignCenter);
  // The members already hold their defaults; calling the setters brings those values to the
  // widgets.
  setBackColor(backColor_);
  setForeColor(foreColor_);
  setFillColor(fillColor_);
  setBackStyle(backStyle_);
  setBorderStyle(borderStyle_);
  setFillStyle(fillStyle_);
  lblCaption_->setText(QString::fromStdString(caption_));
  setMinimumHeight(20);
  new controls::KeyRelay(*this, kProgressSource, {
      .keyDown = [this](int16_t& code, int16_t& shift) { emit KeyDown(&code, &shift); },
      .keyPress = [this](int16_t& ascii) { emit KeyPress(&ascii); },
      .keyUp = [this](int16_t& code, int16_t& shift) { emit KeyUp(&code, &shift); },
  });
}

void Progress::setBackColor(uint32_t color) {
  backColor_ = color;
  controls::applyOleColor(*surface_, QPalette::Window, color);
  notify("BackColor");
}

void Progress::setForeColor(uint32_t color) {
  foreColor_ = color;
  controls::applyOleColor(*lblCaption_, QPalette::WindowText, color);
  notify("ForeColor");
}

void Progress::setEnabled(bool enabled) {
  UserControl::setEnabled(enabled);
  notify("Enabled");
}

void Progress::setFont(const QFont& font) {
  UserControl::setFont(font);
  notify("Font");
}

void Progress::setBackStyle(int16_t style) {
  backStyle_ = style;
  surface_->setAutoFillBackground(style != 0);
  surface_->update();
  notify("BackStyle");
}

void Progress::setBorderStyle(int16_t style) {
  borderStyle_ = style;
  // A single sunken border around the bar area, or none.
  surface_->setFrameStyle(style != 0 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
  surface_->setLineWidth(1);
  // The border changes the frame's contentsRect, so the bar and the caption have to be placed
  // again.
  placeBar();
  lblCaption_->setGeometry(surface_->contentsRect());
  notify("BorderStyle");
}

void Progress::Refresh() {
  lblBar_->update();
  lblCaption_->update();
  update();
}

void Progress::setCaption(const std::string& value) {
  caption_ = value;
  hasPlaceholders_ = hasPlaceholder(value);
  lblCaption_->setText(QString::fromStdString(value));
  notify("Caption");
}

void Progress::setFillColor(uint32_t color) {
  fillColor_ = color;
  controls::applyOleColor(*lblBar_, QPalette::Window, color);
  notify("FillColor");
}

void Progress::setFillStyle(int16_t style) {
  fillStyle_ = style;
  lblBar_->setAutoFillBackground(style != 0);
  lblBar_->update();
  notify("FillStyle");
}

void Progress::setMax(int32_t value) {
  max_ = value;
  notify("Max");
}

void Progress::setProgress(int32_t value) {
  progress_ = value;
  // Uses Max as it is now and must run before placeBar, which reads percent_. If Max goes from 100
  // to 200 at Progress 50, the percentage stays 50 until setProgress(50) runs again and gives 25.
  percent_ = progressPercent(progress_, max_);
  placeBar();
  if (hasPlaceholders_)
    lblCaption_->setText(QString::fromStdString(progressCaption(caption_, progress_, max_, percent_)));
  notify("Progress");
}

QString Progress::CaptionText() const { return lblCaption_->text(); }

// --- Saving with the form ---------------------------------------------------

void Progress::initProperties() {
  setMax(kDefaultMax);
  setProgress(0);
}

// Progress comes last because setProgress needs the Max and the caption read before it.
void Progress::readProperties(const PropertyBag& bag) {
  setBackColor(controls::readOleColor(bag, "BackColor", controls::ole::ButtonFace));
  setForeColor(controls::readOleColor(bag, "ForeColor", controls::ole::HighlightText));
  setEnabled(bag.read("Enabled", true).toBool());
  readFont(bag);
  setBackStyle(bag.read("BackStyle", int16_t{1}).toInt16());
  setBorderStyle(bag.read("BorderStyle", int16_t{1}).toInt16());
  setCaption(bag.read("Caption", kDefaultCaption).toString());
  setFillColor(controls::readOleColor(bag, "FillColor", controls::ole::ActiveTitleBar));
  setFillStyle(bag.read("FillStyle", int16_t{1}).toInt16());
  setMax(bag.read("Max", kDefaultMax).toInt32());
  setProgress(bag.read("Progress", int32_t{0}).toInt32());
}

// Each default here equals the one readProperties falls back on. Change them in pairs, or a
// property absent from the bag may come back with another value.
void Progress::writeProperties(PropertyBag& bag) const {
  controls::writeOleColor(bag, "BackColor", backColor_, controls::ole::ButtonFace);
  controls::writeOleColor(bag, "ForeColor", foreColor_, controls::ole::HighlightText);
  bag.write("Enabled", isEnabled(), true);
  writeFont(bag);
  bag.write("BackStyle", backStyle_, int16_t{1});
  bag.write("BorderStyle", borderStyle_, int16_t{1});
  bag.write("Caption", caption_, kDefaultCaption);
  controls::writeOleColor(bag, "FillColor", fillColor_, controls::ole::ActiveTitleBar);
  bag.write("FillStyle", fillStyle_, int16_t{1});
  bag.write("Max", max_, kDefaultMax);
  bag.write("Progress", progress_, int32_t{0});
}

// --- Drawing and events -------------------------------------------------------

void Progress::placeBar() {
  const QRect area = surface_->contentsRect();
  // Keeps the uncut width: at 150 percent of a 200 pixel area barWidth_ is 300, while the label
  // gets 200.
  barWidth_ = progressBarWidth(area.width(), percent_);
  // A bar wider than the control is cut off at its edge.
  lblBar_->setGeometry(area.x(), area.y(), std::min(barWidth_, area.width()), area.height());
}

void Progress::resizeEvent(QResizeEvent* event) {
  UserControl::resizeEvent(event);
  // The frame is resized first, since both placements below read its contentsRect.
  surface_->setGeometry(rect());
  placeBar();
  lblCaption_->setGeometry(surface_->contentsRect());
}

void Progress::relayMouse(void (Progress::*signal)(int16_t, int16_t, float, float),
                          const QMouseEvent& event, Qt::MouseButtons buttons) {
  const QPointF at = event.position();
  const int16_t button = mouseButtons(buttons);
  const int16_t shift = controls::shiftStateOf(event.modifiers());
  // Qt gives pixels and the signals carry twips: at 15 twips per pixel, x = 10 becomes 150.
  const auto x = static_cast<float>(at.x() * desktop().twipsPerPixelX());
  const auto y = static_cast<float>(at.y() * desktop().twipsPerPixelY());
  controls::runGuarded(kProgressSource, [&] { emit(this->*signal)(button, shift, x, y); });
}

// Down and up name the button that changed; a move names those held.
void Progress::mousePressEvent(QMouseEvent* event) { relayMouse(&Progress::MouseDown, *event, event->button()); }

void Progress::mouseMoveEvent(QMouseEvent* event) { relayMouse(&Progress::MouseMove, *event, event->buttons()); }

void Progress::mouseReleaseEvent(QMouseEvent* event) {
  // MouseUp is raised before Click. Qt also delivers a release outside the control after a press
  // inside it; that one raises MouseUp but no Click.
  relayMouse(&Progress::MouseUp, *event, event->button());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    controls::runGuarded(kProgressSource, [this] { emit Click(); });
}

// Qt sends this event in place of the second press, so that press raises DblClick and no
// MouseDown.
void Progress::mouseDoubleClickEvent(QMouseEvent*) {
  controls::runGuarded(kProgressSource, [this] { emit DblClick(); });
}

}  // namespace pc::updater
