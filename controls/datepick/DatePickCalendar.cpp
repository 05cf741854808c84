// The date picker's drop-down calendar: opening, placing and answering it.
#include <QApplication>
#include <QSignalBlocker>

#include "CalendarPlacement.h"
#include "CalendarPopup.h"
#include "DatePick.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/qt/WindowServices.h"

namespace pc::controls {

void DatePick::setCalendarShowing(bool showing) {
  if (showing) openCalendar();
  else releaseCalendar();
  notify("CalendarShowing");
}

// Opens on the committed date, or on today for an empty picker or a date the
// calendar cannot show; returns once the calendar has closed. An invalid
// entry opens nothing.
void DatePick::openCalendar() {
  if (!commitDate()) return;
  if (!calendar_) {
    calendar_ = new CalendarPopup(this);
    connectCalendar(*calendar_);
  }
  QPointer<CalendarPopup> popup = calendar_;
  popup->setSaveDate(committed_);
  try {
    popup->setFormDate(committed_.isNull() ? clock().today() : committed_.toDate());
  } catch (const Error&) {
    popup->setFormDate(clock().today());
  }
  placeCalendar(*popup);
  popup->exec();
}

// The window closes itself; it is deleted once its own event has ended.
void DatePick::releaseCalendar() {
  if (calendar_) calendar_->deleteLater();
  calendar_ = nullptr;
}

void DatePick::connectCalendar(CalendarPopup& popup) {
  connect(&popup, &CalendarPopup::DateClick, this, [this](Date date) {
    setValue(date);
    setCalendarShowing(false);
  });
  connect(&popup, &CalendarPopup::DateDblClick, this, [this](Date date) {
    setValue(date);
    setCalendarShowing(false);
  });
  // The boxes follow the calendar while it is open.
  connect(&popup, &CalendarPopup::DateScroll, this, [this](Date date) { setValue(date); });
  connect(&popup, &CalendarPopup::Cancelled, this, [this](const Variant& restore) {
    setValue(restore);
    setCalendarShowing(false);
  });
  connect(&popup, &CalendarPopup::FormGone, this, [this] { setCalendarShowing(false); });
}

void DatePick::placeCalendar(CalendarPopup& popup) const {
  popup.adjustSize();
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  const PixelRect picker{origin.x(), origin.y(), width(), height()};
  popup.move(controls::placeCalendar(picker, popup.size(), desktop().workArea()));
}

}  // namespace pc::controls
