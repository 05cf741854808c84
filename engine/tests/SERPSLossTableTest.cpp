// The SERPS loss table: one row a year from the year the lost benefit
// commenced to the calculation year, filled by the SERPS calculator's last
// step. The period is ten years in band 2 at outside pay, a net pension of
// 1,008 (20% tax) for every mode but 1.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tests/SERPSTestSupport.h"

namespace pc::engine::testing {
namespace {

class SERPSLossTable : public SERPSCase {
 protected:
  SERPSLossTable() {
    rates(0.0125, 0.01);
    set("SRF", 1.0);
    set("ATR", 0.2);
    // Revaluation of 5% in 2009 and 4% in 2010.
    serpsData->serpsRF = {indexRow(ymd(2008, 4, 6), 0.0, 1), indexRow(ymd(2009, 4, 6), 0.05, 1),
                          indexRow(ymd(2010, 4, 6), 0.04, 1)};
    serpsData->serpsOffset = 2008;
    reloadIndices();
  }
  clsSERPS& table() { return calculate(Mode2, ymd(1990, 4, 6), ymd(2000, 4, 5)); }
  static double wholePounds(double value) { return roundTo(value, 0); }
};

TEST_F(SERPSLossTable, ABenefitStartingAfterTheCalculationYearHasNoRows) {
  set("DLSPC", ymd(2012, 6, 15));
  const clsSERPS& object = table();
  EXPECT_EQ(object.SERPSArraySize(), -2);
  EXPECT_EQ(object.SERPSArrayStartYear(), 2012);
  EXPECT_EQ(object.SERPSArrayEndYear(), 2010);
  EXPECT_EQ(object.STVCLP(), 0);
  EXPECT_EQ(object.STVSLP(), 0);
  EXPECT_EQ(raisedBy([&] { object.ASERPS(0); }).number, err::Subscript);
}

TEST_F(SERPSLossTable, ABenefitStartingInTheCalculationYearHasOnePartYearRow) {
  serpsData->courtRate = 8;
  set("DLSPC", ymd(2010, 3, 1));
  const clsSERPS& object = table();
  ASSERT_EQ(object.SERPSArraySize(), 0);
  const LossArray row = object.ASERPS(0);
  EXPECT_EQ(row.Year, 2010);
  EXPECT_DOUBLE_EQ(row.NPIx, 0.04);
  EXPECT_DOUBLE_EQ(row.PBPEx, engine.YDoCP() * 1008);
  EXPECT_EQ(row.CLPx, wholePounds(row.PBPEx * engine.YSPCP()));
  EXPECT_EQ(row.PBPAx, 0);
  // Interest from the midpoint of 1 January and DoC (1 Apr 2010).
  EXPECT_EQ(serpsData->calls.back(), "GetCourtInterestRate(2010-04-01,2010-06-30,,1)");
  EXPECT_DOUBLE_EQ(row.Interestx,
                   1 + 0.08 * engine.PenUtil()->PeriodBetween(ymd(2010, 4, 1), ymd(2010, 6, 30), 3));
  EXPECT_EQ(row.VCLPx, wholePounds(row.CLPx * row.Interestx));
  EXPECT_EQ(object.STVCLP(), row.VCLPx);
}

// Each earlier year's pension is the next one's taken back through the
// next year's revaluation; the year before the calculation year starts
// from the full pension, not the part-year one.
TEST_F(SERPSLossTable, EarlierYearsTakeThePensionBackThroughTheRevaluation) {
  set("DLSPC", ymd(2008, 6, 15));
  const clsSERPS& object = table();
  ASSERT_EQ(object.SERPSArraySize(), 2);
  const LossArray first = object.ASERPS(0), second = object.ASERPS(1), last = object.ASERPS(2);
  EXPECT_DOUBLE_EQ(second.PBPEx, 1008 / 1.04);
  EXPECT_DOUBLE_EQ(first.PBPEx, second.PBPEx / 1.05);
  EXPECT_EQ(first.CLPx, wholePounds(first.PBPEx * engine.YSPCP()));
  EXPECT_EQ(second.CLPx, wholePounds(second.PBPEx));
  EXPECT_EQ(last.CLPx, wholePounds(last.PBPEx));
  // No interest: each value is the loss itself.
  for (const LossArray& row : {first, second, last}) {
    EXPECT_EQ(row.Interestx, 1) << row.Year;
    EXPECT_EQ(row.VCLPx, row.CLPx) << row.Year;
    EXPECT_EQ(row.SLPx, 0) << row.Year;  // a living miner's spouse loses nothing
  }
  EXPECT_EQ(object.STVCLP(), first.CLPx + second.CLPx + last.CLPx);
  EXPECT_EQ(object.STVSLP(), 0);
}

// After the miner's death the spouse has her proportion (SSPa 0.5) of the
// pension; in her own year of death the part-year loss is rounded to
// pounds before the proportion is applied.
TEST_F(SERPSLossTable, TheSpouseHasHerProportionFromTheMinersDeath) {
  set("SSP", 0.5);
  set("CA", false);
  set("DC", true);
  set("ADoD", ymd(2008, 9, 1));
  set("LSC", false);
  set("SDoD", ymd(2008, 11, 20));
  set("DLSPC", ymd(2008, 6, 15));
  const clsSERPS& object = table();
  ASSERT_EQ(object.SERPSArraySize(), 2);
  EXPECT_EQ(object.SSPa(), 0.5);
  const LossArray first = object.ASERPS(0);
  const double g = first.PBPEx;
  EXPECT_EQ(first.CLPx, wholePounds((engine.YSPCP() - engine.YMDP()) * g));
  EXPECT_EQ(first.SLPx, 0.5 * wholePounds((engine.YMDP() - engine.YSDP()) * g));
  EXPECT_EQ(object.ASERPS(1).CLPx, 0);
  EXPECT_EQ(object.ASERPS(1).SLPx, 0);
  EXPECT_EQ(object.STVSLP(), wholePounds(first.SLPx));
}

TEST_F(SERPSLossTable, ALiveSpouseLosesHerProportionOfEveryYearAfterTheDeath) {
  set("SSP", 0.5);
  set("CA", false);
  set("DC", true);
  set("ADoD", ymd(2008, 9, 1));
  set("LSC", true);
  set("DLSPC", ymd(2008, 6, 15));
  const clsSERPS& object = table();
  const LossArray first = object.ASERPS(0), second = object.ASERPS(1);
  EXPECT_EQ(first.SLPx, wholePounds(first.PBPEx * engine.YMDP() * 0.5));
  EXPECT_EQ(second.SLPx, wholePounds(second.PBPEx * 0.5));
  EXPECT_EQ(second.VSLPx, second.SLPx);
}

TEST_F(SERPSLossTable, AYearWithoutRevaluationDataFailsAsTheTable) {
  serpsData->serpsRF.clear();
  reloadIndices();
  set("DLSPC", ymd(2008, 6, 15));
  const Raised e = raisedBy([&] { table(); });
  EXPECT_EQ(e.number, err::Subscript);
  EXPECT_TRUE(e.source.starts_with("clsSERPS:CalcSERPSArray")) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
