// The calculation's BCSSS branch: the MPS transfer run, the credit, both
// BCSSS objects, the table, and the pensions and lump sums read back from
// it; the lost service and enhancements.
#include <gtest/gtest.h>

#include "engine/tests/BCSSSCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// The fixture's case with no increases in the data: the pensions move only
// with the bonuses. Actual: £6,180 from 1990; the 1995 bonus (PIF5 1.5% +
// 1%) gives 6,180 x 1.025 = 6,334.50, to the even pound 6,334, in 1996;
// the 2001 bonus (PIF6 3% + 5%) 6,334 x 1.08 = 6,840.72, £6,841, from
// 2002. Expected: £9,441 from 2000; the 2001 bonus (PIF6 1% + 5%) gives
// 9,441 x 1.06 = 10,007.46, £10,007, from 2002.
class BCSSSDriver : public BCSSSCase {
 protected:
  void calculate() { TestPeer::calculateBCSSS(engine); }
  double value(std::string_view name) const { return engine.getProperty(name).toDouble(); }
};

// P18 = 3 x P17; LumpSum = IA x P18: 2.6202 x 18,540 = 48,578.51 and
// (15 Jun 2000 to 30 Jun 2010 at 8%: 1.8035) 1.8035 x 28,323 = 51,080.53.
TEST_F(BCSSSDriver, ThePensionsAndLumpSumsComeFromTheTable) {
  calculate();
  const clsBCSSS& a = bcsssActual();
  EXPECT_EQ(a.P17(), 6180);
  EXPECT_EQ(a.P18(), 18540);
  EXPECT_EQ(a.LumpSum(), 48579);
  EXPECT_EQ(a.P19(), 6841);
  const clsBCSSS& e = bcsssExpected();
  EXPECT_EQ(e.P17(), 9441);
  EXPECT_EQ(e.P18(), 28323);
  EXPECT_EQ(e.IA(), 1.8035);
  EXPECT_EQ(e.LumpSum(), 51081);
  EXPECT_EQ(e.P19(), 10007);
}

// Service 20.20 - 10.00; enhancements (0.5 + 1.19 + 3.29 + 2) - (0.5 +
// 1.19 + 0 + 6.10) = 6.98 - 7.79.
TEST_F(BCSSSDriver, TheLostServiceAndEnhancements) {
  calculate();
  EXPECT_EQ(value("BCSSSSL"), 10.2);
  EXPECT_EQ(value("BCSSSEL"), -0.81);
}

TEST_F(BCSSSDriver, NoLumpSumAccrualNoLumpSum) {
  bcsssData->lumpSumRate = 0;
  calculate();
  EXPECT_EQ(bcsssActual().P17(), 6180);
  EXPECT_EQ(bcsssActual().P18(), 0);
  EXPECT_EQ(bcsssActual().LumpSum(), 0);
}

// Calculated on 30 Jun 1999: the Expected payment (15 Jun 2000) is after
// the calculation year, so P17 comes from the 1999 row, as P19 does.
TEST_F(BCSSSDriver, PaymentAfterTheCalculationYearTakesTheCalculationYearsRow) {
  set("DoC", ymd(1999, 6, 30));
  calculate();
  EXPECT_EQ(bcsssExpected().P17(), 0);  // not left by 1999
  EXPECT_EQ(bcsssExpected().P17(), bcsssExpected().P19());
  EXPECT_EQ(bcsssActual().P17(), 6180);
  EXPECT_EQ(bcsssActual().P19(), 6334);
}

// The transfer run values the MPS service up to leaving MPS (31 Mar
// 1990): S4 from 6 Apr 1975, 15 - 6/365 = 14.98; S6 = 0.2 x (10 + 269/365
// = 10.74) = 2.15; S8 = 0.1 x (13 + 269/366 + 2.15 = 15.88) = 1.59.
// TMSA = 18.72; joined BCSSS before 1990 at equal pay: 18.72 x 60 / 80 =
// 14.04.
TEST_F(BCSSSDriver, TheTransferRunFeedsTheCredit) {
  set("MMPS", true);
  calculate();
  EXPECT_EQ(actual().CalcType(), CalcBCSSS);
  EXPECT_EQ(actual().DoL(), ymd(1990, 3, 31));
  EXPECT_EQ(value("TMSA"), 18.72);
  EXPECT_TRUE(engine.getProperty("Pre90T").toBool());
  EXPECT_EQ(value("BCSM"), 14.04);
  EXPECT_EQ(bcsssActual().S12(), 1.67);  // (6 + 14.04) / 12
}

TEST_F(BCSSSDriver, ASecondRunGivesTheSameFigures) {
  set("MMPS", true);
  calculate();
  const auto first = TestPeer::bcsssTable(engine);
  const double p19 = bcsssExpected().P19(), lumpSum = bcsssActual().LumpSum();
  calculate();
  EXPECT_EQ(TestPeer::bcsssTable(engine), first);
  EXPECT_EQ(bcsssExpected().P19(), p19);
  EXPECT_EQ(bcsssActual().LumpSum(), lumpSum);
}

// A BCSSS-only miner still has the transfer run, which needs an MPS
// payment index before his 65th birthday.
TEST_F(BCSSSDriver, NoMPSPaymentIndexBefore65Is1000EvenWithoutMPS) {
  bcsssData->mpsPayment = {indexRow(ymd(2006, 1, 1), 0, 100)};
  reloadIndices();
  const Raised e = raisedBy([&] { calculate(); });
  EXPECT_EQ(e.number, 1000);
}

}  // namespace
}  // namespace pc::engine::testing
