#include "app/mainwin/FieldRules.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/mainwin/frmMAIN.h"
#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/ScopeExit.h"
#include "common/core/ShowMode.h"
#include "common/qt/HelpContext.h"
#include "common/qt/QtText.h"
#include "controls/combo/QCombo.h"
#include "controls/core/OleColor.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {

using controls::BoolYN;
using controls::ComboControl;
using controls::DatePick;
using controls::QCombo;

namespace {

// Back colours of the Yes/No fields, the combo boxes and the expected leaving date.
constexpr uint32_t kEnabledColour = controls::ole::WindowBackground;
constexpr uint32_t kDisabledColour = 0x80000013u;

// Bound identifiers of the answers the rules read.
constexpr int32_t kMarriedNo = 2;
constexpr int32_t kSpouseAliveYes = 1;
constexpr int32_t kLeavingClosure = 2, kLeavingOtherRebuttal = 3;

// The shared leaving dates as each layout shows them.
struct LeavingDate {
  const char* caption;
  const char* toolTip;
  int32_t helpContext;
};
constexpr LeavingDate kActualContractor{
    "Date actually left Coal Industry:",
    "Date miner actually left coal industry employment - from Pension/Employment records", 2212};
constexpr LeavingDate kActualSmallMine{"Date actually left Small Mine:",
                                       "Date actually left Small Mine - from Pension/Employment records", 2207};
constexpr LeavingDate kExpectedContractor{"Expected date of leaving Coal Industry:",
                                          "The date the miner would have been expected to leave - usually 65th birthday",
                                          2213};
constexpr LeavingDate kExpectedSmallMine{
    "Expected date of leaving Small Mine:",
    "If the miner was expected to have left the Small Mine for any reason other than reaching age 62 then you "
    "must give the date they would have been expected to leave - either the date the small mine closed or "
    "another date supported by evidence",
    2206};

// Enabled state through the controls' own property where they have one.
void enable(QWidget* w, bool on) {
  if (auto* combo = qobject_cast<ComboControl*>(w)) combo->setEnabled(on);
  else if (auto* date = qobject_cast<DatePick*>(w)) date->setEnabled(on);
  else w->setEnabled(on);
}

void enableColoured(QWidget* w, bool on) {
  enable(w, on);
  const uint32_t colour = on ? kEnabledColour : kDisabledColour;
  if (auto* combo = qobject_cast<ComboControl*>(w)) combo->setBackColor(colour);
  else if (auto* date = qobject_cast<DatePick*>(w)) date->setBackColor(colour);
}

bool isYes(QWidget* w) {
  const Variant value = static_cast<BoolYN*>(w)->Value();
  return value.type() == Variant::Type::Boolean && value.toBool();
}

bool holdsDate(QWidget* w) { return static_cast<DatePick*>(w)->Value().type() == Variant::Type::Date; }

Date dateOf(QWidget* w) { return static_cast<DatePick*>(w)->Value().toDate(); }

int32_t answerOf(QWidget* w) { return static_cast<QCombo*>(w)->BoundID(); }

bool ticked(QWidget* w) { return static_cast<QCheckBox*>(w)->isChecked(); }

QFormLayout* formOf(QWidget* field) {
  return field->parentWidget() ? qobject_cast<QFormLayout*>(field->parentWidget()->layout()) : nullptr;
}

void showRow(QWidget* field, bool visible) {
  if (auto* form = formOf(field)) form->setRowVisible(field, visible);
}

int rowOf(QWidget* field) {
  int row = -1;
  QFormLayout::ItemRole role;
  formOf(field)->getWidgetPosition(field, &row, &role);
  return row;
}

// Takes a field and its caption out of its panel.
void takeRow(QWidget* field) {
  QFormLayout* old = formOf(field);
  if (!old) return;
  const QFormLayout::TakeRowResult taken = old->takeRow(field);
  if (taken.labelItem) {
    delete taken.labelItem->widget();
    delete taken.labelItem;
  }
  delete taken.fieldItem;
}

// Puts a field taken out of its panel into a panel's form, just above or below `neighbour`.
void placeRow(QWidget* field, QWidget* neighbour, bool below, const LeavingDate& look) {
  QWidget* panel = neighbour->parentWidget();
  field->setParent(panel);
  static_cast<QFormLayout*>(panel->layout())
      ->insertRow(rowOf(neighbour) + (below ? 1 : 0), toQString(look.caption), field);
  field->setToolTip(toQString(look.toolTip));
  setHelpContextId(field, look.helpContext);
}

// Lays the shown panels of the Pension Data tab out in two columns, in their order, without gaps.
void arrangePanels(QWidget& tab) {
  auto* grid = static_cast<QGridLayout*>(tab.layout());
  std::vector<QWidget*> panels;
  while (QLayoutItem* item = grid->takeAt(0)) {
    panels.push_back(item->widget());
    delete item;
  }
  int slot = 0;
  for (QWidget* panel : panels) {
    grid->addWidget(panel, slot / 2, slot % 2);
    if (!panel->isHidden()) ++slot;
  }
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 0);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

FieldRules::FieldRules(frmMAIN& window) : QObject(&window), window_(window) {
  connectTriggers();
}

void FieldRules::ApplyAfterMove() {
  // A new row takes its values from the defaults, whose changes run the rules.
  if (window_.datClaimant()->editState() != claimantdb::Recordset::EditMode::Adding)
    runRule(&FieldRules::afterMove, "datClaimant_Reposition");
}

QWidget* FieldRules::control(const char* name) const {
  return &checkedRef(window_.findChild<QWidget*>(QString::fromLatin1(name)));
}

bool FieldRules::editing() const {
  return window_.datClaimant()->editState() != claimantdb::Recordset::EditMode::None;
}

void FieldRules::runRule(void (FieldRules::*rule)(), std::string_view handler) {
  if (std::find(running_.begin(), running_.end(), rule) != running_.end()) return;
  running_.push_back(rule);
  const ScopeExit done([this] { running_.pop_back(); });
  // A failing rule leaves what it changed; the user is told and goes on.
  trapped(window_.state_, {MainErrorSource(handler)}, [&] {
    (this->*rule)();
  });
}

void (FieldRules::*FieldRules::comboRule(std::string_view control) const)() {
  if (control == "qcboLastEmployer") return &FieldRules::SetLastEmployer;
  if (control == "qcboSmallMineERL") return &FieldRules::SetSmallMineERL;
  if (control == "qcboMarried" || control == "qcboSpAlive") return &FieldRules::SetSpouse;
  return nullptr;
}

void FieldRules::connectTriggers() {
  struct Trigger {
    const char* control;
    void (FieldRules::*rule)();
    const char* handler;
  };
  static constexpr Trigger kYesNo[] = {
      {"bynCD", &FieldRules::SetCD, "bynCD_Click"},
      {"bynStrike", &FieldRules::SetStrike, "bynStrike_Click"},
      {"bynExpectedStrike", &FieldRules::SetStrike, "bynExpectedStrike_Click"},
  };
  static constexpr Trigger kTicks[] = {
      {"chkCMCPS", &FieldRules::SetCMCPS, "chkCMCPS_Click"},
      {"chkMPS", &FieldRules::SetMPS, "chkMPS_Click"},
      {"chkBCSSS", &FieldRules::SetBCSSS, "chkBCSSS_Click"},
      {"chkSerps", &FieldRules::SetSERPS, "chkSERPS_Click"},
      {"chkDoEL", &FieldRules::SetDoEL, "chkDoEL_Click"},
      {"chkLW", &FieldRules::SetLW, "chkLW_Click"},
      {"chkStrikeDefault", &FieldRules::SetStrikeDefault, "chkStrikeDefault_Click"},
      {"chkOW", &FieldRules::SetOW, "chkOW_Click"},
      {"chkOWStd", &FieldRules::SetOWStd, "chkOWStd_Click"},
  };
  for (const auto& t : kYesNo) {
    auto* box = static_cast<BoolYN*>(control(t.control));
    const auto run = [this, t] { runRule(t.rule, t.handler); };
    connect(box, &BoolYN::Click, this, run);
    // A value set by code (a rule, the defaults) counts as a click when it changes the answer.
    connect(box, &BoolYN::propertyChanged, this, [this, box, run](const std::string& name) {
      if (name != "Value") return;
      Variant& last = lastAnswers_[box];
      const Variant now = box->Value();
      if (now.type() == last.type() && (now.type() != Variant::Type::Boolean || now.toBool() == last.toBool()))
        return;
      last = now;
      run();
    });
  }
  for (const auto& t : kTicks)
    connect(static_cast<QCheckBox*>(control(t.control)), &QCheckBox::toggled, this,
            [this, t] { runRule(t.rule, t.handler); });
  for (const char* name : {"qcboLastEmployer", "qcboSmallMineERL", "qcboMarried", "qcboSpAlive"}) {
    auto* combo = static_cast<QCombo*>(control(name));
    const std::string handler = std::string(name) + "_Change";
    const auto run = [this, rule = comboRule(name), handler] { runRule(rule, handler); };
    connect(combo, &QCombo::Change, this, run);
    connect(combo, &QCombo::Click, this, run);
    // Before the key reaches the box: the rule sees the answer as it was.
    connect(combo, &QCombo::KeyPress, this, run);
    connect(combo, &QCombo::ValidateData, this, run);
    connect(combo, &QCombo::propertyChanged, this, [run](const std::string& property) {
      if (property == "Text" || property == "BoundID") run();
    });
  }
}

void FieldRules::afterMove() {
  for (auto rule : {&FieldRules::SetLW, &FieldRules::SetOWStd, &FieldRules::SetOW, &FieldRules::SetSpouse,
                    &FieldRules::SetLastEmployer, &FieldRules::SetCD, &FieldRules::SetStrikeDefault,
                    &FieldRules::SetStrike, &FieldRules::SetMPS, &FieldRules::SetCMCPS, &FieldRules::SetBCSSS,
                    &FieldRules::SetSERPS, &FieldRules::SetDoELFromDB})
    runRule(rule, "datClaimant_Reposition");
}

void FieldRules::clearWhileEditing(std::initializer_list<const char*> fields) {
  if (!editing()) return;
  for (const char* field : fields) window_.bound(field)->set(Variant::null());
}

void FieldRules::SetCD() {
  const bool deceased = isYes(control("bynCD"));
  enable(control("dtpDOD"), deceased);
  enableColoured(control("bynDC"), deceased);
  if (!deceased) clearWhileEditing({"dtpDOD", "bynDC"});
}

void FieldRules::SetSpouse() {
  QWidget* spouseAlive = control("qcboSpAlive");
  if (answerOf(control("qcboMarried")) == kMarriedNo) {
    enable(control("dtpSDOB"), false);
    enable(control("dtpSDOD"), false);
    enableColoured(spouseAlive, false);
    clearWhileEditing({"dtpSDOB", "dtpSDOD"});
    return;
  }
  enableColoured(spouseAlive, true);
  enable(control("dtpSDOB"), true);
  enable(control("dtpSDOD"), answerOf(spouseAlive) != kSpouseAliveYes);
}

void FieldRules::SetLastEmployer() {
  const int32_t employer = answerOf(control("qcboLastEmployer"));
  const int layout = employer == kSmallMine || employer == kContractor ? employer : kBritishCoal;
  if (layout == employerLayout_) return;
  QWidget* grade = control("qcboGrade");
  QWidget* gradeText = control("txtGrade");
  if (layout == kBritishCoal) {
    showRow(grade, true);
    showRow(gradeText, false);
  } else {
    SetLeavingDates(layout);
    showRow(grade, false);
    static_cast<QLineEdit*>(gradeText)->setText(layout == kSmallMine ? QStringLiteral("Small Mine")
                                                                     : QStringLiteral("Contractor"));
    showRow(gradeText, true);
  }
  const bool britishCoal = layout == kBritishCoal;
  control("elMPS")->setVisible(layout != kContractor);
  control("elBCSSS")->setVisible(britishCoal);
  control("elLW")->setVisible(britishCoal);
  control("elSmallMine")->setVisible(layout == kSmallMine);
  control("elCMCPS")->setVisible(layout == kContractor);
  arrangePanels(*window_.panel(1));
  employerLayout_ = layout;
}

void FieldRules::SetLeavingDates(int employer) {
  QWidget* actual = control("dtpDoLCIA");
  QWidget* expected = control("dtpDoLCIE");
  actual->hide();
  expected->hide();
  takeRow(actual);
  takeRow(expected);
  if (employer == kContractor) {
    QWidget* entry = control("dtpDoECE");
    placeRow(actual, entry, true, kActualContractor);
    placeRow(expected, actual, true, kExpectedContractor);
    QWidget::setTabOrder(entry, actual);
    QWidget::setTabOrder(actual, expected);
    enableColoured(expected, true);
  } else {
    QWidget* reason = control("qcboSmallMineERL");
    placeRow(actual, reason, false, kActualSmallMine);
    placeRow(expected, reason, true, kExpectedSmallMine);
    QWidget::setTabOrder(actual, reason);
    QWidget::setTabOrder(reason, expected);
  }
  actual->show();
  expected->show();
}

void FieldRules::SetSmallMineERL() {
  // The contractor layout always takes an expected leaving date.
  if (employerLayout_ == kContractor) return;
  QWidget* expected = control("dtpDoLCIE");
  const int32_t reason = answerOf(control("qcboSmallMineERL"));
  if (reason == kLeavingClosure || reason == kLeavingOtherRebuttal) {
    if (!static_cast<DatePick*>(expected)->Enabled()) enableColoured(expected, true);
    return;
  }
  enableColoured(expected, false);
  clearWhileEditing({"dtpDoLCIE"});
}

void FieldRules::SetCMCPS() {
  const bool on = ticked(control("chkCMCPS"));
  enable(control("dtpDoECMC"), on);
  enable(control("dtpDoLCMCA"), on);
  enable(control("dtpDoECE"), !on);
}

void FieldRules::SetMPS() {
  const bool on = ticked(control("chkMPS"));
  enable(control("dtpDOE"), on);
  enable(control("dtpADoL"), on);
}

void FieldRules::SetSERPS() {
  const bool on = ticked(control("chkSerps"));
  enable(control("dtpSerpsDoE"), on);
  enable(control("dtpSerpsDoL"), on);
}

void FieldRules::SetBCSSS() {
  const bool on = ticked(control("chkBCSSS"));
  enable(control("dtpBCSSSDoE"), on);
  enable(control("dtpBCSSSDoL"), on);
  enableColoured(control("qcboBCSSSReason"), on);
  if (on && editing() && !holdsDate(control("dtpBCSSSDoE")) && holdsDate(control("dtpADoL")))
    window_.bound("dtpBCSSSDoE")->set(dateOf(control("dtpADoL")).addDays(1));
}

void FieldRules::SetDoEL() {
  const bool on = ticked(control("chkDoEL"));
  enable(control("dtpDoEL"), on);
  if (!editing()) return;
  BoundControl& date = *window_.bound("dtpDoEL");
  if (!on) {
    clearWhileEditing({"dtpDoEL"});
    return;
  }
  // The first leaving date that applies, in this order.
  const struct {
    bool applies;
    const char* date;
  } sources[] = {
      {ticked(control("chkSerps")), "dtpSerpsDoL"},
      {ticked(control("chkBCSSS")), "dtpBCSSSDoL"},
      {employerLayout_ == kSmallMine, "dtpDoLCIA"},
      {ticked(control("chkMPS")), "dtpADoL"},
  };
  for (const auto& source : sources) {
    if (source.applies && holdsDate(control(source.date))) {
      date.set(dateOf(control(source.date)));
      return;
    }
  }
}

void FieldRules::SetDoELFromDB() {
  const bool hasDate = holdsDate(control("dtpDoEL"));
  tickDoEL(hasDate);
  enable(control("dtpDoEL"), hasDate);
}

void FieldRules::tickDoEL(bool on) { static_cast<QCheckBox*>(control("chkDoEL"))->setChecked(on); }

void FieldRules::SetLW() {
  const bool on = ticked(control("chkLW"));
  enableColoured(control("qcboGradeMLW"), on);
  enable(control("dtpLWD"), on);
  if (!on) clearWhileEditing({"dtpLWD", "qcboGradeMLW"});
}

void FieldRules::SetStrike() {
  const bool struck = isYes(control("bynStrike")) || isYes(control("bynExpectedStrike"));
  QWidget* useDefault = control("chkStrikeDefault");
  enable(useDefault, struck);
  if (!struck) {
    enable(control("dtpSS"), false);
    enable(control("dtpSE"), false);
  }
  if (editing()) window_.bound("chkStrikeDefault")->set(struck);
}

void FieldRules::SetStrikeDefault() {
  const bool struck = isYes(control("bynStrike")) || isYes(control("bynExpectedStrike"));
  const bool useDefault = ticked(control("chkStrikeDefault"));
  enable(control("dtpSS"), !useDefault && struck);
  enable(control("dtpSE"), !useDefault && struck);
  if (useDefault) clearWhileEditing({"dtpSS", "dtpSE"});
}

void FieldRules::SetOW() {
  const bool on = ticked(control("chkOW"));
  if (!on) {
    enable(control("chkOWStd"), false);
    enable(control("dtpOWS"), false);
    enable(control("dtpOWE"), false);
    enableColoured(control("qcboSP"), false);
    return;
  }
  enable(control("chkOWStd"), true);
  enableColoured(control("qcboSP"), true);
  if (editing()) SetOWStd();
}

void FieldRules::SetOWStd() {
  const bool ownDates = ticked(control("chkOW")) && !ticked(control("chkOWStd"));
  enable(control("dtpOWS"), ownDates);
  enable(control("dtpOWE"), ownDates);
  if (!ownDates) clearWhileEditing({"dtpOWS", "dtpOWE"});
}

}  // namespace pc::app
