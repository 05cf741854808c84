// The statement as the engine assembles it: set-up, the six definitions and
// their all-or-nothing load, the choice of definition, the page, repeated and
// flagged lines, and the errors a statement passes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/output/clsOutput.h"
#include "engine/tests/StatementTestSupport.h"

namespace pc::engine {
namespace {

// How often `part` occurs in `text`.
size_t count(const std::string& text, const std::string& part) {
  // The search moves on by one character after each match, so overlapping matches count as well:
  // "aa" occurs twice in "aaa". A text without the part gives 0.
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

using StatementAssembly = StatementTest;

// The preview mode returns before any set-up, so the count of set-ups stays at 0 and the engine is
// left as it was made.
TEST_F(StatementAssembly, ThePreviewModeMakesNoTextNoWriterAndNoFile) {
  EXPECT_EQ(engine.ReturnAllOutput(false, OM_VSView), "");
  EXPECT_EQ(engine.OutputUtil(), nullptr);
  EXPECT_EQ(data->setups, 0);

  pc::testing::TempFolder folder;
  // A path is given, yet the call answers false instead of raising an error, and the folder must
  // still be empty afterwards.
  EXPECT_FALSE(engine.SaveOutputToFile((folder / "statement.htm").string(), false, OM_VSView));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_EQ(engine.OutputUtil(), nullptr);
}

// RTF gives page sizes in twips, 1440 to the inch, so 16840 by 11907 is A4 on its side and the
// detailed statement has the two swapped. The side margins of 1080 are three quarters of an inch.
TEST_F(StatementAssembly, ASummaryIsLandscapeAndADetailedStatementPortrait) {
  caseOfScheme(PC_SchemeMPS);
  const std::string summary = engine.ReturnAllOutput(false, OM_RTFBox);
  EXPECT_NE(summary.find("\\psz9\\paperw16840\\paperh11907\\lndscpsxn\\margl1080\\margr1080"
                         "\\margt720\\margb576 "),
            std::string::npos)
      << summary;
  const std::string detailed = engine.ReturnAllOutput(true, OM_RTFBox);
  // Portrait has no word of its own here; it shows as the absence of the landscape one. The
  // summary was written first on the same engine, so this also proves that its orientation does
  // not carry over.
  EXPECT_EQ(detailed.find("\\lndscpsxn"), std::string::npos);
  EXPECT_NE(detailed.find("\\psz9\\paperw11907\\paperh16840\\margl1080\\margr1080"
                          "\\margt720\\margb576 "),
            std::string::npos)
      << detailed;
}

// Margins the program sets on the writer carry into later statements; the
// top and bottom ones are the statement's own.
TEST_F(StatementAssembly, TheWritersSideMarginsLastTopAndBottomAreSetEachTime) {
  caseOfScheme(PC_SchemeMPS);
  // The set-up has to come first, because the engine holds no writer to put margins on until then.
  engine.SetupOutput();
  writer()->setMarginLeft(500);
  writer()->setMarginTop(100);
  const std::string rtf = engine.ReturnAllOutput(true, OM_RTFTabs);
  // The left margin of 500 survives and the untouched right one stays at 1080, while the top
  // margin of 100 has been replaced by 720.
  EXPECT_NE(rtf.find("\\margl500\\margr1080\\margt720\\margb576 "), std::string::npos) << rtf;
}

TEST_F(StatementAssembly, TheCasesSchemeChoosesTheDefinition) {
  struct Case {
    Scheme scheme;
    bool detailed;
    const char* used;
  };
  // A case in no scheme falls back to the MPS definition, the same one an MPS case gets.
  for (const Case& c : std::vector<Case>{{PC_SchemeNone, false, "MPS summary"},
                                         {PC_SchemeMPS, false, "MPS summary"},
                                         {PC_SchemeMPS, true, "MPS detailed"},
                                         {PC_SchemeBCSSS, false, "BCSSS summary"},
                                         {PC_SchemeBCSSS, true, "BCSSS detailed"},
                                         {PC_SchemeCMCPS, false, "CMCPS summary"},
                                         {PC_SchemeCMCPS, true, "CMCPS detailed"}}) {
    SCOPED_TRACE(c.used);
    caseOfScheme(c.scheme);
    const std::string html = engine.ReturnAllOutput(c.detailed, OM_HTML);
    EXPECT_NE(html.find(c.used), std::string::npos) << html;
    // The two counts must add up to one, so a statement that ran two definitions together would
    // fail even though it held the expected text.
    EXPECT_EQ(count(html, " summary") + count(html, " detailed"), 1u) << html;
  }
}

TEST_F(StatementAssembly, OutputDefinitionGivesACopyOfTheDefinitionAsked) {
  engine.SetupOutput();
  // Leaving out the scheme asks for MPS. Row 1 carries the text that tells the definitions apart.
  EXPECT_EQ(engine.OutputDefinition(true).at(1).OutputText, "MPS detailed");
  EXPECT_EQ(engine.OutputDefinition(false, PC_SchemeBCSSS).at(1).OutputText, "BCSSS summary");
  EXPECT_EQ(engine.OutputDefinition(true, PC_SchemeCMCPS).at(1).OutputText, "CMCPS detailed");
  EXPECT_EQ(engine.OutputDefinition(false, Scheme(7)).at(1).OutputText, "MPS summary");

  // The change is made to the caller's own rows, and asking again must still give the text the
  // engine holds.
  auto copy = engine.OutputDefinition(false);
  copy[1].OutputText = "changed";
  EXPECT_EQ(engine.OutputDefinition(false).at(1).OutputText, "MPS summary");
}

TEST_F(StatementAssembly, TheSixDefinitionsLoadInTheirOrderWithTheirColumns) {
  // The row is put in place before the set-up, since that is when the definitions are read. Its
  // eight texts fill, in order, the text, flags, repeat, columns, style, heading, inline change
  // and header of a line.
  data->definitions[{false, PC_SchemeMPS}] = {
      {"Label", "HaveWarnings", "MPSARRAY", "50|50", "Normal", "true", "-1", "0"}};
  engine.SetupOutput();
  using Key = StatementData::Key;
  // Each definition is asked for once, the summary before the detailed one within a scheme. The
  // failed-load test relies on CMCPS detailed being the last.
  EXPECT_EQ(data->asked, (std::vector<Key>{{false, PC_SchemeMPS},
                                           {true, PC_SchemeMPS},
                                           {false, PC_SchemeBCSSS},
                                           {true, PC_SchemeBCSSS},
                                           {false, PC_SchemeCMCPS},
                                           {true, PC_SchemeCMCPS}}));
  const OutputLine line = engine.OutputDefinition(false).at(0);
  EXPECT_EQ(line.OutputText, "Label");
  EXPECT_EQ(line.Flags, "HaveWarnings");
  EXPECT_EQ(line.Repeat, "MPSARRAY");
  EXPECT_EQ(line.Columns, "50|50");
  EXPECT_EQ(line.Style, "Normal");
  // The boolean columns take words in any case shown here and numbers too: "true" and "-1" both
  // read as true, "0" as false.
  EXPECT_TRUE(line.Heading);
  EXPECT_TRUE(line.InlineChange);
  EXPECT_FALSE(line.Header);
}

TEST_F(StatementAssembly, ALineRepeatedOverATableIsWrittenOncePerRow) {
  caseOfScheme(PC_SchemeMPS);
  auto& rows = TestPeer::mpsTable(engine);
  // Five rows, 2001 to 2005, go into the engine's own table through the reference; the size set
  // below is the index of the last row, 4, not the number of rows.
  for (int16_t year = 2001; year <= 2005; ++year) {
    LossArray row;
    row.Year = year;
    rows.push_back(row);
  }
  set("MPSArraySize", int16_t(4));  // rows 0 to 4
  data->definitions[{false, PC_SchemeMPS}] = {
      defRow("Year|Rate", {}, {}, "50|50", "Normal", "True"),
      defRow("Year %arMPS1%|x", {}, "MPSARRAY"),
      defRow("After the table|x")};
  const std::string html = engine.ReturnAllOutput(false, OM_HTML);
  // "Year 200" is the part the five years share, so it counts the repeated rows; the column
  // heading "Year" does not match it.
  EXPECT_EQ(count(html, "Year 200"), 5u) << html;
  EXPECT_NE(html.find("Year 2001"), std::string::npos);
  EXPECT_NE(html.find("Year 2005"), std::string::npos);
  // The repetition belongs to its own line and must have ended before the next line is written.
  EXPECT_EQ(count(html, "After the table"), 1u);
}

TEST_F(StatementAssembly, ALineWhoseFlagsFailIsLeftOut) {
  caseOfScheme(PC_SchemeMPS);
  data->definitions[{false, PC_SchemeMPS}] = {
      defRow("Shown first", {}, {}, "100", "Normal"),
      defRow("Only with warnings", "HaveWarnings"),
      defRow("Shown last")};
  std::string html = engine.ReturnAllOutput(false, OM_HTML);
  EXPECT_EQ(html.find("Only with warnings"), std::string::npos);
  EXPECT_LT(html.find("Shown first"), html.find("Shown last"));

  // The definition is not loaded again between the two statements. Only the case has changed, so
  // the flag has to be tested afresh for each statement.
  TestPeer::addWarning(engine, "check the dates");
  html = engine.ReturnAllOutput(false, OM_HTML);
  EXPECT_EQ(count(html, "Only with warnings"), 1u);
}

TEST_F(StatementAssembly, AStatementOnAnEngineNeverSetUpSetsUpFirst) {
  caseOfScheme(PC_SchemeBCSSS);
  EXPECT_EQ(engine.OutputUtil(), nullptr);
  // Before a set-up, asking for the object by name raises an error, whereas the accessor above
  // just gives null.
  EXPECT_EQ(raisedBy([&] { engine.Object("Output"); }).number, err::ObjectNotSet);

  const std::string html = engine.ReturnAllOutput(false, OM_HTML);
  EXPECT_NE(html.find("BCSSS summary"), std::string::npos);
  EXPECT_EQ(data->setups, 1);
  ASSERT_NE(engine.OutputUtil(), nullptr);
  EXPECT_EQ(engine.Object("Output"), engine.Output());

  // The next statement uses the same writer.
  const auto first = engine.OutputUtil();
  // The second statement differs in both kind and format, and still neither replaces the writer
  // nor counts as another set-up.
  engine.ReturnAllOutput(true, OM_RTFBox);
  EXPECT_EQ(engine.OutputUtil(), first);
  EXPECT_EQ(data->setups, 1);
}

TEST_F(StatementAssembly, TheValueObjectReadsTheEnginesCase) {
  engine.SetupOutput();
  // The name is entered after the set-up, so finding it through the value object shows that it
  // reads the case live and holds no copy from set-up time.
  engine.DataInput()->setProperty("ClaimantName", Variant("Arthur Pitt"));
  EXPECT_EQ(engine.Object("output")->getProperty("ClaimantName").toString(), "Arthur Pitt");
  EXPECT_EQ(engine.Object("OutputUtil"), engine.OutputUtil());
}

// Definitions are handed out as copies, so a mark seen by asking again must have been made in the
// engine's own rows. Loading alone does not set it; writing the statement marks the first line.
TEST_F(StatementAssembly, TheHeaderLineIsMarkedInTheCacheByAStatement) {
  caseOfScheme(PC_SchemeMPS);
  engine.SetupOutput();
  EXPECT_FALSE(engine.OutputDefinition(false).at(0).Header);
  engine.ReturnAllOutput(false, OM_HTML);
  EXPECT_TRUE(engine.OutputDefinition(false).at(0).Header);
  EXPECT_FALSE(engine.OutputDefinition(false).at(1).Header);
  // Only the definition written.
  EXPECT_FALSE(engine.OutputDefinition(true).at(0).Header);
}

TEST_F(StatementAssembly, ReleaseAndRebindingLetGoOfTheWriterAndValueObject) {
  engine.SetupOutput();
  // A weak pointer watches the value object without keeping it alive, so it expires only if the
  // engine gives up the last hold on it. Binding the same data again is enough for that.
  const std::weak_ptr<Dispatchable> values = engine.Output();
  engine.setPCDataLink(data);
  EXPECT_EQ(engine.OutputUtil(), nullptr);
  EXPECT_EQ(engine.Output(), nullptr);
  EXPECT_TRUE(values.expired());

  engine.SetupOutput();
  engine.ReleaseObjects();
  EXPECT_EQ(engine.OutputUtil(), nullptr);
  EXPECT_EQ(raisedBy([&] { engine.Object("Output"); }).number, err::ObjectNotSet);
}

// Texts that are not "True", "False" or a number in the last three columns.
TEST_F(StatementAssembly, ANonBooleanColumnFailsTheLoadWithTypeMismatch) {
  // Counted from 0, these are the heading, inline change and header columns. An empty text is
  // refused like any other word, not read as false.
  for (int column : {5, 6, 7}) {
    for (const char* text : {"Maybe", ""}) {
      SCOPED_TRACE(std::to_string(column) + " '" + text + "'");
      // Fresh rows are made for each of the six combinations, so just one column is wrong at a
      // time.
      auto rows = StatementData::marked("MPS summary");
      rows[1][static_cast<size_t>(column)] = text;
      data->definitions[{false, PC_SchemeMPS}] = rows;
      EXPECT_EQ(raisedBy([&] { engine.LoadOutputDefinition(); }).number, err::TypeMismatch);
    }
  }
}

// A failed load keeps the six definitions loaded before, whichever failed.
TEST_F(StatementAssembly, AFailedLoadKeepsThePreviousDefinitions) {
  caseOfScheme(PC_SchemeMPS);
  engine.SetupOutput();
  data->definitions[{false, PC_SchemeMPS}] = StatementData::marked("new MPS summary");
  auto bad = StatementData::marked("CMCPS detailed");
  // The bad text sits in the definition that loads last, after the new MPS summary has been read
  // without error. This is the case where a load that stored each definition as it went would
  // leave a mixture.
  bad[1][5] = "Maybe";
  data->definitions[{true, PC_SchemeCMCPS}] = bad;

  const Raised raised = raisedBy([&] { engine.LoadOutputDefinition(); });
  EXPECT_EQ(raised.number, err::TypeMismatch);
  const std::string html = engine.ReturnAllOutput(false, OM_HTML);
  EXPECT_NE(html.find("MPS summary"), std::string::npos);
  // "MPS summary" is also part of "new MPS summary", so the check above cannot tell old from new;
  // this one does.
  EXPECT_EQ(html.find("new MPS summary"), std::string::npos);

  // An empty definition (one row of empty texts) fails the same way.
  data->definitions.erase({true, PC_SchemeCMCPS});
  EXPECT_EQ(raisedBy([&] { engine.LoadOutputDefinition(); }).number, err::TypeMismatch);
  EXPECT_EQ(engine.OutputDefinition(false).at(1).OutputText, "MPS summary");
}

TEST_F(StatementAssembly, TheDataComponentsErrorsPassUnchanged) {
  data->failure = Error(comErrorNumber(3234), "QVRPData2:OutputDefinition Get", "Query timed out");
  const auto e = pc::testing::errorRaisedBy([&] { engine.LoadOutputDefinition(); });
  ASSERT_TRUE(e);
  // The number is compared after the COM wrapping is taken off, giving back 3234. The source must
  // not gain a prefix from the engine.
  EXPECT_EQ(realErrorNumber(e->number()), 3234);
  EXPECT_EQ(e->source(), "QVRPData2:OutputDefinition Get");
  EXPECT_EQ(e->description(), "Query timed out");
}

// A set-up that fails leaves no writer, so each statement tries again and
// fails again, instead of giving an empty statement.
TEST_F(StatementAssembly, AFailedSetUpLeavesNothingAndTheNextStatementFailsAgain) {
  caseOfScheme(PC_SchemeMPS);
  engine.SetupOutput();
  // The first set-up succeeded, so the failure that follows has a writer and a value object to
  // clear away.
  data->definitions.erase({false, PC_SchemeBCSSS});
  EXPECT_EQ(raisedBy([&] { engine.SetupOutput(); }).number, err::TypeMismatch);
  EXPECT_EQ(engine.OutputUtil(), nullptr);
  EXPECT_EQ(engine.Output(), nullptr);

  for (int attempt = 0; attempt < 2; ++attempt) {
    const Raised raised = raisedBy([&] { engine.ReturnAllOutput(false, OM_HTML); });
    EXPECT_EQ(raised.number, err::TypeMismatch);
    EXPECT_TRUE(raised.source.starts_with("PCalc:ReturnAllOutput")) << raised.source;
  }
  // One good set-up, one failed one and one for each of the two statements make 4; a failed set-up
  // counts too.
  EXPECT_EQ(data->setups, 4);
}

TEST_F(StatementAssembly, AStatementFailingMidwayGivesTheErrorAndNoText) {
  caseOfScheme(PC_SchemeMPS);
  // The first line can be written, so some text exists by the time the second fails. A flag name
  // the engine does not know raises an error and is not taken as false.
  data->definitions[{false, PC_SchemeMPS}] = {defRow("Fine", {}, {}, "100", "Normal"),
                                              defRow("Broken", "NoSuchFlag")};
  std::string text = "unchanged";
  const Raised raised = raisedBy([&] { text = engine.ReturnAllOutput(false, OM_HTML); });
  EXPECT_EQ(raised.number, err::NoSuchMember);
  EXPECT_TRUE(raised.source.starts_with("PCalc:ReturnAllOutput->clsQVROutput:")) << raised.source;
  // The assignment never happens when the call raises, so the caller's string keeps its value and
  // no half-written statement gets out.
  EXPECT_EQ(text, "unchanged");
}

TEST_F(StatementAssembly, AnUnboundEngineCannotSetUp) {
  // This engine is made without a data link, unlike the fixture's, and the failed set-up must not
  // leave a writer behind.
  PCalc unbound;
  EXPECT_EQ(raisedBy([&] { unbound.SetupOutput(); }).number, err::ObjectNotSet);
  EXPECT_EQ(unbound.OutputUtil(), nullptr);
}

}  // namespace
}  // namespace pc::engine
