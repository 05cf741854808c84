/*
 * Supplies the defaults that output formats share, picks the format object for an output mode, and
 * converts the literal pieces of a line. By default a format adds no document start or header,
 * ends the document with the table's end alone, and builds a cell by way of cellText and cell.
 */
#include "engine/output/DocumentFormat.h"

#include "common/core/Error.h"
#include "engine/core/Trap.h"
#include "engine/output/HtmlFormat.h"
#include "engine/output/OutputErrors.h"
#include "engine/output/PreviewFormat.h"
#include "engine/output/RtfFormat.h"

namespace pc::engine {

std::string DocumentFormat::documentStart(std::string_view, const KeyedCollection<OutputFont>&,
                                          std::string_view, const OutputStyle&) const {
  return {};
}

std::string DocumentFormat::documentEnd(std::string_view tableEnd, std::string_view,
                                        const OutputStyle&) const {
  return std::string(tableEnd);
}

void DocumentFormat::appendCell(std::string& out, const CellParts* parts, const OutputStyle& style,
                                bool inlineChange, const FontSizeTable& sizes) const {
  // Null parts reach cell as a null text, not as an empty one, so a format can tell the two apart.
  if (!parts) {
    out += cell(nullptr, style, inlineChange, sizes);
    return;
  }
  const LineText text = cellText(*parts);
  out += cell(&text, style, inlineChange, sizes);
}

std::optional<CellWrap> DocumentFormat::plainCellWrap(const OutputStyle&) const { return std::nullopt; }

void DocumentFormat::finishTail(std::string&, size_t) const {}

std::string DocumentFormat::header(const LineText&, HorAlign, const OutputStyle&) const { return {}; }

const DocumentFormat& documentFormat(OutputModes mode) {
  // One constant object per format lives on between calls, so the returned reference stays valid
  // after the function returns.
  static const RtfRowsFormat rtfRows;
  static const RtfTabsFormat rtfTabs;
  static const HtmlFormat html;
  static const PreviewFormat preview;
  switch (mode) {
    case OM_RTFBox: return rtfRows;
    case OM_RTFTabs: return rtfTabs;
    case OM_HTML: return html;
    case OM_VSView: return preview;
  }
  raiseError(err::InvalidPropertyValue);
}

LineText convertLiterals(const LineText& text,
                         const std::function<std::string(std::string_view, bool)>& convert) {
  return output_err::trappedStep("InlineChanges", [&] {
    // The literals are joined before the search, so a size mark's opening split between two pieces
    // is still found. Every literal is then converted with the same answer, even one that holds no
    // mark itself. Other pieces keep their text and their place in the order.
    std::string literal;
    for (const TextPiece& piece : text)
      if (piece.kind == TextPiece::Literal) literal += piece.text;
    const bool sizeMarks = literal.find(kSizeMarkOpening) != std::string::npos;
    LineText out;
    for (const TextPiece& piece : text)
      appendPiece(out, piece.kind,
                  piece.kind == TextPiece::Literal ? convert(piece.text, sizeMarks) : piece.text);
    return out;
  });
}

}  // namespace pc::engine
