// The writer's settings: page set-up, font sizes, fonts, styles, the
// defaults a document starts with, and the by-name table.
#include <gtest/gtest.h>

#include "engine/output/clsQVROutput.h"
#include "engine/tests/OutputTestSupport.h"

namespace pc::engine {
namespace {

using WriterSettings = WriterTest;

// Only the name and the RTF definition are filled in. The number and the start and end texts are
// left for AddFont, which writes them into the object passed to it.
OutputFont fontNamed(std::string name, std::string definition = {}) {
  OutputFont font;
  font.FontName = std::move(name);
  font.RTFDefinition = std::move(definition);
  return font;
}

// Font is the zero-based number that AddFont gave out, and size is an index into the writer's size
// table, not a point size: index 3 means 12 points by default.
OutputStyle styleOf(std::string name, int16_t font, int16_t size) {
  OutputStyle style;
  style.StyleName = std::move(name);
  style.Font = font;
  style.FontSize = size;
  return style;
}

// The constructor works the page out while its margins are still zero, so the margin properties
// and the page texts disagree until the next page set-up.
TEST_F(WriterSettings, ANewWriterIsA4PortraitWorkedOutBeforeItsMargins) {
  clsQVROutput w;
  EXPECT_EQ(w.PaperSize(), 9);
  EXPECT_EQ(w.Orientation(), 1);
  EXPECT_EQ(w.PaperWidth(), 11907);
  EXPECT_EQ(w.PaperHeight(), 16840);
  EXPECT_EQ(w.MarginLeft(), 1080);
  EXPECT_EQ(w.MarginRight(), 1080);
  EXPECT_EQ(w.MarginTop(), 1080);
  EXPECT_EQ(w.MarginBottom(), 1080);
  EXPECT_EQ(w.PageWidth(), 11907);
  // The margins already read 1080, but this text was built earlier and holds zeros; the width is
  // likewise the full 11907 of the paper.
  EXPECT_EQ(w.PageSetup(), "\\psz9\\paperw11907\\paperh16840\\margl0\\margr0\\margt0\\margb0 ");

  // Setting the orientation it already has is not skipped: it runs the page set-up again, now with
  // the margins, so 11907 - 1080 - 1080 = 9747.
  w.setOrientation(1);
  EXPECT_EQ(w.PageWidth(), 9747);
  EXPECT_EQ(w.PageSetup(),
            "\\psz9\\paperw11907\\paperh16840\\margl1080\\margr1080\\margt1080\\margb1080 ");
}

TEST_F(WriterSettings, LandscapeWithItsOwnMargins) {
  // The margins come first because setting the orientation is the step that takes them into the
  // page texts.
  writer_.setMarginTop(720);
  writer_.setMarginBottom(576);
  writer_.setOrientation(2);
  EXPECT_EQ(writer_.PaperWidth(), 16840);
  EXPECT_EQ(writer_.PaperHeight(), 11907);
  // Landscape swaps the two paper sides, and only the left and right margins reduce the width:
  // 16840 - 1080 - 1080 = 14680.
  EXPECT_EQ(writer_.PageWidth(), 14680);
  EXPECT_EQ(writer_.PageSetup(),
            "\\psz9\\paperw16840\\paperh11907\\lndscpsxn\\margl1080\\margr1080\\margt720\\margb576 ");
  writer_.setOrientation(1);
  EXPECT_EQ(writer_.PageWidth(), 9747);
}

TEST_F(WriterSettings, AnUnsupportedPageChangesNothing) {
  // Starting from landscape makes the check sharper: a refused value that fell back to the
  // portrait default would show.
  writer_.setOrientation(2);
  const std::string setup = writer_.PageSetup();
  for (const auto& [what, set] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"Orientation 3", [&] { writer_.setOrientation(3); }},
           {"Orientation 0", [&] { writer_.setOrientation(0); }},
           {"PaperSize 1", [&] { writer_.setPaperSize(1); }},
       }) {
    // The value has to be refused before anything is stored, since the settings and the texts
    // derived from them must all read as they did before the call.
    EXPECT_EQ(raisedBy(set).number, 340) << what;
    EXPECT_EQ(writer_.Orientation(), 2) << what;
    EXPECT_EQ(writer_.PaperSize(), 9) << what;
    EXPECT_EQ(writer_.PageWidth(), 14680) << what;
    EXPECT_EQ(writer_.PageSetup(), setup) << what;
  }
}

