#include "app/mainwin/FieldChecks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <optional>

#include "app/mainwin/FieldRules.h"
#include "app/mainwin/frmMAIN.h"
#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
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

// Yes/No questions that must be answered.
struct YesNoCheck {
  const char* control;
  const char* message;
};
constexpr YesNoCheck kYesNo[] = {
    {"bynLCOPD", "You must indicate whether or not the miner left due to COPD"},
    {"bynCD", "You must indicate whether or not the miner is deceased"},
    {"bynDC", "You must indicate whether or not the miner died due to COPD"},
};

// A limit of a date check, as a date given today.
struct DateLimit {
  enum Kind { Fixed, Today, YearsBack } kind;
  int year = 0, month = 0, day = 0;  // Fixed
  int years = 0;                     // YearsBack: the same calendar date so many years ago

  Date on(Date today) const {
    switch (kind) {
      case Fixed: return Date::fromYmd(year, month, day);
      case Today: return today;
      case YearsBack: return today.addYears(-years);
    }
    return today;
  }
};
constexpr DateLimit kYear1850{DateLimit::Fixed, 1850, 1, 1};
constexpr DateLimit kEnd2050{DateLimit::Fixed, 2050, 12, 31};
constexpr DateLimit kToday{DateLimit::Today};
constexpr DateLimit kTwentyYearsBack{DateLimit::YearsBack, 0, 0, 0, 20};
constexpr DateLimit kTenYearsBack{DateLimit::YearsBack, 0, 0, 0, 10};

