#pragma once
#include <QColor>
#include <QFrame>
#include <cstdint>
#include <string>

class QLabel;

namespace pc::updater {

// The arithmetic of the bar, apart from any window.
// Progress as a whole percentage of Max (halves to even); 100 when Max is 0.
int32_t progressPercent(int32_t progress, int32_t max);
// The filled width for a bar area and a percentage; never below 0.
int32_t progressBarWidth(int32_t areaWidth, int32_t percent);
// The caption with "%PROGRESS%", "%MAX%" and "%PROGRESSPERCENT%" (any case)
// replaced by their values.
std::string progressCaption(const std::string& caption, int32_t progress, int32_t max,
                            int32_t percent);

// A horizontal bar for a value between 0 and Max, with a caption whose
// placeholders show the value, the maximum and the percentage.
class Progress : public QFrame {
  Q_OBJECT
 public:
  explicit Progress(QWidget* parent = nullptr);

  const std::string& Caption() const { return caption_; }
  // Shown as given; placeholders are filled from the next setProgress on.
  void setCaption(const std::string& value);
  int32_t Max() const { return max_; }
  // Nothing is redrawn until the next setProgress.
  void setMax(int32_t value) { max_ = value; }
  int32_t progress() const { return progress_; }
  void setProgress(int32_t value);
  int32_t Percent() const { return percent_; }
  // The filled part's width inside the border, in pixels.
  int32_t BarWidth() const { return barWidth_; }
  QColor FillColor() const;
  void setFillColor(const QColor& value);
  QString CaptionText() const;

 signals:
  void Click();
  void DblClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void placeBar();

  QLabel* lblBar_;             // the filled part, from the left edge
  QLabel* lblCaption_;         // the caption over the whole control
  std::string caption_ = "Progress";
  bool hasPlaceholders_ = false;  // the caption holds at least one placeholder
  int32_t max_ = 100;
  int32_t progress_ = 0;
  int32_t percent_ = 0;        // from the last setProgress
  int32_t barWidth_ = 0;       // from the last setProgress or resize
};

}  // namespace pc::updater