// The output mode is looked at only while the page is being set up. Changing the mode alone leaves
// the old width, in both directions, until an orientation is set again.
TEST_F(WriterSettings, HtmlTablesFillThePageOnlyFromTheNextPageSetUp) {
  writer_.setOutputMode(OM_HTML);
  EXPECT_EQ(writer_.PageWidth(), 11907);
  writer_.setOrientation(1);
  // In HTML mode the width is a fixed 100 and takes no account of paper or margins.
  EXPECT_EQ(writer_.PageWidth(), 100);
  writer_.setOutputMode(OM_RTFBox);
  EXPECT_EQ(writer_.PageWidth(), 100);
  writer_.setOrientation(1);
  EXPECT_EQ(writer_.PageWidth(), 9747);
}

// A size is doubled, rounded to a whole number with ties going to the even one, and halved again
// when read.
TEST_F(WriterSettings, FontSizesAreHeldInHalfPointsHalvesToEven) {
  // Index 0 is a valid entry that holds 0; the seven real sizes are at 1 to 7.
  EXPECT_EQ(writer_.FontSize(0), 0);
  const double defaults[] = {8, 10, 12, 14, 18, 24, 36};
  for (int16_t i = 1; i <= 7; ++i) EXPECT_EQ(writer_.FontSize(i), defaults[i - 1]) << i;

  struct Case {
    double points;
    double readBack;
  };
  // 10.25 doubles to 20.5, which rounds to 20 and reads back as 10; 10.75 gives 21.5, then 22 and
  // 11; 11.25 gives 22.5, then 22 and 11. 9.5 doubles to exactly 19 and is kept.
  for (const Case c : {Case{10.25, 10}, Case{10.75, 11}, Case{11.25, 11}, Case{9.5, 9.5}}) {
    writer_.setFontSize(2, c.points);
    EXPECT_EQ(writer_.FontSize(2), c.readBack) << c.points;
  }

  const Raised outside = raisedBy([&] { writer_.FontSize(8); });
  EXPECT_EQ(outside.number, 9);
  EXPECT_EQ(outside.source, "clsQVROutput:FontSize Get->");
  EXPECT_EQ(raisedBy([&] { writer_.setFontSize(-1, 10); }).number, 9);
  // 20000 points are 40000 half points, above the 32767 of a signed 16-bit integer. The call
  // raises error 6, overflow, and the entry keeps its 8 points.
  EXPECT_EQ(raisedBy([&] { writer_.setFontSize(1, 20000); }).number, 6);
  EXPECT_EQ(writer_.FontSize(1), 8);
}

TEST_F(WriterSettings, FontsAreNumberedInOrderAndNamedOnce) {
  OutputFont arial = fontNamed("Arial", "{\\f0\\fswiss Arial;}");
  writer_.AddFont(arial);
  EXPECT_EQ(arial.FontNumber, 0);
  // The exclamation mark holds the place of the size, which a font does not know. AddStyle puts
  // the size in when it builds a style's texts from this one.
  EXPECT_EQ(arial.RTFStart, "{\\f0{\\fs! ");
  EXPECT_EQ(arial.RTFEnd, "}}");
  EXPECT_EQ(arial.HTMLStart, "<font size=\"!\" face=\"Arial\">");
  EXPECT_EQ(arial.HTMLEnd, "</font>");

  // The second way to add a font: its fields are staged on the writer one by one, then added
  // together. Numbering runs on from the font added directly.
  writer_.setCurrentFontFontName("Times New Roman");
  writer_.setCurrentFontRTFDefinition("{\\f1\\froman Times New Roman;}");
  writer_.AddCurrentFont();
  EXPECT_EQ(writer_.CurrentFont().FontNumber, 1);
  EXPECT_EQ(writer_.CurrentFont().RTFStart, "{\\f1{\\fs! ");

  // Names are compared without regard to case, so this one clashes with "Arial" and raises 457,
  // the duplicate key error.
  OutputFont again = fontNamed("arial");
  EXPECT_EQ(raisedBy([&] { writer_.AddFont(again); }).number, 457);
  // Not added: a style on a third font finds none.
  OutputStyle onThird = styleOf("X", 2, 3);
  EXPECT_EQ(raisedBy([&] { writer_.AddStyle(onThird); }).number, 9);
}

