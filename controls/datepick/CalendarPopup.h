#pragma once
#include <QDialog>
#include <functional>

#include "common/core/Date.h"
#include "common/core/Export.h"
#include "common/core/Variant.h"

class QCalendarWidget;

namespace pc::controls {

// The date picker's drop-down calendar: a frameless popup holding a month
// calendar (1 Jan 1753 to 31 Dec 9999), shown modally. It reports the
// user's choice through its events and closes itself after a click, Enter,
// a double click, Esc, or when the user goes elsewhere.
class PC_EXPORT CalendarPopup : public QDialog {
  Q_OBJECT
 public:
  explicit CalendarPopup(QWidget* owner);

  // Selects and shows a date; one outside the calendar's range raises 380.
  void setFormDate(Date date);
  // The value Esc gives back.
  void setSaveDate(const Variant& saved) { saved_ = saved; }
  QCalendarWidget* calendar() const { return calendar_; }

 signals:
  void DateClick(pc::Date DateClicked);        // a click on a date, or Enter; closes
  void DateScroll(pc::Date DateSelected);      // the selection moved; stays open
  void DateDblClick(pc::Date DateDblClicked);  // a double click on a date; closes
  void Cancelled(pc::Variant RestoreDate);     // Esc, with the saved value; closes
  void FormGone();                             // the user went elsewhere; closes

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Handles Enter and Esc; true when the key was one of them.
  bool takeKey(int key);
  Date selected() const;
  // Runs one event's handlers, then closes.
  void finishWith(const std::function<void()>& raise);

  QCalendarWidget* calendar_;  // the month calendar
  Variant saved_ = Variant::null();  // what Esc restores
  bool finished_ = false;      // an event closed the window already
};

}  // namespace pc::controls
