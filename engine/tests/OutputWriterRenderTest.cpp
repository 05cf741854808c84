// What each output mode writes: documents, layouts, cells, escaped values,
// inline marks and the page header.
#include <gtest/gtest.h>

#include "engine/tests/OutputTestSupport.h"

namespace pc::engine {
namespace {

using WriterRendering = WriterTest;

// What an RTF document titled J Smith begins with. It leaves three groups open, for the document,
// the font and the size, and the rows are written inside them. Lengths are in twips and the font
// size is in half points, so fs24 is 12 points.
constexpr const char* kRtfStart =
    "{\\rtf1\\ansi\\deff0{\\info{\\company Quorvane Limited}{\\title J Smith}}"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}\\viewkind1\\pard\\lang2057"
    "\\psz9\\paperw11907\\paperh16840\\margl1080\\margr1080\\margt1080\\margb1080 {\\f0{\\fs24 ";
// Closes the size and font groups, repeats the page set-up and then closes the document's group,
// which matches the three groups opened by kRtfStart.
constexpr const char* kRtfEnd =
    "\\pard }}\\psz9\\paperw11907\\paperh16840\\margl1080\\margr1080\\margt1080\\margb1080 }";

TEST_F(WriterRendering, TheHtmlWorkedExample) {
  std::string doc = start(OM_HTML, "J Smith");
  // A line with columns does two jobs: it starts the table and writes its own text as the first
  // row. The table stays open for more rows until EndOutput closes it.
  doc += process(defLine("Name|%ClaimantName%", "< 50|> 50"));
  doc += writer_.EndOutput();
  EXPECT_EQ(doc,
            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
            "<title>J Smith</title></head><body><font size=\"3\" face=\"Arial\">"
            "<table width=\"100%\" border=\"1\" cellspacing=\"1\"><tr>"
            "<td width=\"50%\" align=\"left\" valign=\"top\"><font size=\"3\" face=\"Arial\">Name"
            "</font></td><td width=\"50%\" align=\"right\" valign=\"top\"><font size=\"3\" "
            "face=\"Arial\">J Smith</font></td></tr></table></font></body>");
}

TEST_F(WriterRendering, TheRtfWorkedExampleInTableRows) {
  EXPECT_EQ(start(OM_RTFBox, "J Smith"), kRtfStart);
  // The paper is 11907 wide and each side margin takes 1080, which leaves 9747.
  EXPECT_EQ(writer_.PageWidth(), 9747);
  // The cellx numbers are right edges, added up from widths that are already rounded. Half of 9747
  // is 4873.5, so each column gets 4874 and the second edge is 9748, one more than the page width.
  EXPECT_EQ(process(defLine("Name|%ClaimantName%", "< 50|> 50")),
            "\\trowd\\trgaph100\\trleft100\\clvertalt\\cellx4874\\clvertalt\\cellx9748 "
            "\\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 Name}}\\cell"
            "\\pard\\qr\\widctlpar\\intbl {\\f0{\\fs24 J Smith}}\\cell\\row");
  // Later rows carry only their cells.
  EXPECT_EQ(process(defLine("Ref|R1")),
            "\\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 Ref}}\\cell"
            "\\pard\\qr\\widctlpar\\intbl {\\f0{\\fs24 R1}}\\cell\\row");
  EXPECT_EQ(writer_.EndOutput(), kRtfEnd);
}

TEST_F(WriterRendering, TheRtfWorkedExampleWithTabStops) {
  EXPECT_EQ(start(OM_RTFTabs, "J Smith"), kRtfStart);
  // A right-aligned column has its stop at its right edge, 9748. The first column is left-aligned
  // and begins at the margin, so it needs neither a stop nor a tab.
  EXPECT_EQ(process(defLine("Name|%ClaimantName%", "< 50|> 50")),
            "\\pard\\tqr\\tx9748 \\widctlpar {\\f0{\\fs24 Name}}"
            "\\widctlpar\\tab {\\f0{\\fs24 J Smith}}\\par ");
  EXPECT_EQ(writer_.EndOutput(), kRtfEnd);
}

TEST_F(WriterRendering, TabStopsByAlignment) {
  struct Case {
    const char* columns;
    const char* tableStart;
    const char* firstCell;
  };
  // The columns of 50 are 4874 wide. Centred ones stop at 4874 / 2 = 2437 and at 4874 + 2437 =
  // 7311. The left column after a right one starts at 4874 + 30 = 4904. With 30 and 70 the second
  // column starts at 30% of 9747, which is 2924.
  for (const Case& c : {
           // Centred columns: a stop at each middle; column 0 tabs to its stop.
           Case{"^ 50|^ 50", "\\pard\\tqc\\tx2437\\tqc\\tx7311 ", "\\widctlpar\\tab "},
           // A left column after a right-aligned one keeps clear of its text.
           Case{"> 50|< 50", "\\pard\\tqr\\tx4874\\tql\\tx4904 ", "\\widctlpar\\tab "},
           Case{"= 30|= 70", "\\pard\\tql\\tx2924 ", "\\widctlpar "},
       }) {
    start(OM_RTFTabs);
    const std::string row = process(defLine("a|b", c.columns));
    EXPECT_TRUE(row.starts_with(std::string(c.tableStart) + c.firstCell + "{")) << c.columns << ": " << row;
  }
}

TEST_F(WriterRendering, ForceLeftWritesCentredAndRightColumnsLeftAligned) {
  writer_.setForceLeft(true);
  start(OM_RTFBox);
  // The three columns differ so that one row shows both sides of the rule: ^ and > lose their
  // alignment, while = stays justified.
  const std::string rows = process(defLine("a|b|c", "^ 20|> 30|= 50"));
  EXPECT_EQ(rows.find("\\qc"), std::string::npos) << rows;
  EXPECT_EQ(rows.find("\\qr"), std::string::npos) << rows;
  EXPECT_NE(rows.find("\\pard\\qj\\widctlpar\\intbl {\\f0{\\fs24 c}}"), std::string::npos) << rows;

  start(OM_RTFTabs);
  // The second stop is 4874 and not 4904: the first column is now written left, so there is no
  // right-aligned text to keep clear of.
  EXPECT_TRUE(process(defLine("a|b", "^ 50|> 50")).starts_with("\\pard\\tql\\tx4874 \\widctlpar {"));

  start(OM_HTML);
  const std::string html = process(defLine("a|b", "^ 50|> 50"));
  EXPECT_EQ(html.find("center"), std::string::npos) << html;
  EXPECT_EQ(html.find("right"), std::string::npos) << html;
}

TEST_F(WriterRendering, VerticalAlignmentOfCells) {
  start(OM_RTFBox);
  // The sign + centres a cell vertically and _ puts it at the bottom; x is neither, so that cell
  // stays at the top. Three equal shares of 9747 are 3249 each.
  EXPECT_TRUE(process(defLine("a|b|c", "+ 1|_ 1|x 1"))
                  .starts_with("\\trowd\\trgaph100\\trleft100\\clvertalc\\cellx3249"
                               "\\clvertalb\\cellx6498\\clvertalt\\cellx9747 "));
  start(OM_HTML);
  // A column can carry a vertical and a horizontal sign together. The shares are 1 and 3 of 4, so
  // 25% and 75%.
  const std::string html = process(defLine("a|b", "+^ 1|_> 3"));
  EXPECT_NE(html.find("<td width=\"25%\" align=\"center\" valign=\"middle\">"), std::string::npos);
  EXPECT_NE(html.find("<td width=\"75%\" align=\"right\" valign=\"bottom\">"), std::string::npos);
}

TEST_F(WriterRendering, ANewPageStartsBeforeItsTable) {
  start(OM_RTFBox);
  // Opens a table first, so that the next line has something to end before its page begins.
  process(defLine("a", "100"));
  // The order matters: the old table is ended, the section and its page set-up follow, and the new
  // table comes last because its edges depend on the new width. Half of 14680 is 7340.
  EXPECT_EQ(process(defLine("a|b", "L 50|50")),
            "\\pard \\sect\\sectd\\psz9\\paperw16840\\paperh11907\\lndscpsxn\\margl1080\\margr1080"
            "\\margt1080\\margb1080 \\trowd\\trgaph100\\trleft100\\clvertalt\\cellx7340"
            "\\clvertalt\\cellx14680 \\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 a}}\\cell"
            "\\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 b}}\\cell\\row");

  start(OM_HTML);
  process(defLine("a", "100"));
  // HTML has no pages, so a new page becomes a rule between the closed table and the next one.
  EXPECT_TRUE(process(defLine("a", "P 100"))
                  .starts_with("</table><hr><table width=\"100%\" border=\"1\" cellspacing=\"1\"><tr>"));
}

TEST_F(WriterRendering, DocumentsWithoutATitle) {
  EXPECT_NE(start(OM_RTFBox).find("{\\info{\\company Quorvane Limited}{\\title }}"),
            std::string::npos);
  EXPECT_NE(start(OM_HTML).find("<title></title>"), std::string::npos);
  // The preview is given rows and a format and no document text, so both its start and its end are
  // empty.
  EXPECT_EQ(start(OM_VSView, "J Smith"), "");
  EXPECT_EQ(writer_.EndOutput(), "");
}

TEST_F(WriterRendering, TitlesAreEscapedOnOneLine) {
  // A carriage return and line feed together become one space. Braces and the backslash get a
  // backslash, and the pound sign is written by its code, 163.
  EXPECT_NE(start(OM_RTFBox, "A{B}\\C\r\nD \xC2\xA3").find("{\\title A\\{B\\}\\\\C D \\u163?}"),
            std::string::npos);
  EXPECT_NE(start(OM_HTML, "<A & \"B\">\nC").find("<title>&lt;A &amp; &quot;B&quot;&gt; C</title>"),
            std::string::npos);
}

// The text of the one cell of a one-column row, in each mode.
class ValueEscaping : public WriterTest {
 protected:
  // Puts the value where text has its %V% and returns the bare cell, so the cases can compare
  // exact text without the row round it.
  std::string cellOf(OutputModes mode, const std::string& value, const std::string& text = "%V%") {
    source_->values["V"] = value;
    start(mode);
    // The table start comes with the layout line, so that line goes first without text and the row
    // under test is nothing but its cell.
    process(defLine("", "100"));
    const std::string row = process(defLine(text));
    switch (mode) {
      case OM_RTFBox: return strip(row, "\\pard\\ql\\widctlpar\\intbl {\\f0{\\fs24 ", "}}\\cell\\row");
      case OM_HTML:
        return strip(row, "<tr><td width=\"100%\" align=\"left\" valign=\"top\"><font size=\"3\" face=\"Arial\">",
                     "</font></td></tr>");
      // The preview wraps a row in nothing and ends it with a semicolon.
      default: return strip(row, "", ";");
    }
  }

