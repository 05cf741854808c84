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

void appendPiece(LineText& pieces, TextPiece::Kind kind, const std::string& text) {
  if (kind != TextPiece::CellBreak && text.empty()) return;
  if (kind != TextPiece::CellBreak && !pieces.empty() && pieces.back().kind == kind)
    pieces.back().text += text;
  else
    pieces.push_back({kind, text});
}

std::string joined(const LineText& pieces) {
  std::string text;
  for (const TextPiece& piece : pieces) text += piece.kind == TextPiece::CellBreak ? "|" : piece.text;
  return text;
}

std::vector<LineText> splitCells(const LineText& pieces, size_t maxCells) {
  if (joined(pieces).empty() || maxCells == 0) return {};
  std::vector<LineText> cells(1);
  const auto append = [&](TextPiece::Kind kind, const std::string& text) {
    appendPiece(cells.back(), kind, text);
  };
  for (const TextPiece& piece : pieces) {
    if (piece.kind == TextPiece::Value) {
      append(TextPiece::Value, piece.text);
    } else if (piece.kind == TextPiece::CellBreak) {
      if (cells.size() < maxCells)
        cells.emplace_back();
      else
        append(TextPiece::Value, "|");
    } else {
      size_t start = 0;
      for (size_t bar; (bar = piece.text.find('|', start)) != std::string::npos && cells.size() < maxCells;
           start = bar + 1) {
        append(TextPiece::Literal, piece.text.substr(start, bar - start));
        cells.emplace_back();
      }
      append(TextPiece::Literal, piece.text.substr(start));
    }
  }
  return cells;
}

}  // namespace pc::engine
