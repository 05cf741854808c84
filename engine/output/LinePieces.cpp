/*
 * Gathers a line's text as typed pieces and cuts it into table cells. LineTextSink builds the
 * pieces, joining neighbours of one kind. CellSplit::split then feeds them to a CellSplitter,
 * which calls back into the CellSplit with parts and cell ends. Those parts are views, so the
 * pieces must stay unchanged while cells are read.
 */
#include "engine/output/LinePieces.h"

#include "engine/output/Escaping.h"

namespace pc::engine {

std::vector<std::string_view> splitAtBars(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return parts;
    start = bar + 1;
  }
}

void appendPiece(LineText& pieces, TextPiece::Kind kind, std::string_view text) {
  // A cell break carries no text and still counts; it is never merged, so two in a row leave an
  // empty cell between them.
  if (kind != TextPiece::CellBreak && text.empty()) return;
  if (kind != TextPiece::CellBreak && !pieces.empty() && pieces.back().kind == kind)
    pieces.back().text += text;
  else
    pieces.push_back({kind, std::string(text)});
}

std::string joined(const LineText& pieces) {
  std::string text;
  for (const TextPiece& piece : pieces) text += piece.kind == TextPiece::CellBreak ? "|" : piece.text;
  return text;
}

void PieceSink::addValue(OutputModes mode, std::string_view value) {
  add(TextPiece::Value, escaping::value(mode, value));
}

void LineTextSink::add(TextPiece::Kind kind, std::string_view text) { appendPiece(pieces, kind, text); }

// Escaped straight into the value piece it joins, as appendPiece would join it.
void LineTextSink::addValue(OutputModes mode, std::string_view value) {
  const bool joins = !pieces.empty() && pieces.back().kind == TextPiece::Value;
  if (!joins) pieces.push_back({TextPiece::Value, {}});
  escaping::appendValue(pieces.back().text, mode, value);
  // A value that escapes to nothing must leave no empty piece behind.
  if (!joins && pieces.back().text.empty()) pieces.pop_back();
}

void CellSplitter::part(TextPiece::Kind kind, std::string_view text) {
  if (!text.empty()) cells_.add(kind, text);
}

void CellSplitter::nextCell() {
  ++count_;
  cells_.nextCell();
}

void CellSplitter::add(TextPiece::Kind kind, std::string_view text) {
  if (kind == TextPiece::Value) {
    part(TextPiece::Value, text);
  } else if (kind == TextPiece::CellBreak) {
    // The count starts at 1 for the cell already open, so a maximum of 3 allows two breaks.
    if (count_ < maxCells_)
      nextCell();
    else
      part(TextPiece::Value, "|");
  } else {
    size_t start = 0;
    // With a maximum of 2, "a|b|c" gives "a" and then "b|c" whole.
    for (size_t bar; (bar = text.find('|', start)) != std::string_view::npos && count_ < maxCells_;
         start = bar + 1) {
      part(TextPiece::Literal, text.substr(start, bar - start));
      nextCell();
    }
    part(TextPiece::Literal, text.substr(start));
  }
}

// Values are never cut: the cells escape them where they go.
void CellSplitter::addValue(OutputModes mode, std::string_view value) { cells_.addValue(mode, value); }

LineText cellText(CellParts parts) {
  LineText text;
  for (const CellPart& part : parts) appendPiece(text, part.kind, part.text);
  return text;
}

void CellSplit::add(TextPiece::Kind kind, std::string_view text) { parts_.push_back({kind, text}); }

void CellSplit::nextCell() { ends_.push_back(parts_.size()); }

void CellSplit::split(const LineText& pieces, size_t maxCells) {
  parts_.clear();
  ends_.clear();
  bool anyText = false;
  // A cell break counts as text: a lone one gives two empty cells.
  for (const TextPiece& piece : pieces) anyText = anyText || piece.kind == TextPiece::CellBreak || !piece.text.empty();
  if (!anyText || maxCells == 0) return;
  CellSplitter splitter(maxCells, *this);
  for (const TextPiece& piece : pieces) splitter.add(piece.kind, piece.text);
  // nextCell records an end only when a further cell begins, so the last cell is closed here.
  // "a||b" with room for three cells leaves two parts and the ends 1, 1, 2; the middle cell spans
  // nothing.
  ends_.push_back(parts_.size());
}

CellParts CellSplit::cell(size_t i) const {
  const size_t begin = i == 0 ? 0 : ends_[i - 1];
  return CellParts(parts_).subspan(begin, ends_[i] - begin);
}

}  // namespace pc::engine
