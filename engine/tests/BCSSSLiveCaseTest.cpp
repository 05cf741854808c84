// The realistic BCSSS case calculated on the sample pension data, its
// figures worked out by hand from the scheme's rules and the sample data.
#include <gtest/gtest.h>

#include "engine/tests/CalculateTestSupport.h"

namespace pc::engine::testing {
namespace {

using BCSSSLiveCase = SampleCalculation;

// Born 20 Nov 1946; in MPS from 3 Sep 1962 to 31 Mar 1986, then BCSSS
// from 1 Apr 1986 as technical staff until retired on grounds of
// incapacity on 30 Jun 1995; calculated on 1 May 2024. The case gives no
// strike answer, so the sample data's default holds: on strike from 12 Mar
// 1984 to 3 Mar 1985.
//
// Transfer run (MPS to 31 Mar 1986, less the strike): S4 from 6 Apr 1975,
// 9 - 25/366 = 8.9317 to the strike and 1 + 28/365 = 1.0767 after it,
// 10.01; S5 to 31 Dec 1985, 8.9317 + 1 - 62/365 = 9.76, S6 = 0.2 x 9.76 =
// 1.952, 1.95; the second key date (31 Dec 1988) is after leaving, S8 0.
// TMSA = 11.96. Joined BCSSS before 1 Jan 1990: pre-1990. Weekly pay at 31
// Mar 1986 (the 1986 rates): underground worker 167.25, £167; technical
// staff 204.20, £204. BCSM = 60 x 11.96 / 80 = 8.97, x 167 / 204 = 7.3431,
// 7.34.
//
// Actual: left 30 Jun 1995, incapacity: loss and payment from then; the
// strike was before he joined. SB = 9 + 90/365 = 9.25. The first key date
// (31 Mar 1986) is the day before he joined: S12 0. S13 to 31 Mar 1989 =
// 3 - 1/365 = 3.00, S14 = (0 + 7.34 + 3) x 1.5 / 12 = 1.2925, a half,
// 1.29. S15 to 31 Dec 1994 = 8 + 274/365 = 8.75, S16 = (0 + 7.34 + 1.29 +
// 8.75) / 5 = 3.476, 3.48. TAPSB = 9.25 + 1.29 + 3.48 + 7.34 = 21.36. Left
// after 1 Jan 1995: ill-health retirement at 60 (20 Nov 2006), PNRD from
// 1 Jul 1995 to 21 Nov 2006 = 11 + 143/365 = 11.39; TPPSB = 32.75; ERfLB =
// 11.39 x 0.5 = 5.695, a half, 5.70. S17 = 27.06. Pay: the tax year from 5
// Apr 1995 was 86/365 gone, (1 - 0.2356) x 331.63 + 0.2356 x 346.50 =
// 335.1336 a week, x 52 = 17,426.95, £17,427. PARB 1.6667% = 0.0167, P15 =
// 0.0167 x 27.06 x 17,427 = 7,875.30, £7,875; LSARB 0.0375, P16 =
// 17,684.05, £17,684. Left after the first bonus date: no PIF5; PIF6 of
// 1995, 2%.
//
// Expected: at 60 on 20 Nov 2006, his normal retirement date: retirement,
// loss from then. SB = 20 + 233/365 = 20.64; S14 1.29 and S16 3.48 as
// above; TAPSB = 32.75, PNRD 0 (retirement at 60 is not after leaving),
// TPPSB 32.75, ERfLB 0, S17 32.75. Pay: 229/365 of the tax year gone,
// 525.00 + 0.6274 x 15.81 = 534.9192 a week, £27,816 a year. P15 =
// 0.0167 x 32.75 x 27,816 = 15,213.27, £15,213.
//
// Table from 1995 to 2024. Actual: 7,875 in 1995; 1996 = 7,875 x (1 +
// 0.51 x 3.5%) x 1.01 (the 1995 bonus, 0 + 1%) = 8,096; then each year
// the larger of the percentage and the cash increase, 2002 also x 1.07
// (the 2001 bonus, 2% + 5%): 8,298, 8,547, 8,846, 8,979, 9,248, 10,073,
// 10,244, 10,541, 10,857, 11,161, 11,518, 12,013, 12,494, 12,552 (2010,
// cash), 13,129, 13,812, 14,254, 14,682, 15,034, 15,184, 15,457, 16,013,
// 16,541, 16,971, 17,226, 17,932, 20,012, 21,953 (2024). Expected: 15,213
// in 2006; 2007 = 15,213 x (1 + 0.12 x 3.2%) = 15,271; then 15,928,
// 16,565, 16,623, 17,388, 18,292, 18,877, 19,443, 19,910, 20,109, 20,471,
// 21,208, 21,908, 22,478, 22,815, 23,750, 26,505, 29,076 (2024).
TEST_F(BCSSSLiveCase, ItsFiguresWorkedOutByHand) {
  ASSERT_TRUE(calculates("bcsss-live.case"));
  EXPECT_EQ(number("TMSA"), 11.96);
  EXPECT_TRUE(engine.getProperty("Pre90T").toBool());
  EXPECT_EQ(number("PPTM"), 167);
  EXPECT_EQ(number("PPTB"), 204);
  EXPECT_EQ(number("BCSM"), 7.34);

  const clsBCSSS& a = *engine.BCSSSActual();
  EXPECT_EQ(a.DoLB(), Date::fromYmd(1995, 6, 30));
  EXPECT_EQ(a.DPLB(), Date::fromYmd(1995, 6, 30));
  EXPECT_EQ(a.SB(), 9.25);
  EXPECT_FALSE(a.S11Applies());
  EXPECT_EQ(a.S14(), 1.29);
  EXPECT_EQ(a.S16(), 3.48);
  EXPECT_EQ(a.TAPSB(), 21.36);
  EXPECT_EQ(a.PNRD(), 11.39);
  EXPECT_EQ(a.TPPSB(), 32.75);
  EXPECT_EQ(a.ERfLB(), 5.7);
  EXPECT_EQ(a.S17(), 27.06);
  EXPECT_EQ(a.PPLB(), 17427);
  EXPECT_EQ(a.P15(), 7875);
  EXPECT_EQ(a.P16(), 17684);
  EXPECT_FALSE(a.PIF5Applies());
  EXPECT_EQ(a.PIF6(), 0.02);
  EXPECT_EQ(a.P17(), 7875);
  EXPECT_EQ(a.P18(), 23625);
  EXPECT_EQ(a.P19(), 21953);

  const clsBCSSS& e = *engine.BCSSSExpected();
  EXPECT_EQ(e.DoLB(), Date::fromYmd(2006, 11, 20));
  EXPECT_EQ(e.RfLB(), PC_LeaveRetirement);
  EXPECT_EQ(e.DPLB(), Date::fromYmd(2006, 11, 20));
  EXPECT_EQ(e.SB(), 20.64);
  EXPECT_EQ(e.TAPSB(), 32.75);
  EXPECT_EQ(e.S17(), 32.75);
  EXPECT_EQ(e.PPLB(), 27816);
  EXPECT_EQ(e.P15(), 15213);
  EXPECT_EQ(e.P17(), 15213);
  EXPECT_EQ(e.P18(), 45639);
  EXPECT_EQ(e.P19(), 29076);

  EXPECT_EQ(number("BCSSSArrayStartYear"), 1995);
  EXPECT_EQ(number("BCSSSArraySize"), 29);
  EXPECT_EQ(engine.aBCSSS(1).PBAx, 8096);    // 1996
  EXPECT_EQ(engine.aBCSSS(7).PBAx, 10073);   // 2002
  EXPECT_EQ(engine.aBCSSS(11).PBEx, 15213);  // 2006
  EXPECT_EQ(engine.aBCSSS(12).PBEx, 15271);  // 2007
  EXPECT_EQ(number("BCSSSSL"), 11.39);       // 20.64 - 9.25
  EXPECT_EQ(number("BCSSSEL"), -5.7);        // (1.29 + 3.48) - (1.29 + 3.48 + 5.70)
  EXPECT_EQ(number("LostPre75"), 0);
  EXPECT_EQ(number("LostPost75"), 0);
}

TEST_F(BCSSSLiveCase, ASecondCalculateGivesTheSameFigures) {
  ASSERT_TRUE(calculates("bcsss-live.case"));
  const auto first = everyValue();
  ASSERT_TRUE(engine.Calculate());
  EXPECT_EQ(differences(first, everyValue()), "");
}

}  // namespace
}  // namespace pc::engine::testing
