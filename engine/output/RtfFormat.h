#pragma once
#include "engine/output/DocumentFormat.h"

namespace pc::engine {

// What both RTF modes write alike: the document, cells, inline marks and
// the page header. Every text leaves as 7-bit ASCII.
class RtfFormat : public DocumentFormat {
 public:
  std::string documentStart(std::string_view title, const KeyedCollection<OutputFont>& fonts,
                            std::string_view pageSetup, const OutputStyle& style) const override;
  std::string documentEnd(std::string_view tableEnd, std::string_view pageSetup,
                          const OutputStyle& style) const override;
  std::string cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                   const FontSizeTable& sizes) const override;
  // A cell without inline marks is written straight from its parts.
  void appendCell(std::string& out, const CellParts* parts, const OutputStyle& style,
                  bool inlineChange, const FontSizeTable& sizes) const override;
  // The style's RTF start and end.
  std::optional<CellWrap> plainCellWrap(const OutputStyle& style) const override;
  LineText inlineChanges(const LineText& text, const FontSizeTable& sizes) const override;
  std::string header(const LineText& text, HorAlign align,
                     const OutputStyle& headerStyle) const override;
  void finishTail(std::string& out, size_t from) const override;
  // A table ends with "\pard "; a new page is a new section with the page
  // set-up, in front of the table.
  LayoutTexts layout(const ColumnLayout& layout, const PageGeometry& page) const final;

 protected:
  // The table start (without its closing space), the row end and the cell
  // texts of the layout.
  virtual void tableTexts(const ColumnLayout& layout, LayoutTexts& texts) const = 0;
};

// RTF laid out in table rows: a row definition at each layout line, then
// cells ended by \cell and rows by \row.
class RtfRowsFormat : public RtfFormat {
 protected:
  void tableTexts(const ColumnLayout& layout, LayoutTexts& texts) const override;
};

// RTF laid out with tab stops: one paragraph per row, a tab stop per column.
class RtfTabsFormat : public RtfFormat {
 protected:
  void tableTexts(const ColumnLayout& layout, LayoutTexts& texts) const override;
};

}  // namespace pc::engine