TEST_F(WriterSettings, AStyleTakesItsTextsFromItsFontAndTheSizeTable) {
  writer_.setCurrentFontFontName("Arial");
  writer_.AddCurrentFont();

  writer_.setCurrentStyleName("Strong");
  writer_.setCurrentStyleFont(0);
  writer_.setCurrentStyleFontSize(3);
  writer_.setCurrentStyleBold(true);
  writer_.setCurrentStyleItalic(true);
  writer_.AddCurrentStyle();
  // Taken by value, so these checks read the style as it stood when it was added.
  const OutputStyle strong = writer_.CurrentStyle();
  EXPECT_EQ(strong.FontName, "Arial");
  EXPECT_EQ(strong.PointSize, 12);
  // Size index 3 is 12 points, written as 24 half points. Bold and italic each open one more
  // group, which makes four, and RTFEnd must close all four.
  EXPECT_EQ(strong.RTFStart, "{\\f0{\\fs24 {\\b {\\i ");
  EXPECT_EQ(strong.RTFEnd, "}}}}");
  // HTML gets the table index, 3, where RTF gets the half points. The end tags run in reverse
  // order of the start tags.
  EXPECT_EQ(strong.HTMLStart, "<font size=\"3\" face=\"Arial\"><b><i>");
  EXPECT_EQ(strong.HTMLEnd, "</i></b></font>");

  // Size index 0 is accepted and gives a size of 0, unlike index 8 below, which is an error.
  OutputStyle zero = styleOf("Tiny", 0, 0);
  writer_.AddStyle(zero);
  EXPECT_EQ(zero.PointSize, 0);
  EXPECT_EQ(zero.RTFStart, "{\\f0{\\fs0 ");

  // Texts are fixed when the style is added.
  writer_.setFontSize(3, 11);
  OutputStyle later = styleOf("Later", 0, 3);
  writer_.AddStyle(later);
  EXPECT_EQ(later.RTFStart, "{\\f0{\\fs22 ");
  // Adding a style as an object leaves the staged one alone, so the current style is still
  // "Strong" with its 24 half points.
  EXPECT_EQ(writer_.CurrentStyle().RTFStart, "{\\f0{\\fs24 {\\b {\\i ");

  OutputStyle duplicate = styleOf("STRONG", 0, 3);
  EXPECT_EQ(raisedBy([&] { writer_.AddStyle(duplicate); }).number, 457);
  OutputStyle noFont = styleOf("Other", 1, 3);
  EXPECT_EQ(raisedBy([&] { writer_.AddStyle(noFont); }).number, 9);
  OutputStyle badSize = styleOf("Huge", 0, 8);
  const Raised huge = raisedBy([&] { writer_.AddStyle(badSize); });
  EXPECT_EQ(huge.number, 9);
  // A missing font and a bad size index both raise 9. The source tells them apart: it lists the
  // calls from the outermost to the one that failed, here the size lookup inside AddStyle.
  EXPECT_EQ(huge.source, "clsQVROutput:AddStyle->clsQVROutput:FontSize Get->");
}

TEST_F(WriterSettings, AnEmptyWriterStartsWithArialAndAPlainTwelvePointStyle) {
  // With no fonts or styles added, StartOutput supplies one of each before it writes the
  // document's opening.
  const std::string start = writer_.StartOutput();
  EXPECT_EQ(writer_.CurrentFont().FontName, "Arial");
  const OutputStyle style = writer_.CurrentStyle();
  EXPECT_EQ(style.StyleName, "");
  EXPECT_EQ(style.PointSize, 12);
  EXPECT_EQ(style.RTFStart, "{\\f0{\\fs24 ");
  EXPECT_TRUE(writer_.StyleChange());
  // No style is named as a header and none is made up for it, so its name and texts stay empty.
  EXPECT_EQ(writer_.HeaderStyle().StyleName, "");
  EXPECT_EQ(writer_.HeaderStyle().RTFStart, "");
  // The margins are zero here because nothing has run the page set-up since the writer was
  // constructed. The text ends with the default style's start, so its groups are left open.
  EXPECT_TRUE(start.ends_with("{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}}\\viewkind1\\pard"
                              "\\lang2057\\psz9\\paperw11907\\paperh16840\\margl0\\margr0\\margt0"
                              "\\margb0 {\\f0{\\fs24 "))
      << start;
}

