// The MPS loss table: one row a year from the Expected loss date to the
// calculation year, the spouse's proportion adjustment and the totals.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/Rounding.h"
#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// Calculated on 1 Jul 2005. MPS increases in payment of 3% in 2005 and
// 2.5% in 2004; additional increases of 1% in 2005 and 2% in 2004.
class MPSLossTable : public SchemeCase {
 protected:
  MPSLossTable() {
    data->mpsPayment = {indexRow(ymd(2005, 4, 1), 3.0, 100), indexRow(ymd(2004, 4, 1), 2.5, 103),
                        indexRow(ymd(1950, 1, 1), 0, 105.575)};
    data->additional = {additionalRow(ymd(2005, 10, 1), 1.0, 0),
                        additionalRow(ymd(2004, 10, 1), 2.0, 0)};
    set("DoC", ymd(2005, 7, 1));
    lossFrom(ymd(2003, 3, 1));
    pensions(actual(), 500, 4500);
    pensions(expected(), 1000, 9000);
  }

  void lossFrom(Date date) { TestPeer::write(expected(), "DPLM", date); }
  void pensions(clsPension& c, double pre75, double post75) {
    TestPeer::write(c, "P5", pre75);
    TestPeer::write(c, "P12", post75);
  }
  void build() { TestPeer::calcMPSArray(engine); }
  // Whether the data were asked this, as "GetCourtInterestRate(from,to,,jurisdiction)".
  bool asked(const std::string& call) const {
    return std::ranges::find(data->calls, call) != data->calls.end();
  }
  std::vector<LossArray>& rows() { return TestPeer::mpsTable(engine); }
};

TEST_F(MPSLossTable, RowsRunFromTheLossYearToTheCalculationYear) {
  build();
  EXPECT_EQ(engine.MPSArrayStartYear(), 2003);
  EXPECT_EQ(engine.MPSArrayEndYear(), 2005);
  EXPECT_EQ(engine.MPSArraySize(), 2);
  ASSERT_EQ(rows().size(), 3u);
  EXPECT_EQ(engine.aMPS(0).Year, 2003);
  EXPECT_EQ(engine.aMPS(2).Year, 2005);
  EXPECT_NEAR(engine.aMPS(2).NPIx, 0.03, 1e-12);
  EXPECT_NEAR(engine.aMPS(1).BPIAx, 0.02, 1e-12);
  EXPECT_EQ(engine.aMPS(1).BPIEx, engine.aMPS(1).BPIAx);
  EXPECT_EQ(raisedBy([&] { engine.aMPS(3); }).number, err::Subscript);
}

// The calculation year holds the part of the year gone (0.4986); the
// year before it the full annual pension taken back through the
// calculation year's increases; the year before that, the next year's.
TEST_F(MPSLossTable, EachYearsPensionIsTheNextYearsTakenBackThroughItsIncreases) {
  build();
  const LossArray y2005 = engine.aMPS(2), y2004 = engine.aMPS(1), y2003 = engine.aMPS(0);
  EXPECT_DOUBLE_EQ(y2005.PBPEx, 10000 * 0.4986);
  EXPECT_DOUBLE_EQ(y2005.PBPAx, 5000 * 0.4986);
  EXPECT_DOUBLE_EQ(y2004.PBPEx, 10000 / ((1 + 0.01) * (1 + 0.03)));
  EXPECT_DOUBLE_EQ(y2004.PBPAx, 5000 / ((1 + 0.01) * (1 + 0.03)));
  EXPECT_DOUBLE_EQ(y2003.PBPEx, y2004.PBPEx / ((1 + 0.02) * (1 + 0.025)));
  // The miner's loss: whole pounds of the gap, the first year from DPLM.
  EXPECT_EQ(y2004.CLPx, 4806);  // 4806.3
  EXPECT_EQ(y2003.CLPx, roundTo((y2003.PBPEx - y2003.PBPAx) * expected().YPLP(), 0));
  EXPECT_EQ(y2003.SLPx, 0.0);   // the miner is alive
}

TEST_F(MPSLossTable, ALossStartingInTheCalculationYearHasOneRow) {
  lossFrom(ymd(2005, 3, 1));
  build();
  ASSERT_EQ(engine.MPSArraySize(), 0);
  const LossArray row = engine.aMPS(0);
  EXPECT_DOUBLE_EQ(row.PBPAx, 5000 * 0.4986);
  EXPECT_DOUBLE_EQ(row.PBPEx, 10000 * 0.4986);
  EXPECT_EQ(row.CLPx, roundTo(5000 * 0.4986 * expected().YPLP(), 0));
  // Interest from the middle of 1 January and DoC (181 days: 90 added),
  // 1 Apr 2005 to 1 Jul 2005 with both days counted, at 8%.
  EXPECT_TRUE(asked("GetCourtInterestRate(2005-04-01,2005-07-01,,1)"));
  EXPECT_DOUBLE_EQ(row.Interestx, 1 + 0.08 * (92.0 / 365));
  EXPECT_EQ(row.VCLPx, roundTo(row.CLPx * row.Interestx, 0));
  EXPECT_EQ(engine.MTVCLP(), row.VCLPx);
}

