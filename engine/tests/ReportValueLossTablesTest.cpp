// The loss-table cursor of the statement's value object: Repeat, the row
// columns and the tables' flags, years and sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {
namespace {

class ReportLossTables : public ReportValueTest {
 protected:
  ReportLossTables() { engine.Reset(); }

  // An MPS table with one row per year from `first` to `last`.
  void mpsTable(int first, int last) {
    auto& rows = TestPeer::mpsTable(engine);
    rows.clear();
    for (int year = first; year <= last; ++year) {
      LossArray row;
      row.Year = static_cast<int16_t>(year);
      row.Interestx = 1.0;
      rows.push_back(row);
    }
    set("MPSArrayStartYear", int16_t(first));
    set("MPSArrayEndYear", int16_t(last));
    set("MPSArraySize", int16_t(last - first));
  }

  // The years of the rows Repeat walks, as a writer would write them.
  std::vector<std::string> walk(const char* table, const char* yearTag) {
    std::vector<std::string> years;
    for (bool more = output->Repeat(table, true); more; more = output->Repeat(table, false))
      years.push_back(text(yearTag));
    return years;
  }
};

TEST_F(ReportLossTables, ATableOfSizeMinusOneHasNoRow) {
  EXPECT_EQ(text("MPSArraySize"), "-1");
  EXPECT_FALSE(output->Repeat("MPSARRAY", true));
  EXPECT_FALSE(flag("HaveMPSArray"));
  // The cursor stays at 0, off the table.
  EXPECT_EQ(raisedBy([&] { text("arMPS1"); }).number, err::Subscript);
}

TEST_F(ReportLossTables, ATableOfSizeZeroHasOneRow) {
  mpsTable(2004, 2004);
  EXPECT_TRUE(flag("HaveMPSArray"));
  EXPECT_EQ(walk("MPSARRAY", "arMPS1"), std::vector<std::string>{"2004"});
}

TEST_F(ReportLossTables, RepeatWalksEveryRowInYearOrderThenAnswersFalse) {
  mpsTable(1985, 2006);
  EXPECT_EQ(text("MPSArraySize"), "21");
  EXPECT_EQ(text("MPSArrayStartYear"), "1985");
  EXPECT_EQ(text("MPSArrayEndYear"), "2006");

  ASSERT_TRUE(output->Repeat("MPSARRAY", true));
  EXPECT_EQ(text("arMPS1"), "1985");
  EXPECT_EQ(text("arMPS12"), "100.00%");
  std::vector<std::string> years{text("arMPS1")};
  int calls = 1;
  while (output->Repeat("MPSARRAY", false)) {
    years.push_back(text("arMPS1"));
    ++calls;
  }
  ++calls;
  EXPECT_EQ(calls, 23);
  ASSERT_EQ(years.size(), 22u);
  for (size_t i = 0; i < years.size(); ++i) EXPECT_EQ(years[i], std::to_string(1985 + i));
  // Past the end the cursor keeps counting and the answer stays False.
  EXPECT_FALSE(output->Repeat("MPSARRAY", false));
  EXPECT_FALSE(output->Repeat("MPSARRAY", false));
  EXPECT_EQ(raisedBy([&] { text("arMPS1"); }).number, err::Subscript);
  // A new start goes back to the first row.
  EXPECT_TRUE(output->Repeat("MPSARRAY", true));
  EXPECT_EQ(text("arMPS1"), "1985");
}

TEST_F(ReportLossTables, ANameThatIsNotExactlyATablesMovesNothing) {
  mpsTable(1985, 2006);
  ASSERT_TRUE(output->Repeat("MPSARRAY", true));
  ASSERT_TRUE(output->Repeat("MPSARRAY", false));
  for (const char* name : {"mpsarray", "MPSARRAYS", " MPSARRAY", ""}) {
    EXPECT_FALSE(output->Repeat(name, true)) << name;
    EXPECT_FALSE(output->Repeat(name, false)) << name;
  }
  EXPECT_EQ(text("arMPS1"), "1986");
}

TEST_F(ReportLossTables, ACursorAtItsLimitRaisesOverflowAndStays) {
  mpsTable(2000, 2001);
  output->Repeat("MPSARRAY", true);
  for (int i = 0; i < 32767; ++i) output->Repeat("MPSARRAY", false);
  EXPECT_EQ(raisedBy([&] { output->Repeat("MPSARRAY", false); }).number, err::Overflow);
  // Still at 32767: had it wrapped, the next step would land before the table.
  EXPECT_EQ(raisedBy([&] { output->Repeat("MPSARRAY", false); }).number, err::Overflow);
  EXPECT_TRUE(output->Repeat("MPSARRAY", true));
}

// A column reads its own table's cursor, whatever table a line repeats.
TEST_F(ReportLossTables, EachTableKeepsItsOwnCursor) {
  mpsTable(1990, 1995);
  TestPeer::setSERPSTable(*engine.SERPSLost(), 3);
  output->Repeat("MPSARRAY", true);
  output->Repeat("MPSARRAY", false);
  output->Repeat("MPSARRAY", false);
  EXPECT_EQ(walk("SERPSARRAY", "arSERPS1"), (std::vector<std::string>{"2000", "2001", "2002"}));
  EXPECT_EQ(text("arMPS1"), "1992");
}

TEST_F(ReportLossTables, ColumnsShowTheRowsFieldsInTheirFormats) {
  LossArray row;
  row.Year = 1997;
  row.NPIx = 0.05;
  row.MCIx = 1234.4;
  row.MSIx = -56789.6;
  row.BPIAx = 0.025;
  row.BPIEx = 0.0125;
  row.PBAx = 1000;
  row.PBEx = 2000.5;
  row.PBPAx = 0.4;
  row.PBPEx = 999999.6;
  row.CLPx = 12.5;
  row.Interestx = 1.0625;
  row.VCLPx = 13.28;
  row.SLPx = 7;
  row.VSLPx = 7.5;
  TestPeer::bcsssTable(engine) = {row};
  set("BCSSSArraySize", int16_t{0});
  ASSERT_TRUE(output->Repeat("BCSSSARRAY", true));
  const std::vector<std::string> expected{"1997",   "5.00%",  "£1,234", "-£56,790",   "2.50%",
                                          "1.25%",  "£1,000", "£2,001", "£0",         "£1,000,000",
                                          "£13",    "106.25%", "£13",   "£7",         "£8"};
  for (int k = 1; k <= 15; ++k)
    EXPECT_EQ(text("arBCSSS" + std::to_string(k)), expected[static_cast<size_t>(k - 1)]) << k;
}

// The actual SERPS tables are fetched from the engine at each read, never
// the lost ones.
TEST_F(ReportLossTables, ActualSERPSTablesReadTheEnginesActualCalculators) {
  TestPeer::setSERPSTable(*engine.SERPSLost(), 3);
  TestPeer::setSERPSTable(*engine.SERPSActual(), 2);
  TestPeer::setSERPSTable(*engine.CISERPSActual(), 1);
  for (auto& r : TestPeer::serpsTable(*engine.SERPSActual())) r.Year = int16_t(r.Year - 20);
  TestPeer::serpsTable(*engine.CISERPSActual())[0].Year = 1970;

  EXPECT_EQ(walk("ASERPSARRAY", "arASERPS1"), (std::vector<std::string>{"1980", "1981"}));
  EXPECT_EQ(walk("SERPSARRAY", "arSERPS1"), (std::vector<std::string>{"2000", "2001", "2002"}));
  EXPECT_EQ(walk("ACISERPSARRAY", "arACISERPS1"), std::vector<std::string>{"1970"});
  EXPECT_EQ(text("ASERPSArraySize"), "1");
  EXPECT_EQ(text("SERPSArraySize"), "2");
  EXPECT_TRUE(flag("HaveASERPSArray"));
  EXPECT_TRUE(flag("HaveACISERPSArray"));
  EXPECT_FALSE(flag("HaveCISERPSArray"));

  // Nothing is kept from one read to the next.
  TestPeer::setSERPSTable(*engine.SERPSActual(), 4);
  EXPECT_EQ(text("ASERPSArraySize"), "3");
  EXPECT_EQ(walk("ASERPSARRAY", "arASERPS1").back(), "2003");
}

TEST_F(ReportLossTables, EveryTableAnswersItsOwnRepeatName) {
  struct Case {
    const char* repeatName;
    const char* flag;
  };
  mpsTable(2000, 2000);
  TestPeer::bcsssTable(engine).resize(1);
  set("BCSSSArraySize", int16_t{0});
  TestPeer::cmcpsTable(engine).resize(1);
  set("CMCPSArraySize", int16_t{0});
  TestPeer::setSERPSTable(*engine.SERPSLost(), 1);
  TestPeer::setSERPSTable(*engine.SERPSActual(), 1);
  TestPeer::setSERPSTable(*engine.CISERPSLost(), 1);
  TestPeer::setSERPSTable(*engine.CISERPSActual(), 1);
  for (const Case& c : {Case{"BCSSSARRAY", "HaveBCSSSArray"}, Case{"MPSARRAY", "HaveMPSArray"},
                        Case{"CMCPSARRAY", "HaveCMCPSArray"}, Case{"SERPSARRAY", "HaveSERPSArray"},
                        Case{"ASERPSARRAY", "HaveASERPSArray"},
                        Case{"CISERPSARRAY", "HaveCISERPSArray"},
                        Case{"ACISERPSARRAY", "HaveACISERPSArray"}}) {
    EXPECT_TRUE(flag(c.flag)) << c.flag;
    EXPECT_TRUE(output->Repeat(c.repeatName, true)) << c.repeatName;
    EXPECT_FALSE(output->Repeat(c.repeatName, false)) << c.repeatName;
  }
}

}  // namespace
}  // namespace pc::engine
