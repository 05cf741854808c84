#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc::engine {

// A part of a definition line after its tags were read: the definition's
// own text, a value (already escaped for the output mode), or a break
// between the cells of a row fragment. Keeping them apart is what lets
// cells split only at the definition's own "|" and inline marks apply only
// where the definition wrote them.
struct TextPiece {
  enum Kind { Literal, Value, CellBreak };
  Kind kind = Literal;
  std::string text;
};

// A definition's text split at every "|" (flags, layouts): "a||b" gives
// "a", "" and "b"; an empty text one empty part.
std::vector<std::string_view> splitAtBars(std::string_view text);

// One line's text as pieces; also one cell's.
using LineText = std::vector<TextPiece>;

// Adds a piece, joined to the last one when both are of the same kind, so
// the definition's own text is never cut where a "%%" stood.
void appendPiece(LineText& pieces, TextPiece::Kind kind, std::string_view text);

// The text of the pieces joined (a cell break reads "|").
std::string joined(const LineText& pieces);

// A part of one cell as the line's pieces give it: its kind and its text,
// which points into the pieces (or is a "|" that stays text).
struct CellPart {
  TextPiece::Kind kind = TextPiece::Literal;
  std::string_view text;
};
using CellParts = std::span<const CellPart>;

// The parts of a cell as pieces of their own, joined as appendPiece joins.
LineText cellText(CellParts parts);

// The cells of a table line: split at each "|" of the literal text and at
// each cell break, into at most `maxCells` cells; the last cell keeps any
// further "|" as text. A line with no text at all has no cells. The cells
// point into the pieces, which must outlive them; the split is kept from
// line to line so that its room is reused.
class CellSplit {
 public:
  void split(const LineText& pieces, size_t maxCells);
  size_t size() const { return ends_.size(); }
  // Cell `i` (below size()).
  CellParts cell(size_t i) const;

 private:
  void append(TextPiece::Kind kind, std::string_view text);

  // The parts of all cells in order.
  std::vector<CellPart> parts_;
  // Where each cell's parts end in parts_.
  std::vector<size_t> ends_;
};

}  // namespace pc::engine
