#pragma once
#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace pc::testing {

// One notch of the mouse wheel over the middle of `widget` (up when `notches`
// is positive), delivered as the user's: to the innermost widget under the
// pointer, passed on to its parents while each leaves it, and giving the
// focus to a widget that takes the focus from the wheel. QApplication::sendEvent
// would mark it the program's own, and those are neither passed on nor focus.
inline void wheelOver(QWidget* widget, int notches) {
  const QPoint middle = widget->rect().center();
  QWidget* target = widget->childAt(middle);
  if (!target) target = widget;
  const QPoint at = target->mapFrom(widget, middle);
  QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  qApp->notify(target, &wheel);
  QApplication::processEvents();
}

}  // namespace pc::testing
