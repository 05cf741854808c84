#pragma once
#include <cstdint>
#include <string>

namespace pc::engine {

// One line of a statement definition, as the pension data deliver it.
struct OutputLine {
  // The line's text: tags are value names between two "%" ("%%" is one
  // "%"); on a table line "|" separates the cells.
  std::string OutputText;
  // Names of Boolean values separated by "|": the line is written only when
  // all are True; empty means always.
  std::string Flags;
  // A loss table's name: the line is written once per row; empty means once.
  std::string Repeat;
  // A column layout that starts a new table from this line on; empty keeps
  // the current one.
  std::string Columns;
  // The paragraph style of the line; "Header" makes it the page header.
  std::string Style;
  // The line is a heading row of its table.
  bool Heading = false;
  // The text carries inline marks (<b>, <i>, <fs1> to <fs7> and their
  // closing forms) to be converted.
  bool InlineChange = false;
  // Set by the writer on a line it has taken as the page header.
  bool Header = false;
};

// One font of the writer's font table.
struct OutputFont {
  // The font's name, also its key in the table.
  std::string FontName;
  // 0-based position in the font table, set when the font is added.
  int16_t FontNumber = 0;
  // The font's entry for the RTF font table, e.g. "{\f0\fswiss\fcharset0\fprq2 Arial;}".
  std::string RTFDefinition;
  // Text that opens RTF in this font; "!" stands for the size in half-points.
  std::string RTFStart;
  // Text that closes it.
  std::string RTFEnd;
  // Text that opens HTML in this font; "!" stands for the HTML size index.
  std::string HTMLStart;
  // Text that closes it.
  std::string HTMLEnd;
};

// One paragraph style of the writer's style table.
struct OutputStyle {
  // The style's name, also its key in the table.
  std::string StyleName;
  // 0-based number of the style's font.
  int16_t Font = 0;
  // The font's name, set when the style is added.
  std::string FontName;
  // Index into the font size table (1 to 7 in use).
  int16_t FontSize = 0;
  // The size in points that the index stood for when the style was added.
  double PointSize = 0;
  bool Bold = false;
  bool Italic = false;
  // Texts that open and close text in this style, worked out when the
  // style is added.
  std::string RTFStart;
  std::string RTFEnd;
  std::string HTMLStart;
  std::string HTMLEnd;
};

}  // namespace pc::engine
