// The date picker's entry: typing, parsing the boxes and committing a date.
#include "DatePick.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "DateBox.h"
#include "DateEntry.h"
#include "common/core/Error.h"
#include "common/core/Locale.h"
#include "controls/core/EventGuard.h"
#include "controls/core/FieldValidation.h"
#include "controls/core/KeyCodes.h"
#include "controls/core/OleColor.h"

namespace pc::controls {
namespace {

constexpr char kDatePickSource[] = "DatePick";
constexpr int kDay = 0, kMonth = 1, kYear = 2;

// A date, or text that reads as one.
std::optional<Date> asDate(const Variant& value) {
  if (const auto* date = value.get<Date>()) return *date;
  if (const auto* text = value.get<std::string>()) return locale::parseDate(*text);
  return std::nullopt;
}

// Whether two values are the same for the picker: Null only equals Null,
// dates (or date texts) compare as days, anything else by ordinary comparison.
bool sameValue(const Variant& a, const Variant& b) {
  if (a.isNull()) return b.isNull();
  if (b.isNull()) return false;
  if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
  const auto da = asDate(a), db = asDate(b);
  if (da && db) return *da == *db;
  try {
    return compareVariants(a, b) == 0;
  } catch (const Error&) {
    return false;
  }
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

}  // namespace

DatePick::DatePick(QWidget* parent)
    : UserControl(parent), backColor_(ole::ButtonFace), buttonColor_(ole::ButtonFace),
      foreColor_(ole::WindowText), textBoxBackColor_(ole::WindowBackground) {
  boxes_[kDay] = new DateBox(this, 2, Qt::AlignRight | Qt::AlignVCenter);
  slashes_[0] = new QLabel("/", this);
  boxes_[kMonth] = new DateBox(this, 2, Qt::AlignHCenter | Qt::AlignVCenter);
  slashes_[1] = new QLabel("/", this);
  boxes_[kYear] = new DateBox(this, 4, Qt::AlignLeft | Qt::AlignVCenter);
  pick_ = new QPushButton("...", this);
  setTabOrder(boxes_[kDay], boxes_[kMonth]);
  setTabOrder(boxes_[kMonth], boxes_[kYear]);
  setTabOrder(boxes_[kYear], pick_);
  setFocusProxy(boxes_[kDay]);
  setFocusPolicy(Qt::StrongFocus);
  for (DateBox* box : boxes_) {
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &DatePick::boxTextChanged);
  }
  connect(pick_, &QPushButton::clicked, this,
          [this] { runGuarded(kDatePickSource, [this] { setCalendarShowing(true); }); });
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &DatePick::focusMoved);
  fitToFont();
}

// The parts go after this destructor, moving the focus as they go; by then
// the picker must hear nothing of it.
DatePick::~DatePick() {
  disconnect(focusWatch_);
  delete calendar_;
}

// --- Value --------------------------------------------------------------------

Variant DatePick::Value() {
  const Variant value = committed_;
  showDate(value);
  return value;
}

void DatePick::setValue(const Variant& value) {
  const Variant given = value.isEmpty() ? Variant::null() : value;
  if (!sameValue(given, committed_)) {
    committed_ = given.isNull() || asDate(given) ? given : Variant::null();
    showDate(committed_);
    setDataChanged(true);
  }
  notify("Value");
}

bool DatePick::ValidDate() {
  commitDate();
  return valid_;
}

// --- Parsing and committing the boxes --------------------------------------

bool DatePick::parseDate() {
  updating_ = true;
  for (DateBox* box : boxes_) {
    const QString trimmed = box->text().trimmed();
    if (trimmed != box->text()) box->setText(trimmed);
  }
  updating_ = false;
  const DateEntry entry = parseDateEntry(boxes_[kDay]->text().toStdString(),
                                         boxes_[kMonth]->text().toStdString(),
                                         boxes_[kYear]->text().toStdString());
  parsed_ = entry.value;
  valid_ = entry.valid;
  notify("ValidDate");
  return valid_;
}

// A valid entry becomes the Value; an invalid one stays in the boxes only.
bool DatePick::commitDate() {
  if (!parseDate()) return false;
  if (!sameValue(parsed_, committed_)) {
    committed_ = parsed_;
    setDataChanged(true);
  }
  notify("Value");
  return true;
}

void DatePick::showDate(const Variant& value) {
  updating_ = true;
  const auto date = value.isNull() ? std::nullopt : asDate(value);
  boxes_[kDay]->setText(date ? twoDigits(date->day()) : QString());
  boxes_[kMonth]->setText(date ? twoDigits(date->month()) : QString());
  boxes_[kYear]->setText(date ? QString::number(date->year()) : QString());
  updating_ = false;
}

// --- Typing -------------------------------------------------------------------

void DatePick::boxTextChanged() {
  if (updating_) return;
  runGuarded(kDatePickSource, [this] {
    commitDate();
    emit Change();
  });
}

bool DatePick::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (int box = kDay; box <= kYear; ++box)
      if (watched == boxes_[box]) return filterKey(box, static_cast<QKeyEvent&>(*event));
  }
  return UserControl::eventFilter(watched, event);
}

// Digits and Backspace go into the box; a space drops the calendar down; a
// minus, full stop or slash moves on to the next box; any other character
// is dropped. Keys that type nothing (arrows, Delete, Tab) pass.
bool DatePick::filterKey(int box, QKeyEvent& event) {
  const auto ascii = keyAsciiOf(event);
  if (!ascii) return false;
  const int16_t c = *ascii;
  if (c == key::Backspace || (c >= '0' && c <= '9')) return false;
  if (c == ' ') {
    runGuarded(kDatePickSource, [this] { setCalendarShowing(true); });
  } else if ((c == '-' || c == '.' || c == '/') && box < kYear) {
    boxes_[box + 1]->setFocus(Qt::TabFocusReason);
  }
  return true;
}

// Leaving the control for a widget outside it commits what was typed.
void DatePick::focusMoved(QWidget* old, QWidget* now) {
  if (!old || !isInside(old, this) || (now && isInside(now, this))) return;
  runGuarded(kDatePickSource, [this] { commitDate(); });
}

}  // namespace pc::controls
