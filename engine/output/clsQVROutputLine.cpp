// One definition line: its flags, its loss table, the page header, a new
// layout, its tags and style, and its row of cells.
#include "common/core/Checked.h"
#include "common/core/Text.h"
#include "engine/core/Trap.h"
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
  // What the error description tells of the line: how far the layout got
  // and the text as it stood.
  std::string progress;
  std::string text = oLine.OutputText;
  try {
    const DocumentFormat& format = documentFormat(OutputMode_);
    if (!text::trim(oLine.Flags).empty() && !ProcessFlags(oLine.Flags)) return {};

    const std::string table = text::upper(text::trim(oLine.Repeat));
    if (table.empty())
      document_.lastRepeatName.clear();
    else if (!walkLossTable(table))
      return {};

    if (oLine.Style == kHeaderStyleName) {
      const std::string header = headerLine(oLine, format);
      oLine.Header = true;
      return header;
    }

    storePageBreak(false);
    std::string result;
    if (!oLine.Columns.empty()) {
      progress = "Splitting output definition " + oLine.Columns;
      result = newLayout(oLine.Columns, format);
    }
    storeHeading(oLine.Heading);
    const LineText pieces = substituteTags(oLine.OutputText, OutputMode_, source_.get());
    text = joined(pieces);
    storeStyleChange(false);
    if (!oLine.Style.empty() && oLine.Style != currentStyle_.StyleName) ChangeStyle(oLine.Style);
    result += tableRow(pieces, oLine.InlineChange, format);
    return format.finished(std::move(result));
  } catch (...) {
    passOn(output_err::writerStep("ProcessLine"), progress + "(" + text + ")");
  }
}

// Every flag is read, also after one was False.
bool clsQVROutput::ProcessFlags(std::string_view flags) {
  return trapped(output_err::writerStep("ProcessFlags"), [&] {
    bool all = true;
    for (const std::string_view piece : splitAtBars(flags)) {
      const std::string_view name = text::trim(piece);
      if (name.empty()) raiseError(err::NoSuchMember);
      all = flagValue(name, checkedRef(source_.get()).read(name)) && all;
    }
    return all;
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
  ColumnLayout parsed = parseColumns(columns);
  std::string result;
  if (document_.tableOpen) result = layout_->tableEnd;
  document_.tableOpen = false;
  if (parsed.newPageOrientation != 0) {
    storePageBreak(true);
    setOrientation(parsed.newPageOrientation);
  }
  scaleColumns(parsed, PageWidth_, ForceLeft_);
  layout_ = format.layout(parsed, {pageSetup_, PageWidth_});
  document_.tableOpen = true;
  if (OutputMode_ == OM_VSView) {
    storeFormatLine(layout_->tableStart);
    return {};
  }
  return result + layout_->tableStart;
}

// The line's cells in the current layout and style; columns the text does
// not reach are empty.
std::string clsQVROutput::tableRow(const LineText& text, bool inlineChange,
                                   const DocumentFormat& format) {
  if (!layout_) raiseError(err::Subscript);
  const LayoutTexts& texts = *layout_;
  const std::vector<LineText> cells = splitCells(text, texts.cellStart.size());
  const bool preview = OutputMode_ == OM_VSView;
  if (preview) lastRowCells_.clear();
  std::string row = texts.rowStart;
  for (size_t i = 0; i < texts.cellStart.size(); ++i) {
    const std::string cell =
        format.cell(i < cells.size() ? &cells[i] : nullptr, currentStyle_, inlineChange, fontSizes_);
    row += texts.cellStart[i] + cell + texts.cellEnd[i];
    if (preview) lastRowCells_.push_back(cell);
  }
  if (Heading_ && preview) storeHeaderLine(row);
  return row + texts.rowEnd;
}

}  // namespace pc::engine
