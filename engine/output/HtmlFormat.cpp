/*
 * Builds the HTML of a statement piece by piece: the document's frame, the texts of each table
 * layout, and single cells. A cell's text goes through htmlSpacer first and, when asked for,
 * through inlineChanges, while its pieces still carry their kind; only then does joined make one
 * string of it. The table end that layout returns must come back to documentEnd, which writes it
 * before closing the body.
 */
#include "engine/output/HtmlFormat.h"

#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/output/Escaping.h"
#include "engine/output/OutputErrors.h"

namespace pc::engine {
namespace {

constexpr std::string_view kSpace = "&nbsp;";

std::string_view alignAttribute(HorAlign align) {
  switch (align) {
    case HA_Centre:
    case HA_Justified: return " align=\"center\"";
    case HA_Right: return " align=\"right\"";
    default: return " align=\"left\"";
  }
}

std::string_view valignAttribute(VertAlign align) {
  switch (align) {
    case VA_Centre: return " valign=\"middle\"";
    case VA_Bottom: return " valign=\"bottom\"";
    default: return " valign=\"top\"";
  }
}

}  // namespace

LineText htmlSpacer(const LineText& text) {
  return output_err::trappedStep("HTMLSpacer", [&] {
    LineText out;
    // Tested on the joined text, so a line made only of empty pieces counts as empty too.
    if (joined(text).empty()) {
      appendPiece(out, TextPiece::Literal, kSpace);
      return out;
    }
    bool leading = true;
    for (const TextPiece& piece : text) {
      size_t skip = 0;
      if (leading) {
        while (skip < piece.text.size() && piece.text[skip] == ' ') ++skip;
        // Added as Value pieces, so that convertLiterals, which converts the definition's own text
        // only, passes them over.
        for (size_t i = 0; i < skip; ++i) appendPiece(out, TextPiece::Value, kSpace);
        // Stays true only while a piece was nothing but spaces, so an indent may run across
        // pieces: "  " followed by " 5" gives three hard spaces and then "5".
        leading = skip == piece.text.size();
      }
      appendPiece(out, piece.kind, std::string_view(piece.text).substr(skip));
    }
    return out;
  });
}

std::string HtmlFormat::documentStart(std::string_view title, const KeyedCollection<OutputFont>&,
                                      std::string_view, const OutputStyle& style) const {
  return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
         "<title>" +
         escaping::title(OM_HTML, title) + "</title></head><body>" + style.HTMLStart;
}

std::string HtmlFormat::documentEnd(std::string_view tableEnd, std::string_view,
                                    const OutputStyle& style) const {
  return std::string(tableEnd) + style.HTMLEnd + "</body>";
}

LayoutTexts HtmlFormat::layout(const ColumnLayout& layout, const PageGeometry& page) const {
  LayoutTexts texts;
  texts.tableStart = "<table width=\"100%\" border=\"1\" cellspacing=\"1\">";
  // An orientation other than 0 marks a layout that starts a new page, shown here as a rule before
  // the table.
  if (layout.newPageOrientation != 0) texts.tableStart.insert(0, "<hr>");
  texts.tableEnd = "</table>";
  texts.rowStart = "<tr>";
  texts.rowEnd = "</tr>";
  for (const Column& column : layout.columns) {
    // Multiplied in 64 bits before the checked narrowing; a column of width 25 on a page of width
    // 100 gives 2500 / 100 = 25 per cent.
    const int16_t percent =
        toInt16(checkedDivide(checkedInt32(int64_t{column.width} * 100), page.width));
    texts.cellStart.push_back("<td width=\"" + std::to_string(percent) + "%\"" +
                              std::string(alignAttribute(column.hAlign)) +
                              std::string(valignAttribute(column.vAlign)) + ">");
    texts.cellEnd.push_back("</td>");
  }
  return texts;
}

std::string HtmlFormat::cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                             const FontSizeTable& sizes) const {
  // A null text keeps this hard space, still wrapped in the style's start and end.
  std::string content(kSpace);
  if (text) {
    const LineText spaced = htmlSpacer(*text);
    content = joined(inlineChange ? inlineChanges(spaced, sizes) : spaced);
  }
  return style.HTMLStart + content + style.HTMLEnd;
}

LineText HtmlFormat::inlineChanges(const LineText& text, const FontSizeTable&) const {
  return convertLiterals(text, [](std::string_view s, bool sizeMarks) { return htmlInlineMarks(s, sizeMarks); });
}

}  // namespace pc::engine
