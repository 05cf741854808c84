/*
 * Answers questions about the work area and the size of a pixel from Qt's primary screen. The
 * screen is looked up on each call, and having none raises an error.
 */
#include "QtDesktop.h"

#include <QGuiApplication>
#include <QScreen>

#include "common/core/Error.h"

namespace pc {
namespace {

const QScreen& primaryScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) raiseError(err::ObjectNotSet, "Desktop", "There is no screen.");
  return *screen;
}

double twipsPerPixel(double dotsPerInch) {
  // 96 dots to the inch give 15 twips per pixel, also the answer for a resolution of zero or less.
  return dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : 15.0;
}

}  // namespace

PixelRect QtDesktop::workArea() const {
  const QRect area = primaryScreen().availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

double QtDesktop::twipsPerPixelX() const {
  return twipsPerPixel(primaryScreen().logicalDotsPerInchX());
}

double QtDesktop::twipsPerPixelY() const {
  return twipsPerPixel(primaryScreen().logicalDotsPerInchY());
}

}  // namespace pc
