// The MPS calculator's pension steps: the payment increase factors, the
// pre-1975 and post-1975 pensions with their deferment increases, the
// spouse's shares and the lump sum.
#include <gtest/gtest.h>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// Index 300 to 1 Apr 1990, 150 to 1 Apr 2004, 110 to 1 Apr 2008, then
// 100; a 2% additional increase on 1 Oct 2006; deferment column 1 falls
// by 2 a year to 0 in 2010 and column 2 rises by 2 a year to 100; one
// extra deferment increase of 10% on 30 Jun 1995.
class MPSPension : public SchemeCase {
 protected:
  MPSPension() {
    data->mpsPayment = {indexRow(ymd(2008, 4, 1), 3.0, 100), indexRow(ymd(2004, 4, 1), 4.0, 110),
                        indexRow(ymd(1990, 4, 1), 5.0, 150), indexRow(ymd(1970, 1, 1), 6.0, 300)};
    data->additional = {additionalRow(ymd(2006, 10, 1), 2.0, 0)};
    data->deferOffset = 1985;
    data->defer.clear();
    for (int year = 1985; year <= 2010; ++year)
      data->defer.push_back({2.0 * (2010 - year), 100 - 2.0 * (2010 - year), 0});
    data->mpsExtraDefer = {indexRow(ymd(1995, 6, 30), 0, 1.1)};
    reloadIndices();
  }
};

// Paid from 15 Jun 2005: the index 110 at the day before and at the 65th
// birthday, the additional increase after it.
TEST_F(MPSPension, TheIncreaseFactorsCarryThePensionFromPaymentToTheCalculationDate) {
  actual().Calculate();
  EXPECT_EQ(actual().PIF1(), 1.122);   // 1.02 x 110 / 100
  EXPECT_EQ(actual().PIF2(), 1.0608);  // 1 x (1 + 0.4 x 0.1) x 1.02
  EXPECT_EQ(actual().PIF3(), 1.122);
  EXPECT_EQ(actual().PIF4(), 1.0608);

  // Died on 1 Jan 1995 of another cause: paid from the day after, when
  // the index was 150; 40% of the growth to 65 on top.
  set("CA", false);
  set("ADoD", ymd(1995, 1, 1));
  actual().Calculate();
  EXPECT_EQ(actual().PIF1(), 1.53);    // 1.02 x 150 / 100
  EXPECT_EQ(actual().PIF2(), 1.4465);  // 1.5 / 1.1 x 1.04 x 1.02
}

TEST_F(MPSPension, NoIndexBeforeThe65thBirthdayIsError1000AfterPIF1) {
  actual().Calculate();
  TestPeer::write(actual(), "PIF1", 9.0);
  TestPeer::write(actual(), "PIF2", 7.0);
  TestPeer::write(actual(), "P5", 5.0);
  set("Do65B", ymd(1969, 12, 31));
  const Raised e = raisedBy([&] { actual().Calculate(); });
  EXPECT_EQ(e.number, 1000);
  EXPECT_EQ(e.description,
            "0x800403E8(1000): Additional Factor C in PI2 calculation has come out as zero and "
            "would cause a divide by zeror error");
  EXPECT_TRUE(e.source.starts_with("clsPension:Calculate->clsPension:CalcPIFValues")) << e.source;
  EXPECT_EQ(actual().PIF1(), 1.122);  // stored before the check
  EXPECT_EQ(actual().PIF2(), 7.0);    // the rest untouched
  EXPECT_EQ(actual().PIF4(), 1.0608);
  EXPECT_EQ(actual().P5(), 5.0);      // no later step ran
}

// Service 1960 to 31 Mar 1990 on 400 a week (S1 4.33, S2 6, S3 4.26,
// S9 18.72, S10 9.73), paid from 15 Jun 2005.
TEST_F(MPSPension, PensionsSpouseSharesAndLumpSumOfTheActualCase) {
  actual().Calculate();
  const clsPension& c = actual();
  EXPECT_EQ(c.P1(), 56);    // 13 x 4.33
  EXPECT_EQ(c.P2(), 117);   // 19.5 x 6
  EXPECT_EQ(c.P3(), 111);   // 26 x 4.26
  EXPECT_EQ(c.P4(), 284);
  EXPECT_EQ(c.DI1(), 1.2545);  // (1 + 38%) / (1 + 10%): 1991, not 1990
  EXPECT_EQ(c.P5(), 400);      // 1.2545 x 284 x 1.122
  EXPECT_EQ(c.SP5(), 200);
  EXPECT_EQ(c.AR(), 0.0125);
  EXPECT_EQ(c.P6(), 2530);  // 0.0125 x 9.73 x 20800
  EXPECT_EQ(c.P7(), 2337);  // 8.99 x 0.0125 x 20800
  EXPECT_EQ(c.DI2(), 1.4516);  // 90 / 62 (1991)
  EXPECT_EQ(c.DI3(), 1.5);     // 90 / 60 (1990)
  EXPECT_EQ(c.DIx(), 1.1);
  EXPECT_EQ(c.P8(), 4040);
  EXPECT_EQ(c.P9(), 3856);
  EXPECT_EQ(c.P10(), 7896);
  EXPECT_EQ(c.P12(), 8376);  // 1.0608 x 7896
  EXPECT_EQ(c.SP12(), 5584);
  EXPECT_EQ(c.LSAR(), 0.0375);
  EXPECT_EQ(c.P14(), 23688);  // 7896 / 0.0125 x 0.0375
  EXPECT_EQ(c.LumpSum(), 33246);  // 1.4035 x 23688
}

