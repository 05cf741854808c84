/*
 * Shows a month calendar in a popup and turns clicks and keys into one closing event, with
 * selection moves reported along the way. Mouse choices, Enter and Esc all end in finishWith,
 * while any other close is caught in closeEvent. Both share finished_, which nothing here sets
 * back, so one popup object reports a single ending.
 */
#include "CalendarPopup.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/core/Error.h"
#include "controls/core/EventGuard.h"

namespace pc::controls {
namespace {

// The calendar's errors are reported as the date picker's.
constexpr char kCalendarSource[] = "DatePick";

QDate toQDate(Date date) { return QDate(date.year(), date.month(), date.day()); }
Date fromQDate(QDate date) { return Date::fromYmd(date.year(), date.month(), date.day()); }

}  // namespace

CalendarPopup::CalendarPopup(QWidget* owner)
    : QDialog(owner, Qt::Popup | Qt::FramelessWindowHint) {
  calendar_ = new QCalendarWidget(this);
  calendar_->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);  // the window is the calendar's size
  layout->addWidget(calendar_);
  // The calendar's inner widgets receive the keys themselves, so each is filtered to catch Enter
  // and Esc before it reacts.
  for (QWidget* part : calendar_->findChildren<QWidget*>()) part->installEventFilter(this);
  calendar_->installEventFilter(this);

  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    runGuarded(kCalendarSource, [this] { emit DateScroll(selected()); });
  });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
    finishWith([this, date] { emit DateClick(fromQDate(date)); });
  });
  connect(calendar_, &QCalendarWidget::activated, this, [this](QDate date) {
    finishWith([this, date] { emit DateDblClick(fromQDate(date)); });
  });
}

void CalendarPopup::setFormDate(Date date) {
  // Checked before anything changes: 31 Dec 1752 raises the error and leaves the old selection
  // standing.
  const QDate day = toQDate(date);
  if (day < calendar_->minimumDate() || day > calendar_->maximumDate())
    raiseError(err::InvalidPropertyValue, "FormDate", "Invalid property value");
  // Showing a date is no move of the user's: it writes nothing into the picker.
  const QSignalBlocker quiet(calendar_);
  calendar_->setSelectedDate(day);
  calendar_->setCurrentPage(day.year(), day.month());
}

Date CalendarPopup::selected() const { return fromQDate(calendar_->selectedDate()); }

void CalendarPopup::finishWith(const std::function<void()>& raise) {
  if (finished_) return;
  // Set before the handlers run, so a close they cause is not reported as FormGone as well.
  finished_ = true;
  // The guard comes before the close, so that an error in a handler does not keep the popup open.
  runGuarded(kCalendarSource, raise);
  done(QDialog::Accepted);
}

bool CalendarPopup::takeKey(int key) {
  switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter:
      finishWith([this] { emit DateClick(selected()); });
      return true;
    case Qt::Key_Escape:
      finishWith([this] { emit Cancelled(saved_); });
      return true;
    default:
      return false;
  }
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}

void CalendarPopup::keyPressEvent(QKeyEvent* event) {
  // Covers keys that reach the dialog itself. QDialog would answer Esc by rejecting, without
  // sending Cancelled and the saved value.
  if (!takeKey(event->key())) QDialog::keyPressEvent(event);
}

void CalendarPopup::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Gives the calendar the keyboard at once, so the arrow keys move the selection without a click
  // first.
  calendar_->setFocus();
}

// Closed by anything but its own events (a click elsewhere, the program
// going to another window): the user has gone.
void CalendarPopup::closeEvent(QCloseEvent* event) {
  if (!finished_) {
    finished_ = true;
    runGuarded(kCalendarSource, [this] { emit FormGone(); });
  }
  QDialog::closeEvent(event);
}

}  // namespace pc::controls
