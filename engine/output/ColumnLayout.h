#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/EngineEnums.h"

namespace pc::engine {

// One column of a table layout.
struct Column {
  // The flag characters as the layout wrote them ("<", "^", ">", "=", "+", "_").
  std::string flags;
  // The width: as written until scaled, then a share of the page width.
  int32_t width = 0;
  HorAlign hAlign = HA_Left;
  VertAlign vAlign = VA_Top;
};

// A layout text such as "L < 30|^ 40|> 30" taken apart.
struct ColumnLayout {
  // The orientation of the new page that the layout starts (2 for "L",
  // 1 for "P"), 0 when it starts none.
  int32_t newPageOrientation = 0;
  std::vector<Column> columns;
  // The sum of the widths as written.
  int32_t totalWidth = 0;
};

// Reads a layout text: entries separated by "|", each a width or flag
// characters, one space and a width; the first may begin with "L" or "P".
// A width that is not a number raises 999; widths and their sum are 32-bit,
// and a column's index 16-bit (more columns raise overflow).
ColumnLayout parseColumns(std::string_view spec);

// Shares `pageWidth` among the columns in proportion to their widths
// (halves to even; a total of 0 divides by zero) and sets each column's
// alignment from its flags. With `forceLeft`, centred and right-aligned
// columns become left-aligned.
void scaleColumns(ColumnLayout& layout, int32_t pageWidth, bool forceLeft);

}  // namespace pc::engine
