#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/EngineEnums.h"
#include "engine/output/ColumnLayout.h"
#include "engine/output/InlineMarks.h"
#include "engine/output/KeyedCollection.h"
#include "engine/output/LinePieces.h"
#include "engine/api/OutputRecords.h"

namespace pc::engine {

// The texts of one table layout, built when a line sets the layout and kept
// (in the mode they were built in) until another line sets one.
struct LayoutTexts {
  // Written at the layout line: the table's start (and the new page's, when
  // the layout starts one).
  std::string tableStart;
  // Written before the next layout's start and at the document's end.
  std::string tableEnd;
  // Around every row.
  std::string rowStart;
  std::string rowEnd;
  // Around every cell, one per column.
  std::vector<std::string> cellStart;
  std::vector<std::string> cellEnd;
};

// The texts around a cell's text.
struct CellWrap {
  std::string_view start;
  std::string_view end;
};

// The page that a layout fills.
struct PageGeometry {
  // The RTF page set-up text, repeated at a new page.
  std::string_view setup;
  // The width that tables fill (twips, or 100 per cent in HTML).
  int32_t width = 0;
};

// What one output mode writes: the document's start and end, the texts of
// a table layout, cells, inline marks and the page header. One object per
// mode; they hold no state.
class DocumentFormat {
 public:
  virtual ~DocumentFormat() = default;

  // The text that opens a document; none unless the mode has one.
  virtual std::string documentStart(std::string_view title, const KeyedCollection<OutputFont>& fonts,
                                    std::string_view pageSetup, const OutputStyle& style) const;
  // The text that closes a document: the open table's end, unless the mode
  // has more.
  virtual std::string documentEnd(std::string_view tableEnd, std::string_view pageSetup,
                                  const OutputStyle& style) const;
  // The scaled layout's texts; a layout that starts a new page puts the
  // mode's new-page text in front of the table start.
  virtual LayoutTexts layout(const ColumnLayout& layout, const PageGeometry& page) const = 0;
  // One cell in `style`; `text` is null for a column the line left empty.
  // Inline marks, when asked for, apply to the definition's own text only.
  virtual std::string cell(const LineText* text, const OutputStyle& style, bool inlineChange,
                           const FontSizeTable& sizes) const = 0;
  // The same cell added to `out`, from the parts of a split line; a mode
  // may write it without making pieces of the parts first.
  virtual void appendCell(std::string& out, const CellParts* parts, const OutputStyle& style,
                          bool inlineChange, const FontSizeTable& sizes) const;
  // For a mode whose cell without inline marks is its text as it stands
  // between two texts of the style (an empty column's too): those texts,
  // so that a row can be written as its values are read.
  virtual std::optional<CellWrap> plainCellWrap(const OutputStyle& style) const;
  // The inline marks of the definition's own text converted.
  virtual LineText inlineChanges(const LineText& text, const FontSizeTable& sizes) const = 0;
  // The page header for the text of the last header line; none unless the
  // mode has one.
  virtual std::string header(const LineText& text, HorAlign align,
                             const OutputStyle& headerStyle) const;
  // A text as the writer hands it out (RTF as 7-bit ASCII).
  std::string finished(std::string text) const {
    finishTail(text, 0);
    return text;
  }
  // The same for the part of `out` from `from` on, in place.
  virtual void finishTail(std::string& out, size_t from) const;
};

// The format of `mode`; a mode the writer does not know raises 380.
const DocumentFormat& documentFormat(OutputModes mode);

// `text` with `convert` applied to each piece of the definition's own
// text, told whether that text (all of it) opens a size mark; errors pass
// on as the writer's step "InlineChanges".
LineText convertLiterals(const LineText& text,
                         const std::function<std::string(std::string_view, bool)>& convert);

}  // namespace pc::engine
