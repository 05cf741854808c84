/*
 * Carries values between a record field and the widget that shows it, and notes whether the value
 * has changed since the last refill. show raises filling_ while showUnchecked sets the widget, so
 * signals sent during the refill reach markChanged without counting as an edit. set takes the same
 * path without filling_ and then marks the value itself. The control kind picks the widget class
 * in both directions by an unchecked cast, so the kind given to the constructor must match the
 * widget.
 */
#include "app/mainwin/BoundControl.h"

#include <QCheckBox>
#include <QLineEdit>

#include "common/core/Error.h"
#include "controls/combo/QCombo.h"
#include "controls/core/UserControl.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {

using controls::BoolYN;
using controls::DatePick;
using controls::QCombo;

BoundControl::BoundControl(QWidget* widget, ControlKind kind, std::string field, QObject* parent)
    : QObject(parent), widget_(widget), kind_(kind), field_(std::move(field)) {
  // The first class that matches decides which signal is listened to. A widget of none of these
  // classes is connected to nothing, so its edits would not reach markChanged.
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    connect(edit, &QLineEdit::textChanged, this, &BoundControl::markChanged);
  else if (auto* tick = qobject_cast<QCheckBox*>(widget))
    connect(tick, &QCheckBox::toggled, this, &BoundControl::markChanged);
  else if (auto* control = qobject_cast<controls::UserControl*>(widget))
    connect(control, &controls::UserControl::propertyChanged, this, [this](const std::string& name) {
      // Only the value: the rules' colours and enabled states are no change of the field.
      if (name == "Value" || name == "Text" || name == "BoundID") markChanged();
    });
}

void BoundControl::markChanged() {
  if (!filling_) changed_ = true;
}

void BoundControl::clearChanged() {
  changed_ = false;
  if (auto* control = qobject_cast<controls::UserControl*>(widget_.data())) control->setDataChanged(false);
}

void BoundControl::show(const Variant& value) {
  filling_ = true;
  try {
    showUnchecked(value);
  } catch (const Error&) {
    // A stored value of the wrong kind (text in a date column) shows as
    // empty; the row keeps it, since browsing never writes.
    showUnchecked(Variant::null());
  }
  filling_ = false;
  clearChanged();
}

void BoundControl::set(const Variant& value) {
  showUnchecked(value);
  changed_ = true;
}

void BoundControl::showUnchecked(const Variant& value) {
  const bool none = value.isNull() || value.isEmpty();
  switch (kind_) {
    case ControlKind::Text:
      static_cast<QLineEdit*>(widget_.data())->setText(none ? QString() : QString::fromStdString(value.toString()));
      break;
    case ControlKind::Date: {
      auto* picker = static_cast<DatePick*>(widget_.data());
      // toDate runs before the picker is touched. If it throws, show catches the error and comes
      // back with Null, which takes the other branch and cannot fail on the conversion.
      picker->setValue(none ? Variant::null() : Variant(value.toDate()));
      break;
    }
    case ControlKind::YesNo:
      static_cast<BoolYN*>(widget_.data())->setValue(none ? Variant::null() : Variant(value.toBool()));
      break;
    case ControlKind::ListValue:
      static_cast<QCombo*>(widget_.data())->setBoundID(none ? 0 : value.toInt32());
      break;
    case ControlKind::ListText:
    case ControlKind::GradeList:
      static_cast<QCombo*>(widget_.data())->setText(none ? std::string() : value.toString());
      break;
    case ControlKind::Tick:
      // A tick box has no third state here: Null shows as unticked, and value() then gives false,
      // not Null.
      static_cast<QCheckBox*>(widget_.data())->setChecked(!none && value.toBool());
      break;
  }
}

Variant BoundControl::value() const {
  switch (kind_) {
    case ControlKind::Text: {
      const auto text = static_cast<QLineEdit*>(widget_.data())->text();
      return text.isEmpty() ? Variant::null() : Variant(text.toStdString());
    }
    case ControlKind::Date:
      return static_cast<DatePick*>(widget_.data())->Value();
    case ControlKind::YesNo:
      return static_cast<BoolYN*>(widget_.data())->Value();
    case ControlKind::ListValue:
      // The id goes back as it stands. Null was shown as id 0, and unlike the text kinds there is
      // no step here that turns it back into Null.
      return static_cast<QCombo*>(widget_.data())->BoundID();
    case ControlKind::ListText:
    case ControlKind::GradeList: {
      const auto text = static_cast<QCombo*>(widget_.data())->Text();
      return text.empty() ? Variant::null() : Variant(text);
    }
    case ControlKind::Tick:
      return static_cast<QCheckBox*>(widget_.data())->isChecked();
  }
  return Variant::null();
}

}  // namespace pc::app
