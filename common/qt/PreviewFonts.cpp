#include "common/qt/PreviewFonts.h"

#include <algorithm>
#include <cmath>

namespace pc::preview {

QFont twipFont(const PreviewFont& font) {
  QFont qfont(font.name);
  // 20 twips to the point; at least one pixel, which Qt requires.
  qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 20))));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  // The same widths on screen, in the PDF and on paper.
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

QFontMetricsF twipMetrics(const PreviewFont& font) { return QFontMetricsF(twipFont(font)); }

}  // namespace pc::preview
