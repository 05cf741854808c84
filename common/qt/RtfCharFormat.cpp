/*
 * Turns a parsed character look into Qt formatting, halving half-points to points (21 gives 10.5)
 * and passing over a size or font name the look lacks.
 */
#include "common/qt/RtfCharFormat.h"

namespace pc::rtf {

QTextCharFormat charFormat(const CharState& look) {
  QTextCharFormat format;
  format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(look.italic);
  if (look.halfPoints > 0) format.setFontPointSize(look.halfPoints / 2.0);
  if (!look.fontName.isEmpty()) format.setFontFamilies(QStringList{look.fontName});
  return format;
}

QFont font(const CharState& look, QFont base) {
  // Bold only adds to the base here, while charFormat() writes normal weight explicitly.
  base.setBold(look.bold || base.bold());
  base.setItalic(look.italic || base.italic());
  if (look.halfPoints > 0) base.setPointSizeF(look.halfPoints / 2.0);
  if (!look.fontName.isEmpty()) base.setFamilies(QStringList{look.fontName});
  return base;
}

}  // namespace pc::rtf
