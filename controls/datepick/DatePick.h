#pragma once
#include <QPointer>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/Variant.h"
#include "CalendarPopup.h"
#include "controls/core/UserControl.h"

class QLabel;
class QPushButton;

namespace pc::controls {

class DateBox;

// A calendar date that may be empty: day, month and year typed into three
// boxes separated by "/", or picked from a calendar that the "..." button or
// a space drops down. Only a real date with a full year, or three empty
// boxes (Null), becomes the Value; an invalid entry stays in the boxes and
// shows in ValidDate, for the window to react.
class PC_EXPORT DatePick : public UserControl {
  Q_OBJECT
 public:
  static constexpr char kVersion[] = "2.0.4";

  explicit DatePick(QWidget* parent = nullptr);
  // Lets a calendar window that still exists go, and stops following the focus.
  ~DatePick() override;

  // The committed value: Empty until first assigned, then Null or a date (or
  // text reading as a date, as a window assigned it). A read rewrites the
  // boxes from it, so an invalid entry gives way to the last committed date.
  Variant Value();
  // Empty is taken as Null; anything neither Null nor a date becomes Null.
  // A value different from the committed one is shown and sets the changed
  // flag; every write notifies "Value".
  void setValue(const Variant& value);
  // Commits the boxes and tells whether they hold an empty or a real date.
  bool ValidDate();
  // True opens the calendar (when the boxes hold a valid entry) and returns
  // once it has closed; false lets the calendar go.
  void setCalendarShowing(bool showing);

  bool Enabled() const { return enabled_; }
  // Hides QWidget::setEnabled: enabling gives the boxes the window colour
  // again, disabling the button face.
  void setEnabled(bool enabled);
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  uint32_t ButtonColor() const { return buttonColor_; }
  void setButtonColor(uint32_t color);
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  uint32_t TextBoxBackColor() const { return textBoxBackColor_; }
  void setTextBoxBackColor(uint32_t color);
  QFont Font() const;
  int16_t BackStyle() const { return backStyle_; }
  void setBackStyle(int32_t style);  // 0 transparent, 1 opaque
  int16_t BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int32_t style);  // 0 none, 1 fixed single
  std::string Version() const { return kVersion; }
  void setVersion(std::string_view) {}  // listed for the designer only

  void initProperties() override;
  void readProperties(const PropertyBag& bag) override;
  void writeProperties(PropertyBag& bag) const override;

  // The parts, for windows and tests that work on them directly.
  DateBox* dayBox() const { return boxes_[0]; }
  DateBox* monthBox() const { return boxes_[1]; }
  DateBox* yearBox() const { return boxes_[2]; }
  QPushButton* pickButton() const { return pick_; }
  // The open calendar, null while none is open.
  CalendarPopup* calendarWindow() const { return calendar_; }

  QSize sizeHint() const override;

 signals:
  // The user changed the text of a box (after the commit attempt).
  void Change();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Entry and commit (DatePick.cpp).
  bool parseDate();
  bool commitDate();
  void showDate(const Variant& value);
  void boxTextChanged();
  bool filterKey(int box, QKeyEvent& event);
  void focusMoved(QWidget* old, QWidget* now);
  // The calendar (DatePickCalendar.cpp).
  void openCalendar();
  void releaseCalendar();
  void placeCalendar(CalendarPopup& popup) const;
  void connectCalendar(CalendarPopup& popup);
  // Sizes and layout (DatePickAppearance.cpp).
  void fitToFont();
  void setControlHeights(int height);
  void layoutControls();

  std::array<DateBox*, 3> boxes_{};  // day, month, year
  std::array<QLabel*, 2> slashes_{}; // the "/" between them
  QPushButton* pick_ = nullptr;      // "...", opens the calendar
  QPointer<CalendarPopup> calendar_; // the calendar window while one exists
  QMetaObject::Connection focusWatch_;  // the application's focus changes, for leaving

  Variant committed_;                // the Value: Empty until first assigned
  Variant parsed_ = Variant::null(); // outcome of the last parse
  bool valid_ = true;                // the last parse found an empty or real date
  bool updating_ = false;            // the control writes its own boxes
  bool enabled_ = true;              // the last value written to Enabled
  bool inResize_ = false;            // a resize is being laid out
  bool settingHeights_ = false;      // the control sets its own height
  uint32_t backColor_;               // OLE colours
  uint32_t buttonColor_;
  uint32_t foreColor_;
  uint32_t textBoxBackColor_;
  int16_t backStyle_ = 1;
  int16_t borderStyle_ = 0;
};

}  // namespace pc::controls
