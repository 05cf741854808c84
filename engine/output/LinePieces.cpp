#include "engine/output/LinePieces.h"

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

LineText cellText(CellParts parts) {
  LineText text;
  for (const CellPart& part : parts) appendPiece(text, part.kind, part.text);
  return text;
}

// Empty parts are left out, as appendPiece leaves them out of a cell.
void CellSplit::append(TextPiece::Kind kind, std::string_view text) {
  if (!text.empty()) parts_.push_back({kind, text});
}

void CellSplit::split(const LineText& pieces, size_t maxCells) {
  parts_.clear();
  ends_.clear();
  bool anyText = false;
  for (const TextPiece& piece : pieces) anyText = anyText || piece.kind == TextPiece::CellBreak || !piece.text.empty();
  if (!anyText || maxCells == 0) return;
  size_t cells = 1;
  const auto nextCell = [&] {
    ends_.push_back(parts_.size());
    ++cells;
  };
  for (const TextPiece& piece : pieces) {
    if (piece.kind == TextPiece::Value) {
      append(TextPiece::Value, piece.text);
    } else if (piece.kind == TextPiece::CellBreak) {
      if (cells < maxCells)
        nextCell();
      else
        append(TextPiece::Value, "|");
    } else {
      const std::string_view text = piece.text;
      size_t start = 0;
      for (size_t bar; (bar = text.find('|', start)) != std::string_view::npos && cells < maxCells;
           start = bar + 1) {
        append(TextPiece::Literal, text.substr(start, bar - start));
        nextCell();
      }
      append(TextPiece::Literal, text.substr(start));
    }
  }
  ends_.push_back(parts_.size());
}

CellParts CellSplit::cell(size_t i) const {
  const size_t begin = i == 0 ? 0 : ends_[i - 1];
  return CellParts(parts_).subspan(begin, ends_[i] - begin);
}

}  // namespace pc::engine
