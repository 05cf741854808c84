#include "engine/output/PreviewFormat.h"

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
  return joined(inlineChange ? inlineChanges(*text, sizes) : *text);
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
