#pragma once
#include <cstddef>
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
void appendPiece(LineText& pieces, TextPiece::Kind kind, const std::string& text);

// The text of the pieces joined (a cell break reads "|").
std::string joined(const LineText& pieces);

// The cells of a table line: split at each "|" of the literal text and at
// each cell break, into at most `maxCells` cells; the last cell keeps any
// further "|" as text. A line with no text at all has no cells.
std::vector<LineText> splitCells(const LineText& pieces, size_t maxCells);

}  // namespace pc::engine
