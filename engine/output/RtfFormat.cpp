/*
 * Builds the pieces of an RTF document as strings. documentStart opens the outer RTF group and
 * documentEnd closes it, so output is well formed only when both are written, in that order,
 * around the rest. For each layout, the shared layout method calls the mode's tableTexts, which
 * yields a table start, a row end and one start and end text per column, then adds what both modes
 * need. The formatting methods keep no state between calls.
 */
#include "engine/output/RtfFormat.h"

#include "common/core/Checked.h"
#include "engine/output/Escaping.h"

namespace pc::engine {
namespace {

constexpr std::string_view kPageNumberField = "{\\field{\\*\\fldinst  PAGE }{\\fldrslt {\\lang1024 1}}}";
constexpr std::string_view kPageCountField =
    "{\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt {\\lang1024 1}}}";

// Left is the fallback, so a value not listed here still gives a valid paragraph word.
std::string_view paragraphAlign(HorAlign align) {
  switch (align) {
    case HA_Centre: return "\\qc";
    case HA_Right: return "\\qr";
    case HA_Justified: return "\\qj";
    default: return "\\ql";
  }
}

}  // namespace

std::string RtfFormat::documentStart(std::string_view title, const KeyedCollection<OutputFont>& fonts,
                                     std::string_view pageSetup, const OutputStyle& style) const {
  std::string text = "{\\rtf1\\ansi\\deff0{\\info{\\company Quorvane Limited}{\\title ";
  text += escaping::title(OM_RTFBox, title);
  // The two braces close the title and info groups; the outer group stays open.
  text += "}}{\\fonttbl";
  for (const OutputFont& font : fonts) text += font.RTFDefinition;
  text += "}\\viewkind1\\pard\\lang2057";
  text += pageSetup;
  text += style.RTFStart;
  return text;
}

std::string RtfFormat::documentEnd(std::string_view tableEnd, std::string_view pageSetup,
                                   const OutputStyle& style) const {
  return std::string(tableEnd) + style.RTFEnd + std::string(pageSetup) + "}";
}

std::string RtfFormat::cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                            const FontSizeTable& sizes) const {
  std::string content;
  // With null text the content stays empty, but the style's start and end are still written as a
  // pair.
  if (text) content = joined(inlineChange ? inlineChanges(*text, sizes) : *text);
  return style.RTFStart + content + style.RTFEnd;
}

void RtfFormat::appendCell(std::string& out, const CellParts* parts, const OutputStyle& style,
                           bool inlineChange, const FontSizeTable& sizes) const {
  if (inlineChange) {
    DocumentFormat::appendCell(out, parts, style, inlineChange, sizes);
    return;
  }
  // Dereferenced without a check, because plainCellWrap below returns a wrap for every style. An
  // override that could return nullopt would need a test here.
  const CellWrap wrap = *plainCellWrap(style);
  out += wrap.start;
  if (parts)
    for (const CellPart& part : *parts) out += part.text;
  out += wrap.end;
}

std::optional<CellWrap> RtfFormat::plainCellWrap(const OutputStyle& style) const {
  return CellWrap{style.RTFStart, style.RTFEnd};
}

LineText RtfFormat::inlineChanges(const LineText& text, const FontSizeTable& sizes) const {
  return convertLiterals(text, [&](std::string_view s, bool sizeMarks) { return rtfInlineMarks(s, sizes, sizeMarks); });
}

std::string RtfFormat::header(const LineText& text, HorAlign align,
                              const OutputStyle& headerStyle) const {
  // Page fields only where the definition asked for them, never in a value.
  const LineText withFields = convertLiterals(text, [](std::string_view s, bool) {
    return pageNumberMarks(s, kPageNumberField, kPageCountField);
  });
  std::string out = "{\\header";
  // Only left and right are kept; any other alignment, justified included, gives a centred header.
  out += align == HA_Left || align == HA_Right ? paragraphAlign(align) : "\\qc";
  // Without a header style the alignment word needs its delimiting space.
  out += headerStyle.RTFStart.empty() ? " " : headerStyle.RTFStart;
  out += joined(withFields);
  out += headerStyle.RTFEnd;
  out += "\\par}";
  return out;
}

void RtfFormat::finishTail(std::string& out, size_t from) const {
  const std::string_view tail = std::string_view(out).substr(from);
  if (escaping::isAscii(tail)) return;
  // The tail is a view into out, so the converted text must be complete in its own string before
  // replace changes that buffer.
  const std::string ascii = escaping::rtfAscii(tail);
  out.replace(from, std::string::npos, ascii);
}

LayoutTexts RtfFormat::layout(const ColumnLayout& layout, const PageGeometry& page) const {
  LayoutTexts texts;
  texts.tableEnd = "\\pard ";
  tableTexts(layout, texts);
  // Ends the last control word, so that text written next is not read as part of it. It must
  // follow tableTexts, which leaves the start open.
  texts.tableStart += ' ';
  if (layout.newPageOrientation != 0)
    texts.tableStart.insert(0, "\\sect\\sectd" + std::string(page.setup));
  return texts;
}

void RtfRowsFormat::tableTexts(const ColumnLayout& layout, LayoutTexts& texts) const {
  texts.rowEnd = "\\row";
  texts.tableStart = "\\trowd\\trgaph100\\trleft100";
  int64_t rightEdge = 0;
  for (const Column& column : layout.columns) {
    // \cellx takes the cell's right edge, not its width, so widths are summed: 1000, 2000 and 1500
    // give 1000, 3000 and 4500.
    rightEdge = checkedInt32(rightEdge + column.width);
    texts.tableStart += column.vAlign == VA_Centre   ? "\\clvertalc"
                        : column.vAlign == VA_Bottom ? "\\clvertalb"
                                                     : "\\clvertalt";
    texts.tableStart += "\\cellx" + std::to_string(rightEdge);
    texts.cellStart.push_back("\\pard" + std::string(paragraphAlign(column.hAlign)) +
                              "\\widctlpar\\intbl ");
    texts.cellEnd.push_back("\\cell");
  }
}

// Position is the left edge of the current column. Widths 1000 centred, 2000 right and 1500 left
// give stops at 500, 3000 and 3030.
void RtfTabsFormat::tableTexts(const ColumnLayout& layout, LayoutTexts& texts) const {
  texts.rowEnd = "\\par ";
  texts.tableStart = "\\pard";
  int64_t position = 0;
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    const Column& column = layout.columns[i];
    std::string start = "\\widctlpar\\tab ";
    if (column.hAlign == HA_Centre) {
      const int32_t middle = toInt32(static_cast<double>(position) + column.width / 2.0);
      texts.tableStart += "\\tqc\\tx" + std::to_string(middle);
    } else if (column.hAlign == HA_Right) {
      texts.tableStart += "\\tqr\\tx" + std::to_string(checkedInt32(position + column.width));
    } else if (i == 0) {
      // A left-aligned first column starts at the margin, so it gets neither a stop nor a \tab.
      // Each other column pairs one stop with one \tab; breaking that pairing would shift the
      // later cells.
      start = "\\widctlpar ";
    } else {
      // Clear of the right-aligned text that ends where this column starts.
      const bool afterRight = layout.columns[i - 1].hAlign == HA_Right;
      texts.tableStart += "\\tql\\tx" + std::to_string(afterRight ? position + 30 : position);
    }
    texts.cellStart.push_back(std::move(start));
    // Empty, but needed to keep cellEnd in step with cellStart by column index.
    texts.cellEnd.emplace_back();
    // The 30 added to a stop is not carried over, so later columns keep their true edges.
    position = checkedInt32(position + column.width);
  }
}

}  // namespace pc::engine
