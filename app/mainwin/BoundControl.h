#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

#include "app/mainwin/BoundFields.h"
#include "common/core/Variant.h"

namespace pc::app {

// A data control of the window tied to its field: it shows a field value in
// the control's own terms and gives the control's value back in the
// field's, and keeps the changed flag that the user or the program sets by
// changing the value and the record navigator clears by refilling it.
class BoundControl : public QObject {
  Q_OBJECT
 public:
  // The widget must be of the kind's class (QLineEdit, DatePick, BoolYN,
  // QCombo or QCheckBox).
  BoundControl(QWidget* widget, ControlKind kind, std::string field, QObject* parent = nullptr);

  QWidget* widget() const { return widget_; }
  ControlKind kind() const { return kind_; }
  const std::string& field() const { return field_; }

  // Shows a field value; Null or a value the control cannot show leaves it
  // empty. Clears the changed flag.
  void show(const Variant& value);
  // The value to store: Null for an empty text box, date or Yes/No box.
  Variant value() const;

  // Sets a value as the program's own change (a default, a rule): shown like
  // a stored value, with the changed flag set so that it is written even
  // when it equals what the control held.
  void set(const Variant& value);
  bool changed() const { return changed_; }
  // Sets the changed flag alone: the value shown is written as it is.
  void setChanged() { changed_ = true; }
  void clearChanged();

 private:
  void markChanged();
  void showUnchecked(const Variant& value);

  QPointer<QWidget> widget_;
  ControlKind kind_;
  std::string field_;     // the column of the claimant record set
  bool changed_ = false;  // the value changed since the last refill
  bool filling_ = false;  // the refill itself sets the value
};

}  // namespace pc::app
