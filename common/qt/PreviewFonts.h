#pragma once
#include <QFont>
#include <QFontMetricsF>

#include "common/qt/PreviewDocument.h"

namespace pc::preview {

// The font sized in twips (a pixel of it is one twip), for measuring and for
// painting on a device or transform whose unit is the twip.
QFont twipFont(const PreviewFont& font);
QFontMetricsF twipMetrics(const PreviewFont& font);

}  // namespace pc::preview
