#pragma once
#include <QFont>
#include <QTextCharFormat>

#include "common/qt/RtfParser.h"

namespace pc::rtf {

// The look of an RTF text as a character format and as a font; what the
// text did not set stays as the base has it.
QTextCharFormat charFormat(const CharState& look);
QFont font(const CharState& look, QFont base);

}  // namespace pc::rtf
