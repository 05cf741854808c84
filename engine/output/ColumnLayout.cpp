/*
 * Turns a layout text into table columns in two steps. parseColumns keeps each column's flags and
 * width as written and adds up the total; scaleColumns then replaces the widths by shares of the
 * page width and derives the alignments from the flags. It divides by the total that parsing left.
 */
#include "engine/output/ColumnLayout.h"

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Text.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/output/LinePieces.h"
#include "engine/output/OutputErrors.h"

namespace pc::engine {
namespace {

bool has(std::string_view flags, char flag) { return flags.find(flag) != std::string_view::npos; }

// The order of the tests decides, not the order of the flags: ">^" gives centred. Justified
// columns ignore forceLeft.
HorAlign horizontalAlign(std::string_view flags, bool forceLeft) {
  if (has(flags, '<')) return HA_Left;
  if (has(flags, '^')) return forceLeft ? HA_Left : HA_Centre;
  if (has(flags, '>')) return forceLeft ? HA_Left : HA_Right;
  if (has(flags, '=')) return HA_Justified;
  return HA_Left;
}

VertAlign verticalAlign(std::string_view flags) {
  if (has(flags, '+')) return VA_Centre;
  if (has(flags, '_')) return VA_Bottom;
  return VA_Top;
}

}  // namespace

ColumnLayout parseColumns(std::string_view spec) {
  ColumnLayout layout;
  std::vector<std::string_view> entries = splitAtBars(spec);
  // Column indexes are 16-bit: a layout of more columns raises overflow.
  checkedInt16(static_cast<int64_t>(entries.size()) - 1);
  layout.columns.resize(entries.size());

  // A reference, so that removing the page letter also changes the entry the loop reads.
  std::string_view& first = entries.front();
  if (!first.empty()) {
    const char page = text::upper(first.substr(0, 1)).front();
    if (page == 'L' || page == 'P') {
      layout.newPageOrientation = page == 'L' ? 2 : 1;
      first.remove_prefix(1);
    }
  }

  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    const size_t space = entry.find(' ');
    std::string_view widthText = text::trim(entry);
    if (space != std::string_view::npos) {
      layout.columns[i].flags = std::string(text::trim(entry.substr(0, space)));
      widthText = text::trim(entry.substr(space + 1));
    }
    const auto width = locale::parseNumber(widthText);
    if (!width) errorHandler().Raise(output_err::kColumnWidthNotNumeric);
    layout.columns[i].width = toInt32(*width);
    layout.totalWidth = checkedInt32(int64_t{layout.totalWidth} + layout.columns[i].width);
  }
  return layout;
}

// Overwrites the widths but leaves totalWidth as written, so a second call would scale the shares
// again.
void scaleColumns(ColumnLayout& layout, int32_t pageWidth, bool forceLeft) {
  for (Column& column : layout.columns) {
    const int32_t product = checkedInt32(int64_t{column.width} * pageWidth);
    // Each share is rounded on its own, so their sum can miss the page width: widths 1, 1 and 1 on
    // 100 give 33 each, 99 in all.
    column.width = toInt32(checkedDivide(product, layout.totalWidth));
    column.hAlign = horizontalAlign(column.flags, forceLeft);
    column.vAlign = verticalAlign(column.flags);
  }
}

}  // namespace pc::engine
