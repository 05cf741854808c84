// The reader of the statement's RTF: tables, tab stops, looks, the
// characters the writer escapes and the parts a reader does not show.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <string>
#include <vector>

#include "common/qt/RtfDocumentReader.h"
#include "common/qt/RtfRuns.h"

namespace pc::rtf {
namespace {

// Looks at the direct children of the root frame, so a table nested in a cell would not be listed.
// Frames that are not tables fail the cast and are passed over.
std::vector<QTextTable*> tablesOf(QTextDocument& document) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
  return tables;
}

// Selects from the cell's first position to its last. In selectedText a paragraph break is U+2029
// and not a newline, so expected texts of several paragraphs must use QChar::ParagraphSeparator.
QString cellText(QTextTable* table, int row, int column) {
  QTextTableCell cell = table->cellAt(row, column);
  QTextCursor cursor = cell.firstCursorPosition();
  cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

// A cursor's charFormat describes the character before it, so the cursor first steps over the
// cell's first character. The cell must hold text: in an empty one the step would leave the cell.
QTextCharFormat cellLook(QTextTable* table, int row, int column) {
  QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
  cursor.movePosition(QTextCursor::NextCharacter);
  return cursor.charFormat();
}

// The start of a document, with its outermost group left open: a test appends the body and the
// closing brace. The title and font names are there to show up in the text if the reader fails to
// skip them.
constexpr std::string_view kFonts =
    "{\\rtf1\\ansi\\deff0{\\info{\\company Quorvane Limited}{\\title J Smith}}"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}}"
    "\\viewkind1\\pard\\lang2057\\psz9\\paperw11907\\paperh16840\\margl1080\\margr1080\\margt1080\\margb1080 ";

TEST(RtfDocumentReader, TheWritersWorkedRowIsOneRowOfTwoCellsAtTwelvePoints) {
  QTextDocument document;
  // A bare fragment, with no \rtf header, font table or outer group, must be readable too.
  readDocument(
      "\\trowd\\trgaph100\\trleft100\\clvertalt\\cellx4874\\clvertalt\\cellx9748 "
      "\\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 Name}}\\cell\\pard\\qr\\widctlpar\\intbl "
      "{\\f0{\\fs24 J Smith}}\\cell\\row",
      document);
  const auto tables = tablesOf(document);
  ASSERT_EQ(tables.size(), 1u);
  QTextTable* table = tables[0];
  EXPECT_EQ(table->rows(), 1);
  EXPECT_EQ(table->columns(), 2);
  EXPECT_EQ(cellText(table, 0, 0), "Name");
  EXPECT_EQ(cellText(table, 0, 1), "J Smith");
  // \fs counts half points, so \fs24 is 12 points.
  EXPECT_EQ(cellLook(table, 0, 0).fontPointSize(), 12);
  EXPECT_EQ(cellLook(table, 0, 1).fontPointSize(), 12);
  EXPECT_EQ(table->cellAt(0, 1).firstCursorPosition().blockFormat().alignment(), Qt::AlignRight);
  // The cells are as wide as the row definition says: 4774 and 4874 twips.
  const auto widths = table->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 2);
  // Each \cellx gives a cell's right edge, so a width is the distance from the edge before it:
  // 4874 - 100 (\trleft) = 4774, then 9748 - 4874 = 4874.
  EXPECT_DOUBLE_EQ(widths[0].rawValue(), 4774 / kTwipsPerDocumentPixel);
  EXPECT_DOUBLE_EQ(widths[1].rawValue(), 4874 / kTwipsPerDocumentPixel);
}