  static std::string strip(const std::string& row, std::string_view front, std::string_view back) {
    EXPECT_TRUE(row.starts_with(front) && row.ends_with(back)) << row;
    // A failed EXPECT does not stop the method. In a short row the two ends may overlap or be
    // missing, and the unsigned subtraction below would then wrap round.
    if (row.size() < front.size() + back.size()) return row;
    return row.substr(front.size(), row.size() - front.size() - back.size());
  }
};

TEST_F(ValueEscaping, ValuesAreEscapedForTheirMode) {
  struct Case {
    OutputModes mode;
    std::string value;
    std::string written;
  };
  // Built by count, since a NUL inside a plain literal would cut the string short.
  const std::string nul(1, '\0');
  // RTF writes a character beyond ASCII as a signed 16-bit number: the emoji's two UTF-16 halves,
  // 55357 and 56832, less 65536 give -10179 and -8704. A byte that is not valid UTF-8 becomes the
  // replacement character, 65533 - 65536 = -3. NUL counts as a line break, and other control
  // characters except tab and line feed are dropped. In HTML, spaces are made unbreakable at the
  // start of a cell and left alone further on.
  for (const Case& c : {
           Case{OM_RTFBox, "a\\b{c}\nd\r", "a\\\\b\\{c\\}\\par d"},
           Case{OM_RTFBox, "\xC2\xA3" "5 \xE2\x82\xAC", "\\u163?5 \\u8364?"},
           Case{OM_RTFBox, "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
           Case{OM_RTFBox, "a" + nul + "b\tc\x01\x1F\x7F" "d", "a\\par b\\tab c" "d"},
           Case{OM_RTFBox, "bad \xFF\xC3 end", "bad \\u-3?\\u-3? end"},
           Case{OM_RTFBox, "<b>x</b>", "<b>x</b>"},
           Case{OM_HTML, "<i>Fish & \"Chips\"</i>\r\nnext", "&lt;i&gt;Fish &amp; &quot;Chips&quot;&lt;/i&gt;<br>next"},
           Case{OM_HTML, "a" + nul + "b\x01", "a<br>b"},
           Case{OM_HTML, "\xC2\xA3\xFF", "\xC2\xA3\xEF\xBF\xBD"},
           Case{OM_HTML, "  x", "&nbsp;&nbsp;x"},
           Case{OM_HTML, "", "&nbsp;"},
           Case{OM_HTML, "a  b ", "a  b "},
           Case{OM_VSView, "a\\b{c}<i>&\n" + nul, "a\\b{c}<i>&\n" + nul},
           // The preview reads a cell that starts with a brace as RTF.
           Case{OM_VSView, "{J} \\ \xC2\xA3", "{\\{J\\} \\\\ \\u163?}"},
       }) {
    EXPECT_EQ(cellOf(c.mode, c.value), c.written) << c.mode << ": " << c.value;
  }
}

TEST_F(ValueEscaping, UnknownTagTextIsEscapedLikeAnyValue) {
  // The name between the percent signs comes back into the text through the message, so it has to
  // be escaped like something typed.
  EXPECT_EQ(cellOf(OM_HTML, "", "%<x>%"), "Unknown tag %&lt;x&gt;%");
  EXPECT_EQ(cellOf(OM_RTFBox, "", "%{x}%"), "Unknown tag %\\{x\\}%");
}

TEST_F(ValueEscaping, TheDefinitionsOwnTextIsWrittenAsItStands) {
  // Definitions may hold markup of the target format, so tags, entities and control words in them
  // pass unchanged. The same characters in a value would be escaped.
  EXPECT_EQ(cellOf(OM_HTML, "", "<u>under</u> &amp;"), "<u>under</u> &amp;");
  EXPECT_EQ(cellOf(OM_RTFBox, "", "{\\ul under}"), "{\\ul under}");
  // ... except that RTF leaves the writer as ASCII.
  EXPECT_EQ(cellOf(OM_RTFBox, "", "\xC2\xA3%V%"), "\\u163?");
}

// Inline marks convert only where the definition wrote them.
TEST_F(ValueEscaping, InlineMarks) {
  struct Case {
    OutputModes mode;
    const char* text;
    const char* value;
    const char* written;
  };
  // The size numbers are steps: in RTF 2 is fs20, 3 is fs24 and 7 is fs72, while HTML takes the
  // step itself. Marks are known in lower case only, so <B> stays text. In the preview an outer
  // pair of braces marks the whole cell as RTF.
  for (const Case& c : {
           Case{OM_RTFBox, "<b>bold</b> <i>it</i>", "", "{\\b bold} {\\i it}"},
           Case{OM_RTFBox, "<fs3>big</fs> <fs7>", "", "{\\fs24 big} {\\fs72 "},
           Case{OM_RTFBox, "<B>x</B>", "", "<B>x</B>"},
           // A size mark opened before a value closes after it.
           Case{OM_RTFBox, "<fs2>%V%</fs>", "x", "{\\fs20 x}"},
           Case{OM_HTML, "<fs2>%V%</fs>", "x", "<font size=\"2\">x</font>"},
           // A value's own marks open no size group.
           Case{OM_RTFBox, "a</fs>%V%", "<fs2>", "a</fs><fs2>"},
           Case{OM_RTFBox, "<b>%V%</b>", "<i>Smith", "{\\b <i>Smith}"},
           Case{OM_RTFTabs, "<b>%V%</b>", "<fs1>", "{\\b <fs1>}"},
           Case{OM_HTML, "<b>%V%</b>", "<i>Smith", "<b>&lt;i&gt;Smith</b>"},
           Case{OM_HTML, "<fs2>small</fs> <b>b</b>", "", "<font size=\"2\">small</font> <b>b</b>"},
           Case{OM_HTML, "<B>x</B>", "", "<B>x</B>"},
           Case{OM_VSView, "<b>%V%</b>", "<i>", "{{\\b <i>}}"},
           // A cell with marks reaches the preview as RTF: 7-bit, values escaped.
           Case{OM_VSView, "<b>%V%</b>", "\xC2\xA3" "159,179", "{{\\b \\u163?159,179}}"},
           Case{OM_VSView, "<fs3>%V%</fs> \xC3\x93", "Zo\xC3\xAB {O}\\", "{{\\fs24 Zo\\u235? \\{O\\}\\\\} \\u211?}"},
           Case{OM_VSView, "<i>%V%</i>", "\xE7\x8E\x8B \xF0\x9F\x98\x80", "{{\\i \\u29579? \\u-10179?\\u-8704?}}"},
       }) {
    source_->values["V"] = std::string(c.value);
    start(c.mode);
    process(defLine("", "100"));
    OutputLine line = defLine(c.text);
    line.InlineChange = true;
    const std::string row = writer_.ProcessLine(line);
    // The row still has its cell round the text, so the expected piece is searched for and not
    // compared with the whole.
    EXPECT_NE(row.find(c.written), std::string::npos) << c.mode << " " << c.text << ": " << row;
  }
}

// The page header stands where its line stands, in the header style.
TEST_F(WriterRendering, ThePageHeader) {
  constexpr const char* kPageField = "{\\field{\\*\\fldinst  PAGE }{\\fldrslt {\\lang1024 1}}}";
  constexpr const char* kCountField = "{\\field{\\*\\fldinst  NUMPAGES }{\\fldrslt {\\lang1024 1}}}";
  // This value looks like a page mark and holds braces. It must come out as text, while the marks
  // that the definition wrote become fields.
  source_->values["ClaimantName"] = std::string("<page> {J}");

  start(OM_RTFBox);
  OutputLine header = defLine("%ClaimantName%: Page <page> of <pagenum>", "", "Header");
  // Without a header style the alignment word keeps its delimiting space.
  EXPECT_EQ(writer_.ProcessLine(header), std::string("{\\header\\qc <page> \\{J\\}: Page ") +
                                             kPageField + " of " + kCountField + "\\par}");
  EXPECT_TRUE(header.Header);

  // A style named Header now applies to header lines. Its size 1 is written as fs16, and its font
  // group follows the alignment word directly, so no space is needed there.
  writer_.setCurrentStyleName("Header");
  writer_.setCurrentStyleFontSize(1);
  writer_.AddCurrentStyle();
  start(OM_RTFTabs);
  header = defLine("Page <page>", "<", "Header");
  EXPECT_EQ(writer_.ProcessLine(header),
            std::string("{\\header\\ql{\\f0{\\fs16 Page ") + kPageField + "}}\\par}");
  // The writer also keeps the finished header, the same text that the line returned.
  EXPECT_EQ(writer_.Header(), std::string("{\\header\\ql{\\f0{\\fs16 Page ") + kPageField + "}}\\par}");

  start(OM_HTML);
  header = defLine("Page <page>", "", "Header");
  // A page header has no place in HTML, so nothing is written, but the line is still marked as a
  // header for the caller.
  EXPECT_EQ(writer_.ProcessLine(header), "");
  EXPECT_TRUE(header.Header);

  start(OM_VSView);
  header = defLine("<b>%ClaimantName%</b> <page>", ">", "Header");
  header.InlineChange = true;
  // In the preview <page> stays as it is written. The text carries no alignment either; that is
  // handed over through HeaderAlign.
  EXPECT_EQ(writer_.ProcessLine(header), "{{\\b <page> {J}} <page>}");
  EXPECT_EQ(writer_.HeaderAlign(), HA_Right);
}

// The layout outlives its document: the next one's rows use it with no
// table start, and its end adds no table end.
TEST_F(WriterRendering, TheLayoutIsKeptFromOneDocumentToTheNext) {
  start(OM_HTML);
  process(defLine("a|b", "< 50|> 50"));
  // This document wrote a table start of its own, so its end has a table to close.
  EXPECT_TRUE(writer_.EndOutput().starts_with("</table>"));

  start(OM_HTML);
  EXPECT_TRUE(process(defLine("c|d")).starts_with("<tr><td width=\"50%\" align=\"left\""));
  EXPECT_EQ(writer_.EndOutput(), "</font></body>");
}

}  // namespace
}  // namespace pc::engine
