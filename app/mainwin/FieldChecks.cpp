#include "app/mainwin/FieldChecks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>
#include <string>
#include <variant>

#include "app/mainwin/BoundControl.h"
#include "app/mainwin/FieldRules.h"
#include "app/mainwin/FocusInView.h"
#include "app/mainwin/frmMAIN.h"
#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "common/qt/QtText.h"
#include "controls/combo/ComboConstants.h"
#include "controls/combo/QCombo.h"
#include "controls/core/FieldValidation.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {

using controls::QCombo;

namespace {

// A doubtful date: Yes keeps it, anything else sends the user back.
bool refusedOnQuestion(const std::string& prompt) {
  return ask(prompt, mb::YesNo | mb::Question | mb::DefaultButton2, "Date check") != mb::AnswerYes;
}

// A limit of a date check as a date, given today.
Date limitOn(const DateLimit& limit, Date today) {
  switch (limit.kind) {
    case DateLimit::Fixed: return Date::fromYmd(limit.year, limit.month, limit.day);
    case DateLimit::Today: return today;
    case DateLimit::YearsBack: return today.addYears(-limit.years);
  }
  return today;
}

bool checkNumber(QLineEdit& box, const NumberCheck& c) {
  const std::string text = box.text().toStdString();
  const std::optional<double> value = locale::parseNumber(text);
  if (!value) {
    ask(c.notNumber, mb::OkOnly, kAppTitle);
    if (!c.blankBecomes.empty() && text::trim(text).empty()) box.setText(toQString(c.blankBecomes));
    return true;
  }
  if (!c.aboveHundred.empty() && *value > 100) {
    ask(c.aboveHundred, mb::OkOnly, kAppTitle);
    return true;
  }
  if (*value < 0) {
    ask(c.negative, mb::OkOnly, kAppTitle);
    return true;
  }
  return false;
}

bool checkDate(controls::DatePick& field, const DateCheck& c) {
  if (!field.ValidDate()) {
    ask("Invalid Date", mb::OkOnly, kAppTitle);
    return true;
  }
  const Variant value = field.Value();
  if (value.type() != Variant::Type::Date) return false;
  const Date date = value.toDate();
  const Date today = clock().today();
  const std::string shown = locale::shortDate(date);
  if (date < limitOn(c.early, today)) return refusedOnQuestion(shown + std::string(c.earlyMessage));
  if (date > limitOn(c.late, today)) {
    if (!c.refuseLate) return refusedOnQuestion(shown + std::string(c.lateMessage));
    ask(shown + std::string(c.lateMessage), mb::OkOnly, "Date check");
    return true;
  }
  return false;
}

// A check of the field table with its row's handle and control name beside it.
template <class Check>
struct RowCheck : Check {
  Field handle;
  std::string_view control;
};

// The rows that take a check of that kind, in table order.
template <class Check>
std::vector<RowCheck<Check>> rowsChecked() {
  std::vector<RowCheck<Check>> rows;
  for (const BoundField& row : fieldTable())
    if (const auto* check = std::get_if<Check>(&row.check)) rows.push_back({*check, row.handle, row.control});
  return rows;
}

// Characters a number can be typed with.
bool keyAllowed(QChar key) { return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('.'); }

}  // namespace

FieldChecks::FieldChecks(frmMAIN& window) : QObject(&window), window_(window) {
  watchYesNo();
  watchDates();
  watchCombos();
  watchNumbers();
}

FieldChecks::~FieldChecks() {
  for (const auto& w : checks_)
    if (w.field) controls::FieldValidation::unwatch(w.field);
}

void FieldChecks::watch(QWidget* field, Check check) {
  controls::FieldValidation::watch(field, check);
  checks_.push_back({field, std::move(check)});
}

bool FieldChecks::checkFocusedField() {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  for (const auto& w : checks_) {
    if (!w.field || !controls::isInside(focus, w.field)) continue;
    const bool refused = w.check();
    // The focus stays where it was, perhaps scrolled out of sight: the user sees the field refused.
    if (refused) bringFocusIntoView(window_);
    return refused;
  }
  return false;
}

