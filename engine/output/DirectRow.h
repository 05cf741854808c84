#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/output/DocumentFormat.h"
#include "engine/output/LinePieces.h"

namespace pc::engine {

// A table row written into the document as its cells arrive, for a mode
// whose plain cell is its text between the style's two texts: the row's
// and each cell's layout texts around them, values escaped where they go,
// and the columns the line does not reach written empty by finish.
class DirectRow : public CellSink {
 public:
  DirectRow(std::string& out, const LayoutTexts& layout, CellWrap wrap);
  void add(TextPiece::Kind kind, std::string_view text) override;
  void addValue(OutputModes mode, std::string_view value) override;
  void nextCell() override;
  // Ends the row.
  void finish();

 private:
  void openCell();
  void closeCell();

  std::string& out_;
  const LayoutTexts& layout_;
  CellWrap wrap_;
  // The column being written.
  size_t cell_ = 0;
};

}  // namespace pc::engine
