#pragma once
#include <QPoint>
#include <QSize>

#include "common/core/Export.h"
#include "common/qt/Desktop.h"

namespace pc::controls {

// Where the drop-down calendar opens, in screen pixels: below the picker and
// left-aligned with it; right-aligned with it when it would run past the
// screen's right edge; above it when it would run past the bottom. A left or
// top edge that would then lie off the screen is moved onto it.
PC_EXPORT QPoint placeCalendar(const PixelRect& picker, QSize calendar, const PixelRect& screen);

}  // namespace pc::controls
