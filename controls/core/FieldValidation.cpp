#include "FieldValidation.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "EventGuard.h"

namespace pc::controls {
namespace {

// The window a widget belongs to, popups counting as part of their owner's.
const QWidget* ownerWindow(const QWidget* widget) {
  const QWidget* window = widget->window();
  while (window->parentWidget() && (window->windowType() == Qt::Popup))
    window = window->parentWidget()->window();
  return window;
}

}  // namespace

bool isInside(const QWidget* widget, const QWidget* container) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w == container) return true;
  return false;
}

FieldValidation::FieldValidation() {
  connect(qApp, &QApplication::focusChanged, this, &FieldValidation::focusChanged);
}

FieldValidation& FieldValidation::instance() {
  // Parented to the application, so it ends with it.
  static FieldValidation* validation = [] {
    auto* v = new FieldValidation;
    v->setParent(qApp);
    return v;
  }();
  return *validation;
}

void FieldValidation::watch(QWidget* field, Check check) {
  unwatch(field);
  instance().watched_.push_back({field, std::move(check)});
}

void FieldValidation::unwatch(QWidget* field) {
  auto& list = instance().watched_;
  std::erase_if(list, [field](const Watched& w) { return !w.field || w.field == field; });
}

bool FieldValidation::checking() { return instance().checking_; }

void FieldValidation::focusChanged(QWidget* old, QWidget* now) {
  if (checking_ || !old || !now) return;
  const auto it = std::find_if(watched_.begin(), watched_.end(), [old](const Watched& w) {
    return w.field && isInside(old, w.field);
  });
  if (it == watched_.end()) return;
  QWidget* field = it->field;
  if (isInside(now, field) || ownerWindow(now) != ownerWindow(field)) return;

  const Check check = it->check;  // the check may watch or unwatch fields
  QPointer<QWidget> leaving = old;
  checking_ = true;
  bool cancel = true;
  // A check that fails keeps the user in the field, as a refusal would.
  runGuarded("FieldValidation", [&] { cancel = check(); });
  if (cancel && leaving) leaving->setFocus(Qt::OtherFocusReason);
  checking_ = false;
}

}  // namespace pc::controls
