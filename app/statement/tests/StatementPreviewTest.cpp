// The print preview built from the real statement writer: orientation by
// kind of statement, the margins, rows per loss-table year, and the page
// header drawn on every page above the top margin.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/statement/StatementPreview.h"
#include "app/statement/tests/WriterSupport.h"
#include "common/qt/PreviewFonts.h"
#include "common/qt/PreviewPainter.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"

namespace pc::app {
namespace {

using preview::Orientation;
using preview::PreviewDocument;
using preview::TextItem;

// Runs statement definitions through a real writer and its adapter into a preview document, whose
// pages and items the tests then inspect. The table of values is shared with the writer, so a test
// can add values or row counts at any time before build(). The writer comes before the adapter
// that is built on it.
class StatementPreview : public ::testing::Test {
 protected:
  StatementPreview() { writer_.setSubstituteObject(values_); }

  // May be called repeatedly on the same document: tests that loop expect each build to replace
  // the earlier pages. The step text is not needed here and is dropped.
  void build(const std::vector<OutputLine>& definition, bool detail) {
    std::string step;
    buildPreview(adapter_, vsP_, definition, detail, "J Smith", step);
  }

  // Items drawn at the header's height on page `index`.
  std::vector<TextItem> headerItems(int index) const {
    // Tells header from body by height alone. Body rows start at the top margin, so an item
    // exactly one header rise above it belongs to the header.
    std::vector<TextItem> items;
    for (const TextItem& item : vsP_.page(index).items)
      if (item.top == kPreviewMarginTop - kPreviewHeaderRise) items.push_back(item);
    return items;
  }

