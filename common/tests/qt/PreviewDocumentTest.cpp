// The paged preview document: table formats, rows flowing onto new pages,
// alignment in cells, drawing over finished pages, and the same pages in a
// PDF and on a printer.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QSignalSpy>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/qt/PreviewFonts.h"
#include "common/qt/PreviewPainter.h"
#include "common/qt/PreviewRowLayout.h"
#include "common/qt/PreviewWidget.h"
#include "common/tests/support/PdfPages.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/RunProgram.h"
#include "common/tests/support/TempFolder.h"

namespace pc::preview {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::pdfPageSizes;
using pc::testing::runProgram;
using pc::testing::TempFolder;

// A document with the statement's margins, started.
PreviewDocument statementDocument(Orientation orientation) {
  PreviewDocument document;
  // Orientation and margins are set before startDoc because the first page takes its orientation
  // when it starts. The tests below count on a left margin of 1080, a top of 720 and a bottom of
  // 576.
  document.setOrientation(orientation);
  document.setMargins({1080, 1080, 720, 576});
  document.startDoc();
  return document;
}

int bottomOf(const TextItem& item) {
  // Rounded up, so that a line reaching past a limit by a fraction still counts as past it.
  return item.top + static_cast<int>(std::ceil(twipMetrics(item.font).height()));
}

int rightOf(const TextItem& item) {
  // Measured with the item's own font, and including any space at the end of the text.
  return item.x + static_cast<int>(std::lround(twipMetrics(item.font).horizontalAdvance(item.text)));
}

// The three lists run in parallel: entry i of each describes column i of the format.
struct FormatCase {
  const char* format;
  std::vector<int> widths;
  std::vector<Qt::Alignment> horizontal;
  std::vector<Qt::Alignment> vertical;
};

TEST(PreviewTableFormat, ReadsFlagsAndWidths) {
  // Columns are split at "|", and each is a run of flags followed by a width. "^+2000" is centred
  // both ways, "_=500" is justified at the bottom, and a bare "9" falls back to left and top.
  const std::vector<FormatCase> cases = {
      {"<3000|>7000", {3000, 7000}, {Qt::AlignLeft, Qt::AlignRight}, {Qt::AlignTop, Qt::AlignTop}},
      {"^+2000|_=500|9", {2000, 500, 9}, {Qt::AlignHCenter, Qt::AlignJustify, Qt::AlignLeft},
       {Qt::AlignVCenter, Qt::AlignBottom, Qt::AlignTop}},
      // Left wins over the other horizontal flags, as in the writer.
      {"><100", {100}, {Qt::AlignLeft}, {Qt::AlignTop}},
  };
  for (const FormatCase& c : cases) {
    const std::vector<TableColumn> columns = parseTableFormat(c.format);
    // Stops the test on a wrong count, since the loop below uses the same index for all the lists.
    ASSERT_EQ(columns.size(), c.widths.size()) << c.format;
    for (size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(columns[i].width, c.widths[i]) << c.format << " " << i;
      EXPECT_EQ(columns[i].horizontal, c.horizontal[i]) << c.format << " " << i;
      EXPECT_EQ(columns[i].vertical, c.vertical[i]) << c.format << " " << i;
    }
  }
  // In turn: a flag without a width, a letter after the number, an empty column, and a space
  // inside the number.
  for (const char* bad : {"<", "<30x", "<30||>20", "<3 0"})
    EXPECT_EQ(errorNumberOf([&] { parseTableFormat(bad); }), err::InvalidPropertyValue) << bad;
}

TEST(PreviewDocument, PagesTakeTheOrientationInForceWhenTheyStart) {
  PreviewDocument document = statementDocument(Orientation::Landscape);
  // The first page has already started, so this affects only the page begun by newPage.
  document.setOrientation(Orientation::Portrait);
  document.newPage();
  ASSERT_EQ(document.pageCount(), 2);
  EXPECT_EQ(document.page(0).orientation, Orientation::Landscape);
  EXPECT_EQ(document.page(0).width, kA4Height);
  EXPECT_EQ(document.page(0).height, kA4Width);
  EXPECT_EQ(document.page(1).width, kA4Width);
  // The document's own width follows the page being written, now the portrait one.
  EXPECT_EQ(document.pageWidth(), kA4Width);
  EXPECT_EQ(errorNumberOf([&] { document.setPaperSize(1); }), err::InvalidPropertyValue);
}

TEST(PreviewDocument, RowsGoOnToANewPageAtTheBottomMargin) {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  // Each year is a table of one row, so the flow onto new pages has to work from one call to the
  // next and not just inside a single table.
  for (int year = 1990; year < 2090; ++year)
    document.addTable("<3000|>3000", "", {std::to_string(year), "1,234"});
  ASSERT_GT(document.pageCount(), 1);
  for (int p = 0; p < document.pageCount(); ++p) {
    const PreviewPage& page = document.page(p);
    ASSERT_FALSE(page.items.empty());
    const auto [first, last] = std::minmax_element(
        page.items.begin(), page.items.end(),
        [](const TextItem& a, const TextItem& b) { return a.top < b.top; });
    // Equality matters here: a page that took over the old vertical position, or left a gap, would
    // start elsewhere.
    EXPECT_EQ(first->top, 720) << "page " << p + 1 << " starts at the top margin";
    for (const TextItem& item : page.items) EXPECT_LE(bottomOf(item), kA4Height - 576);
    (void)last;
  }
  // Every year is there once, in order.
  std::vector<QString> years;
  for (int p = 0; p < document.pageCount(); ++p)
    for (const TextItem& item : document.page(p).items)
      if (item.x == 1080 + kCellPadding) years.push_back(item.text);
  // The years are picked out by their x, the left margin plus the cell padding, which the
  // right-aligned amounts do not share. A count of 100 means that no row was lost or drawn twice
  // at a page break.
  ASSERT_EQ(years.size(), 100u);
  EXPECT_EQ(years.front(), "1990");
  EXPECT_EQ(years.back(), "2089");
}

TEST(PreviewDocument, CellsKeepTheirTextAlignmentAndLook) {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  document.setFontName("Liberation Sans");
  document.setFontSize(12);
  // Cells arrive as separate strings, so "|" and ";" in them are plain text and split nothing. The
  // braces and \b are markup: they make the cell bold and are not printed.
  document.addTable("<3000|>4000|^3000", "", {"a|b", "c;d", "{{\\b Total}}"});
  const std::vector<TextItem>& items = document.page(0).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].text, "a|b");
  EXPECT_EQ(items[0].x, 1080 + kCellPadding);
  EXPECT_EQ(items[1].text, "c;d");
  // The second column ends at 3000 + 4000 = 7000 from the margin, less the padding. Two units are
  // allowed for rounding.
  EXPECT_NEAR(rightOf(items[1]), 1080 + 7000 - kCellPadding, 2) << "right-aligned ends at its edge";
  EXPECT_EQ(items[2].text, "Total");
  EXPECT_TRUE(items[2].font.bold);
  EXPECT_FALSE(items[0].font.bold);
  EXPECT_EQ(items[2].font.points, 12);
  // The third column starts 7000 from the margin and is 3000 wide, so its middle is at 1080 + 7000
  // + 1500 = 9580.
  const int middle = 1080 + 7000 + 1500;
  EXPECT_NEAR((items[2].x + rightOf(items[2])) / 2.0, middle, 2) << "centred in its column";
}

