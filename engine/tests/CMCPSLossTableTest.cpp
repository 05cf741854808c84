// The CMCPS loss table: the MPS table's rows with the scheme's own
// pensions, increases and loss date, and two thirds for the spouse.
#include <gtest/gtest.h>

#include "common/core/Rounding.h"
#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// Calculated on 1 Jul 1995, the loss from 1 Mar 1990. CMCPS increases in
// payment of 3% in 1995 and 6% in 1994.
class CMCPSLossTable : public SchemeCase {
 protected:
  CMCPSLossTable() {
    data->cmcpsPayment = {indexRow(ymd(1995, 4, 1), 3.0, 100), indexRow(ymd(1994, 4, 1), 6.0, 103),
                          indexRow(ymd(1950, 1, 1), 0, 109.18)};
    set("DoC", ymd(1995, 7, 1));
    TestPeer::write(cmcpsExpected(), "DPLC", ymd(1990, 3, 1));
    TestPeer::write(cmcpsActual(), "P12C", 3000.0);
    TestPeer::write(cmcpsExpected(), "P12C", 6000.0);
  }
  void build() { TestPeer::calcCMCPSArray(engine); }
  std::vector<LossArray>& rows() { return TestPeer::cmcpsTable(engine); }
};

TEST_F(CMCPSLossTable, RowsCarryTheSchemesIncreases) {
  build();
  EXPECT_EQ(engine.CMCPSArrayStartYear(), 1990);
  EXPECT_EQ(engine.CMCPSArrayEndYear(), 1995);
  ASSERT_EQ(engine.CMCPSArraySize(), 5);
  const LossArray y1995 = engine.aCMCPS(5), y1994 = engine.aCMCPS(4), y1993 = engine.aCMCPS(3);
  EXPECT_EQ(y1994.BPIAx, 0.115);
  EXPECT_EQ(y1994.BPIEx, 0.115);
  EXPECT_EQ(engine.aCMCPS(1).BPIAx, 0.0);  // 1991
  EXPECT_NEAR(y1995.NPIx, 0.03, 1e-12);
  EXPECT_EQ(y1994.NPIx, 0.05);  // 6% capped
  EXPECT_EQ(y1993.NPIx, 0.0);   // no increase that year

  EXPECT_DOUBLE_EQ(y1995.PBPEx, 0.4986 * 6000);
  EXPECT_DOUBLE_EQ(y1994.PBPEx, 6000 / ((1 + 0.0) * (1 + 0.03)));
  EXPECT_DOUBLE_EQ(y1993.PBPEx, y1994.PBPEx / ((1 + 0.115) * (1 + 0.05)));
  EXPECT_DOUBLE_EQ(y1993.PBPAx, y1994.PBPAx / ((1 + 0.115) * (1 + 0.05)));
  EXPECT_EQ(y1993.CLPx, roundTo(y1993.PBPEx - y1993.PBPAx, 0));
}

// Died on 31 Jan 1994, his widow alive: two thirds of the gap, with no
// adjustment (SPAdj is not read).
TEST_F(CMCPSLossTable, AWidowHasTwoThirdsOfTheLoss) {
  set("CA", false);
  set("ADoD", ymd(1994, 1, 31));
  set("LSC", true);
  engine.setSPAdj(0.5);
  build();
  const LossArray y1994 = engine.aCMCPS(4), y1995 = engine.aCMCPS(5), y1993 = engine.aCMCPS(3);
  EXPECT_EQ(y1993.SLPx, 0.0);
  EXPECT_EQ(y1994.SLPx, roundTo((y1994.PBPEx - y1994.PBPAx) * engine.YMDP() * 2 / 3, 0));
  EXPECT_EQ(y1995.SLPx, roundTo((y1995.PBPEx - y1995.PBPAx) * 2 / 3, 0));
  EXPECT_EQ(y1995.CLPx, 0.0);
  EXPECT_EQ(engine.SPAdj(), 0.5);
  double miner = 0, spouse = 0;
  for (const LossArray& row : rows()) {
    miner += row.VCLPx;
    spouse += row.VSLPx;
  }
  EXPECT_EQ(engine.CTVCLP(), miner);
  EXPECT_EQ(engine.CTVSLP(), spouse);
  EXPECT_GT(spouse, 0);
}

TEST_F(CMCPSLossTable, ALossAfterTheCalculationYearLeavesNoRows) {
  build();
  TestPeer::write(cmcpsExpected(), "DPLC", ymd(1996, 1, 1));
  build();
  EXPECT_EQ(engine.CMCPSArraySize(), -1);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(engine.CTVCLP(), 0.0);
  EXPECT_EQ(engine.CTVSLP(), 0.0);
}

TEST_F(CMCPSLossTable, APeriodWithoutACourtRateIsAnError) {
  data->courtPeriods = std::string(kNoCourtInterestText);
  const Raised e = raisedBy([&] { build(); });
  EXPECT_EQ(e.number, 936);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcCMCPSArray")) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
