/*
 * Runs the rules that keep dependent controls in step with the answers they hang on. A control's
 * signal goes through runRule, which marks the rule as running, traps its error and calls it; a
 * record move goes through ApplyAfterMove, which runs a fixed list of rules and passes over their
 * errors. The rules read current answers from the window's FieldControls, set enabled state,
 * colour and visibility on the widgets, and write values through the bindings only while a record
 * is being edited. Such a write can raise another control's signal and so start a further rule
 * inside the first. The list of running rules stops a rule from re-entering itself, and the stored
 * employer layout is shared by the rules that place, open or read the leaving dates.
 */
#include "app/mainwin/FieldRules.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/mainwin/BoundControl.h"
#include "app/mainwin/FieldControls.h"
#include "app/mainwin/frmMAIN.h"
#include "app/shell/WindowTrap.h"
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

using F = Field;
using P = Panel;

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
  // The casts matter because QWidget::setEnabled is not virtual: a call through the base pointer
  // would bypass the control's own version.
  if (auto* combo = qobject_cast<ComboControl*>(w)) combo->setEnabled(on);
  else if (auto* date = qobject_cast<DatePick*>(w)) date->setEnabled(on);
  else w->setEnabled(on);
}

// A widget that is neither a ComboControl nor a DatePick is still enabled or disabled, but its
// colour is left alone.
void enableColoured(QWidget* w, bool on) {
  enable(w, on);
  const uint32_t colour = on ? kEnabledColour : kDisabledColour;
  if (auto* combo = qobject_cast<ComboControl*>(w)) combo->setBackColor(colour);
  else if (auto* date = qobject_cast<DatePick*>(w)) date->setBackColor(colour);
}

// Any value that is not Boolean, such as Null, counts as not Yes, so a missing answer and a No
// lead the rules the same way. The type is tested first so that only a Boolean is converted.
bool isYes(BoolYN& box) {
  const Variant value = box.Value();
  return value.type() == Variant::Type::Boolean && value.toBool();
}

bool holdsDate(DatePick& picker) { return picker.Value().type() == Variant::Type::Date; }

// Callers test holdsDate on the same picker first, since an empty picker has no date to convert.
Date dateOf(DatePick& picker) { return picker.Value().toDate(); }

int32_t answerOf(QCombo& list) { return list.BoundID(); }

bool ticked(QCheckBox& box) { return box.isChecked(); }

// Gives null when the field has no parent or its parent is not laid out by a form; showRow and
// takeRow then do nothing.
QFormLayout* formOf(QWidget* field) {
  return field->parentWidget() ? qobject_cast<QFormLayout*>(field->parentWidget()->layout()) : nullptr;
}

// Works on the whole form row, so the caption disappears and returns together with the field.
void showRow(QWidget* field, bool visible) {
  if (auto* form = formOf(field)) form->setRowVisible(field, visible);
}

// The field must already sit in a form. The row is looked up afresh on each call because inserting
// a row shifts those below it.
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
  // takeRow removes the row without deleting anything, so the items now belong to this function.
  // The caption widget is deleted too, because placeRow makes a new one from the layout's text.
  const QFormLayout::TakeRowResult taken = old->takeRow(field);
  if (taken.labelItem) {
    delete taken.labelItem->widget();
    delete taken.labelItem;
  }
  // Deleting the layout item does not delete the widget it wraps, so the field survives to be
  // placed again.
  delete taken.fieldItem;
}

// Puts a field taken out of its panel into a panel's form, just above or below `neighbour`.
void placeRow(QWidget* field, QWidget* neighbour, bool below, const LeavingDate& look) {
  QWidget* panel = neighbour->parentWidget();
  field->setParent(panel);
  // The neighbour's row decides the place: with the neighbour in row 4, "above" inserts at 4 and
  // pushes it to 5, while "below" inserts at 5. The neighbour's panel must be laid out by a form,
  // as the cast is not checked.
  static_cast<QFormLayout*>(panel->layout())
      ->insertRow(rowOf(neighbour) + (below ? 1 : 0), toQString(look.caption), field);
  field->setToolTip(toQString(look.toolTip));
  setHelpContextId(field, look.helpContext);
}

