#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "app/mainwin/BoundFields.h"

class QWidget;

namespace pc::app {

class frmMAIN;

// The checks of single fields of the claimant record, as the field table
// gives them, run before the focus leaves a field: dates must be real and, for most fields, plausible; combo
// boxes must hold an entry of their list; percentages and impairments must
// be numbers in range; three Yes/No questions must be answered. A refused
// field keeps the focus; a doubtful date is put to the user. The four
// numeric fields also drop keys that cannot be part of a number.
class FieldChecks : public QObject {
  Q_OBJECT
 public:
  // A field's check: true refuses the value and keeps the focus in it.
  using Check = std::function<bool()>;

  // Watches the window's fields.
  explicit FieldChecks(frmMAIN& window);
  // Stops checking: the window's fields may outlive this object by a little.
  ~FieldChecks() override;

  // Runs the check of the field that has the focus, as leaving it would;
  // true when it refused its value (false when no checked field has the focus).
  bool checkFocusedField();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget* field, Check check);
  void watchYesNo();
  void watchDates();
  void watchCombos();
  void watchNumbers();
  // Marks the dust apportionment as entered by hand, when the user changed
  // the quantum while in its box.
  void stampQuantum();

  frmMAIN& window_;
  struct Watched {
    QPointer<QWidget> field;
    Check check;
  };
  std::vector<Watched> checks_;        // every checked field, for Save's check of the focused one
  std::vector<QObject*> keyFiltered_;  // the numeric boxes whose keys are filtered
  QPointer<QWidget> quantum_;          // the recoverable quantum's box
  bool quantumTyped_ = false;          // the user changed the quantum's text since entering the box
};

}  // namespace pc::app