  std::shared_ptr<TableValues> values_ = std::make_shared<TableValues>();
  engine::clsQVROutput writer_;
  WriterAdapter adapter_{writer_};
  PreviewDocument vsP_;
};

TEST_F(StatementPreview, SummaryIsLandscapeAndDetailPortraitWithTheStatementMargins) {
  for (const bool detail : {false, true}) {
    build({line("Name|%ClaimantName%", "< 50|> 50")}, detail);
    ASSERT_EQ(vsP_.pageCount(), 1);
    EXPECT_EQ(vsP_.page(0).orientation, detail ? Orientation::Portrait : Orientation::Landscape);
    // Margins are in twips, 1440 to the inch, so 720 is half an inch and 576 is 0.4 inch.
    EXPECT_EQ(vsP_.margins().top, 720);
    EXPECT_EQ(vsP_.margins().bottom, 576);
    EXPECT_EQ(vsP_.margins().left, writer_.MarginLeft());
    ASSERT_EQ(vsP_.page(0).items.size(), 2u);
    // A tag with no value set reads back as "value of" and its name, which lets tests see
    // substitution without filling the table.
    EXPECT_EQ(vsP_.page(0).items[1].text, "value of ClaimantName");
    EXPECT_EQ(vsP_.page(0).items[0].top, 720);
  }
}

TEST_F(StatementPreview, EveryPageCarriesItsHeaderAboveTheTopMargin) {
  // Three pages: the first, and two layouts that start a page of their own.
  build({line("Page <page> of <pagenum>", "", "Header"), line("one", "< 100"),
         line("two", "L< 100"), line("three", "P< 100")},
        true);
  ASSERT_EQ(vsP_.pageCount(), 3);
  // The build is a detailed one and so starts portrait; the L before the second layout turns page
  // 2 to landscape and the P turns page 3 back.
  EXPECT_EQ(vsP_.page(1).orientation, Orientation::Landscape);
  EXPECT_EQ(vsP_.page(2).orientation, Orientation::Portrait);
  // The total has to be right on page 1 as well, although it is known only once the last page has
  // been laid out.
  for (int p = 0; p < 3; ++p) {
    const auto header = headerItems(p);
    ASSERT_EQ(header.size(), 1u) << "page " << p + 1;
    EXPECT_EQ(header[0].text, QString("Page %1 of 3").arg(p + 1));
  }
  // The header line is not in the body: each page holds its header and one row.
  for (int p = 0; p < 3; ++p) EXPECT_EQ(vsP_.page(p).items.size(), 2u) << "page " << p + 1;
}

TEST_F(StatementPreview, TheHeaderIsPlacedByItsAlignment) {
  struct Case {
    const char* columns;
    // Where the header's left edge should be, given its width.
    std::function<int(int pageWidth, int width, int left, int right)> x;
  };
  // The rows are left, right and, with no mark, centred. On a page 10000 wide with margins of 1000
  // and 500, a header 2000 wide would start at 1000, at 7500 and at (10000 - 2000 - 500 - 1000) /
  // 2 + 1000 = 4250.
  const std::vector<Case> cases = {
      {"<", [](int, int, int left, int) { return left; }},
      {">", [](int page, int width, int, int right) { return page - width - right; }},
      {"", [](int page, int width, int left, int right) {
         return (page - width - right - left) / 2 + left;
       }},
  };
  for (const Case& c : cases) {
    build({line("Statement of loss", c.columns, "Header"), line("x", "< 100")}, false);
    const auto header = headerItems(0);
    ASSERT_EQ(header.size(), 1u) << c.columns;
    // Measured with the font the item itself carries, so the expected place follows whatever font
    // the build chose. One twip of difference is allowed below for rounding.
    const int width = static_cast<int>(
        std::lround(preview::twipMetrics(header[0].font).horizontalAdvance(header[0].text)));
    EXPECT_NEAR(header[0].x,
                c.x(vsP_.page(0).width, width, vsP_.margins().left, vsP_.margins().right), 1)
        << c.columns;
  }
}

TEST_F(StatementPreview, ARepeatedLineGivesOneRowPerYear) {
  // The count is keyed in capitals while the definition below writes MPSLoss, so the test also
  // relies on the name being matched in capitals.
  values_->rows["MPSLOSS"] = 40;
  values_->values["Year"] = std::string("a year");
  build({line("Year|Loss", "< 50|> 50"), line("%Year%|1", "", "", "MPSLoss"), line("after")}, true);
  // Counted over the whole document, so it does not matter where page breaks fall among the 40
  // rows; the line after them must still follow.
  int years = 0;
  bool afterSeen = false;
  for (int p = 0; p < vsP_.pageCount(); ++p)
    for (const TextItem& item : vsP_.page(p).items) {
      years += item.text == "a year";
      afterSeen = afterSeen || item.text == "after";
    }
  EXPECT_EQ(years, 40);
  EXPECT_TRUE(afterSeen);
}

TEST_F(StatementPreview, AValueHoldingABarOrSemicolonStaysInItsCell) {
  values_->values["Odd"] = std::string("a|b;c");
  build({line("%Odd%|next", "< 50|> 50")}, true);
  // The bar also separates cells in a definition. Had the value been put in before the line was
  // split, "a|b;c|next" would have given three cells instead of two.
  ASSERT_EQ(vsP_.page(0).items.size(), 2u);
  EXPECT_EQ(vsP_.page(0).items[0].text, "a|b;c");
  EXPECT_EQ(vsP_.page(0).items[1].text, "next");
}

// Names and amounts beyond ASCII read back as the statement has them in
// every kind of cell: plain, bold or sized by inline marks, or in a bold
// style; on the preview's pages and in the PDF saved from them.
TEST_F(StatementPreview, EveryCharacterShowsInPlainBoldAndSizedCellsAndInThePdf) {
  const std::vector<std::string> values = {"\xC2\xA3" "159,179", "Zo\xC3\xAB \xC3\x93'Brien",
                                           "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "{Smith} \\ \xC2\xA3" "5"};
  struct Case {
    const char* cell;      // the definition's cell around the value
    bool inlineChange;
    const char* style;
    bool bold;
    double points;         // 0: the style's own size
  };
  const Case cases[] = {
      {"%V%", false, "Plain", false, 0},
      {"<b>%V%</b>", true, "Plain", true, 0},
      {"<fs3><b>%V%</b></fs>", true, "Plain", true, 12},
      {"%V%", false, "Strong", true, 0},
  };
  // The definition below names the styles "Plain" and "Strong", so the font and both styles are
  // registered with the writer before the build.
  writer_.setCurrentFontFontName("Arial");
  writer_.AddCurrentFont();
  for (const bool bold : {false, true}) {
    writer_.setCurrentStyleName(bold ? "Strong" : "Plain");
    writer_.setCurrentStyleBold(bold);
    writer_.AddCurrentStyle();
  }
  std::vector<OutputLine> definition;
  for (const std::string& value : values) {
    for (size_t c = 0; c < std::size(cases); ++c) {
      // Each row gets a tag of its own, V0 to V15, numbered by the rows already in the definition,
      // so no value overwrites another.
      const std::string name = "V" + std::to_string(definition.size());
      values_->values[name] = value;
      std::string text = std::string(cases[c].cell).replace(std::string(cases[c].cell).find("%V%"), 3, "%" + name + "%");
      // Only the first line gives a column layout; the empty ones after it carry on with the same
      // two columns.
      OutputLine l = line("x|" + text, definition.empty() ? "< 30|< 70" : "", cases[c].style);
      l.InlineChange = cases[c].inlineChange;
      definition.push_back(l);
    }
  }
  build(definition, false);
  // The walk below reads page 0 only, so the 16 rows have to fit on it.
  ASSERT_EQ(vsP_.pageCount(), 1);
  const auto& items = vsP_.page(0).items;
  // Each row: "x", then the value's pieces.
  size_t row = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].text != "x") continue;
    QString shown;
    size_t j = i + 1;
    // A value may be drawn as several items, so its pieces are joined up to the next "x" before
    // comparing.
    for (; j < items.size() && items[j].text != "x"; ++j) shown += items[j].text;
    ASSERT_LT(row, values.size() * std::size(cases));
    // Rows run through the four cells for one value before going on to the next: row 6 is value 1
    // in cell 2.
    const std::string& value = values[row / std::size(cases)];
    const Case& c = cases[row % std::size(cases)];
    EXPECT_EQ(shown.toStdString(), value) << "cell " << c.cell << " style " << c.style;
    for (size_t k = i + 1; k < j; ++k) {
      EXPECT_EQ(items[k].font.bold, c.bold) << value << " in " << c.cell;
      if (c.points > 0) {
        EXPECT_EQ(items[k].font.points, c.points) << value << " in " << c.cell;
      }
    }
    ++row;
  }
  // Without this, rows missing from the page would go unnoticed, since the loop checks only those
  // it finds.
  EXPECT_EQ(row, values.size() * std::size(cases));

