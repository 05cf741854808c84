#include "CalendarPlacement.h"

#include <algorithm>

namespace pc::controls {

QPoint placeCalendar(const PixelRect& picker, QSize calendar, const PixelRect& screen) {
  int left = picker.left;
  int top = picker.top + picker.height;
  if (left + calendar.width() > screen.left + screen.width)
    left = picker.left + picker.width - calendar.width();
  if (top + calendar.height() > screen.top + screen.height) top = picker.top - calendar.height();
  // Never partly off the screen's left or top edge.
  return {std::max(left, screen.left), std::max(top, screen.top)};
}

}  // namespace pc::controls
