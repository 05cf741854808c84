#pragma once
#include "engine/output/DocumentFormat.h"

namespace pc::engine {

// HTML, written as UTF-8 and declared so: one table per layout, cells
// spaced so that leading blanks show, and no page header.
class HtmlFormat : public DocumentFormat {
 public:
  std::string documentStart(std::string_view title, const KeyedCollection<OutputFont>& fonts,
                            std::string_view pageSetup, const OutputStyle& style) const override;
  std::string documentEnd(std::string_view tableEnd, std::string_view pageSetup,
                          const OutputStyle& style) const override;
  LayoutTexts layout(const ColumnLayout& layout, const PageGeometry& page) const override;
  std::string cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                   const FontSizeTable& sizes) const override;
  LineText inlineChanges(const LineText& text, const FontSizeTable& sizes) const override;
};

// A cell's leading spaces as one "&nbsp;" each, so that they show; an empty
// cell is "&nbsp;" alone. Other white space stays.
LineText htmlSpacer(const LineText& text);

}  // namespace pc::engine
