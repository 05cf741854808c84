// The loss totals, their lump-sum-adjusted twins and the adjustment flags and
// markers of the statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/ReportBodyValueTestSupport.h"

namespace pc::engine {
namespace {

using ReportLossTotals = ReportBodyValueTest;

TEST_F(ReportLossTotals, EveryTotalIsMoneyAndNeverNa) {
  const char* totals[] = {
      "TPLC",      "CITPLC",       "TPLCadj",     "TPLCA",          "CITPLCA",    "TPLCAadj",
      "TLPAST",    "TLPASTadj",    "TLSP",        "CITLSP",         "TLSPS",      "TLSPOUSE",
      "TPLS",      "TFLS",         "TLO",         "TLOB",           "TLOTHER",    "TLDEPEND",
      "TLPRE1983", "TFL",          "TFLSc",       "TFLadj",         "TFLA",       "CITFLA",
      "TFLAadj",   "TLFUTURE",     "TLFUTUREadj", "TLIMPAIR",       "PASTLOSS",   "PASTLOSSadj",
      "PASTLOSSSPOUSE", "FUTURELOSS", "FUTURELOSSadj", "DEPLOSS",   "POSTLOSS",   "TOTALLOSS",
      "TOTALLOSSadj", "TOTALLOSSA", "TOTALLOSSAadj"};
  std::vector<ValueCase> cases;
  for (const char* total : totals) cases.push_back({total, {{total, 1234.6}}, "£1,235"});
  // A loss before the adjustment for negatives keeps its sign.
  cases.push_back({"TPLC", {{"TPLC", -56789.6}}, "-£56,790"});
  cases.push_back({"CITPLC", {{"CITPLC", -12.0}}, "-£12"});
  expectTable(cases);
}

// A case the lump sum offset issue does not touch: the adj twins stay as
// the cleared engine holds them.
TEST_F(ReportLossTotals, ACaseWithoutTheLumpSumIssueShowsZeroTwins) {
  EXPECT_FALSE(flag("LumpSumIssue"));
  for (const char* twin : {"TPLCadj", "TPLCAadj", "TLPASTadj", "TFLadj", "TFLAadj", "TLFUTUREadj",
                           "PASTLOSSadj", "FUTURELOSSadj", "TOTALLOSSadj", "TOTALLOSSAadj"})
    EXPECT_EQ(text(twin), "£0") << twin;
  EXPECT_FALSE(flag("PLADJUSTEDadj"));
  EXPECT_FALSE(flag("FLADJUSTEDadj"));
  EXPECT_EQ(text("PLADJUSTEDTEXTadj"), "");
  EXPECT_EQ(text("FLADJUSTEDTEXTadj"), "");
}

// MPS leavers before the data's date, who would have left after it.
TEST_F(ReportLossTotals, TheLumpSumIssueIsTheEnginesWarning) {
  data->parameters["LUMPSUMCHECK"] = true;
  data->parameters["MPSLUMPSUMDATE"] = ymd(2000, 1, 1);
  engine.setPCDataLink(data);
  output->CalcObject(&engine);
  put({{"MMPS", true}, {"Actual.DoL", ymd(1999, 6, 30)}, {"Expected.DoL", ymd(2003, 6, 30)}});
  EXPECT_TRUE(flag("LumpSumIssue"));
  put("Expected.DoL", ymd(1999, 12, 31));
  EXPECT_FALSE(flag("LumpSumIssue"));
}

TEST_F(ReportLossTotals, TheLumpSumIssueWithoutItsParameterRaisesTheEngines601) {
  data->parameters.erase("LUMPSUMCHECK");
  engine.setPCDataLink(data);
  output->CalcObject(&engine);
  EXPECT_EQ(raisedBy([&] { flag("LumpSumIssue"); }).number, errors::ParameterNotSet);
}

// Each combined flag with the state of its two engine flags and CI service,
// and the marker, which reads the engine's own flag alone.
TEST_F(ReportLossTotals, CombinedFlagsCountTheCIPartOnlyWithCIService) {
  struct Case {
    bool cis, own, ciPart;
    bool combined;
    const char* marker;
  };
  const Case cases[] = {
      {false, false, true, false, ""},        // the CI flag is not read
      {false, true, false, true, " (Adjusted)"},
      {true, false, true, true, ""},          // only the CI part adjusted
      {true, true, false, true, " (Adjusted)"},
      {true, false, false, false, ""},
  };
  for (const char* name : {"PLADJUSTED", "SPLADJUSTED", "FLADJUSTED", "SFLADJUSTED"}) {
    const std::string ciName = std::string("CI") + name;
    const std::string markerName = std::string(name) + "TEXT";
    for (const Case& c : cases) {
      clearCase();
      put({{"MCIS", c.cis}, {name, c.own}, {ciName, c.ciPart}});
      EXPECT_EQ(flag(name), c.combined) << name << c.cis << c.own << c.ciPart;
      EXPECT_EQ(text(markerName), c.marker) << name << c.cis << c.own << c.ciPart;
    }
  }
}

TEST_F(ReportLossTotals, LumpSumAdjustedFlagsPassOnWithoutTheCIPart) {
  for (const char* name : {"PLADJUSTEDadj", "FLADJUSTEDadj"}) {
    const std::string marker = std::string(name).insert(std::string(name).size() - 3, "TEXT");
    put({{"MCIS", true}, {"CIPLADJUSTED", true}, {"CIFLADJUSTED", true}, {name, false}});
    EXPECT_FALSE(flag(name)) << name;
    EXPECT_EQ(text(marker), "") << marker;
    put(name, true);
    EXPECT_TRUE(flag(name)) << name;
    EXPECT_EQ(text(marker), " (Adjusted)") << marker;
  }
}

}  // namespace
}  // namespace pc::engine
