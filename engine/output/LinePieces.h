#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/EngineEnums.h"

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

// Where a line's text goes piece by piece as its tags are read, in order.
class PieceSink {
 public:
  virtual ~PieceSink() = default;
  // Definition text, an escaped value or a cell break.
  virtual void add(TextPiece::Kind kind, std::string_view text) = 0;
  // A value as read, to be escaped for `mode`: escaped into a text of its
  // own and added, unless the sink escapes it where it goes.
  virtual void addValue(OutputModes mode, std::string_view value);
};

// The pieces gathered into a LineText (appendPiece).
class LineTextSink : public PieceSink {
 public:
  void add(TextPiece::Kind kind, std::string_view text) override;
  void addValue(OutputModes mode, std::string_view value) override;

  LineText pieces;
};

// The cells of a table row as a splitter hands them on: the parts of the
// first cell, then for each further cell nextCell and its parts. Parts are
// never cell breaks.
class CellSink : public PieceSink {
 public:
  virtual void nextCell() = 0;
};

// Cuts a line into the cells of a table row as its pieces arrive: at each
// "|" of the definition's text and at each cell break, into at most
// `maxCells` cells; the last cell keeps any further "|" as text (a value).
// Empty parts are left out.
class CellSplitter : public PieceSink {
 public:
  CellSplitter(size_t maxCells, CellSink& cells) : maxCells_(maxCells), cells_(cells) {}
  void add(TextPiece::Kind kind, std::string_view text) override;
  void addValue(OutputModes mode, std::string_view value) override;

 private:
  void part(TextPiece::Kind kind, std::string_view text);
  void nextCell();

  size_t maxCells_;
  // The cells begun so far.
  size_t count_ = 1;
  CellSink& cells_;
};

// A part of one cell as the line's pieces give it: its kind and its text,
// which points into the pieces (or is a "|" that stays text).
struct CellPart {
  TextPiece::Kind kind = TextPiece::Literal;
  std::string_view text;
};
using CellParts = std::span<const CellPart>;

// The parts of a cell as pieces of their own, joined as appendPiece joins.
LineText cellText(CellParts parts);

// The cells of a table line as CellSplitter cuts it; a line with no text
// at all has no cells. The cells point into the pieces, which must outlive
// them; the split is kept from line to line so that its room is reused.
class CellSplit : private CellSink {
 public:
  void split(const LineText& pieces, size_t maxCells);
  size_t size() const { return ends_.size(); }
  // Cell `i` (below size()).
  CellParts cell(size_t i) const;

 private:
  void add(TextPiece::Kind kind, std::string_view text) override;
  void nextCell() override;

  // The parts of all cells in order.
  std::vector<CellPart> parts_;
  // Where each cell's parts end in parts_.
  std::vector<size_t> ends_;
};

}  // namespace pc::engine
