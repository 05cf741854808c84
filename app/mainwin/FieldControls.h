#pragma once
#include <array>
#include <span>

#include "app/mainwin/BoundFields.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace pc::controls {
class BoolYN;
class DatePick;
class QCombo;
}  // namespace pc::controls

namespace pc::app {

class BoundControl;

// The controls of the field table as the window's builder made them, each
// checked once to be there and of its kind's class, and then reached by
// handle: no control is looked up by name while the window runs.
class FieldControls {
 public:
  FieldControls() = default;
  // `widgets` holds one control per row of the field table and `panels` one
  // group per panel, in handle order; `bound` the bindings of the data
  // controls. Raises error 91 naming the first control or group that is
  // missing, or 13 naming the first control of another class than its kind's.
  FieldControls(std::span<QWidget* const> widgets, std::span<BoundControl* const> bound,
                std::span<QWidget* const> panels);

  // The control of a row; each typed reach raises error 13 naming the
  // control when the row is of another kind.
  QWidget& widget(Field handle) const { return *widgets_[index(handle)]; }
  BoundControl& bound(Field handle) const;
  controls::DatePick& date(Field handle) const;
  controls::BoolYN& yesNo(Field handle) const;
  controls::QCombo& list(Field handle) const;
  QCheckBox& tick(Field handle) const;
  QLineEdit& edit(Field handle) const;
  QWidget& panel(Panel handle) const { return *panels_[static_cast<size_t>(handle)]; }
  // The bindings of the data controls, in table order.
  std::span<BoundControl* const> bindings() const { return std::span(bound_).first(bindingCount_); }

 private:
  static size_t index(Field handle) { return static_cast<size_t>(handle); }

  std::array<QWidget*, kFieldCount> widgets_{};     // by handle
  std::array<BoundControl*, kFieldCount> bound_{};  // by handle; the data controls' bindings
  std::array<QWidget*, kPanelCount> panels_{};      // by handle
  size_t bindingCount_ = 0;                         // data controls bound
};

}  // namespace pc::app
