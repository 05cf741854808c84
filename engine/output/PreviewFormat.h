#pragma once
#include "engine/output/DocumentFormat.h"

namespace pc::engine {

// Rows for the program's print preview: cells joined by "|" and ended by
// ";", the table's format (each column's flags and width) as the table
// start, values as they are, no styles and no document texts. The preview
// reads a cell that starts with a brace as RTF: a cell of a line with
// inline marks, and a plain cell whose text starts with a brace, are each
// one RTF group in 7-bit ASCII, as the RTF statement writes it.
class PreviewFormat : public DocumentFormat {
 public:
  LayoutTexts layout(const ColumnLayout& layout, const PageGeometry& page) const override;
  std::string cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                   const FontSizeTable& sizes) const override;
  LineText inlineChanges(const LineText& text, const FontSizeTable& sizes) const override;
  std::string header(const LineText& text, HorAlign align,
                     const OutputStyle& headerStyle) const override;
};

}  // namespace pc::engine
