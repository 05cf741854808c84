#include "engine/output/PreviewFormat.h"

#include "engine/output/Escaping.h"

namespace pc::engine {

LayoutTexts PreviewFormat::layout(const ColumnLayout& layout, const PageGeometry&) const {
  LayoutTexts texts;
  texts.rowEnd = ";";
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    const Column& column = layout.columns[i];
    if (i > 0) texts.tableStart += '|';
    texts.tableStart += column.flags + std::to_string(column.width);
    texts.cellStart.emplace_back();
    texts.cellEnd.emplace_back(i + 1 < layout.columns.size() ? "|" : "");
  }
  return texts;
}

std::string PreviewFormat::cell(const LineText* text, const OutputStyle&, bool inlineChange,
                                const FontSizeTable& sizes) const {
  if (!text) return {};
  // The preview reads a cell that starts with a brace as RTF, which is 7-bit
  // and gives "\", "{" and "}" a meaning: such a cell's values are escaped
  // as in the RTF statement and every other character is written as \uN?,
  // so "£" or "Zoë" in a bold cell reads back as it was given. A plain cell
  // whose text starts with a brace becomes one RTF group for the same reason.
  const std::string plain = joined(*text);
  if (!inlineChange && !plain.starts_with('{')) return plain;
  LineText escaped;
  for (const TextPiece& piece : *text)
    appendPiece(escaped, piece.kind,
                piece.kind == TextPiece::Value || !inlineChange ? escaping::value(OM_RTFBox, piece.text)
                                                                : piece.text);
  if (!inlineChange) return escaping::rtfAscii("{" + joined(escaped) + "}");
  return escaping::rtfAscii(joined(inlineChanges(escaped, sizes)));
}

LineText PreviewFormat::inlineChanges(const LineText& text, const FontSizeTable& sizes) const {
  // The preview reads the marks as RTF groups, the whole text as one group.
  LineText out{{TextPiece::Literal, "{"}};
  for (const TextPiece& piece :
       convertLiterals(text, [&](std::string_view s, bool sizeMarks) { return rtfInlineMarks(s, sizes, sizeMarks); }))
    out.push_back(piece);
  out.push_back({TextPiece::Literal, "}"});
  return out;
}

std::string PreviewFormat::header(const LineText& text, HorAlign, const OutputStyle&) const {
  return joined(text);
}

}  // namespace pc::engine
