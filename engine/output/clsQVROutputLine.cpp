// One definition line: its flags, its loss table, the page header, a new
// layout, its tags and style, and its row of cells.
#include <optional>

#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "engine/core/Trap.h"
#include "engine/output/DirectRow.h"
#include "engine/output/OutputErrors.h"
#include "engine/output/TagSubstitution.h"
#include "engine/output/clsQVROutput.h"

namespace pc::engine {
namespace {

// A flag's value; a missing name raises 438, a value that is no Boolean 13.
bool flagValue(std::string_view name, const SourceValue& value) {
  if (std::holds_alternative<NoSuchMember>(value)) raiseError(err::NoSuchMember, name);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value)) return Variant(*text).toBool();
  raiseError(err::TypeMismatch, name);
}

HorAlign headerAlign(std::string_view columns) {
  if (columns.empty()) return HA_Centre;
  if (columns.front() == '<') return HA_Left;
  if (columns.front() == '>') return HA_Right;
  return HA_Centre;
}

}  // namespace

std::string clsQVROutput::ProcessLine(OutputLine& oLine) {
  std::string text;
  AppendLine(text, oLine);
  return text;
}

void clsQVROutput::AppendLine(std::string& out, OutputLine& oLine) {
  const size_t lineStart = out.size();
  // What the error description tells of the line: how far the layout got
  // and the text as it stood (its values in, once they are read).
  std::string progress;
  std::optional<LineText> pieces;
  try {
    const DocumentFormat& format = documentFormat(OutputMode_);
    if (!text::trim(oLine.Flags).empty() && !ProcessFlags(oLine.Flags)) return;

    const std::string_view table = text::trim(oLine.Repeat);
    if (table.empty())
      document_.lastRepeatName.clear();
    else if (!walkLossTable(text::upper(table)))
      return;

    if (oLine.Style == kHeaderStyleName) {
      out += headerLine(oLine, format);
      oLine.Header = true;
      return;
    }

    storePageBreak(false);
    if (!oLine.Columns.empty()) {
      progress = "Splitting output definition " + oLine.Columns;
      out += newLayout(oLine.Columns, format);
    }
    storeHeading(oLine.Heading);
    const bool styleChanges = !oLine.Style.empty() && oLine.Style != currentStyle_.StyleName;
    if (!writeRowDirectly(out, oLine, styleChanges, format)) {
      pieces = substituteTags(oLine.OutputText, OutputMode_, source_.get());
      storeStyleChange(false);
      if (styleChanges) ChangeStyle(oLine.Style);
      appendTableRow(out, *pieces, oLine.InlineChange, format);
    }
    format.finishTail(out, lineStart);
  } catch (...) {
    out.resize(lineStart);
    passOn(output_err::writerStep("ProcessLine"),
           progress + "(" + (pieces ? joined(*pieces) : oLine.OutputText) + ")");
  }
}

// Where the mode allows it and nothing after the reads can fail (there is
// a layout, and a style to change to), the row is written as the tags are
// read, with the same texts, in the same order, as appendTableRow writes
// it from the pieces; False leaves the line to be written that way.
bool clsQVROutput::writeRowDirectly(std::string& out, const OutputLine& line, bool styleChanges,
                                    const DocumentFormat& format) {
  if (line.InlineChange || !layout_ || layout_->cellStart.empty()) return false;
  if (styleChanges && !styles_.contains(line.Style)) return false;
  const OutputStyle& style = styleChanges ? styles_.byKey(line.Style) : currentStyle_;
  const std::optional<CellWrap> wrap = format.plainCellWrap(style);
  if (!wrap) return false;
  DirectRow row(out, *layout_, *wrap);
  CellSplitter cells(layout_->cellStart.size(), row);
  substituteTags(line.OutputText, OutputMode_, source_.get(), cells);
  row.finish();
  storeStyleChange(false);
  if (styleChanges) ChangeStyle(line.Style);
  return true;
}

// Every flag is read, also after one was False.
bool clsQVROutput::ProcessFlags(std::string_view flags) {
  return output_err::trappedStep("ProcessFlags", [&] {
    bool all = true;
    for (size_t start = 0;;) {
      const size_t bar = flags.find('|', start);
      const std::string_view name = text::trim(flags.substr(start, bar - start));
      if (name.empty()) raiseError(err::NoSuchMember);
      all = flagValue(name, checkedRef(source_.get()).read(name)) && all;
      if (bar == std::string_view::npos) return all;
      start = bar + 1;
    }
  });
}

// The first line of a table starts its cursor afresh; a following line
// with the same table name goes on where the last one stopped.
bool clsQVROutput::walkLossTable(const std::string& name) {
  const bool init = name != document_.lastRepeatName;
  storeRepeat(checkedRef(source_.get()).repeat(name, init));
  document_.lastRepeatName = name;
  return Repeat_;
}

// The page header keeps the layout, the style and the line flags as they were.
std::string clsQVROutput::headerLine(const OutputLine& line, const DocumentFormat& format) {
  storeHeaderAlign(headerAlign(line.Columns));
  LineText header = substituteTags(line.OutputText, OutputMode_, source_.get());
  if (line.InlineChange) header = format.inlineChanges(header, fontSizes_);
  document_.headerText = std::move(header);
  return Header();
}

// Ends the open table and starts one in the new layout; a layout that
// begins with "L" or "P" starts a new page in that orientation first.
std::string clsQVROutput::newLayout(std::string_view columns, const DocumentFormat& format) {
  const int32_t newPageOrientation = layouts_.parsed(columns).newPageOrientation;
  std::string result;
  if (document_.tableOpen) result = layout_->tableEnd;
  document_.tableOpen = false;
  if (newPageOrientation != 0) {
    storePageBreak(true);
    setOrientation(newPageOrientation);
  }
  layout_ = layouts_.texts(columns, {OutputMode_, PageWidth_, ForceLeft_, pageSetup_}, format);
  document_.tableOpen = true;
  if (OutputMode_ == OM_VSView) {
    storeFormatLine(layout_->tableStart);
    return {};
  }
  return result + layout_->tableStart;
}

// The line's cells in the current layout and style, added to `out`;
// columns the text does not reach are empty.
void clsQVROutput::appendTableRow(std::string& out, const LineText& text, bool inlineChange,
                                  const DocumentFormat& format) {
  if (!layout_) raiseError(err::Subscript);
  const LayoutTexts& texts = *layout_;
  cells_.split(text, texts.cellStart.size());
  const bool preview = OutputMode_ == OM_VSView;
  if (preview) lastRowCells_.clear();
  const size_t rowBegin = out.size();
  out += texts.rowStart;
  for (size_t i = 0; i < texts.cellStart.size(); ++i) {
    out += texts.cellStart[i];
    const size_t cellBegin = out.size();
    const CellParts parts = i < cells_.size() ? cells_.cell(i) : CellParts();
    format.appendCell(out, i < cells_.size() ? &parts : nullptr, currentStyle_, inlineChange,
                      fontSizes_);
    if (preview) lastRowCells_.push_back(out.substr(cellBegin));
    out += texts.cellEnd[i];
  }
  if (Heading_ && preview) storeHeaderLine(out.substr(rowBegin));
  out += texts.rowEnd;
}

}  // namespace pc::engine
