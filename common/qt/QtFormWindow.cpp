/*
 * Reads and sets a widget's position, size and window state through FormWindow. The corner chosen
 * at construction decides whether left and top mean the frame or the client area, and reading and
 * setting both follow it; width and height are the client's either way. The widget must still
 * exist for these calls, so check exists() again after processEvents(), which may run code that
 * deletes it.
 */
#include "QtFormWindow.h"

#include <QCoreApplication>

namespace pc {

std::string QtFormWindow::name() const {
  const QString name = widget_->objectName();
  return (name.isEmpty() ? QString::fromLatin1(widget_->metaObject()->className()) : name)
      .toStdString();
}

PixelRect QtFormWindow::bounds() const {
  if (corner_ == Corner::ClientArea) {
    const QRect client = widget_->geometry();
    return {client.x(), client.y(), client.width(), client.height()};
  }
  // The frame's position (what move() takes) with the client's size (what
  // resize() takes), so that what is read back is what is set.
  return {widget_->x(), widget_->y(), widget_->width(), widget_->height()};
}

PixelRect QtFormWindow::normalBounds() const {
  if (!widget_->isMaximized() && !widget_->isFullScreen()) return bounds();
  if (corner_ == Corner::ClientArea) {
    const QRect normal = widget_->normalGeometry();
    return {normal.x(), normal.y(), normal.width(), normal.height()};
  }
  // normalGeometry() is the client's; the frame sits where it sits now.
  const QRect normal = widget_->normalGeometry();
  // Frame thickness at left and top: with the client at x 108 and the frame at 100 it is 8, so a
  // normal client x of 58 gives 50.
  const QPoint frame = widget_->geometry().topLeft() - widget_->pos();
  return {normal.x() - frame.x(), normal.y() - frame.y(), normal.width(), normal.height()};
}

int32_t QtFormWindow::state() const {
  if (widget_->isMinimized()) return windowstate::Minimised;
  if (widget_->isMaximized() || widget_->isFullScreen()) return windowstate::Maximised;
  return windowstate::Normal;
}

void QtFormWindow::setState(int32_t state) {
  // Other flags, such as the active one, are kept; an unknown state ends up as normal.
  Qt::WindowStates states = widget_->windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
  if (state == windowstate::Minimised) states |= Qt::WindowMinimized;
  if (state == windowstate::Maximised) states |= Qt::WindowMaximized;
  widget_->setWindowState(states);
}

void QtFormWindow::setBounds(const PixelRect& bounds) {
  if (corner_ == Corner::ClientArea) {
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    return;
  }
  widget_->move(bounds.left, bounds.top);
  widget_->resize(bounds.width, bounds.height);
}

std::optional<PixelRect> QtFormWindow::parentClientArea() const {
  // A dialog may have a parent widget yet is placed on the screen, so it counts as having none.
  const QWidget* parent = widget_->isWindow() ? nullptr : widget_->parentWidget();
  if (!parent) return std::nullopt;
  return PixelRect{0, 0, parent->width(), parent->height()};
}

void QtFormWindow::processEvents() { QCoreApplication::processEvents(); }

}  // namespace pc
