// The CMCPS calculator's increase factor, pension, spouse's part and lump
// sum.
#include <gtest/gtest.h>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class CMCPSPension : public SchemeCase {
 protected:
  // Paid from the day after his death (of another cause).
  void paidFrom(Date date) {
    set("CA", false);
    set("DC", false);
    set("ADoD", date.addDays(-1));
  }
};

// With a flat index (A = B = 1) the factor is the special increases
// granted by the day before payment.
TEST_F(CMCPSPension, TheSpecialIncreasesByTheDayBeforePayment) {
  const std::pair<Date, double> cases[] = {
      {ymd(1985, 12, 31), 1.4718},  // 1.2 x 1.1 x 1.115
      {ymd(1986, 1, 1), 1.2265},    // 1.1 x 1.115
      {ymd(1988, 12, 31), 1.2265},
      {ymd(1989, 1, 1), 1.115},
      {ymd(1994, 12, 31), 1.115},
      {ymd(1995, 1, 1), 1.0},
  };
  for (const auto& [dayBeforePayment, factor] : cases) {
    paidFrom(dayBeforePayment.addDays(1));
    cmcpsActual().Calculate();
    ASSERT_EQ(cmcpsActual().DBDPCC(), dayBeforePayment);
    EXPECT_EQ(cmcpsActual().PIF9(), factor) << dayBeforePayment.iso();
    EXPECT_EQ(cmcpsActual().PIF10(), factor) << dayBeforePayment.iso();
  }
}

// Index 300 to 1 Apr 1990, 150 to 1 Apr 2004, 110 to 1 Apr 2008, then 100.
TEST_F(CMCPSPension, TheIndexGrowthFromThe65thBirthdayWith40PerCentOfItsGrowthBefore) {
  data->cmcpsPayment = {indexRow(ymd(2008, 4, 1), 3, 100), indexRow(ymd(2004, 4, 1), 4, 110),
                        indexRow(ymd(1990, 4, 1), 5, 150), indexRow(ymd(1970, 1, 1), 6, 300)};
  reloadIndices();
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().PIF9(), 1.04);  // (0.1 x 0.4 + 1) x 1 x 1
  paidFrom(ymd(1986, 1, 1));
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().PIF9(), 4.1746);  // 1.04 x 3 / 1.1 x 1.4718
}

TEST_F(CMCPSPension, NoIndexAtThe65thBirthdayIsError1000AndThePensionIsNotWorkedOut) {
  cmcpsActual().Calculate();
  TestPeer::write(cmcpsActual(), "PIF9", 9.0);
  TestPeer::write(cmcpsActual(), "P12C", 7.0);
  set("Do65B", ymd(1949, 12, 31));
  const Raised e = raisedBy([&] { cmcpsActual().Calculate(); });
  EXPECT_EQ(e.number, 1000);
  EXPECT_TRUE(e.description.ends_with("would cause a divide by zeror error")) << e.description;
  EXPECT_TRUE(e.source.starts_with("clsCMCPS:Calculate->clsCMCPS:CalcPIFValues")) << e.source;
  EXPECT_EQ(cmcpsActual().PIF9(), 9.0);
  EXPECT_EQ(cmcpsActual().P12C(), 7.0);
  EXPECT_EQ(cmcpsActual().S9C(), 12.46);  // the earlier steps' results stay
}

// Member 1 Jan 1980 to 31 Mar 1990 (S9C 12.46) on 400 a week, paid from
// 15 Jun 2005 on a flat index.
TEST_F(CMCPSPension, PensionSpousesPartAndLumpSum) {
  cmcpsActual().setPARC(0.5);
  cmcpsActual().Calculate();
  const clsCMCPS& c = cmcpsActual();
  EXPECT_EQ(c.PARC(), 0.0111);  // the client's value replaced; not 1/90
  EXPECT_EQ(c.P1C(), 2877);     // 0.0111 x 12.46 x 20800
  // Of the special increases only 1994's falls in the deferment.
  EXPECT_EQ(c.DI1C(), 0.0);
  EXPECT_EQ(c.DI2C(), 0.0);
  EXPECT_EQ(c.DI3C(), 0.115);
  EXPECT_EQ(c.P8C(), 3208);   // 2877 x 1.115
  EXPECT_EQ(c.P12C(), 3208);
  EXPECT_EQ(c.SP12C(), 2139);
  EXPECT_EQ(c.LSARC(), 0.0333);
  EXPECT_EQ(c.P14C(), 9624);       // 3208 / 0.0111 x 0.0333
  EXPECT_EQ(c.LumpSumC(), 13507);  // 1.4035 x 9624
}

// Left on 31 Dec 1985 and paid from the next day: the deferment runs
// from the day after leaving back to the day before payment, which takes
// in the day he left.
TEST_F(CMCPSPension, PaymentTheDayAfterLeavingTakesInTheDayOfLeaving) {
  set("DPSL", ymd(1985, 12, 31));
  paidFrom(ymd(1986, 1, 1));
  cmcpsActual().Calculate();
  EXPECT_EQ(cmcpsActual().DI1C(), 0.2);
  EXPECT_EQ(cmcpsActual().DI2C(), 0.0);
}

}  // namespace
}  // namespace pc::engine::testing
