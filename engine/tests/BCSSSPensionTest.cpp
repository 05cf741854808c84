// The BCSSS calculator's pension steps: the service with the three
// enhancements and the transfer credit, the totals held at 40 years, the
// enhancement for the reason for leaving, the pension and lump sum at
// leaving, the bonus increases and the shares of the year.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tests/BCSSSCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class BCSSSPension : public BCSSSCase {
 protected:
  // Binds the engine again to data with one parameter changed, with the case.
  void rebindWith(const std::string& parameter, const Variant& value) {
    bcsssData->parameters[parameter] = value;
    engine.setPCDataLink(data);
    writeBCSSSCase();
  }
  bool asked(const std::string& question) const {
    const auto& all = bcsssData->asked;
    return std::find(all.begin(), all.end(), question) != all.end();
  }
};

// Actual: 1 Apr 1980 to 31 Mar 1990, incapacity, at 49. Service
// 10 - 1/365 = 9.9973, 10.00. The first two key dates fall within it:
// S11 = 6 - 1/365 = 6.00, S12 = 6 / 12 = 0.5; S13 = 9.00,
// S14 = (0.5 + 0 + 9) x 1.5 / 12 = 1.1875, 1.19. TAPSB = 0.5 + 10 + 1.19
// = 11.69. Left between the two ill-health dates: retirement at 62 (15
// Jun 2002), PNRD from 1 Apr 1990 to 16 Jun 2002 = 12 + 76/365, 12.21;
// TPPSB = 23.90. Left after BCSSSERDATE: ERfLB = 12.21 x 0.5 = 6.105, an
// exact half, 6.10. S17 = 17.79. Pay 400 x 52 = 20,800; PARB 1.6667% =
// 0.0167; P15 = 0.0167 x 17.79 x 20,800 = 6,179.53, £6,180; P16 = 0.05 x
// 17.79 x 20,800 = £18,502. Left and losing before both bonus dates: PIF5
// and PIF6 of 1990. 276 of 365 days of 1990 left at 31 Mar: 0.7562, 0.76.
TEST_F(BCSSSPension, TheActualPensionWorkedThrough) {
  calculateBCSSS();
  const clsBCSSS& a = bcsssActual();
  EXPECT_EQ(a.PPLB(), 20800);
  EXPECT_EQ(a.SB(), 10);
  EXPECT_TRUE(a.S11Applies());
  EXPECT_EQ(a.S11(), 6);
  EXPECT_EQ(a.S12(), 0.5);
  EXPECT_TRUE(a.S13Applies());
  EXPECT_EQ(a.S13(), 9);
  EXPECT_EQ(a.S14(), 1.19);
  EXPECT_FALSE(a.S15Applies());
  EXPECT_EQ(a.S15(), 0);
  EXPECT_EQ(a.S16(), 0);
  EXPECT_EQ(a.AaLB(), 49);
  EXPECT_EQ(a.TAPSB(), 11.69);
  EXPECT_EQ(a.PNRD(), 12.21);
  EXPECT_EQ(a.TPPSB(), 23.9);
  EXPECT_EQ(a.ERfLB(), 6.1);
  EXPECT_EQ(a.S17(), 17.79);
  EXPECT_EQ(a.PARB(), 0.0167);
  EXPECT_EQ(a.P15(), 6180);
  EXPECT_EQ(a.LSARB(), 0.05);
  EXPECT_EQ(a.P16(), 18502);
  EXPECT_TRUE(a.PIF5Applies());
  EXPECT_EQ(a.PIF5(), 0.015);
  EXPECT_TRUE(a.PIF6Applies());
  EXPECT_EQ(a.PIF6(), 0.03);
  EXPECT_EQ(a.YBCP(), 0.76);
  EXPECT_EQ(a.YMLP(), 0.76);
  EXPECT_EQ(a.YPLP(), 0.76);
  EXPECT_EQ(a.P17(), 0);
  EXPECT_EQ(a.P18(), 0);
  EXPECT_EQ(a.P19(), 0);
}

