/*
 * Prepares a text edit for the statement and loads RTF into its document.
 */
#include "app/statement/StatementBox.h"

#include <QTextEdit>
#include <algorithm>
#include <cmath>

#include "common/qt/RtfDocumentReader.h"

namespace pc::app {

void setUpStatementBox(QTextEdit& box, int32_t rightMargin) {
  box.setReadOnly(true);
  box.setLineWrapMode(QTextEdit::FixedPixelWidth);
  // Twips are converted to pixels and rounded to the nearest; a zero or negative margin still
  // gives a width of 1.
  box.setLineWrapColumnOrWidth(
      std::max(1, static_cast<int>(std::lround(rightMargin / rtf::kTwipsPerDocumentPixel))));
}

void showStatementRtf(QTextEdit& box, std::string_view rtf) {
  QTextDocument* document = box.document();
  rtf::readDocument(rtf, *document);
}

}  // namespace pc::app
