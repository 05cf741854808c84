/*
 * Catches F1 through an event filter on the application object, checks that the press belongs to
 * this window, and passes the number found by focusedHelpContext to the callback. Other events go
 * on unhandled.
 */
#include "HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "HelpContext.h"

namespace pc {

int32_t focusedHelpContext(const QWidget& window) {
  const QWidget* focus = QApplication::focusWidget();
  return helpContextOf(focus && focus->window() == &window ? focus : &window);
}

HelpKey::HelpKey(QWidget& window, std::function<void(int32_t context)> show, QObject* owner)
    : QObject(owner ? owner : &window), window_(window), show_(std::move(show)) {
  // Watched program-wide: a control that keeps F1 to itself must not hide it.
  qApp->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
    return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Receivers that are not widgets, such as the QWindow that gets the key first, are passed over.
  if (!widget || widget->window() != &window_) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != &window_) return false;
  show_(focusedHelpContext(window_));
  return true;
}

}  // namespace pc
