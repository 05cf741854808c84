#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>
#include <string_view>

#include "common/core/Export.h"

class QWidget;

namespace pc::controls {

class PropertyBag;

// Colours as the controls' callers give and save them: &H80000000 plus n is
// the system colour n, anything else &H00BBGGRR.
namespace ole {
inline constexpr uint32_t WindowBackground = 0x80000005u;
inline constexpr uint32_t WindowText = 0x80000008u;
inline constexpr uint32_t ButtonFace = 0x8000000Fu;
inline constexpr uint32_t ActiveTitleBar = 0x80000002u;
inline constexpr uint32_t HighlightText = 0x8000000Eu;
}  // namespace ole

// The colour an OLE colour stands for: system colours come from the
// application's palette (window background Base, window text Text, button
// face Button, active title bar and selected item Highlight, highlighted
// text HighlightedText), others from their red, green and blue bytes.
PC_EXPORT QColor colorFromOle(uint32_t oleColor);

// Paints one palette role of a widget in an OLE colour, in every colour group,
// so a disabled box shows it too.
PC_EXPORT void applyOleColor(QWidget& widget, QPalette::ColorRole role, uint32_t oleColor);

// An OLE colour as a property bag keeps it (a signed 32-bit value) and back.
PC_EXPORT int32_t oleToLong(uint32_t oleColor);
PC_EXPORT uint32_t oleFromLong(int32_t value);

// A colour property in a property bag, kept as its signed value.
PC_EXPORT uint32_t readOleColor(const PropertyBag& bag, std::string_view key, uint32_t defaultColor);
PC_EXPORT void writeOleColor(PropertyBag& bag, std::string_view key, uint32_t color,
                             uint32_t defaultColor);

}  // namespace pc::controls
