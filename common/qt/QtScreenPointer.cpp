#include "QtScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <array>

namespace pc {

Qt::CursorShape cursorShapeOf(int32_t code) {
  static constexpr std::array<Qt::CursorShape, 16> shapes = {
      Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::CrossCursor,      Qt::IBeamCursor,
      Qt::ArrowCursor,     Qt::SizeAllCursor,   Qt::SizeBDiagCursor,  Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor,   Qt::UpArrowCursor,    Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,      Qt::WhatsThisCursor,  Qt::SizeAllCursor};
  return code >= 0 && code < static_cast<int32_t>(shapes.size()) ? shapes[static_cast<size_t>(code)]
                                                                  : Qt::ArrowCursor;
}

void QtScreenPointer::setPointer(int32_t code) {
  if (code == code_) return;
  // One override level is ours: pushed for the first code that is not the
  // default, changed in place after that, popped for the default.
  if (code == pointer::Default)
    QGuiApplication::restoreOverrideCursor();
  else if (code_ == pointer::Default)
    QGuiApplication::setOverrideCursor(QCursor(cursorShapeOf(code)));
  else
    QGuiApplication::changeOverrideCursor(QCursor(cursorShapeOf(code)));
  code_ = code;
}

}  // namespace pc