TEST(PreviewDocument, LongCellsWrapAtWordEndsWithinTheirColumn) {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  document.addTable("<2000|<2000", "",
                    {"the loss of pension over the years of the claim", "x"});
  std::vector<TextItem> firstColumn;
  // Each wrapped line is an item of its own; those left of the second column's start belong to the
  // long cell.
  for (const TextItem& item : document.page(0).items)
    if (item.x < 1080 + 2000) firstColumn.push_back(item);
  ASSERT_GT(firstColumn.size(), 1u);
  QString joined;
  for (const TextItem& item : firstColumn) {
    EXPECT_LE(rightOf(item), 1080 + 2000) << item.text.toStdString();
    joined += item.text;
  }
  // The pieces are joined with nothing between them, so each line must keep the space it was
  // broken at, and no word may be split or dropped.
  EXPECT_EQ(joined, "the loss of pension over the years of the claim");
  // The next row starts below the tallest cell.
  document.addTable("<2000", "", {"next"});
  // Compared with the last wrapped line, not the first: the short "x" beside it must not decide
  // the height of the row.
  EXPECT_GT(document.page(0).items.back().top, firstColumn.back().top);
}

TEST(PreviewDocument, AHeaderRowIsDrawnBoldBeforeTheBody) {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  // Unlike the body cells, the header is one string, split at "|" and ended by ";".
  document.addTable("<3000|<3000", "Year|Loss;", {"2001", "5"});
  const std::vector<TextItem>& items = document.page(0).items;
  // Items come in drawing order, so 0 and 1 are the header's cells and 2 and 3 the body's.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, "Year");
  EXPECT_TRUE(items[0].font.bold);
  EXPECT_EQ(items[2].text, "2001");
  EXPECT_GT(items[2].top, items[0].top);
}