TEST(RtfDocumentReader, LaterRowsKeepTheTableAndANewDefinitionStartsAnother) {
  QTextDocument document;
  std::string rtf(kFonts);
  // The second row has no \trowd of its own, so it takes the definition before it and joins the
  // same table. The \trowd after the section break starts the second table, of one column.
  rtf += "{\\f0{\\fs22 "
         "\\trowd\\trgaph100\\trleft100\\clvertalt\\cellx3000\\clvertalt\\cellx6000\\clvertalt\\cellx9000 "
         "\\pard\\ql\\widctlpar\\intbl a1\\cell\\pard\\ql\\widctlpar\\intbl \\cell"
         "\\pard\\ql\\widctlpar\\intbl a3\\cell\\row"
         "\\pard\\ql\\widctlpar\\intbl b1\\cell\\pard\\ql\\widctlpar\\intbl b2\\par more\\cell\\row"
         "\\pard \\sect\\sectd\\psz9\\lndscpsxn "
         "\\trowd\\trgaph100\\trleft100\\clvertalt\\cellx9000 \\pard\\qc\\widctlpar\\intbl c1\\cell\\row"
         "\\pard after}}\\psz9}";
  readDocument(rtf, document);
  const auto tables = tablesOf(document);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0]->rows(), 2);
  EXPECT_EQ(tables[0]->columns(), 3);
  // An empty cell keeps its place; otherwise a3 would slide into column 1.
  EXPECT_EQ(cellText(tables[0], 0, 1), "");
  EXPECT_EQ(cellText(tables[0], 0, 2), "a3");
  // \par inside a cell starts a new paragraph in that cell, not a new row.
  EXPECT_EQ(cellText(tables[0], 1, 1), QString("b2") + QChar::ParagraphSeparator + "more");
  EXPECT_EQ(tables[1]->rows(), 1);
  EXPECT_EQ(cellText(tables[1], 0, 0), "c1");
  EXPECT_TRUE(document.toPlainText().endsWith("after"));
  EXPECT_FALSE(document.toPlainText().contains("J Smith")) << "the title is not shown";
  EXPECT_FALSE(document.toPlainText().contains("Arial")) << "nor the font table";
}

TEST(RtfDocumentReader, TabStopRowsAreParagraphsWithTheirStops) {
  QTextDocument document;
  // \tqc, \tqr and \tql set the kind of the stop that the next \tx places: centred at 2000, right
  // at 9748, left at 9778. The space after a control word ends the word and is not text, so none
  // appears around the tabs.
  readDocument(
      "\\pard\\tqc\\tx2000\\tqr\\tx9748\\tql\\tx9778 \\widctlpar {\\f0{\\fs24 Name}}"
      "\\widctlpar\\tab {\\f0{\\fs24 mid}}\\widctlpar\\tab {\\f0{\\fs24 J Smith}}\\widctlpar\\tab x\\par "
      "\\pard after\\par ",
      document);
  const QTextBlock row = document.begin();
  EXPECT_EQ(row.text(), "Name\tmid\tJ Smith\tx");
  const auto tabs = row.blockFormat().tabPositions();
  ASSERT_EQ(tabs.size(), 3);
  EXPECT_EQ(tabs[0].type, QTextOption::CenterTab);
  EXPECT_DOUBLE_EQ(tabs[0].position, 2000 / kTwipsPerDocumentPixel);
  EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
  EXPECT_DOUBLE_EQ(tabs[1].position, 9748 / kTwipsPerDocumentPixel);
  EXPECT_EQ(tabs[2].type, QTextOption::LeftTab);
  // \pard clears the stops for the next paragraph.
  EXPECT_EQ(row.next().text(), "after");
  EXPECT_TRUE(row.next().blockFormat().tabPositions().isEmpty());
}

TEST(RtfDocumentReader, ThePageHeaderAndItsFieldsAreNotShown) {
  QTextDocument document;
  readDocument(std::string(kFonts) +
                   "{\\header\\qr{\\f0{\\fs16 {\\i Page {\\field{\\*\\fldinst  PAGE }{\\fldrslt "
                   "{\\lang1024 1}}} of x}}}\\par}body}",
               document);
  // An exact match: the \par inside the header group must not leave an empty paragraph before the
  // body either.
  EXPECT_EQ(document.toPlainText(), "body");
}

