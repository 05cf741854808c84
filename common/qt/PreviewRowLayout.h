#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/qt/PreviewDocument.h"

namespace pc::preview {

// A column of a preview table: width in twips and alignment.
struct TableColumn {
  int width = 0;
  Qt::Alignment horizontal = Qt::AlignLeft;
  Qt::Alignment vertical = Qt::AlignTop;
};

// Reads a table format such as "<3000|^+2000|>7000"; a width that is not a
// number raises 380.
std::vector<TableColumn> parseTableFormat(std::string_view format);

// A row laid out from its left edge and top: its items (x and top relative
// to the row) and its height.
struct LaidOutRow {
  std::vector<TextItem> items;
  int height = 0;
};

// Lays the cells out in the columns with `font`, each cell wrapped at word
// ends within its column less the cell padding. Cells beyond the columns
// are dropped.
LaidOutRow layOutRow(const std::vector<TableColumn>& columns, const std::vector<std::string>& cells,
                     const PreviewFont& font);

// Space between a cell's edge and its text, in twips.
inline constexpr int kCellPadding = 60;

}  // namespace pc::preview
