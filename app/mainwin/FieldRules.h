#pragma once
#include <QObject>
#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "app/mainwin/BoundFields.h"
#include "common/core/Variant.h"

class QWidget;

namespace pc::app {

class FieldControls;
class frmMAIN;
struct modDataEntry;

// A field rule's own trap, inside its catch block: the error is logged
// under the rule's name ("Main Form:" and the name) and passed on to
// whatever ran the rule, whose report then names both.
void passOnRuleError(const modDataEntry& state, std::string_view rule);

// How a record move runs one field rule: its error, which the rule's own
// trap has logged, is passed over unseen and cleared, so the move and the
// rules after it go on.
void passOverRuleError(const modDataEntry& state, const std::function<void()>& rule);

// Keeps the dependent fields of the claimant and pension tabs consistent
// with the answers they depend on: enables and disables them, shows the
// panels of the last employer, moves the two shared leaving dates between
// the small-mine and contractor panels, and, only while a record is being
// edited or added, clears or pre-fills dependent values. Each rule runs on
// the signals of the control it depends on, also when code changes that
// control, so a rule's own change runs the rules that depend on it.
class FieldRules : public QObject {
  Q_OBJECT
 public:
  // Last-employer layouts of the Pension Data tab.
  enum Layout { kBritishCoal = 1, kSmallMine = 2, kContractor = 3 };

  // Connects the rules to their controls.
  explicit FieldRules(frmMAIN& window);

  // After a move to another stored record: the rules that follow it, in
  // their order; nothing while the navigator adds a row.
  void ApplyAfterMove();

  // The layout the Pension Data tab shows now.
  int EmployerLayout() const { return employerLayout_; }

  void SetCD();
  void SetSpouse();
  void SetLastEmployer();
  void SetSmallMineERL();
  void SetCMCPS();
  void SetMPS();
  void SetBCSSS();
  void SetSERPS();
  void SetDoEL();
  void SetDoELFromDB();
  void SetLW();
  void SetStrike();
  void SetStrikeDefault();
  void SetOW();
  void SetOWStd();
  // Ticks or unticks "loss of earnings paid from a different date" (its rule follows).
  void tickDoEL(bool ticked);
  // The rule of one of the four combo boxes that have one; null for any other control.
  void (FieldRules::*comboRule(Field control) const)();
  // Runs a rule as a control's handler: once at a time, its failure reported.
  void runRule(void (FieldRules::*rule)(), std::string_view handler);

 private:
  // The rules that follow a move to another stored record, in their order.
  void afterMove();
  // Runs `body` for `rule` unless that rule is already under way.
  void once(void (FieldRules::*rule)(), const std::function<void()>& body);
  void SetLeavingDates(int employer);
  // The navigator's row is being changed or added.
  bool editing() const;
  // Empties dependent fields (their change to be saved), only while editing.
  void clearWhileEditing(std::initializer_list<Field> fields);
  void connectTriggers();
  const FieldControls& fields() const;
  QWidget* control(Field handle) const;
  QWidget* group(Panel handle) const;

  frmMAIN& window_;
  int employerLayout_ = kBritishCoal;  // the window is designed in the British Coal layout
  std::vector<void (FieldRules::*)()> running_;  // rules under way, so none runs inside itself
  std::map<const QWidget*, Variant> lastAnswers_;  // each Yes/No field's answer when its rule last ran
};

}  // namespace pc::app
