#pragma once
#include <QString>
#include <QTextOption>
#include <string_view>
#include <vector>

namespace pc::rtf {

// The character look in force at a piece of text.
struct CharState {
  bool bold = false;
  bool italic = false;
  // Size in half-points; 0 while no size was given.
  int halfPoints = 0;
  // The font's name from the font table; empty while no known font was chosen.
  QString fontName;
};

// The paragraph in force at a piece of text.
struct ParagraphState {
  Qt::Alignment alignment = Qt::AlignLeft;
  // Tab stops in twips from the left edge, in the order given.
  std::vector<QTextOption::Tab> tabs;
  // The paragraph belongs to a table cell.
  bool inTable = false;
};

// The last row definition: each cell's right edge in twips.
struct RowDefinition {
  std::vector<int> cellRightEdges;
  // Left edge of the row in twips.
  int left = 0;
  // Counts the row definitions so far: a new one starts a new table.
  int serial = 0;
};

// Where a piece of text stands: its paragraph and the last row definition.
struct Layout {
  ParagraphState paragraph;
  RowDefinition row;
};

// What a reader does with the document as the parser walks it. Text comes
// in runs of one look; a run never holds a paragraph or cell end.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void text(const QString& run, const CharState& look, const Layout& at) = 0;
  // `\par`: the paragraph ends (a line break inside a cell).
  virtual void paragraphEnd(const Layout& at) = 0;
  // `\cell` and `\row`.
  virtual void cellEnd(const Layout& at) = 0;
  virtual void rowEnd(const Layout& at) = 0;
};

// Walks the RTF subset that the statement writer emits and tells `sink`
// what it finds. The font table is read for the fonts' names; document
// information, page headers, `\*` destinations and field instructions are
// skipped, and control words outside the subset are ignored. It never
// fails: unbalanced braces and cut-off control words are taken as far as
// they go.
void parse(std::string_view rtf, Sink& sink);

}  // namespace pc::rtf
