// The loss-table cursor: Repeat, the row columns, and the tables' flags,
// years and sizes.
#include <optional>

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "engine/member/MemberScheme.h"
#include "engine/output/ReportValueDefinition.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

PC_OUTPUT_LOSS_TABLE_VALUES(PC_OUTPUT_VALUE_DEFINITION)

bool clsOutput::Repeat(std::string_view vsFlag, bool init) {
  // The writer passes names upper-cased: anything else is no table.
#define PC_OUTPUT_TABLE_NAMED(table, repeatName, prefix, from, row, size) \
  if (vsFlag == repeatName) return LossTable::table;
  // Each table in the list becomes one exact comparison. The lambda lets the first match return
  // its table and leave the rest of the chain.
  const auto named = [vsFlag]() -> std::optional<LossTable> {
    PC_OUTPUT_LOSS_TABLES(PC_OUTPUT_TABLE_NAMED)
    return std::nullopt;
  }();
#undef PC_OUTPUT_TABLE_NAMED
  if (!named) return false;
  int16_t& cursor = cursors_[static_cast<size_t>(*named)];
  // Past the end the cursor keeps counting, so the answer stays False.
  cursor = init ? int16_t{0} : checkedInt16(int64_t{cursor} + 1);
  // The size is the index of the last row, not a count. With size 2 the calls answer True for rows
  // 0, 1 and 2 and False at 3; with -1 even the first call answers False.
  return cursor <= tableSize(*named);
}

int16_t clsOutput::tableSize(LossTable table) const {
  switch (table) {
// Pastes the list's source name onto "source", so the size comes from that calculator at each call
// and a calculator that is not set raises.
#define PC_OUTPUT_TABLE_SIZE(table, repeatName, prefix, from, row, size) \
  case LossTable::table: return source##from().size();
    PC_OUTPUT_LOSS_TABLES(PC_OUTPUT_TABLE_SIZE)
#undef PC_OUTPUT_TABLE_SIZE
  }
  return -1;
}

LossArray clsOutput::tableRow(LossTable table, int16_t index) const {
  switch (table) {
#define PC_OUTPUT_TABLE_ROW(table, repeatName, prefix, from, row, size) \
  case LossTable::table: return source##from().row(index);
    PC_OUTPUT_LOSS_TABLES(PC_OUTPUT_TABLE_ROW)
#undef PC_OUTPUT_TABLE_ROW
  }
  return {};
}

std::string clsOutput::LossColumn(LossTable table, int column) const {
  // The row is fetched before the column is looked at, so a cursor off the table fails first.
  const LossArray row = tableRow(table, cursors_[static_cast<size_t>(table)]);
  switch (column) {
#define PC_OUTPUT_COLUMN(k, field, format) \
  case k: return as##format(row.field);
    PC_OUTPUT_LOSS_COLUMNS(PC_OUTPUT_COLUMN)
#undef PC_OUTPUT_COLUMN
  }
  // Reached only for a column number that has no case in the list.
  raiseError(err::Subscript);
}

}  // namespace pc::engine