// Lays the shown panels of the Pension Data tab out in two columns, in their order, without gaps.
void arrangePanels(QWidget& tab) {
  auto* grid = static_cast<QGridLayout*>(tab.layout());
  std::vector<QWidget*> panels;
  // Empties the grid from the front, which keeps the order in which the panels were added. Hidden
  // panels are collected as well, so they keep their place in that order for a later layout. Only
  // the layout items are deleted, not the panels.
  while (QLayoutItem* item = grid->takeAt(0)) {
    panels.push_back(item->widget());
    delete item;
  }
  int slot = 0;
  for (QWidget* panel : panels) {
    grid->addWidget(panel, slot / 2, slot % 2);
    // A hidden panel does not use up its slot, so the next one shares its cell. With A shown, B
    // hidden and C shown, A goes to row 0 column 0, and both B and C to row 0 column 1. isHidden
    // is asked rather than isVisible, which is false for every panel while the tab itself is not
    // on screen.
    if (!panel->isHidden()) ++slot;
  }
  // Clears the stretch left by an earlier call before a new row past the end is given all the
  // spare height, which keeps the panels packed at the top.
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 0);
  grid->setRowStretch(grid->rowCount(), 1);
}

}  // namespace

// The window becomes the QObject parent and so deletes this object with itself. Its field controls
// must be ready by now, because the signals are connected here.
FieldRules::FieldRules(frmMAIN& window) : QObject(&window), window_(window) {
  connectTriggers();
}

void passOnRuleError(const modDataEntry& state, std::string_view rule) {
  reportTrapped(state, {MainErrorSource(rule), {}, show::HandlerDefault});
}

void passOverRuleError(const modDataEntry& state, const std::function<void()>& rule) {
  try {
    rule();
  } catch (...) {
    checkedRef(state.AppErrorHandler.get()).Clear();
  }
}

// The guard on afterMove also keeps a move raised by one of the rules from starting the whole
// sequence again inside itself.
void FieldRules::ApplyAfterMove() {
  // A new row takes its values from the defaults, whose changes run the rules.
  if (window_.datClaimant()->editState() != claimantdb::Recordset::EditMode::Adding)
    once(&FieldRules::afterMove, [this] { afterMove(); });
}

const FieldControls& FieldRules::fields() const { return window_.fields(); }

QWidget* FieldRules::control(Field handle) const { return &fields().widget(handle); }

QWidget* FieldRules::group(Panel handle) const { return &window_.fields().panel(handle); }

bool FieldRules::editing() const {
  return window_.datClaimant()->editState() != claimantdb::Recordset::EditMode::None;
}

// A call for a rule already under way is dropped, not queued. Different rules may nest: SetStrike
// can change the chkStrikeDefault tick, which runs SetStrikeDefault inside it, but a signal
// leading back to SetStrike is then ignored.
void FieldRules::once(void (FieldRules::*rule)(), const std::function<void()>& body) {
  if (std::find(running_.begin(), running_.end(), rule) != running_.end()) return;
  running_.push_back(rule);
  // Nested runs end in reverse order, so the last entry is the one pushed here. It is removed even
  // when the body throws; otherwise the rule would stay blocked from then on.
  const ScopeExit done([this] { running_.pop_back(); });
  body();
}

// The guard lies outside the trap, so the rule still counts as running while its error is handled,
// and a signal arriving then does not start it again.
void FieldRules::runRule(void (FieldRules::*rule)(), std::string_view handler) {
  once(rule, [&] {
    // A failing rule leaves what it changed; the user is told and goes on.
    trapped(window_.state_, {MainErrorSource(handler)}, [&] { (this->*rule)(); });
  });
}

void (FieldRules::*FieldRules::comboRule(Field control) const)() {
  if (control == F::qcboLastEmployer) return &FieldRules::SetLastEmployer;
  if (control == F::qcboSmallMineERL) return &FieldRules::SetSmallMineERL;
  // Both boxes share one rule because SetSpouse reads both answers together.
  if (control == F::qcboMarried || control == F::qcboSpAlive) return &FieldRules::SetSpouse;
  return nullptr;
}

