#pragma once
#include <QFont>
#include <cstdint>
#include <string>

#include "controls/core/UserControl.h"

class QFrame;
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
// placeholders show the value, the maximum and the percentage. Like the
// input controls it tells its window of every property written and saves
// its design-time properties in a property bag. Colours are OLE colours
// (controls/core/OleColor.h); styles are 0 transparent or no border, 1
// opaque or a single border.
class Progress : public controls::UserControl {
  Q_OBJECT
 public:
  explicit Progress(QWidget* parent = nullptr);

  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  // The caption's colour.
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool enabled);
  // The caption's font.
  QFont Font() const { return font(); }
  void setFont(const QFont& font);
  int16_t BackStyle() const { return backStyle_; }
  void setBackStyle(int16_t style);
  int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int16_t style);
  // Repaints the bar and the caption.
  void Refresh();
  const std::string& Caption() const { return caption_; }
  // Shown as given; placeholders are filled from the next setProgress on.
  void setCaption(const std::string& value);
  // The bar's colour and whether it is painted.
  uint32_t FillColor() const { return fillColor_; }
  void setFillColor(uint32_t color);
  int16_t FillStyle() const { return fillStyle_; }
  void setFillStyle(int16_t style);
  int32_t Max() const { return max_; }
  // Nothing is redrawn until the next setProgress.
  void setMax(int32_t value);
  int32_t progress() const { return progress_; }
  void setProgress(int32_t value);

  int32_t Percent() const { return percent_; }
  // The filled part's width inside the border, in pixels.
  int32_t BarWidth() const { return barWidth_; }
  // The text the caption shows now.
  QString CaptionText() const;

  void initProperties() override;
  void readProperties(const controls::PropertyBag& bag) override;
  void writeProperties(controls::PropertyBag& bag) const override;

 signals:
  void Click();
  void DblClick();
  void KeyDown(int16_t* KeyCode, int16_t* Shift);
  void KeyPress(int16_t* KeyAscii);
  void KeyUp(int16_t* KeyCode, int16_t* Shift);
  // Button 1 left, 2 right, 4 middle; Shift as the key events give it; X
  // and Y in twips from the control's top-left corner.
  void MouseDown(int16_t Button, int16_t Shift, float X, float Y);
  void MouseMove(int16_t Button, int16_t Shift, float X, float Y);
  void MouseUp(int16_t Button, int16_t Shift, float X, float Y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void placeBar();
  // Relays a mouse event under its name.
  void relayMouse(void (Progress::*signal)(int16_t, int16_t, float, float), const QMouseEvent& event,
                  Qt::MouseButtons buttons);

  QFrame* surface_;            // the control's background and border
  QLabel* lblBar_;             // the filled part, from the left edge
  QLabel* lblCaption_;         // the caption over the whole control
  std::string caption_ = "Progress";
  bool hasPlaceholders_ = false;  // the caption holds at least one placeholder
  int32_t max_ = 100;
  int32_t progress_ = 0;
  int32_t percent_ = 0;        // from the last setProgress
  int32_t barWidth_ = 0;       // from the last setProgress or resize
  uint32_t backColor_;         // OLE colours of the background, caption and bar
  uint32_t foreColor_;
  uint32_t fillColor_;
  int16_t backStyle_ = 1;      // the background painted
  int16_t borderStyle_ = 1;    // a single border
  int16_t fillStyle_ = 1;      // the bar painted
};

}  // namespace pc::updater