  pc::testing::TempFolder folder;
  const std::string pdf = (folder / "statement.pdf").string();
  preview::writePdf(vsP_, pdf, "test");
  const auto text = pc::testing::runProgram({"pdftotext", "-layout", pdf, "-"}, folder.path());
  ASSERT_EQ(text.exitCode, 0) << text.err;
  for (const std::string& value : values) {
    size_t seen = 0;
    // Steps past each match to count them; a value must be found four times, once for each kind of
    // cell.
    for (size_t at = 0; (at = text.out.find(value, at)) != std::string::npos; at += value.size()) ++seen;
    EXPECT_EQ(seen, std::size(cases)) << value << " in\n" << text.out;
  }
  EXPECT_EQ(text.out.find("\xC3\x82"), std::string::npos) << "no \"\xC3\x82\" before a pound sign";
}

TEST_F(StatementPreview, ALineTheWriterRefusesStopsTheBuildWhereItGot) {
  std::string step;
  // The first line is accepted and the second has a layout the writer refuses, so the error comes
  // in the middle of the build.
  EXPECT_ANY_THROW(buildPreview(adapter_, vsP_, {line("kept", "< 100"), line("x", "^20|30")}, true,
                                "J Smith", step));
  // The error must not take back what was already laid out: the page remains with its one finished
  // row, and nothing of the refused line is on it.
  ASSERT_EQ(vsP_.pageCount(), 1);
  ASSERT_EQ(vsP_.page(0).items.size(), 1u);
  EXPECT_EQ(vsP_.page(0).items[0].text, "kept");
}

}  // namespace
}  // namespace pc::app