// The plausible range of a date field; a date outside is questioned or refused.
struct DateCheck {
  const char* control;
  const char* label;  // the error source of the check
  DateLimit early;
  const char* earlyMessage;
  DateLimit late;
  const char* lateMessage;
  bool refuseLate;  // a late date is refused outright rather than questioned
};
constexpr const char* kEarlyDoB = " seems a very early DoB - are you sure";
constexpr const char* kLateDoB = " seems a very late DoB - are you sure";
constexpr const char* kEarlyDoD = " seems a very early DoD - are you sure";
constexpr const char* kFutureDoD = " is in the future - you cannot predict a date of death";
constexpr const char* kEarlyDate = " seems a very early date - are you sure";
constexpr const char* kFutureDate = " is in the future - you cannot predict this date";
constexpr const char* kLateDate = " seems a very late date - are you sure";
constexpr DateCheck kDates[] = {
    {"dtpDOB", "Date of Birth", kYear1850, kEarlyDoB, kTwentyYearsBack, kLateDoB, false},
    {"dtpSDOB", "Spouse's Date of Birth", kYear1850, kEarlyDoB, kTwentyYearsBack, kLateDoB, false},
    {"dtpDOD", "Date of Death", kYear1850, kEarlyDoD, kToday, kFutureDoD, true},
    {"dtpSDOD", "Spouse's Date of Death", kYear1850, kEarlyDoD, kToday, kFutureDoD, true},
    {"dtpDOE", "Date of entry to MPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpADoL", "Date of leaving MPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpDoLCIA", "Actual Date of leaving Coal Industry", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpBCSSSDoE", "Date of entry to BCSSS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpBCSSSDoL", "Date of leaving BCSSS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpSerpsDoE", "Date of entry to SERPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpSerpsDoL", "Date of leaving SERPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpDoEL", "Date of earnings loss", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpLWD", "Date of move to lighter work", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpSS", "Date of strike start", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpSE", "Date of strike end", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    // The contractor panel's dates and the expected leaving date get their neighbours' checks too.
    {"dtpDoECE", "Date of entry to final period with Contractor", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpDoECMC", "Date of entry to CMCPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpDoLCMCA", "Date of leaving CMCPS", kYear1850, kEarlyDate, kToday, kFutureDate, true},
    {"dtpDoLCIE", "Expected Date of leaving Coal Industry", kYear1850, kEarlyDate, kEnd2050, kLateDate, false},
    {"dtpOWS", "Date other work would have started", kYear1850, kEarlyDate, kEnd2050, kLateDate, false},
    {"dtpOWE", "Date other work would have ended", kYear1850, kEarlyDate, kEnd2050, kLateDate, false},
    {"dtpDoC", "Date of calculation", kTenYearsBack, " seems a very early date of calculation - are you sure",
     kToday, " is a future date of calculation - are you sure", false},
};

// A combo box's own settings for leaving it; `prefix` set where the window
// answers a text that is not in the list itself.
struct ComboCheck {
  const char* control;
  bool allowEmpty;
  const char* prefix;
  const char* title;
};
constexpr ComboCheck kCombos[] = {
    {"qcboSex", false, "You must choose the miner's sex from the options in the list - ", "Miner's sex"},
    {"qcboJurisdiction", false, "You must choose the jurisdiction from the options in the list - ",
     "Case jurisdiction"},
    {"qcboOgden", false, "You must choose the Ogden version from the options in the list - ", "Ogden version"},
    {"qcboLEAdj", true, "You must choose one of the life expectancy adjustment options in the list - ",
     "Life Expectancy Adjustment"},
    {"qcboBCSSSReason", true, "You must choose the reason for leaving BCSSS from the options in the list - ",
     "Reason for leaving"},
    {"qcboGrade", false, "You must choose the Grade used for earning loss from the options in the list - ",
     "Grade"},
    {"qcboGradeMLW", true, "You must choose the Grade after move to lighter work from the options in the list - ",
     "Grade"},
    {"qcboSP", true,
     "You must choose the percentage to be used for the standard period from the options in the list - ",
     "Standard period percentage"},
    {"qcboMarried", false, nullptr, nullptr},
    {"qcboSpAlive", true, nullptr, nullptr},
    {"qcboLastEmployer", false, nullptr, nullptr},
    {"qcboSmallMineERL", true, nullptr, nullptr},
};

// A percentage or impairment: a number, at least 0 and for some at most 100.
struct NumberCheck {
  const char* control;
  const char* notNumber;
  const char* blankBecomes;  // null: a blank text stays blank
  const char* aboveHundred;  // null: no upper limit
  const char* negative;
};
constexpr NumberCheck kNumbers[] = {
    {"txtCoMorbid", "The comorbid % must be a valid number (decimals allowed) - use 100 for no comorbidity", "100",
     "The comorbid % must be 100 or less", "The comorbid % must be positive"},
    {"txtImpC", "The impairment must be a valid number (decimals allowed) - use 0 for no impairment", "0", nullptr,
     "The impairment value must be positive"},
    {"txtImpO", "The impairment must be a valid number (decimals allowed) - use 0 for no impairment", "0", nullptr,
     "The impairment value must be positive"},
    {"txtQuantumPercent", "The Quantum Percent % must be a valid number (decimals allowed)", nullptr,
     "The Quantum Percent % must be 100 or less", "The Quantum Percent % must be positive"},
};

bool checkNumber(QLineEdit& box, const NumberCheck& c) {
  const std::string text = box.text().toStdString();
  const std::optional<double> value = locale::parseNumber(text);
  if (!value) {
    ask(c.notNumber, mb::OkOnly, kAppTitle);
    if (c.blankBecomes && text::trim(text).empty()) box.setText(QString::fromLatin1(c.blankBecomes));
    return true;
  }
  if (c.aboveHundred && *value > 100) {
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
  if (date < c.early.on(today)) return refusedOnQuestion(shown + c.earlyMessage);
  if (date > c.late.on(today)) {
    if (!c.refuseLate) return refusedOnQuestion(shown + c.lateMessage);
    ask(shown + c.lateMessage, mb::OkOnly, "Date check");
    return true;
  }
  return false;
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

QWidget* FieldChecks::control(const char* name) const {
  return &checkedRef(window_.findChild<QWidget*>(QString::fromLatin1(name)));
}

void FieldChecks::watch(QWidget* field, Check check) {
  controls::FieldValidation::watch(field, check);
  checks_.push_back({field, std::move(check)});
}

bool FieldChecks::checkFocusedField() {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  for (const auto& w : checks_)
    if (w.field && controls::isInside(focus, w.field)) return w.check();
  return false;
}

void FieldChecks::watchYesNo() {
  for (const auto& c : kYesNo) {
    auto* box = static_cast<controls::BoolYN*>(control(c.control));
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
  for (const auto& c : kDates) {
    auto* field = static_cast<controls::DatePick*>(control(c.control));
    watch(field, [this, field, c] {
      return trapped(window_.state_, {c.label, "Error in validation procedure"}, [&] {
        return checkDate(*field, c);
      }).value_or(false);
    });
  }
}

void FieldChecks::watchCombos() {
  for (const auto& c : kCombos) {
    auto* combo = static_cast<QCombo*>(control(c.control));
    combo->setAllowEmpty(c.allowEmpty);
    combo->setNotInListOption(controls::qvrqcRaiseEvent);
    const std::string name = c.control;
    if (c.prefix) {
      connect(combo, &QCombo::NotInList, this, [this, c, name](std::string* newData, int32_t* response) {
        trapped(window_.state_, {MainErrorSource(name + "_NotInList")}, [&] {
          ask(c.prefix + *newData + " is not in the list", mb::OkOnly | mb::Information, c.title);
          *response = controls::qvrqcDataErrKeepFocus;
        });
      });
    }
    if (name == "qcboSP") {
      // A text the list does not hold never goes into the number field.
      connect(combo, &QCombo::ValidateData, this, [this, combo](bool* cancel) {
        trapped(window_.state_, {MainErrorSource("qcboSP_Validate")}, [&] {
          if (!combo->Text().empty() && combo->ListIndex() < 0) *cancel = true;
        });
      });
    }
    const auto rule = window_.rules().comboRule(name);
    watch(combo, [this, combo, rule, name] {
      if (rule) window_.rules().runRule(rule, name + "_Validate");
      return trapped(window_.state_, {MainErrorSource(name + "_Validate")}, [&] {
        return combo->ForceValidate();
      }).value_or(false);
    });
  }
}

void FieldChecks::watchNumbers() {
  for (const auto& c : kNumbers) {
    auto* box = static_cast<QLineEdit*>(control(c.control));
    box->installEventFilter(this);
    keyFiltered_.push_back(box);
    const std::string name = c.control;
    watch(box, [this, box, c, name] {
      bool cancel = false;
      trapped(window_.state_, {MainErrorSource(name + "_Validate")}, [&] {
        cancel = checkNumber(*box, c);
      });
      if (name == "txtQuantumPercent") {
        // A quantum typed by hand is no longer the dust model's.
        window_.bound("txtCalcDate")->set(locale::shortDate(clock().today()));
        window_.bound("txtEngineVersion")->set("Manual");
        window_.bound("txtDustDataversion")->set("Manual");
      }
      return cancel;
    });
  }
}

bool FieldChecks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress ||
      std::find(keyFiltered_.begin(), keyFiltered_.end(), watched) == keyFiltered_.end())
    return false;
  const QString text = static_cast<QKeyEvent*>(event)->text();
  // Keys without a printable character (arrows, Tab, Enter, Ctrl+V) are no typing and pass.
  return !text.isEmpty() && text.front().unicode() >= 32 && !keyAllowed(text.front());
}

}  // namespace pc::app