void FieldRules::connectTriggers() {
  struct Trigger {
    Field control;
    void (FieldRules::*rule)();
    std::string_view handler;  // the handler's own name where it is not the control's, as errors name it
  };
  static constexpr Trigger kYesNo[] = {
      {F::bynCD, &FieldRules::SetCD, {}},
      {F::bynStrike, &FieldRules::SetStrike, {}},
      {F::bynExpectedStrike, &FieldRules::SetStrike, {}},
  };
  static constexpr Trigger kTicks[] = {
      {F::chkCMCPS, &FieldRules::SetCMCPS, {}},
      {F::chkMPS, &FieldRules::SetMPS, {}},
      {F::chkBCSSS, &FieldRules::SetBCSSS, {}},
      {F::chkSerps, &FieldRules::SetSERPS, "chkSERPS"},
      {F::chkDoEL, &FieldRules::SetDoEL, {}},
      {F::chkLW, &FieldRules::SetLW, {}},
      {F::chkStrikeDefault, &FieldRules::SetStrikeDefault, {}},
      {F::chkOW, &FieldRules::SetOW, {}},
      {F::chkOWStd, &FieldRules::SetOWStd, {}},
  };
  // Builds the name used in error reports: the control's name from the field table or the one
  // given in the trigger, plus "_Click". The chkSerps row thus reports as "chkSERPS_Click".
  const auto clickHandler = [](const Trigger& t) {
    return std::string(t.handler.empty() ? fieldRow(t.control).control : t.handler) + "_Click";
  };
  for (const auto& t : kYesNo) {
    auto* box = &window_.fields().yesNo(t.control);
    const auto run = [this, rule = t.rule, handler = clickHandler(t)] { runRule(rule, handler); };
    connect(box, &BoolYN::Click, this, run);
    // A value set by code (a rule, the defaults) counts as a click when it changes the answer.
    connect(box, &BoolYN::propertyChanged, this, [this, box, run](const std::string& name) {
      if (name != "Value") return;
      // Two values of the same type count as equal unless both are Boolean and differ: Null after
      // Null is ignored, while False after True runs the rule.
      Variant& last = lastAnswers_[box];
      const Variant now = box->Value();
      if (now.type() == last.type() && (now.type() != Variant::Type::Boolean || now.toBool() == last.toBool()))
        return;
      // Stored before the rule runs, so a repeated notice of the same value during the rule
      // compares equal and is ignored.
      last = now;
      run();
    });
  }
  // toggled is used because it also fires when code changes the tick, and not when the tick is set
  // to what it already is.
  for (const auto& t : kTicks)
    connect(&window_.fields().tick(t.control), &QCheckBox::toggled, this,
            [this, rule = t.rule, handler = clickHandler(t)] { runRule(rule, handler); });
  // One choice may reach its rule through several of these signals. The rules work from the
  // current answers, so a repeated run settles on the same state.
  for (const Field list : {F::qcboLastEmployer, F::qcboSmallMineERL, F::qcboMarried, F::qcboSpAlive}) {
    auto* combo = &window_.fields().list(list);
    const std::string handler = std::string(fieldRow(list).control) + "_Change";
    const auto run = [this, rule = comboRule(list), handler] { runRule(rule, handler); };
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
  using Rule = void (FieldRules::*)();
  // SetDoELFromDB stands here instead of SetDoEL because after a move the stored date must decide
  // the tick, not the tick the date. SetSmallMineERL is not listed: it runs on its own list's
  // signals, or when SetLastEmployer switches to the small-mine layout.
  static constexpr Rule kRulesAfterMove[] = {
      &FieldRules::SetLW,
      &FieldRules::SetOWStd,
      &FieldRules::SetOW,
      &FieldRules::SetSpouse,
      &FieldRules::SetLastEmployer,
      &FieldRules::SetCD,
      &FieldRules::SetStrikeDefault,
      &FieldRules::SetStrike,
      &FieldRules::SetMPS,
      &FieldRules::SetCMCPS,
      &FieldRules::SetBCSSS,
      &FieldRules::SetSERPS,
      &FieldRules::SetDoELFromDB,
  };
  // The move stands whatever a rule does: its error goes to the log only.
  for (const Rule rule : kRulesAfterMove)
    once(rule, [&] { passOverRuleError(window_.state_, [&] { (this->*rule)(); }); });
}

// Rules also run when the user merely browses; without this guard, moving through the records
// would alter their stored values.
void FieldRules::clearWhileEditing(std::initializer_list<Field> fields) {
  if (!editing()) return;
  for (const Field field : fields) window_.fields().bound(field).set(Variant::null());
}

// Without a Yes, both dependent fields are closed and, while editing, emptied; an unanswered bynCD
// has the same effect as No.
void FieldRules::SetCD() try {
  const bool deceased = isYes(fields().yesNo(F::bynCD));
  enable(control(F::dtpDOD), deceased);
  enableColoured(control(F::bynDC), deceased);
  if (!deceased) clearWhileEditing({F::dtpDOD, F::bynDC});
} catch (...) {
  passOnRuleError(window_.state_, "SetCD");
}

// Answer 2 in qcboMarried closes all three dependent fields and empties the two dates while
// editing. Any other answer, including none, opens qcboSpAlive and dtpSDOB, and leaves dtpSDOD
// closed only when qcboSpAlive holds 1.
void FieldRules::SetSpouse() try {
  QWidget* spouseAlive = control(F::qcboSpAlive);
  if (answerOf(fields().list(F::qcboMarried)) == kMarriedNo) {
    enable(control(F::dtpSDOB), false);
    enable(control(F::dtpSDOD), false);
    enableColoured(spouseAlive, false);
    clearWhileEditing({F::dtpSDOB, F::dtpSDOD});
    return;
  }
  enableColoured(spouseAlive, true);
  enable(control(F::dtpSDOB), true);
  enable(control(F::dtpSDOD), answerOf(fields().list(F::qcboSpAlive)) != kSpouseAliveYes);
} catch (...) {
  passOnRuleError(window_.state_, "SetSpouse");
}

void FieldRules::SetLastEmployer() try {
  const int32_t employer = answerOf(fields().list(F::qcboLastEmployer));
  // The list's identifiers 2 and 3 are also the layout numbers; any other answer, including none,
  // falls back to British Coal, which is 1.
  const int layout = employer == kSmallMine || employer == kContractor ? employer : kBritishCoal;
  // The list's signals may call this repeatedly for one choice; an unchanged layout must not
  // rebuild the panels each time.
  if (layout == employerLayout_) return;
  QWidget* grade = control(F::qcboGrade);
  QWidget* gradeText = control(F::txtGrade);
  if (layout == kBritishCoal) {
    showRow(grade, true);
    showRow(gradeText, false);
  } else {
    // Only these two layouts move the leaving dates. On a return to British Coal the dates stay in
    // the panel they were last put in.
    SetLeavingDates(layout);
    showRow(grade, false);
    fields().edit(F::txtGrade).setText(layout == kSmallMine ? QStringLiteral("Small Mine")
                                                                     : QStringLiteral("Contractor"));
    showRow(gradeText, true);
  }
  const bool britishCoal = layout == kBritishCoal;
  // Of these five groups, British Coal shows elMPS, elBCSSS and elLW, the small mine shows elMPS
  // and elSmallMine, and the contractor shows elCMCPS alone.
  group(P::elMPS)->setVisible(layout != kContractor);
  group(P::elBCSSS)->setVisible(britishCoal);
  group(P::elLW)->setVisible(britishCoal);
  group(P::elSmallMine)->setVisible(layout == kSmallMine);
  group(P::elCMCPS)->setVisible(layout == kContractor);
  // Must follow the visibility changes, since the slots are dealt out by which panels are hidden.
  arrangePanels(*window_.panel(1));
  // Set only after everything has been moved, so that if a step above throws, the old layout still
  // stands and the next signal tries again. It must also come before SetSmallMineERL, which
  // returns at once while the stored layout is the contractor's.
  employerLayout_ = layout;
  // The contractor layout opened the expected leaving date; back in the
  // small mine its reason decides again, so a date typed meanwhile cannot
  // stand beside "Age 62".
  if (layout == kSmallMine) once(&FieldRules::SetSmallMineERL, [this] { SetSmallMineERL(); });
} catch (...) {
  passOnRuleError(window_.state_, "SetLastEmployer");
}

void FieldRules::SetLeavingDates(int employer) {
  QWidget* actual = control(F::dtpDoLCIA);
  QWidget* expected = control(F::dtpDoLCIE);
  // Both fields are hidden during the move and shown explicitly at the end, because setParent
  // hides a widget that gets a new parent. Both are taken out before either is placed, so neither
  // distorts the row numbers.
  actual->hide();
  expected->hide();
  takeRow(actual);
  takeRow(expected);
  if (employer == kContractor) {
    QWidget* entry = control(F::dtpDoECE);
    placeRow(actual, entry, true, kActualContractor);
    // Depends on the line before, as the actual date must already be in the form to serve as
    // neighbour. With dtpDoECE in row 1, the actual date lands in row 2 and the expected one in
    // row 3.
    placeRow(expected, actual, true, kExpectedContractor);
    QWidget::setTabOrder(entry, actual);
    QWidget::setTabOrder(actual, expected);
    // Opened here because SetSmallMineERL stands aside in this layout and would not undo an
    // earlier closing.
    enableColoured(expected, true);
  } else {
    QWidget* reason = control(F::qcboSmallMineERL);
    // The dates go either side of the reason: with the reason in row 1, the actual date takes row
    // 1, the reason moves to 2 and the expected date goes to 3. The tab order below follows the
    // same sequence.
    placeRow(actual, reason, false, kActualSmallMine);
    placeRow(expected, reason, true, kExpectedSmallMine);
    QWidget::setTabOrder(actual, reason);
    QWidget::setTabOrder(reason, expected);
  }
  actual->show();
  expected->show();
}

void FieldRules::SetSmallMineERL() try {
  // The contractor layout always takes an expected leaving date.
  if (employerLayout_ == kContractor) return;
  QWidget* expected = control(F::dtpDoLCIE);
  const int32_t reason = answerOf(fields().list(F::qcboSmallMineERL));
  // Only reasons 2 and 3 call for a date typed by the user. Any other answer, including none,
  // closes the field and, while editing, empties it.
  if (reason == kLeavingClosure || reason == kLeavingOtherRebuttal) {
    if (!fields().date(F::dtpDoLCIE).Enabled()) enableColoured(expected, true);
    return;
  }
  enableColoured(expected, false);
  clearWhileEditing({F::dtpDoLCIE});
} catch (...) {
  passOnRuleError(window_.state_, "SetSmallMineERL");
}

void FieldRules::SetCMCPS() try {
  const bool on = ticked(fields().tick(F::chkCMCPS));
  enable(control(F::dtpDoECMC), on);
  enable(control(F::dtpDoLCMCA), on);
  // Runs opposite to the two dates above: a tick closes dtpDoECE and opens them, and clearing it
  // does the reverse.
  enable(control(F::dtpDoECE), !on);
} catch (...) {
  passOnRuleError(window_.state_, "SetCMCPS");
}

// The dtpADoL opened here is also read by SetBCSSS and SetDoEL as a source for their own dates.
void FieldRules::SetMPS() try {
  const bool on = ticked(fields().tick(F::chkMPS));
  enable(control(F::dtpDOE), on);
  enable(control(F::dtpADoL), on);
} catch (...) {
  passOnRuleError(window_.state_, "SetMPS");
}

void FieldRules::SetSERPS() try {
  const bool on = ticked(fields().tick(F::chkSerps));
  enable(control(F::dtpSerpsDoE), on);
  enable(control(F::dtpSerpsDoL), on);
} catch (...) {
  passOnRuleError(window_.state_, "SetSERPS");
}

void FieldRules::SetBCSSS() try {
  const bool on = ticked(fields().tick(F::chkBCSSS));
  enable(control(F::dtpBCSSSDoE), on);
  enable(control(F::dtpBCSSSDoL), on);
  enableColoured(control(F::qcboBCSSSReason), on);
  // Pre-fills the start date only while editing, only when it is empty and only when dtpADoL holds
  // a date; a date already entered is kept. The day after is used, so a dtpADoL of 31 March gives
  // 1 April.
  if (on && editing() && !holdsDate(fields().date(F::dtpBCSSSDoE)) && holdsDate(fields().date(F::dtpADoL)))
    window_.fields().bound(F::dtpBCSSSDoE).set(dateOf(fields().date(F::dtpADoL)).addDays(1));
} catch (...) {
  passOnRuleError(window_.state_, "SetBCSSS");
}

void FieldRules::SetDoEL() try {
  const bool on = ticked(fields().tick(F::chkDoEL));
  enable(control(F::dtpDoEL), on);
  // When only browsing, the rule stops after setting the enabled state, so the stored date stays
  // as it is.
  if (!editing()) return;
  BoundControl& date = window_.fields().bound(F::dtpDoEL);
  if (!on) {
    clearWhileEditing({F::dtpDoEL});
    return;
  }
  // The first leaving date that applies, in this order.
  const struct {
    bool applies;
    Field date;
  } sources[] = {
      {ticked(fields().tick(F::chkSerps)), F::dtpSerpsDoL},
      {ticked(fields().tick(F::chkBCSSS)), F::dtpBCSSSDoL},
      {employerLayout_ == kSmallMine, F::dtpDoLCIA},
      {ticked(fields().tick(F::chkMPS)), F::dtpADoL},
  };
  // A source that applies but holds no date is passed over. With chkSerps ticked and its date
  // empty, and chkBCSSS ticked with 31 March, 31 March is taken. The date found replaces whatever
  // the field held; if no source yields one, the field is left as it is.
  for (const auto& source : sources) {
    if (source.applies && holdsDate(fields().date(source.date))) {
      date.set(dateOf(fields().date(source.date)));
      return;
    }
  }
} catch (...) {
  passOnRuleError(window_.state_, "SetDoEL");
}

void FieldRules::SetDoELFromDB() try {
  const bool hasDate = holdsDate(fields().date(F::dtpDoEL));
  // If this changes the tick, its signal runs SetDoEL, which outside editing goes no further than
  // enabling the date.
  tickDoEL(hasDate);
  // Needed besides the tick, because a tick that was already right sends no signal and SetDoEL
  // would not run.
  enable(control(F::dtpDoEL), hasDate);
} catch (...) {
  passOnRuleError(window_.state_, "SetDoELFromDB");
}

void FieldRules::tickDoEL(bool on) { fields().tick(F::chkDoEL).setChecked(on); }

// The tick governs both fields together; clearing it while editing empties them as well as closing
// them.
void FieldRules::SetLW() try {
  const bool on = ticked(fields().tick(F::chkLW));
  enableColoured(control(F::qcboGradeMLW), on);
  enable(control(F::dtpLWD), on);
  if (!on) clearWhileEditing({F::dtpLWD, F::qcboGradeMLW});
} catch (...) {
  passOnRuleError(window_.state_, "SetLW");
}

void FieldRules::SetStrike() try {
  const bool struck = isYes(fields().yesNo(F::bynStrike)) || isYes(fields().yesNo(F::bynExpectedStrike));
  QWidget* useDefault = control(F::chkStrikeDefault);
  enable(useDefault, struck);
  // Closes the dates only when neither strike answer is Yes. When one is, opening them is left to
  // SetStrikeDefault, which also weighs the tick.
  if (!struck) {
    enable(control(F::dtpSS), false);
    enable(control(F::dtpSE), false);
  }
  // While editing, each run sets the tick to match the strike answers, so a first Yes ticks it. If
  // the tick changes, its signal runs SetStrikeDefault, which then settles the two dates.
  if (editing()) window_.fields().bound(F::chkStrikeDefault).set(struck);
} catch (...) {
  passOnRuleError(window_.state_, "SetStrike");
}

void FieldRules::SetStrikeDefault() try {
  const bool struck = isYes(fields().yesNo(F::bynStrike)) || isYes(fields().yesNo(F::bynExpectedStrike));
  const bool useDefault = ticked(fields().tick(F::chkStrikeDefault));
  // The dates open only when there is a strike and the default is not used: Yes with the tick set
  // keeps them closed, Yes without it opens them, and without a Yes they stay closed either way.
  enable(control(F::dtpSS), !useDefault && struck);
  enable(control(F::dtpSE), !useDefault && struck);
  if (useDefault) clearWhileEditing({F::dtpSS, F::dtpSE});
} catch (...) {
  passOnRuleError(window_.state_, "SetStrikeDefault");
}

void FieldRules::SetOW() try {
  const bool on = ticked(fields().tick(F::chkOW));
  if (!on) {
    enable(control(F::chkOWStd), false);
    enable(control(F::dtpOWS), false);
    enable(control(F::dtpOWE), false);
    enableColoured(control(F::qcboSP), false);
    return;
  }
  enable(control(F::chkOWStd), true);
  enableColoured(control(F::qcboSP), true);
  // The two dates depend on both ticks, so SetOWStd settles them. It is called directly, so an
  // error in it passes through both rules' traps. After a record move, afterMove has already run
  // SetOWStd before this rule.
  if (editing()) SetOWStd();
} catch (...) {
  passOnRuleError(window_.state_, "SetOW");
}

void FieldRules::SetOWStd() try {
  // Of the four tick combinations, only chkOW set with chkOWStd clear opens the dates; the other
  // three close them and, while editing, empty them.
  const bool ownDates = ticked(fields().tick(F::chkOW)) && !ticked(fields().tick(F::chkOWStd));
  enable(control(F::dtpOWS), ownDates);
  enable(control(F::dtpOWE), ownDates);
  if (!ownDates) clearWhileEditing({F::dtpOWS, F::dtpOWE});
} catch (...) {
  passOnRuleError(window_.state_, "SetOWStd");
}

}  // namespace pc::app