TEST_F(WriterSettings, TheHeaderStyleIsFoundInAnyCase) {
  writer_.setCurrentFontFontName("Arial");
  writer_.AddCurrentFont();
  for (const char* name : {"Normal", "header"}) {
    writer_.setCurrentStyleName(name);
    // The header gets index 1, 8 points, which shows as 16 half points below; "Normal" gets 12
    // points, so the two cannot be confused.
    writer_.setCurrentStyleFontSize(name[0] == 'h' ? 1 : 3);
    writer_.AddCurrentStyle();
  }
  writer_.StartOutput();
  // "header" was staged last, yet StartOutput goes back to the first style added.
  EXPECT_EQ(writer_.CurrentStyle().StyleName, "Normal");
  EXPECT_EQ(writer_.HeaderStyle().StyleName, "header");
  EXPECT_EQ(writer_.HeaderStyle().RTFStart, "{\\f0{\\fs16 ");
}

TEST_F(WriterSettings, PageNumbersGoIntoAHeaderText) {
  EXPECT_EQ(clsQVROutput::SubstPageNumbers("Page <page> of <pagenum>", "3", "7"), "Page 3 of 7");
  EXPECT_EQ(clsQVROutput::SubstPageNumbers("Statement", "3", "7"), "Statement");
  // The placeholders match in lower case only, unlike font and style names.
  EXPECT_EQ(clsQVROutput::SubstPageNumbers("<PAGE>", "3", "7"), "<PAGE>");
}

TEST_F(WriterSettings, DefinitionLinesAreMadeFieldForField) {
  // The five texts all differ, so a pair of swapped arguments would show.
  const OutputLine line =
      clsQVROutput::MakeOutputLine("t", "f", "r", "c", "s", true, false, true);
  EXPECT_EQ(line.OutputText, "t");
  EXPECT_EQ(line.Flags, "f");
  EXPECT_EQ(line.Repeat, "r");
  EXPECT_EQ(line.Columns, "c");
  EXPECT_EQ(line.Style, "s");
  EXPECT_TRUE(line.Heading);
  EXPECT_FALSE(line.InlineChange);
  EXPECT_TRUE(line.Header);
}

TEST_F(WriterSettings, EveryDeclaredNameResolvesByName) {
  // Upper-casing each name proves that the lookup ignores case. An entry without a getter must at
  // least have a setter.
  for (const auto& entry : clsQVROutput::properties().entries()) {
    if (entry.get)
      EXPECT_NO_THROW(writer_.getProperty(withCase(std::string(entry.name), ::toupper)))
          << entry.name;
    else
      EXPECT_TRUE(entry.set) << entry.name;
  }
}

TEST_F(WriterSettings, SettingsAndStagingByName) {
  writer_.setProperty("marginleft", Variant(int32_t{500}));
  writer_.setProperty("ORIENTATION", Variant(int16_t{2}));
  // The margin set by name is used by the orientation set after it: 16840 - 500 - 1080 = 15260.
  EXPECT_EQ(writer_.getProperty("PageWidth"), Variant(int32_t{16840 - 500 - 1080}));
  EXPECT_EQ(raisedBy([&] { writer_.setProperty("Orientation", Variant(int32_t{5})); }).number,
            340);

  writer_.setProperty("CurrentFontFontName", Variant("Arial"));
  writer_.AddCurrentFont();
  writer_.setProperty("CurrentStyleName", Variant("Loud"));
  writer_.setProperty("CurrentStyleFontSize", Variant(int16_t{5}));
  writer_.setProperty("CurrentStyleBold", Variant(true));
  writer_.AddCurrentStyle();
  // No font number was staged, so the style uses font 0; size index 5 is 18 points, or 36 half
  // points.
  EXPECT_EQ(writer_.CurrentStyle().RTFStart, "{\\f0{\\fs36 {\\b ");

  // Staging names can be written but not read, and PageBreak can be read but not written. Both
  // raise 438, the same number as an unknown name.
  EXPECT_EQ(raisedBy([&] { writer_.getProperty("CurrentStyleName"); }).number, 438);
  EXPECT_EQ(raisedBy([&] { writer_.setProperty("PageBreak", Variant(true)); }).number, 438);
  EXPECT_EQ(raisedBy([&] { writer_.getProperty("NoSuchSetting"); }).number, 438);
  // "Yes" cannot be converted to a flag, which is error 13, type mismatch.
  EXPECT_EQ(raisedBy([&] { writer_.setProperty("CurrentStyleBold", Variant("Yes")); }).number,
            13);
}

}  // namespace
}  // namespace pc::engine
