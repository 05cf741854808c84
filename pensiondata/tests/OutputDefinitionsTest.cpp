/*
 * Checks the two ways a component hands out its output layout, running each test once over SQLite
 * and once over ODBC. OutputDefinition returns rows of eight texts, chosen by a detail flag and a
 * scheme, while SetupOutputObject pushes font sizes, fonts and styles into a writer. A
 * RecordingWriter turns those pushes into text, so their order and the point where an error stops
 * them can be compared. Tests that need other tables change the database first, reopen the
 * component and only then call it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Fixture.h"
#include "RecordingWriter.h"

namespace pc::pensiondata::testing {
namespace {

class OutputDefinitions : public ::testing::TestWithParam<Kind> {
 protected:
  FixedToday today_;
  // Must stay above data_: members are built in the order declared and destroyed in reverse, so
  // the component opens on a finished database and goes before it.
  FixtureDatabase db_{{"output_definitions.sql", "output_styles.sql"}};
  std::unique_ptr<PCData> data_ = openComponent(GetParam(), db_);
};

TEST_P(OutputDefinitions, LinesComeInQueryOrderWithTextColumns) {
  const OutputDefinitionRows rows = data_->OutputDefinition(false, PC_SchemeMPS);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (OutputDefinitionRow{"Summary of %Name%", "IsMPS", "", "2", "Heading1", "True",
                                          "False", "False"}));
  EXPECT_EQ(rows[1], (OutputDefinitionRow{"", "", "aMPS", "", "", "False", "False", "False"}));
}

TEST_P(OutputDefinitions, DetailFlagSelectsTheLevel) {
  EXPECT_EQ(data_->OutputDefinition(true, PC_SchemeMPS),
            (OutputDefinitionRows{{"Detailed MPS", "", "", "", "Normal", "False", "True", "False"}}));
  // Summary again after detailed: the kept query only changes its parameter.
  EXPECT_EQ(data_->OutputDefinition(false, PC_SchemeMPS).size(), 2u);
}

TEST_P(OutputDefinitions, SchemesOtherThanMpsAndCmcpsReadTheBcsssQuery) {
  for (int32_t scheme : {0, 2, 3, 5}) {
    const auto rows = data_->OutputDefinition(false, static_cast<Scheme>(scheme));
    ASSERT_EQ(rows.size(), 1u) << scheme;
    EXPECT_EQ(rows[0][0], "BCSSS summary") << scheme;
  }
}

TEST_P(OutputDefinitions, AnEmptyQueryGivesOneRowOfEightEmptyTexts) {
  const auto rows = data_->OutputDefinition(false, PC_SchemeCMCPS);
  ASSERT_EQ(rows.size(), 1u);
  // The flag columns are empty here too, unlike a row that was read, where a flag that is off
  // comes as "False".
  EXPECT_EQ(rows[0], OutputDefinitionRow{});
}

TEST_P(OutputDefinitions, SetupOutputObjectCallsTheWriterInOrder) {
  RecordingWriter writer;
  data_->SetupOutputObject(&writer);
  // Values come before the Add call that closes their font or style, and fonts come before styles:
  // StyleFont=1 is accepted only because two fonts have been added by then.
  const std::vector<std::string> expected = {
      "FontSize(1)=9",        "FontSize(2)=10.5",
      "FontName=Arial",       "RTFDefinition=\\fswiss Arial",
      "AddCurrentFont",       "FontName=Times New Roman",
      "RTFDefinition=\\froman Times", "AddCurrentFont",
      "StyleFont=0",          "Bold=T",
      "StyleFontSize=2",      "Italic=F",
      "StyleName=Heading1",   "AddCurrentStyle",
      "StyleFont=1",          "Bold=F",
      "StyleFontSize=1",      "Italic=T",
      "StyleName=Normal",     "AddCurrentStyle",
  };
  EXPECT_EQ(writer.calls, expected);
}

TEST_P(OutputDefinitions, EmptyStyleTablesLeaveTheWriterAlone) {
  db_.execute("DELETE FROM OutputFontSize; DELETE FROM OutputFont; DELETE FROM OutputStyle;");
  reopen(*data_, GetParam(), db_);
  RecordingWriter writer;
  data_->SetupOutputObject(&writer);
  EXPECT_TRUE(writer.calls.empty());
}

TEST_P(OutputDefinitions, AWriterErrorStopsTheSetupAfterWhatCameBefore) {
  // The 7 is the style's font. With two fonts added, the writer finds 7 >= 2 and raises.
  db_.execute("INSERT INTO OutputStyle VALUES (3, 7, 0, 1, 0, 'Orphan')");
  reopen(*data_, GetParam(), db_);
  RecordingWriter writer;
  const Raised e = raisedBy([&] { data_->SetupOutputObject(&writer); });
  EXPECT_EQ(e.number, 9);
  const std::string label = labelOf(GetParam());
  EXPECT_EQ(e.source, label + ":SetupOutputObject->clsQVROutput:AddStyle");
  // The two good styles stay recorded; the third raises before its own AddCurrentStyle is written
  // down.
  EXPECT_EQ(std::count(writer.calls.begin(), writer.calls.end(), "AddCurrentStyle"), 2);
}

TEST_P(OutputDefinitions, ANullStyleValueFails) {
  db_.execute("UPDATE OutputStyle SET Bold = NULL WHERE Seq = 2");
  reopen(*data_, GetParam(), db_);
  RecordingWriter writer;
  EXPECT_EQ(raisedBy([&] { data_->SetupOutputObject(&writer); }).number, 94);
}

INSTANTIATE_TEST_SUITE_P(BothComponents, OutputDefinitions,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