TEST_F(MPSLossTable, InterestOfTheFirstAndTheWholeYears) {
  build();
  // 2003: from the middle of 1 Mar and 31 Dec (305 days: 152 added).
  EXPECT_TRUE(asked("GetCourtInterestRate(2003-07-31,2005-07-01,,1)"));
  // 2004: from 1 July.
  EXPECT_TRUE(asked("GetCourtInterestRate(2004-07-01,2005-07-01,,1)"));
  EXPECT_DOUBLE_EQ(engine.aMPS(1).Interestx, 1 + 0.08 * (1 + 1.0 / 365));
}

struct AdjustmentCase {
  const char* name;
  double actualPre75, actualPost75;
  double adjustment;
};

// The spouse has half of the pre-1975 pension and two thirds of the
// post-1975 one.
TEST_F(MPSLossTable, TheSpousesAdjustmentWeighsTheTwoPensionsDifferences) {
  const AdjustmentCase cases[] = {
      {"only the pre-1975 pensions differ", 0, 9000, 0.75},
      {"only the post-1975 pensions differ", 1000, 0, 1},
      {"equal pensions", 1000, 9000, 1},
      {"both differ", 500, 4500, 0.975},  // (3000 + 250) / (5000 x 2 / 3)
  };
  for (const AdjustmentCase& c : cases) {
    pensions(actual(), c.actualPre75, c.actualPost75);
    build();
    EXPECT_EQ(engine.SPAdj(), c.adjustment) << c.name;
  }
  // Equal pensions: no loss in any row.
  pensions(actual(), 1000, 9000);
  set("CA", false);
  set("ADoD", ymd(2004, 1, 31));
  set("LSC", true);
  build();
  for (const LossArray& row : rows()) {
    EXPECT_EQ(row.CLPx, 0.0) << row.Year;
    EXPECT_EQ(row.SLPx, 0.0) << row.Year;
  }
  EXPECT_EQ(engine.MTVCLP(), 0.0);
  EXPECT_EQ(engine.MTVSLP(), 0.0);
}

// Died on 31 Jan 2004, his widow alive: his loss stops with him, hers
// runs from his death at two thirds of the gap, weighted by SPAdj.
TEST_F(MPSLossTable, AWidowsLossRunsFromTheMinersDeath) {
  set("CA", false);
  set("ADoD", ymd(2004, 1, 31));
  set("LSC", true);
  pensions(actual(), 0, 4500);
  build();
  EXPECT_EQ(engine.SPAdj(), 0.9545);  // (3000 + 500) / (5500 x 2 / 3)
  const LossArray y2005 = engine.aMPS(2), y2004 = engine.aMPS(1);
  EXPECT_EQ(y2005.CLPx, 0.0);
  EXPECT_EQ(y2004.CLPx, roundTo((y2004.PBPEx - y2004.PBPAx) * (1 - engine.YMDP()), 0));
  EXPECT_EQ(y2004.SLPx,
            roundTo((y2004.PBPEx - y2004.PBPAx) * engine.YMDP() * 2 / 3 * engine.SPAdj(), 0));
  EXPECT_EQ(y2005.SLPx, roundTo((y2005.PBPEx - y2005.PBPAx) * 2 / 3 * engine.SPAdj(), 0));
  double miner = 0, spouse = 0;
  for (const LossArray& row : rows()) {
    EXPECT_EQ(row.VSLPx, roundTo(row.SLPx * row.Interestx, 0)) << row.Year;
    miner += row.VCLPx;
    spouse += row.VSLPx;
  }
  EXPECT_EQ(engine.MTVCLP(), miner);
  EXPECT_EQ(engine.MTVSLP(), spouse);
  EXPECT_GT(spouse, 0);
}

TEST_F(MPSLossTable, ALossStartingAfterTheCalculationYearHasNoRows) {
  build();
  lossFrom(ymd(2007, 6, 15));
  pensions(actual(), 0, 9000);
  build();
  EXPECT_EQ(engine.MPSArraySize(), -2);
  EXPECT_TRUE(rows().empty());  // the old rows are gone
  EXPECT_EQ(engine.MTVCLP(), 0.0);
  EXPECT_EQ(engine.MTVSLP(), 0.0);
  EXPECT_EQ(engine.SPAdj(), 0.75);
  EXPECT_EQ(raisedBy([&] { engine.aMPS(0); }).number, err::Subscript);
}

TEST_F(MPSLossTable, APeriodWithoutACourtRateIsAnErrorNotNoInterest) {
  data->courtRate = 0;
  data->courtPeriods = std::string(kNoCourtInterestText);
  const Raised e = raisedBy([&] { build(); });
  EXPECT_EQ(e.number, 936);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcMPSArray")) << e.source;
  // The row begun before the error keeps what it had.
  EXPECT_GT(rows().back().PBPEx, 0.0);
  EXPECT_EQ(engine.MTVCLP(), 0.0);

  // A real rate of 0%: no interest.
  data->courtPeriods = "0% from 01/07/2004 to 01/07/2005";
  build();
  for (const LossArray& row : rows()) EXPECT_EQ(row.Interestx, 1.0) << row.Year;
}

TEST_F(MPSLossTable, ErrorsNameThePhase) {
  TestPeer::write(engine, "DoC", Date());
  const Raised e = raisedBy([&] { build(); });
  EXPECT_EQ(e.number, 380);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcMPSArray")) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