// Expected: to 15 Jun 2000 (60), by redundancy. Service 20 + 75/366 =
// 20.20; all three key dates within it: S12 0.5, S14 1.19, S15 = 14 +
// 274/365 = 14.75, S16 = (0.5 + 0 + 1.19 + 14.75) / 5 = 3.288, 3.29.
// TAPSB = 25.18; retirement at 60 is not after leaving: PNRD 0, TPPSB
// 25.18. Redundancy at 60: 2 years. S17 = 27.18; P15 = 0.0167 x 27.18 x
// 20,800 = 9,441.24, £9,441. Left after the first bonus date: only PIF6,
// of 2000. 200 of 366 days of 2000 left at 15 Jun: 0.5464, 0.55.
TEST_F(BCSSSPension, TheExpectedPensionWorkedThrough) {
  calculateBCSSS();
  const clsBCSSS& e = bcsssExpected();
  EXPECT_EQ(e.SB(), 20.2);
  EXPECT_EQ(e.S12(), 0.5);
  EXPECT_EQ(e.S14(), 1.19);
  EXPECT_TRUE(e.S15Applies());
  EXPECT_EQ(e.S15(), 14.75);
  EXPECT_EQ(e.S16(), 3.29);
  EXPECT_EQ(e.AaLB(), 60);
  EXPECT_EQ(e.TAPSB(), 25.18);
  EXPECT_EQ(e.PNRD(), 0);
  EXPECT_EQ(e.TPPSB(), 25.18);
  EXPECT_EQ(e.ERfLB(), 2);
  EXPECT_TRUE(asked("Redund(60,2000-06-15)"));
  EXPECT_EQ(e.S17(), 27.18);
  EXPECT_EQ(e.P15(), 9441);
  EXPECT_EQ(e.P16(), 28267);
  EXPECT_FALSE(e.PIF5Applies());
  EXPECT_EQ(e.PIF5(), 0);
  EXPECT_TRUE(e.PIF6Applies());
  EXPECT_EQ(e.PIF6(), 0.01);
  EXPECT_EQ(e.YMLP(), 0.55);
  EXPECT_EQ(e.YPLP(), 0.55);
}

struct FirstEnhancementCase {
  const char* name;
  double credit;
  double s12;
};

// Joined 31 Mar 1976: ten years to the first key date.
TEST_F(BCSSSPension, TheFirstEnhancementIsATwelfthOfServiceAndCreditHeldAt3) {
  const FirstEnhancementCase cases[] = {
      {"30 years: 2.5", 20, 2.5},
      {"36 years: 3, not above the cap", 26, 3},
      {"40 years: 3.33, capped", 30, 3},
  };
  for (const FirstEnhancementCase& c : cases) {
    writeBCSSSCase();
    set("DoEB", ymd(1976, 3, 31));
    set("BCSM", c.credit);
    bcsssActual().Calculate();
    EXPECT_EQ(bcsssActual().S11(), 10) << c.name;
    EXPECT_EQ(bcsssActual().S12(), c.s12) << c.name;
  }
}

// With the second key date 20 years after entry and the first 36:
// (3 + 0 + 20) x 1.5 / 12 = 2.875, an exact half, 2.88.
TEST_F(BCSSSPension, TheSecondEnhancementCountsTheFirstWithService) {
  rebindWith("BCSSSENHANCE2DATE", ymd(1970, 3, 31));
  set("DoEB", ymd(1950, 3, 31));
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().S11(), 36);
  EXPECT_EQ(bcsssActual().S12(), 3);
  EXPECT_EQ(bcsssActual().S13(), 20);
  EXPECT_EQ(bcsssActual().S14(), 2.88);
}

// The key date is in the service when he left on it, not the day before.
TEST_F(BCSSSPension, AnEnhancementAppliesWhenItsDateIsWithinTheService) {
  set("DPSL", ymd(1986, 3, 30));
  bcsssActual().Calculate();
  EXPECT_FALSE(bcsssActual().S11Applies());
  EXPECT_EQ(bcsssActual().S11(), 0);
  EXPECT_EQ(bcsssActual().S12(), 0);

  set("DPSL", ymd(1986, 3, 31));
  bcsssActual().Calculate();
  EXPECT_TRUE(bcsssActual().S11Applies());
  EXPECT_EQ(bcsssActual().S11(), 6);
  EXPECT_EQ(bcsssActual().S12(), 0.5);
}

// Joined 1 Jan 1995 with a credit of 3 years, left 1 Jan 2000: no
// enhancement, TAPSB = 5 + 3.
TEST_F(BCSSSPension, AMemberWhoJoinedAfterTheKeyDatesHasServiceAndCreditOnly) {
  set("DoEB", ymd(1995, 1, 1));
  set("DPSL", ymd(2000, 1, 1));
  set("BCSM", 3.0);
  bcsssActual().Calculate();
  EXPECT_FALSE(bcsssActual().S11Applies());
  EXPECT_FALSE(bcsssActual().S13Applies());
  EXPECT_FALSE(bcsssActual().S15Applies());
  EXPECT_EQ(bcsssActual().TAPSB(), 8);
}

// Joined 31 Mar 1950, 40 years to 31 Mar 1990, with a credit of 5.
TEST_F(BCSSSPension, TotalsAbove40YearsAreHeldAt40) {
  set("DoEB", ymd(1950, 3, 31));
  set("BCSM", 5.0);
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().SB(), 40);
  EXPECT_EQ(bcsssActual().S12(), 3);  // (36 + 5) / 12 = 3.42, capped
  EXPECT_EQ(bcsssActual().TAPSB(), 40);
  EXPECT_EQ(bcsssActual().TPPSB(), 40);
  EXPECT_EQ(bcsssActual().S17(), 40);
}

struct ReasonEnhancementCase {
  const char* name;
  LeaveReason reason;
  Date entry;
  Date leaving;
  Date birthday65;
  double tapsb;
  double tppsb;
  double erflb;
};