TEST(PreviewDocument, FinishedPagesCanBeDrawnOver) {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  document.newPage();
  document.endDoc();
  // startOverlay counts pages from 1 while page() counts from 0, so this draws on page(0). The
  // document has to be finished first, as the total in "Page 1 of 2" is not known earlier.
  document.startOverlay(1);
  document.setCurrentX(500);
  document.setCurrentY(320);
  document.printText("Page 1 of 2");
  document.endOverlay();
  ASSERT_EQ(document.page(0).items.size(), 1u);
  EXPECT_EQ(document.page(0).items[0].top, 320);
  EXPECT_EQ(document.page(0).items[0].x, 500);
  EXPECT_TRUE(document.page(1).items.empty());
  // With two pages the valid numbers are 1 and 2, and these lie just outside on either side.
  for (int bad : {0, 3})
    EXPECT_EQ(errorNumberOf([&] { document.startOverlay(bad); }), err::Subscript) << bad;
}

PreviewDocument twoOrientations() {
  PreviewDocument document = statementDocument(Orientation::Portrait);
  document.addTable("<5000|>5000", "", {"Name", "J Smith"});
  // Set before newPage so that the second page starts as landscape; the finished first page keeps
  // its own orientation.
  document.setOrientation(Orientation::Landscape);
  document.newPage();
  document.addTable("<5000|>5000", "", {"Year", "2001"});
  document.endDoc();
  return document;
}

TEST(PreviewPdf, HasThePagesTheirOrientationsAndText) {
  TempFolder folder;
  const std::filesystem::path pdf = folder / "statement.pdf";
  writePdf(twoOrientations(), pdf.string(), "test");
  // Sizes are in points, and A4 is 595 by 842. The swapped second size shows that each page
  // carries its own orientation and not the document's last one.
  EXPECT_EQ(pdfPageSizes(pdf, folder.path()), (std::vector<std::string>{"595x842", "842x595"}));
  // Needs the pdftotext program. The "-" sends the text to standard output, where it is searched
  // for one word from each page.
  const auto text = runProgram({"pdftotext", "-layout", pdf.string(), "-"}, folder.path());
  EXPECT_NE(text.out.find("J Smith"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("2001"), std::string::npos) << text.out;
}

TEST(PreviewPdf, AFileThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  TempFolder folder;
  // The parent folder does not exist, so the file cannot be opened for writing.
  const std::filesystem::path target = folder / "missing" / "statement.pdf";
  const auto raised = pc::testing::errorRaisedBy([&] { writePdf(twoOrientations(), target.string(), "test"); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->number(), err::PathFileAccess);
  EXPECT_NE(raised->description().find(target.string()), std::string::npos) << raised->description();
  // Neither a partial file nor the missing parent folder may be created on the way to the error.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(PreviewWidget, PrintsEveryPageAndTellsBeforeAndAfter) {
  TempFolder folder;
  PreviewWidget widget;
  // document() hands out a reference, so the assignment replaces the widget's pages in place;
  // refresh() is called afterwards to take up the change.
  widget.document() = twoOrientations();
  widget.refresh();
  // Attached after refresh(), so that only the codes sent while printing are counted.
  QSignalSpy codes(&widget, &PreviewWidget::notification);
  QPrinter printer(QPrinter::HighResolution);
  // Printing into a PDF file takes the real print path without needing a printer, and lets the
  // page sizes be compared with those from writePdf.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::filesystem::path pdf = folder / "printed.pdf";
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  widget.print(printer);
  ASSERT_EQ(codes.size(), 2);
  EXPECT_EQ(codes[0][0].toInt(), PreviewWidget::kPrintStarting);
  EXPECT_EQ(codes[1][0].toInt(), PreviewWidget::kPrintEnded);
  EXPECT_EQ(pdfPageSizes(pdf, folder.path()), (std::vector<std::string>{"595x842", "842x595"}));
  const auto text = runProgram({"pdftotext", pdf.string(), "-"}, folder.path());
  EXPECT_NE(text.out.find("J Smith"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace pc::preview