// A piece of RTF, the text it shows and the look of its first character.
struct RunCase {
  // Becomes the test's name, so it must be unique and hold just letters, digits and underscores.
  const char* name;
  std::string rtf;
  QString text;
  // A default CharState stands for plain text with no size or font given.
  CharState look;
};

class RtfRunsTest : public ::testing::TestWithParam<RunCase> {};

// The runs are joined before comparing, so a case does not depend on where the reader splits them.
// The look is compared for the first run alone.
TEST_P(RtfRunsTest, ReadsTextAndLook) {
  const RunCase& c = GetParam();
  const std::vector<StyledRun> runs = readRuns(c.rtf);
  QString text;
  for (const StyledRun& run : runs) text += run.text;
  EXPECT_EQ(text, c.text);
  // There is no first run to look at. The text was compared above, so a case that expected text
  // has already failed.
  if (runs.empty()) return;
  EXPECT_EQ(runs[0].look.bold, c.look.bold);
  EXPECT_EQ(runs[0].look.italic, c.look.italic);
  EXPECT_EQ(runs[0].look.halfPoints, c.look.halfPoints);
  EXPECT_EQ(runs[0].look.fontName, c.look.fontName);
}

// The values are bold, italic, half points and font name, in that order; 0 and an empty name mean
// not set.
CharState bold() { return {true, false, 0, {}}; }
CharState sized(int halfPoints) { return {false, false, halfPoints, {}}; }

INSTANTIATE_TEST_SUITE_P(
    Subset, RtfRunsTest,
    ::testing::Values(
        RunCase{"PreviewCellBold", "{{\\b Total}}", "Total", bold()},
        RunCase{"PreviewCellSize", "{\\fs24 big} small", "big small", sized(24)},
        RunCase{"BoldOffAgain", "{\\b x\\b0 y}", "xy", bold()},
        RunCase{"ItalicGroup", "{\\i it}", "it", {false, true, 0, {}}},
        RunCase{"PoundAsUnicode", "\\u163?5", QString::fromUtf8("£5"), {}},
        RunCase{"PoundAsCodePage", "\\'a3\\'80", QString::fromUtf8("£€"), {}},
        RunCase{"BeyondTheBasicPlane", "\\u-10179?\\u-8704?!", QString::fromUtf8("😀!"), {}},
        RunCase{"EscapedSymbols", "a\\\\b\\{c\\}", "a\\b{c}", {}},
        RunCase{"ParAndTab", "a\\par b\\tab c", "a\nb\tc", {}},
        RunCase{"LineEndsAreNotText", "a\r\nb", "ab", {}},
        RunCase{"FieldShowsItsResult",
                "{\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt {\\lang1024 1}}}", "1", {}},
        RunCase{"UnknownWordsSkipped", "\\foo12 \\ulnone x\\zz", "x", {}},
        RunCase{"StarredDestinationSkipped", "{\\*\\generator me;}x", "x", {}},
        RunCase{"InfoSkipped", "{\\info{\\title T}}z", "z", {}},
        RunCase{"FontFromTheTable",
                "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\\f1 x", "x",
                {false, false, 0, "Times New Roman"}},
        RunCase{"UnknownFontKeepsNone", "\\f7 x", "x", {}},
        RunCase{"SizeOutOfRangeRefused", "\\fs0 a\\fs99999999999999 b", "ab", {}},
        RunCase{"CutOffAfterBackslash", "abc\\", "abc", {}},
        RunCase{"CutOffHex", "x\\'a", "x", {}},
        RunCase{"UnclosedGroup", "{\\b x", "x", bold()},
        RunCase{"ExtraClosingBraces", "}}x", "x", {}},
        RunCase{"FallbackOnlyAfterUnicode", "\\u65?? ok", "A? ok", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pc::rtf
