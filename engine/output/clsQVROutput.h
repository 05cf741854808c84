#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/PropertyTable.h"
#include "engine/core/MemberList.h"
#include "engine/output/ColumnLayout.h"
#include "engine/output/DocumentFormat.h"
#include "engine/output/InlineMarks.h"
#include "engine/output/KeyedCollection.h"
#include "engine/output/LayoutCache.h"
#include "engine/output/LinePieces.h"
#include "engine/api/OutputRecords.h"
#include "engine/output/QVROutputMemberList.h"
#include "engine/output/ValueSource.h"
#include "pensiondata/api/OutputWriter.h"

namespace pc::engine {

// The statement writer: turns the lines of a statement definition into one
// RTF document (table rows or tab stops), one HTML document, or rows for
// the print preview. It decides which lines are written, repeats a line
// once per row of a loss table, puts each tag's value in its place
// (escaped, so that any value opens cleanly) and lays out the cells.
//
// Settings (page, font sizes, fonts, styles, mode) last for the writer's
// life; StartOutput begins a document, ProcessLine writes its lines and
// EndOutput closes it. The table layout of the last layout line is kept
// from one document to the next.
class clsQVROutput : public OutputWriter, public Dispatchable {
 public:
  // The paper and orientations the writer offers (PaperSize, Orientation).
  static constexpr int32_t kA4 = 9;
  static constexpr int32_t kPortrait = 1;
  static constexpr int32_t kLandscape = 2;

  // A new writer has A4 portrait paper, margins of 1080 twips and the
  // default font sizes (SetDefaults).
  clsQVROutput();

  // The RTF page set-up text of the last page set-up.
  const std::string& PageSetup() const { return pageSetup_; }

  // A definition line holding the eight values as given.
  static OutputLine MakeOutputLine(std::string OutputText, std::string Flags, std::string Repeat,
                                   std::string Columns, std::string Style, bool Heading,
                                   bool InlineChange, bool Header);

  // The staging font and style.
  void setCurrentStyleName(const std::string& value) override;
  void setCurrentStyleFont(int16_t value) override;
  void setCurrentStyleFontSize(int16_t value) override;
  void setCurrentStyleBold(bool value) override;
  void setCurrentStyleItalic(bool value) override;
  void setCurrentFontFontName(const std::string& value) override;
  void setCurrentFontRTFDefinition(const std::string& value) override;
  OutputFont CurrentFont() const { return currentFont_; }
  // The style in force for the last line (also the staging style).
  OutputStyle CurrentStyle() const { return currentStyle_; }
  // The style of the page header: the style named "Header", when there is one.
  OutputStyle HeaderStyle() const { return headerStyle_; }

  // Every "<page>" of `sText` replaced by sPage, then every "<pagenum>" by sPages.
  static std::string SubstPageNumbers(std::string_view sText, std::string_view sPage,
                                      std::string_view sPages);

  // Entry `Index` (0 to 7, else 9) of the font size table, in points.
  double FontSize(int16_t Index) const;
  // Stored in half-points, halves to even: 10.25 points reads back as 10.
  void setFontSize(int16_t Index, double points) override;

  // Where tag values, flags and loss-table rows are read.
  void setSubstituteObject(std::shared_ptr<ValueSource> source);

  // A4 portrait with the current margins, then margins of 1080 twips and
  // the font sizes 8, 10, 12, 14, 18, 24 and 36 points in entries 1 to 7.
  void SetDefaults();

  // Adds a font: numbered by its place, its start and end texts worked out
  // and written back into `NewFont`. A name already present raises 457.
  void AddFont(OutputFont& NewFont);
  void AddCurrentFont() override;
  // Adds a style: its font's texts with its size, bold and italic worked
  // out and written back into `NewStyle`. A name already present raises
  // 457; a font number without a font or a size index outside 0 to 7, 9.
  void AddStyle(OutputStyle& NewStyle);
  void AddCurrentStyle() override;

  // Begins a document and returns its opening text; `sTitle` is escaped.
  std::string StartOutput(std::string_view sTitle = {});
  // The text of one definition line, "" when the line is not written. Sets
  // oLine.Header on the line taken as the page header.
  std::string ProcessLine(OutputLine& oLine);
  // The same text added to `out`, which keeps what it held when the line
  // fails; a statement is put together this way without a text per line.
  void AppendLine(std::string& out, OutputLine& oLine);
  // The text that closes the document.
  std::string EndOutput();

  // The cells of the last table row in the print preview, one per column,
  // as values gave them: a "|" or ";" inside a cell stays in its cell.
  const std::vector<std::string>& LastRowCells() const { return lastRowCells_; }

 private:
  // The style whose name makes a line the page header (compared exactly)
  // and whose look the header takes (found in any case).
  static constexpr std::string_view kHeaderStyleName = "Header";

  // What a document keeps while its lines are processed.
  struct DocumentState {
    // The page header's text, from the last header line.
    LineText headerText;
    // The loss table that the last line walked ("" after a line without one).
    std::string lastRepeatName;
    // A table was started and not yet ended.
    bool tableOpen = false;
  };

  // The page set-up: paper size, page width and the RTF set-up text.
  void SetPaperSize();
  void AddDefaultFont();
  void AddDefaultStyle();
  void SetHeaderStyle();
  void ChangeStyle(std::string_view name);

  // The steps of ProcessLine.
  bool ProcessFlags(std::string_view flags);
  bool walkLossTable(const std::string& name);
  std::string headerLine(const OutputLine& line, const DocumentFormat& format);
  std::string newLayout(std::string_view columns, const DocumentFormat& format);
  void appendTableRow(std::string& out, const LineText& text, bool inlineChange,
                      const DocumentFormat& format);
  bool writeRowDirectly(std::string& out, const OutputLine& line, bool styleChanges,
                        const DocumentFormat& format);

  // By name, as the data component and the program may set and read the
  // settings (QVROutputMemberList.h); names compare without regard to case.
  PC_DECLARE_MEMBERS(clsQVROutput, PC_QVROUTPUT_ALL_MEMBERS)

  // The RTF page set-up text.
  std::string pageSetup_;
  // Font sizes in half-points, entries 0 to 7.
  FontSizeTable fontSizes_{};
  KeyedCollection<OutputFont> fonts_;
  KeyedCollection<OutputStyle> styles_;
  // The staging font.
  OutputFont currentFont_;
  // The style in force, and the staging style.
  OutputStyle currentStyle_;
  // The style that opened the document and closes it.
  OutputStyle documentStyle_;
  OutputStyle headerStyle_;
  std::shared_ptr<ValueSource> source_;
  DocumentState document_;
  // The table texts of the last layout line; null until the first.
  std::shared_ptr<const LayoutTexts> layout_;
  // Every layout line's texts, worked out once per page.
  LayoutCache layouts_;
  std::vector<std::string> lastRowCells_;
  // The cells of the line being written, kept so that their room is reused.
  CellSplit cells_;
};

}  // namespace pc::engine
