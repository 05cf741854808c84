#pragma once
#include <string_view>

class QTextDocument;

namespace pc::rtf {

// Twips in one pixel of a text document (96 pixels to the inch).
inline constexpr double kTwipsPerDocumentPixel = 15.0;

// Replaces the content of `document` with the text of the statement
// writer's RTF: paragraphs with their alignment and tab stops, table rows
// with their cell widths, bold, italic, sizes and font names. What the
// reader does not show is skipped; it never fails.
void readDocument(std::string_view rtf, QTextDocument& document);

}  // namespace pc::rtf
