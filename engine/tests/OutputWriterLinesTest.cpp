// Line processing: which lines are written, loss-table repeats, the page
// header line, layouts, tags, cells, the print preview's rows, and the
// errors a definition can cause.
#include <gtest/gtest.h>

#include "engine/errors/ErrorHandler.h"
#include "engine/tests/OutputTestSupport.h"

namespace pc::engine {
namespace {

using WriterLines = WriterTest;

// Flags holds the names of values that must be true for the line to be written, separated by bars.
// The string goes in as given, so a test can put blanks round a name or leave one empty.
OutputLine flagged(std::string text, std::string flags) {
  OutputLine line = defLine(std::move(text));
  line.Flags = std::move(flags);
  return line;
}

// Repeat names the loss table whose rows the line is written for. The writer trims the name and
// puts it in capitals before it asks the source, so a test may pass it in another form.
OutputLine repeated(std::string text, std::string table) {
  OutputLine line = defLine(std::move(text));
  line.Repeat = std::move(table);
  return line;
}

// PageBreak, Heading and StyleChange describe the last line that was written. A skipped line
// therefore leaves them as they are, and the next written line replaces them.
TEST_F(WriterLines, AFalseFlagSkipsTheLineAfterReadingEveryFlag) {
  source_->values["A"] = false;
  source_->values["B"] = true;
  writer_.setCurrentFontFontName("Arial");
  writer_.AddCurrentFont();
  // Two styles are registered so that naming Other on the first line counts as a change of style.
  // A name that is not registered would raise an error instead.
  for (const char* name : {"Normal", "Other"}) {
    writer_.setCurrentStyleName(name);
    writer_.AddCurrentStyle();
  }
  start(OM_RTFBox);
  // One line sets all three marks: L in its columns starts a new page, its style is Other, and
  // Heading is set on the line itself.
  OutputLine first = defLine("x", "L 100", "Other");
  first.Heading = true;
  process(first);
  // Unless the marks are set at this point, the later checks that a written line clears them would
  // prove nothing.
  ASSERT_TRUE(writer_.PageBreak() && writer_.Heading() && writer_.StyleChange());

  source_->reads.clear();
  // A is false and already settles the result, yet B is read as well, in the order of the list.
  EXPECT_EQ(process(flagged("y", "A | B")), "");
  EXPECT_EQ(source_->reads, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(writer_.PageBreak());
  EXPECT_TRUE(writer_.Heading());
  EXPECT_TRUE(writer_.StyleChange());

  // The string True passes as a flag just as a Boolean does, and the blanks round the names are
  // dropped. Both flags now hold, so the line is written, and as it brings no new page, heading or
  // style the three marks go back to false.
  source_->values["A"] = std::string("True");
  EXPECT_NE(process(flagged("y", " A|B ")), "");
  EXPECT_FALSE(writer_.PageBreak());
  EXPECT_FALSE(writer_.Heading());
  EXPECT_FALSE(writer_.StyleChange());
}

TEST_F(WriterLines, ALineIsRepeatedOncePerRowOfItsLossTable) {
  // The fake finds its rows by exact case. The line says mpsarray, so it gets its 3 rows only if
  // the writer asks for MPSARRAY; in any other form the table would count as having no rows.
  source_->rows["MPSARRAY"] = 3;
  start(OM_VSView);
  process(defLine("", "100"));
  std::vector<std::string> written;
  OutputLine line = repeated("row", "mpsarray");
  // The same line goes in again until Repeat turns false, which happens on the call that finds no
  // row left, so the list ends with an empty text. With 3 rows the source is asked 4 times: its
  // cursor stands at 0, 1, 2 and then 3, which is no longer below 3.
  do written.push_back(writer_.ProcessLine(line));
  while (writer_.Repeat());

  EXPECT_EQ(written, (std::vector<std::string>{"row;", "row;", "row;", ""}));
  // The first call for a table passes true to put the cursor at its start; the later ones pass
  // false and go on from there.
  EXPECT_EQ(source_->repeats, (std::vector<std::pair<std::string, bool>>{
                                  {"MPSARRAY", true}, {"MPSARRAY", false}, {"MPSARRAY", false},
                                  {"MPSARRAY", false}}));
}

TEST_F(WriterLines, TheNextLineOfTheSameTableGoesOnWithItsCursor) {
  // Five rows are more than these lines use up, so no line here is dropped because its table has
  // run out.
  source_->rows["SERPSARRAY"] = 5;
  start(OM_VSView);
  process(defLine("", "100"));
  process(repeated("a", "SERPSARRAY"));
  // Trimmed and in capitals this is the table of line a, so the cursor is not reset and line b
  // gets the second row.
  process(repeated("b", " serpsarray "));
  process(defLine("between"));  // a line without a table forgets the last one
  process(repeated("c", "SERPSARRAY"));
  EXPECT_EQ(source_->repeats, (std::vector<std::pair<std::string, bool>>{
                                  {"SERPSARRAY", true}, {"SERPSARRAY", false}, {"SERPSARRAY", true}}));
  // A skipped line leaves the last table name as it was.
  source_->values["No"] = false;
  // Had this line stored OTHER as the last table, line e would differ from it and start SERPSARRAY
  // again with true.
  OutputLine skipped = repeated("d", "OTHER");
  skipped.Flags = "No";
  process(skipped);
  process(repeated("e", "SERPSARRAY"));
  EXPECT_EQ(source_->repeats.back(), (std::pair<std::string, bool>{"SERPSARRAY", false}));
}

TEST_F(WriterLines, AHeaderLineTakesItsAlignmentFromTheFirstColumnCharacter) {
  struct Case {
    const char* columns;
    HorAlign align;
  };
  // An alignment character counts only in first place: "> 30|< 70" gives right although its second
  // column says left. With no columns at all the header is centred.
  for (const Case c : {Case{">", HA_Right}, Case{"<", HA_Left}, Case{"", HA_Centre},
                       Case{"^ 100", HA_Centre}, Case{"> 30|< 70", HA_Right}}) {
    start(OM_VSView);
    // This gives the layout that the header's own columns must not replace. Half of the page width
    // 9747 is 4873.5, rounded to 4874 for each column.
    process(defLine("a|b", "50|50"));
    // The line is passed by name and not through process, which works on a copy: the writer
    // reports a header by setting Header on the caller's line.
    OutputLine header = defLine("Head", c.columns, "Header");
    EXPECT_EQ(writer_.ProcessLine(header), "Head") << c.columns;
    EXPECT_TRUE(header.Header) << c.columns;
    EXPECT_EQ(writer_.HeaderAlign(), c.align) << c.columns;
    // The layout stays.
    EXPECT_EQ(writer_.FormatLine(), "4874|4874") << c.columns;
  }
  // Only "Header" exactly: "header" names an ordinary style, here none.
  OutputLine lower = defLine("Head", "", "header");
  EXPECT_EQ(raisedBy([&] { writer_.ProcessLine(lower); }).number, 5);
  EXPECT_FALSE(lower.Header);
}

TEST_F(WriterLines, LayoutWidthsAreSharesOfThePage) {
  start(OM_HTML);
  // The widths are weighed against their total, not against 100: 20 of 50 is 40% and 30 of 50 is
  // 60%. The second column has no alignment character and is written left.
  const std::string centred = process(defLine("a|b", "^ 20|30"));
  EXPECT_NE(centred.find("<td width=\"40%\" align=\"center\""), std::string::npos) << centred;
  EXPECT_NE(centred.find("<td width=\"60%\" align=\"left\""), std::string::npos) << centred;

  // Only the alignment gives way to ForceLeft; the share of 40% stays.
  writer_.setForceLeft(true);
  const std::string forced = process(defLine("a|b", "^ 20|30"));
  EXPECT_NE(forced.find("<td width=\"40%\" align=\"left\""), std::string::npos) << forced;

  writer_.setForceLeft(false);
  start(OM_RTFBox);
  // L turns the page to landscape, so the width between the margins becomes 16840 - 1080 - 1080 =
  // 14680.
  EXPECT_TRUE(process(defLine("a|b", "L 50|50"))
                  .starts_with("\\sect\\sectd\\psz9\\paperw16840\\paperh11907\\lndscpsxn"));
  EXPECT_TRUE(writer_.PageBreak());
  EXPECT_EQ(writer_.Orientation(), 2);
  EXPECT_EQ(writer_.PageWidth(), 14680);
  // The page letter works in lower case too, and p goes back to portrait. It starts a new page,
  // while the line after it has no columns and so clears the mark.
  process(defLine("a|b", "p 50|50"));
  EXPECT_TRUE(writer_.PageBreak());
  EXPECT_EQ(writer_.Orientation(), 1);
  process(defLine("a"));
  EXPECT_FALSE(writer_.PageBreak());
}

// A layout line met again is written for the page and mode of the moment,
// as a writer meeting it for the first time writes it.
TEST_F(WriterLines, ALayoutMetAgainFollowsThePageAndTheMode) {
  const OutputLine line = defLine("a|b", "^ 20|> 30");
  const OutputLine newPage = defLine("a|b", "L^ 20|> 30");
  struct Step {
    const char* what;
    OutputModes mode;
    int32_t marginLeft;
    int32_t marginTop;
    bool forceLeft;
  };
  // Up to the tab stops a step changes at most one setting from the step before, so a failure
  // points at that setting. The top margin is among them because it leaves the width alone and
  // still appears in the page set-up. The last step returns to the first one's settings after the
  // others have been used.
  const std::vector<Step> steps = {
      {"first", OM_RTFBox, 1080, 1080, false},
      {"again", OM_RTFBox, 1080, 1080, false},
      {"narrower page", OM_RTFBox, 2000, 1080, false},
      {"other page set-up, same width", OM_RTFBox, 2000, 720, false},
      {"forced left", OM_RTFBox, 2000, 720, true},
      {"tab stops", OM_RTFTabs, 2000, 720, true},
      {"html", OM_HTML, 1080, 1080, false},
      {"rows again", OM_RTFBox, 1080, 1080, false},
  };
  for (const Step& step : steps) {
    // This writer has met no layout yet, so what it writes is the measure for writer_, which
    // carries its layouts from step to step.
    clsQVROutput fresh;
    for (clsQVROutput* w : {&writer_, &fresh}) {
      w->setSubstituteObject(source_);
      w->setMarginLeft(step.marginLeft);
      w->setMarginTop(step.marginTop);
      w->setForceLeft(step.forceLeft);
      w->setOutputMode(step.mode);
      // The orientation is set after the margins because setting it works out the page again. It
      // also brings writer_ back from the landscape page that newPage left in the step before.
      w->setOrientation(clsQVROutput::kPortrait);
      w->StartOutput();
    }
    // The third line repeats the first one's columns, but now on the landscape page, so widths
    // kept from the portrait page would show up as a difference.
    for (const OutputLine& l : {line, newPage, line}) {
      // ProcessLine can write to the line it is given, so each writer gets a copy of its own.
      OutputLine ours = l, theirs = l;
      EXPECT_EQ(writer_.ProcessLine(ours), fresh.ProcessLine(theirs)) << step.what << " " << l.Columns;
      EXPECT_EQ(writer_.PageWidth(), fresh.PageWidth()) << step.what;
    }
  }
}

TEST_F(WriterLines, ThePrintPreviewGetsTheFormatAndRowsOfATable) {
  // These margins make the shares easy to read: 11907 - 1907 - 0 = 10000, so 30 and 70 of 100
  // become 3000 and 7000.
  writer_.setMarginLeft(1907);
  writer_.setMarginRight(0);
  start(OM_VSView);
  ASSERT_EQ(writer_.PageWidth(), 10000);

  // The layout line gives its format, not a table start, and its row.
  EXPECT_EQ(process(defLine("a|b", "< 30|> 70")), "a|b;");
  EXPECT_EQ(writer_.FormatLine(), "<3000|>7000");
  // A row with fewer texts than columns is filled up with empty cells, so it keeps one bar between
  // its two cells.
  EXPECT_EQ(process(defLine("a")), "a|;");
  EXPECT_EQ(process(defLine("")), "|;");
  EXPECT_EQ(writer_.LastRowCells(), (std::vector<std::string>{"", ""}));

  // A heading is written like any other row, and its text is also kept in HeaderLine without the
  // closing semicolon.
  OutputLine heading = defLine("Year|Loss");
  heading.Heading = true;
  EXPECT_EQ(writer_.ProcessLine(heading), "Year|Loss;");
  EXPECT_EQ(writer_.HeaderLine(), "Year|Loss");
}

TEST_F(WriterLines, CellsSplitOnlyAtTheDefinitionsOwnBars) {
  source_->values["ClaimantName"] = std::string("A|B;C");
  start(OM_VSView);
  process(defLine("", "< 50|> 50"));

  struct Case {
    const char* text;
    std::vector<std::string> cells;
  };
  // The text is split before the tags are replaced, so the bar in A|B;C divides nothing. Two
  // columns allow one split: a|b|c|| gives a and then b|c|| with its remaining bars, and a text
  // with no bar leaves the second cell empty.
  for (const Case& c : {
           Case{"Name|%ClaimantName%", {"Name", "A|B;C"}},
           Case{"%ClaimantName%", {"A|B;C", ""}},
           Case{"a|b|c||", {"a", "b|c||"}},
           Case{"x|%ClaimantName%|y", {"x", "A|B;C|y"}},
       }) {
    process(defLine(c.text));
    EXPECT_EQ(writer_.LastRowCells(), c.cells) << c.text;
  }

  start(OM_RTFBox);
  process(defLine("", "< 50|> 50"));
  const std::string row = process(defLine("Name|%ClaimantName%"));
  // The value is followed directly by the end of the cell and of the row, so its bar opened no
  // further cell.
  EXPECT_NE(row.find("{\\f0{\\fs24 A|B;C}}\\cell\\row"), std::string::npos) << row;
}

TEST_F(WriterLines, ATitleRowFragmentFillsItsCells) {
  // A RowFragment brings its cells ready divided, so the bar in A|B stays inside the first cell.
  source_->values["Title1"] = RowFragment{{"Name: A|B", "", "Reference: R1"}};
  source_->values["Title2"] = RowFragment{{"", "", "VORNA Reference: V<1>"}};
  start(OM_VSView);
  process(defLine("%Title1%", "45|10|45"));
  EXPECT_EQ(writer_.LastRowCells(), (std::vector<std::string>{"Name: A|B", "", "Reference: R1"}));

  start(OM_HTML);
  process(defLine("", "45|10|45"));
  const std::string row = process(defLine("%Title2%"));
  EXPECT_NE(row.find(">&nbsp;</font></td><td width=\"10%\" align=\"left\" valign=\"top\">"
                     "<font size=\"3\" face=\"Arial\">&nbsp;</font>"),
            std::string::npos)
      << row;
  // The cells of a fragment are escaped as values are: V<1> becomes V&lt;1&gt;.
  EXPECT_NE(row.find(">VORNA Reference: V&lt;1&gt;</font>"), std::string::npos) << row;

  // On fewer columns the fragment's last cells share the last one.
  start(OM_VSView);
  // Three cells on two columns: the empty second and the third are joined by a bar, which gives
  // |Reference: R1 in the last cell.
  process(defLine("%Title1%", "50|50"));
  EXPECT_EQ(writer_.LastRowCells(), (std::vector<std::string>{"Name: A|B", "|Reference: R1"}));
}

TEST_F(WriterLines, TagsAreReplacedInOnePass) {
  source_->values["DoC"] = std::string("01 Mar 2004");
  start(OM_VSView);
  process(defLine("", "100"));

  struct Case {
    const char* text;
    const char* name;
    const char* written;
    std::vector<std::string> reads;
  };
  // Replaced text is not searched again, so a name that reads %DoC% 100%% comes out unchanged. Two
  // percent signs give one, and a sign without a partner stays: %%% is one pair and one single
  // sign, hence %%. Each tag is asked of the source as it is spelled, once for each place it
  // stands in.
  for (const Case& c : {
           Case{"5%% for %ClaimantName%", "J Smith", "5% for J Smith;", {"ClaimantName"}},
           Case{"%ClaimantName% on %DoC%", "%DoC% 100%%", "%DoC% 100%% on 01 Mar 2004;",
                {"ClaimantName", "DoC"}},
           Case{"%doc% and %DOC%", "", "01 Mar 2004 and 01 Mar 2004;", {"doc", "DOC"}},
           Case{"50% off", "", "50% off;", {}},
           Case{"%%%", "", "%%;", {}},
           Case{"%%%%", "", "%%;", {}},
           Case{"", "", ";", {}},
       }) {
    source_->values["ClaimantName"] = std::string(c.name);
    source_->reads.clear();
    EXPECT_EQ(process(defLine(c.text)), c.written) << c.text;
    EXPECT_EQ(source_->reads, c.reads) << c.text;
  }
  // None of the single percent signs was taken for an unknown tag, which would have shown a
  // message.
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(WriterLines, FlagsReadAsTagsGiveTrueOrFalse) {
  source_->values["HaveWarnings"] = true;
  start(OM_VSView);
  process(defLine("", "100"));
  // A Boolean becomes the word True, which is also a string that a flag accepts.
  EXPECT_EQ(process(defLine("Warnings: %HaveWarnings%")), "Warnings: True;");
}

TEST_F(WriterLines, AnUnknownTagIsShownOnceForEachPlaceAndLeftInTheText) {
  start(OM_VSView);
  process(defLine("", "100"));
  EXPECT_EQ(process(defLine("%NoSuchProperty%")), "Unknown tag %NoSuchProperty%;");
  // The checks below take the first message, so the test has to stop here if there is none.
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_NE(box_.shown[0].prompt.find("(438): Object doesn't support this property or method - "
                                      "Retrieving property NoSuchProperty"),
            std::string::npos)
      << box_.shown[0].prompt;
  EXPECT_NE(box_.shown[0].prompt.find("clsQVROutput:ProcessTags"), std::string::npos);

  // The two names differ only in case, yet each place brings its own message: 1 from before and 2
  // from this line make 3.
  EXPECT_EQ(process(defLine("%Nope% and %nope%")), "Unknown tag %Nope% and Unknown tag %nope%;");
  EXPECT_EQ(box_.shown.size(), 3u);
  // The line goes on, and the error object is cleared for the next error.
  EXPECT_EQ(errorHandler().Number(), 0);
}

TEST_F(WriterLines, AFailingReadFailsTheLineWithItsOwnError) {
  source_->failures.emplace(
      "DoC", Error(err::InvalidPropertyValue, "clsOutput:DoC Get", "Invalid property value"));
  start(OM_VSView);
  process(defLine("", "100"));
  // Unlike an unknown tag, a read that raises ends the line, and the caller gets the error. On its
  // way out each method puts its name before the source, and the description gains the tag's name
  // and then the line's text.
  const Raised raised = raisedBy([&] { process(defLine("On %DoC%")); });
  EXPECT_EQ(raised.number, 380);
  EXPECT_EQ(raised.source,
            "clsQVROutput:ProcessLine->clsQVROutput:ProcessTags->clsOutput:DoC Get");
  EXPECT_EQ(raised.description, "0x8004017C(380): Invalid property value - Retrieving property DoC"
                                " - (On %DoC%)");
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(WriterLines, NoSourceFailsTheFirstRead) {
  clsQVROutput alone;
  alone.StartOutput();
  // The line needs a flag here, because the plain text x would ask nothing of the source.
  OutputLine line = flagged("x", "A");
  EXPECT_EQ(raisedBy([&] { alone.ProcessLine(line); }).number, 91);
}

// What a definition can get wrong, and what the caller is told.
TEST_F(WriterLines, BadDefinitions) {
  source_->values["Yes"] = std::string("Yes");
  source_->values["On"] = true;
  // This makes 32769 columns, more than the 32767 that a signed 16-bit index can reach.
  std::string manyColumns = "1";
  for (int i = 0; i < 32768; ++i) manyColumns += "|1";

  struct Case {
    const char* what;
    OutputLine line;
    int number;
    std::string sourceHas;
    std::string descriptionEnds;
  };
  // The two widths past 32 bits fail at different steps: 3000000000 is itself above 2147483647,
  // while 1000000 fits until it is multiplied by the page width 9747. In the flag cases On is
  // valid, so the error comes from the second name. An empty name is looked up like any other and
  // is unknown, and the string Yes is not taken for a Boolean as True is.
  const std::vector<Case> cases = {
      {"width not a number", defLine("<text>", "^20|30"), 999, "clsQVROutput:ProcessLine",
       "Splitting output definition ^20|30(<text>)"},
      {"blank width", defLine("x", "50| "), 999, "ProcessLine", "Splitting output definition 50| (x)"},
      {"widths total 0", defLine("x", "0|0"), 11, "ProcessLine", "Splitting output definition 0|0(x)"},
      {"width past 32 bits", defLine("x", "3000000000"), 6, "ProcessLine", "(x)"},
      {"width times page past 32 bits", defLine("x", "1000000|1"), 6, "ProcessLine", "(x)"},
      {"more columns than a 16-bit index", defLine("x", manyColumns), 6, "ProcessLine", "(x)"},
      {"unknown style", defLine("x", "", "NoStyle"), 5, "clsQVROutput:ProcessLine->clsQVROutput:ChangeStyle",
       " - (x)"},
      {"empty flag name", flagged("x", "On|"), 438, "clsQVROutput:ProcessLine->clsQVROutput:ProcessFlags",
       " - (x)"},
      {"unknown flag name", flagged("x", "Nope"), 438, "clsQVROutput:ProcessFlags", " - (x)"},
      {"flag that is no Boolean", flagged("x", "On|Yes"), 13, "clsQVROutput:ProcessFlags", " - (x)"},
  };
  for (const Case& c : cases) {
    start(OM_RTFBox);
    const Raised raised = raisedBy([&] { process(c.line); });
    EXPECT_EQ(raised.number, c.number) << c.what;
    EXPECT_NE(raised.source.find(c.sourceHas), std::string::npos) << c.what << ": " << raised.source;
    // The description closes with the line's text, so that whoever maintains the definition can
    // find the line.
    EXPECT_TRUE(raised.description.ends_with(c.descriptionEnds)) << c.what << ": " << raised.description;
  }
}

TEST_F(WriterLines, ATableLineBeforeAnyLayoutHasNoColumns) {
  // Each test has a writer of its own, so no layout from another test can supply the columns.
  start(OM_HTML);
  EXPECT_EQ(raisedBy([&] { process(defLine("a")); }).number, 9);
  EXPECT_EQ(raisedBy([&] { process(defLine("")); }).number, 9);
}

TEST_F(WriterLines, AnUnknownOutputModeIsRefused) {
  // The setter takes the value without complaint. It is the start of a document and the processing
  // of a line that refuse it.
  writer_.setOutputMode(static_cast<OutputModes>(7));
  EXPECT_EQ(raisedBy([&] { writer_.StartOutput(); }).number, 380);
  EXPECT_EQ(raisedBy([&] { process(defLine("a", "100")); }).number, 380);
}

}  // namespace
}  // namespace pc::engine
