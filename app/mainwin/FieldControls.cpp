/*
 * Gives typed access to the window's controls by field handle. The constructor checks the widgets,
 * groups and bindings against the field and panel tables and raises an error at the first gap or
 * mismatch, so a finished object has them all. The accessors rely on that: they compare only the
 * kind in the table row and then cast.
 */
#include "app/mainwin/FieldControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <initializer_list>
#include <string>

#include "app/mainwin/BoundControl.h"
#include "common/core/Error.h"
#include "controls/combo/QCombo.h"
#include "controls/datepick/DatePick.h"
#include "controls/yesno/BoolYN.h"

namespace pc::app {
namespace {

constexpr std::string_view kSource = "Main Form";

// Whether a control is of the class its kind needs.
bool ofKind(QWidget& widget, ControlKind kind) {
  // The three list kinds share one widget class and differ only in the table. A kind without a
  // case counts as a mismatch.
  switch (kind) {
    case ControlKind::Text: return qobject_cast<QLineEdit*>(&widget) != nullptr;
    case ControlKind::Date: return qobject_cast<controls::DatePick*>(&widget) != nullptr;
    case ControlKind::YesNo: return qobject_cast<controls::BoolYN*>(&widget) != nullptr;
    case ControlKind::ListValue:
    case ControlKind::ListText:
    case ControlKind::GradeList: return qobject_cast<controls::QCombo*>(&widget) != nullptr;
    case ControlKind::Tick: return qobject_cast<QCheckBox*>(&widget) != nullptr;
  }
  return false;
}

[[noreturn]] void wrongKind(std::string_view control) {
  raiseError(err::TypeMismatch, kSource, "Control " + std::string(control) + " is of another kind");
}

// A typed reach of a row of another kind is a slip in the code, not a state of the window.
void requireKind(Field handle, std::initializer_list<ControlKind> kinds) {
  // Looks at the table row, not the widget, because the constructor has already matched the two.
  // For example, date() on a Text row raises a type mismatch.
  const BoundField& row = fieldRow(handle);
  for (ControlKind kind : kinds)
    if (row.kind == kind) return;
  wrongKind(row.control);
}

}  // namespace

FieldControls::FieldControls(std::span<QWidget* const> widgets, std::span<BoundControl* const> bound,
                             std::span<QWidget* const> panels) {
  for (const BoundField& row : fieldTable()) {
    // A span that is too short is treated like a null entry, so both give the error that names the
    // control.
    QWidget* widget = index(row.handle) < widgets.size() ? widgets[index(row.handle)] : nullptr;
    if (!widget) raiseError(err::ObjectNotSet, kSource, "No control " + std::string(row.control));
    if (!ofKind(*widget, row.kind)) wrongKind(row.control);
    widgets_[index(row.handle)] = widget;
  }
  for (const PanelRow& row : panelTable()) {
    const auto i = static_cast<size_t>(row.handle);
    if (i >= panels.size() || !panels[i]) raiseError(err::ObjectNotSet, kSource, "No group " + std::string(row.name));
    panels_[i] = panels[i];
  }
  // Bindings may come in any order, as each is matched by its widget pointer. This needs widgets_
  // filled by the first loop.
  for (BoundControl* binding : bound) {
    // A binding is the row whose control it shows.
    size_t row = 0;
    while (row < widgets_.size() && widgets_[row] != binding->widget()) ++row;
    // The size test must come first, as it guards the table access. The same index serves widgets_
    // and fieldTable(), so the table must list its rows in handle order.
    if (row == widgets_.size() || !fieldTable()[row].isBound())
      raiseError(err::ObjectNotSet, kSource, "A binding of no data control");
    bound_[row] = binding;
  }
  // The loop above only rejects bindings that fit no row; this one finds bound rows that were
  // given none.
  for (const BoundField& row : boundFields())
    if (!bound_[index(row.handle)]) raiseError(err::ObjectNotSet, kSource, "No binding of " + std::string(row.control));
  // Counts table rows, not the bindings passed in: two for the same control would fill one slot,
  // the later one staying.
  bindingCount_ = boundFields().size();
}

// A field that the table does not mark as bound has an empty slot here and raises an error,
// although its widget can still be reached.
BoundControl& FieldControls::bound(Field handle) const {
  BoundControl* binding = bound_[index(handle)];
  if (!binding)
    raiseError(err::ObjectNotSet, kSource, "Control " + std::string(fieldRow(handle).control) + " is not bound");
  return *binding;
}

controls::DatePick& FieldControls::date(Field handle) const {
  requireKind(handle, {ControlKind::Date});
  // The static cast holds because the constructor tested the widget's real class against this
  // row's kind.
  return static_cast<controls::DatePick&>(widget(handle));
}

controls::BoolYN& FieldControls::yesNo(Field handle) const {
  requireKind(handle, {ControlKind::YesNo});
  return static_cast<controls::BoolYN&>(widget(handle));
}

controls::QCombo& FieldControls::list(Field handle) const {
  // Any of the three list kinds will do, since each was checked to be a QCombo.
  requireKind(handle, {ControlKind::ListValue, ControlKind::ListText, ControlKind::GradeList});
  return static_cast<controls::QCombo&>(widget(handle));
}

QCheckBox& FieldControls::tick(Field handle) const {
  requireKind(handle, {ControlKind::Tick});
  return static_cast<QCheckBox&>(widget(handle));
}

QLineEdit& FieldControls::edit(Field handle) const {
  requireKind(handle, {ControlKind::Text});
  return static_cast<QLineEdit&>(widget(handle));
}

}  // namespace pc::app