// Left on 15 Jun 1985 (before BCSSSERDATE), ill-health retirement at 65:
// PNRD is the years to the 65th birthday. From BCSSSERDATE it is half of
// PNRD.
TEST_F(BCSSSPension, TheEnhancementForTheReasonForLeaving) {
  const Date left1985 = ymd(1985, 6, 15), at65 = ymd(2005, 6, 15);
  const ReasonEnhancementCase cases[] = {
      {"incapacity before BCSSSERDATE: half the potential less the actual",
       PC_LeaveIncapacity, ymd(1975, 6, 15), left1985, at65, 10, 30, 5},
      {"... never below 0", PC_LeaveIncapacity, ymd(1965, 6, 15), left1985, ymd(1995, 6, 15), 20,
       30, 0},
      {"death from BCSSSERDATE: half of PNRD (62nd birthday, 10 years on)", PC_LeaveDeath,
       ymd(1980, 4, 1), ymd(1992, 6, 15), at65, 13.89, 23.89, 5},
      {"retirement age reached before leaving: PNRD 0", PC_LeaveRetirement, ymd(1980, 4, 1),
       ymd(2001, 1, 1), at65, 25.73, 25.73, 0},
      {"voluntary: none", PC_LeaveVoluntary, ymd(1975, 6, 15), left1985, at65, 10, 30, 0},
  };
  for (const ReasonEnhancementCase& c : cases) {
    writeBCSSSCase();
    set("RfLBA", int32_t{c.reason});
    set("DoEB", c.entry);
    set("DPSL", c.leaving);
    set("Do65B", c.birthday65);
    bcsssActual().Calculate();
    EXPECT_EQ(bcsssActual().TAPSB(), c.tapsb) << c.name;
    EXPECT_EQ(bcsssActual().TPPSB(), c.tppsb) << c.name;
    EXPECT_EQ(bcsssActual().ERfLB(), c.erflb) << c.name;
  }
}

TEST_F(BCSSSPension, RedundancyAsksTheDataForTheAgeAndDateOfLeaving) {
  set("RfLBA", int32_t{PC_LeaveRedundancy});
  bcsssData->redundancyEnhancement[49] = 5;
  bcsssActual().Calculate();
  EXPECT_TRUE(asked("Redund(49,1990-03-31)"));
  EXPECT_EQ(bcsssActual().ERfLB(), 5);
  // A loss beginning at 55 (15 Jun 1995), after the first bonus date:
  // no first bonus, though he left before it.
  EXPECT_FALSE(bcsssActual().PIF5Applies());
  EXPECT_EQ(bcsssActual().PIF5(), 0);
  EXPECT_TRUE(bcsssActual().PIF6Applies());
}

// 55 - 1/365 = 54.997: 54.
TEST_F(BCSSSPension, TheAgeAtLeavingIsItsWholeYears) {
  set("DPSL", ymd(1995, 6, 14));
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().AaLB(), 54);
}

TEST_F(BCSSSPension, AMissingAccrualRateGivesNoPension) {
  bcsssData->pensionRate = 0;
  bcsssData->lumpSumRate = 0;
  bcsssActual().Calculate();
  EXPECT_EQ(bcsssActual().PARB(), 0);
  EXPECT_EQ(bcsssActual().P15(), 0);
  EXPECT_EQ(bcsssActual().LSARB(), 0);
  EXPECT_EQ(bcsssActual().P16(), 0);
}

// The service loses the case's strike for both objects, though the
// Expected object shows none when he had left before it. Expected from
// 1 Apr 1980: 4 - 20/366 to the strike, 15 + 104/366 after it, 19.23.
TEST_F(BCSSSPension, BothObjectsServiceLosesTheCasesStrike) {
  set("Strike", true);
  set("DPSL", ymd(1983, 12, 31));
  calculateBCSSS();
  EXPECT_FALSE(bcsssExpected().Strike());
  EXPECT_EQ(bcsssExpected().SB(), 19.23);
  EXPECT_EQ(bcsssActual().SB(), 3.75);  // 3 + 274/365: the strike came after he left
}

TEST_F(BCSSSPension, ASecondRunGivesTheSameFigures) {
  calculateBCSSS();
  const double p15 = bcsssExpected().P15(), s17 = bcsssExpected().S17();
  const double ia = bcsssExpected().IA();
  calculateBCSSS();
  EXPECT_EQ(bcsssExpected().P15(), p15);
  EXPECT_EQ(bcsssExpected().S17(), s17);
  EXPECT_EQ(bcsssExpected().IA(), ia);
}

TEST_F(BCSSSPension, AParameterNeverLoadedIs601FromCalculate) {
  rebindWithoutBCSSS("BCSSSERDATE");
  const Raised e = raisedBy([&] { bcsssActual().Calculate(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_TRUE(e.source.starts_with("clsBCSSS:Calculate")) << e.source;
  EXPECT_EQ(bcsssActual().TPPSB(), 23.9);  // written before the enhancement step failed
}

}  // namespace
}  // namespace pc::engine::testing
