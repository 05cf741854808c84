#include "updater/dialogs/Progress.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

#include "common/core/Rounding.h"
#include "common/core/Text.h"

namespace pc::updater {
namespace {

// Every occurrence of `tag` (any case) in `text` replaced by `value`.
std::string replaceAll(std::string text, std::string_view tag, const std::string& value) {
  const std::string upperTag = text::upper(tag);
  for (size_t at = text::upper(text).find(upperTag); at != std::string::npos;
       at = text::upper(text).find(upperTag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
  return text;
}

bool hasPlaceholder(const std::string& caption) {
  const std::string upper = text::upper(caption);
  return upper.find("%MAX%") != std::string::npos ||
         upper.find("%PROGRESSPERCENT%") != std::string::npos ||
         upper.find("%PROGRESS%") != std::string::npos;
}

int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t progressPercent(int32_t progress, int32_t max) {
  if (max == 0) return 100;
  return clampToInt32(roundToInteger(static_cast<double>(progress) / max * 100.0));
}

int32_t progressBarWidth(int32_t areaWidth, int32_t percent) {
  const int64_t width = roundToInteger(static_cast<double>(areaWidth) * percent / 100.0);
  return clampToInt32(std::max<int64_t>(width, 0));
}

std::string progressCaption(const std::string& caption, int32_t progress, int32_t max,
                            int32_t percent) {
  std::string text = replaceAll(caption, "%PROGRESS%", std::to_string(progress));
  text = replaceAll(text, "%MAX%", std::to_string(max));
  return replaceAll(text, "%PROGRESSPERCENT%", std::to_string(percent));
}

Progress::Progress(QWidget* parent)
    : QFrame(parent), lblBar_(new QLabel(this)), lblCaption_(new QLabel(this)) {
  // A single sunken border around the bar area.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  setPalette(QPalette(palette().color(QPalette::Button)));
  lblBar_->setAutoFillBackground(true);
  setFillColor(palette().color(QPalette::Highlight));
  lblCaption_->setAlignment(Qt::AlignCenter);
  lblCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblCaption_->setText(QString::fromStdString(caption_));
  setMinimumHeight(20);
}

void Progress::setCaption(const std::string& value) {
  caption_ = value;
  hasPlaceholders_ = hasPlaceholder(value);
  lblCaption_->setText(QString::fromStdString(value));
}

void Progress::setProgress(int32_t value) {
  progress_ = value;
  percent_ = progressPercent(progress_, max_);
  placeBar();
  if (hasPlaceholders_)
    lblCaption_->setText(QString::fromStdString(progressCaption(caption_, progress_, max_, percent_)));
}

QColor Progress::FillColor() const { return lblBar_->palette().color(QPalette::Window); }

void Progress::setFillColor(const QColor& value) {
  QPalette p = lblBar_->palette();
  p.setColor(QPalette::Window, value);
  lblBar_->setPalette(p);
}

QString Progress::CaptionText() const { return lblCaption_->text(); }

void Progress::placeBar() {
  const QRect area = contentsRect();
  barWidth_ = progressBarWidth(area.width(), percent_);
  // A bar wider than the control is cut off at its edge.
  lblBar_->setGeometry(area.x(), area.y(), std::min(barWidth_, area.width()), area.height());
}

void Progress::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  placeBar();
  lblCaption_->setGeometry(contentsRect());
}

void Progress::mousePressEvent(QMouseEvent*) { emit Click(); }
void Progress::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace pc::updater
