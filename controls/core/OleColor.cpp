#include "OleColor.h"

#include <QApplication>
#include <QWidget>

#include "PropertyBag.h"

namespace pc::controls {
namespace {

constexpr uint32_t kSystemColorFlag = 0x80000000u;

// The system colours the controls use, and the few neighbours a caller may pass.
QPalette::ColorRole systemRole(uint32_t index) {
  switch (index) {
    case 5: return QPalette::Base;          // window background
    case 8: return QPalette::Text;          // window text
    case 15: return QPalette::Button;       // button face
    case 18: return QPalette::ButtonText;   // button text
    case 2:                                 // active title bar: the bar of a progress control
    case 13: return QPalette::Highlight;    // selected item
    case 14: return QPalette::HighlightedText;
    case 24: return QPalette::ToolTipBase;
    case 23: return QPalette::ToolTipText;
    default: return QPalette::Window;       // window and dialog faces
  }
}

}  // namespace

QColor colorFromOle(uint32_t oleColor) {
  if (oleColor & kSystemColorFlag)
    return QApplication::palette().color(systemRole(oleColor & 0xFFu));
  return QColor(static_cast<int>(oleColor & 0xFFu), static_cast<int>((oleColor >> 8) & 0xFFu),
                static_cast<int>((oleColor >> 16) & 0xFFu));
}

void applyOleColor(QWidget& widget, QPalette::ColorRole role, uint32_t oleColor) {
  QPalette palette = widget.palette();
  palette.setColor(role, colorFromOle(oleColor));
  widget.setPalette(palette);
}

int32_t oleToLong(uint32_t oleColor) { return static_cast<int32_t>(oleColor); }
uint32_t oleFromLong(int32_t value) { return static_cast<uint32_t>(value); }

uint32_t readOleColor(const PropertyBag& bag, std::string_view key, uint32_t defaultColor) {
  return oleFromLong(bag.read(key, oleToLong(defaultColor)).toInt32());
}

void writeOleColor(PropertyBag& bag, std::string_view key, uint32_t color, uint32_t defaultColor) {
  bag.write(key, oleToLong(color), oleToLong(defaultColor));
}

}  // namespace pc::controls