TEST_F(MPSPension, ADefermentFactorBelowOneIsOne) {
  data->defer.assign(26, {50, 100, 0});
  data->defer[2005 - 1985] = {60, 120, 0};  // more at payment than at leaving
  data->defer[2005 - 1985 + 1] = {0, 200, 0};
  reloadIndices();
  set("Do65B", ymd(2005, 6, 15));
  actual().Calculate();
  EXPECT_EQ(actual().DI1(), 1.0);  // 1.5 / 1.6
  EXPECT_EQ(actual().DI2(), 1.2);  // 120 / 100: above 1 stays
  // Leaving in 2006, after payment's year: 120 / 200.
  set("DPSL", ymd(2006, 3, 31));
  actual().Calculate();
  EXPECT_EQ(actual().DI2(), 1.0);
  EXPECT_EQ(actual().DI3(), 1.0);
}

TEST_F(MPSPension, TheTransferStopsAtThePensionAtLeaving) {
  data->weeklyPay["Staff"] = 400;
  TestPeer::dirty(actual());
  actual().setCalcType(CalcBCSSS);
  actual().Calculate();
  const clsPension& c = actual();
  EXPECT_EQ(c.P4(), 284);
  EXPECT_EQ(c.DI1(), 1.2545);
  EXPECT_EQ(c.AR(), 0.0125);
  EXPECT_EQ(c.P7(), 2337);
  for (const char* name : {"DI2", "DI3", "DIx", "P8", "P9", "P10", "P12", "SP12", "LSAR", "P14",
                           "LumpSum"})
    EXPECT_EQ(c.getProperty(name).toDouble(), 0.0) << name;
}

TEST_F(MPSPension, PostSeventyFiveAmountsFollowTheServiceAndTheAccrualRate) {
  // No post-1975 service: nothing after P5.
  set("DPSL", ymd(1974, 12, 31));
  actual().Calculate();
  for (const char* name : {"P6", "P7", "P8", "P9", "P10", "P12", "P14", "LumpSum"})
    EXPECT_EQ(actual().getProperty(name).toDouble(), 0.0) << name;

  // An accrual rate of 0: no lump sum, and no division by it.
  set("DPSL", ymd(1990, 3, 31));
  data->accrualRate = 0;
  actual().Calculate();
  EXPECT_EQ(actual().P14(), 0.0);
  EXPECT_EQ(actual().LumpSum(), 0.0);
}

// Period 4 starting five years after the post-1975 boundary: S9 falls
// short of S10, and the pension for the rest goes negative as it is.
TEST_F(MPSPension, APost1985ServiceShorterThanThePre1985OneGivesANegativeP7) {
  data->parameters["SERVICEPERIOD4START"] = ymd(1980, 4, 6);
  engine.setPCDataLink(data);
  writeCase();
  set("DPSL", ymd(1983, 12, 31));
  actual().Calculate();
  EXPECT_EQ(actual().S9(), 3.74);
  EXPECT_EQ(actual().S10(), 8.74);
  EXPECT_EQ(actual().P7(), -1300);  // -5 x 0.0125 x 20800
}

TEST_F(MPSPension, AZeroDefermentIndexIsADivisionByZeroNotInfinity) {
  data->defer[1991 - 1985][1] = 0;
  reloadIndices();
  const Raised e = raisedBy([&] { actual().Calculate(); });
  EXPECT_EQ(e.number, 11);
  EXPECT_TRUE(e.source.starts_with("clsPension:Calculate->clsPension:CalcPostPension")) << e.source;
  EXPECT_EQ(actual().P7(), 2337);  // what the step stored before it
}

}  // namespace
}  // namespace pc::engine::testing
