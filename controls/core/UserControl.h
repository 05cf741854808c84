#pragma once
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "PropertyBag.h"
#include "common/core/Export.h"

namespace pc::controls {

// What every input control shares with the window that holds it: property
// change notices, the question whether a bound property may change, the
// changed flag of the bound field, design or run time, and the saving and
// loading of design-time properties.
class PC_EXPORT UserControl : public QWidget {
  Q_OBJECT
 public:
  // Answers whether the named property may change; every change is allowed
  // until the window sets one (its data binding refuses while read-only).
  using EditRequest = std::function<bool(const std::string& name)>;

  explicit UserControl(QWidget* parent = nullptr);

  void setEditRequest(EditRequest request) { editRequest_ = std::move(request); }

  // True once the committed value changed since the window last cleared it.
  bool dataChanged() const { return dataChanged_; }
  void setDataChanged(bool changed) { dataChanged_ = changed; }

  // Run time (the default) or design time, where run-time-only properties refuse writes.
  bool userMode() const { return userMode_; }
  void setUserMode(bool userMode) { userMode_ = userMode; }

  // A control first placed on a form takes its defaults; a form that was
  // saved gives them back from its property bag.
  virtual void initProperties() = 0;
  virtual void readProperties(const PropertyBag& bag) = 0;
  virtual void writeProperties(PropertyBag& bag) const = 0;

 signals:
  // A property changed; the window's data binding writes bound ones back.
  void propertyChanged(const std::string& name);

 protected:
  // Asks the window whether the named property may change.
  bool canPropertyChange(const std::string& name) const;
  void notify(const std::string& name) { emit propertyChanged(name); }
  // The font of the window holding the control (the application's without one).
  QFont ambientFont() const;
  // The control's font under the key "Font", the ambient font as its default;
  // a saved font that does not read as one leaves the font alone.
  void readFont(const PropertyBag& bag);
  void writeFont(PropertyBag& bag) const;

 private:
  EditRequest editRequest_;    // the window's answer to "may this property change?"
  bool dataChanged_ = false;   // the bound field's changed flag
  bool userMode_ = true;       // run time; false while the form is designed
};

}  // namespace pc::controls
