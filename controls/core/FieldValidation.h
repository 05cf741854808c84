#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "common/core/Export.h"

class QWidget;

namespace pc::controls {

// Checks a field before the focus leaves it for another widget of the same
// window, and keeps the focus in the field when the check says Cancel. Focus
// moving into the field's own popups (a drop-down list, the calendar) or to
// another window (a message box, another form) is no leaving. While a check
// runs, the focus moves its message boxes make start no further check.
class PC_EXPORT FieldValidation : public QObject {
  Q_OBJECT
 public:
  // Returns Cancel: true keeps the focus in the field.
  using Check = std::function<bool()>;

  // Checks `field` (and all inside it) from now on, until it is destroyed or
  // unwatched. A second watch of one field replaces its check.
  static void watch(QWidget* field, Check check);
  static void unwatch(QWidget* field);
  // True while a check runs.
  static bool checking();

 private:
  FieldValidation();
  static FieldValidation& instance();
  void focusChanged(QWidget* old, QWidget* now);

  struct Watched {
    QPointer<QWidget> field;  // the checked field; null once destroyed
    Check check;              // its check, returning Cancel
  };
  std::vector<Watched> watched_;
  bool checking_ = false;  // a check runs, or its Cancel is putting the focus back
};

// True when `widget` is `container` or lies inside it, following parents
// across popup windows (a combo box's list, a picker's calendar).
PC_EXPORT bool isInside(const QWidget* widget, const QWidget* container);

}  // namespace pc::controls