void FieldChecks::watchYesNo() {
  for (const auto& c : rowsChecked<AnswerCheck>()) {
    auto* box = &window_.fields().yesNo(c.handle);
    watch(box, [this, box, c] {
      bool cancel = false;
      trapped(window_.state_, {MainErrorSource(std::string(c.control) + "_Validate")}, [&] {
        if (box->ListIndex() == -1) {
          ask(c.message, mb::OkOnly | mb::Information, kAppTitle);
          cancel = true;
        }
      });
      return cancel;
    });
  }
}

void FieldChecks::watchDates() {
  for (const auto& c : rowsChecked<DateCheck>()) {
    auto* field = &window_.fields().date(c.handle);
    watch(field, [this, field, c] {
      return trapped(window_.state_, {std::string(c.label), "Error in validation procedure"}, [&] {
        return checkDate(*field, c);
      }).value_or(false);
    });
  }
}

void FieldChecks::watchCombos() {
  for (const auto& c : rowsChecked<ListCheck>()) {
    auto* combo = &window_.fields().list(c.handle);
    combo->setAllowEmpty(c.allowEmpty);
    combo->setNotInListOption(controls::qvrqcRaiseEvent);
    const std::string name(c.control);
    if (!c.prefix.empty()) {
      connect(combo, &QCombo::NotInList, this, [this, c, name](std::string* newData, int32_t* response) {
        trapped(window_.state_, {MainErrorSource(name + "_NotInList")}, [&] {
          ask(std::string(c.prefix) + *newData + " is not in the list", mb::OkOnly | mb::Information, c.title);
          *response = controls::qvrqcDataErrKeepFocus;
        });
      });
    }
    if (c.handle == Field::qcboSP) {
      // A text the list does not hold never goes into the number field.
      connect(combo, &QCombo::ValidateData, this, [this, combo, name](bool* cancel) {
        trapped(window_.state_, {MainErrorSource(name + "_Validate")}, [&] {
          if (!combo->Text().empty() && combo->ListIndex() < 0) *cancel = true;
        });
      });
    }
    const auto rule = window_.rules().comboRule(c.handle);
    watch(combo, [this, combo, rule, name] {
      if (rule) window_.rules().runRule(rule, name + "_Validate");
      return trapped(window_.state_, {MainErrorSource(name + "_Validate")}, [&] {
        return combo->ForceValidate();
      }).value_or(false);
    });
  }
}

void FieldChecks::watchNumbers() {
  for (const auto& c : rowsChecked<NumberCheck>()) {
    auto* box = &window_.fields().edit(c.handle);
    box->installEventFilter(this);
    keyFiltered_.push_back(box);
    const std::string name(c.control);
    if (c.handle == Field::txtQuantumPercent) {
      quantum_ = box;
      // Only the user's own typing, pasting or undoing: a record shown or a
      // value the program sets is no change by hand.
      connect(box, &QLineEdit::textEdited, this, [this] { quantumTyped_ = true; });
    }
    watch(box, [this, box, c, name] {
      bool cancel = false;
      trapped(window_.state_, {MainErrorSource(name + "_Validate")}, [&] {
        cancel = checkNumber(*box, c);
      });
      if (c.handle == Field::txtQuantumPercent) stampQuantum();
      return cancel;
    });
  }
}

void FieldChecks::stampQuantum() {
  // Tabbing through keeps the record of which dust model gave the quantum.
  if (!quantumTyped_) return;
  quantumTyped_ = false;
  const FieldControls& fields = window_.fields();
  fields.bound(Field::txtCalcDate).set(locale::shortDate(clock().today()));
  fields.bound(Field::txtEngineVersion).set("Manual");
  fields.bound(Field::txtDustDataversion).set("Manual");
}

bool FieldChecks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == quantum_ && !controls::FieldValidation::checking()) {
    // Entering the box afresh starts with nothing changed; the focus coming
    // back from a message box or another window keeps what was typed.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) quantumTyped_ = false;
  }
  if (event->type() != QEvent::KeyPress ||
      std::find(keyFiltered_.begin(), keyFiltered_.end(), watched) == keyFiltered_.end())
    return false;
  const QString text = static_cast<QKeyEvent*>(event)->text();
  // Keys without a printable character (arrows, Tab, Enter, Ctrl+V) are no typing and pass.
  return !text.isEmpty() && text.front().unicode() >= 32 && !keyAllowed(text.front());
}

}  // namespace pc::app
