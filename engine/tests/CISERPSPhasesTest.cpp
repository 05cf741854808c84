// The coal-industry SERPS phases: the lost service after the scheme, the
// actual SERPS of the period and the lost-years claim, each period valued
// by its own object; the common SERPS values as the common phase left them.
#include <gtest/gtest.h>

#include "engine/tests/SERPSTestSupport.h"

namespace pc::engine::testing {
namespace {

class CISERPSPhases : public SERPSCase {
 protected:
  CISERPSPhases() {
    rates(0.0125, 0.01);
    set("SRF", 1.0);
    set("VMFS", 10.0);
    set("VRLS", 10.0);
    set("VSFCS", 4.0);
    set("VSSF", 6.0);
    set("MCIS", true);
    set("CISERPS", true);
    set("ImpC", 5.0);
    set("DoEL", ymd(1990, 3, 31));
    set("DoLCIA", ymd(1995, 3, 31));
    set("DoLCIE", ymd(2005, 6, 15));
    // With these dates the periods follow one another: the lost years from 1 Apr 1993, the day
    // after this leaving, to DoLCIA, then the lost service from 1 Apr 1995 to DoLCIE.
    TestPeer::write(*engine.Expected(), "DoL", ymd(1993, 3, 31));
  }
  void run() { TestPeer::calcCISERPS(engine); }
  // Three separate objects, so valuing one period doesn't overwrite another's dates. The phase
  // puts them in different modes: Mode3 here, Mode5 for the lost years and Mode4 for the actual
  // SERPS.
  clsSERPS& lost() { return *engine.CISERPSLost(); }
  clsSERPS& lostYears() { return *engine.CISERPSLostYears(); }
  clsSERPS& actual() { return *engine.CISERPSActual(); }
};

TEST_F(CISERPSPhases, TheLostServiceRunsFromTheLastLeavingToTheExpectedOne) {
  struct Case {
    const char* name;
    Date leftIndustry;  // DoLCIA
    Date died;          // of another cause; none: alive
    Date start, end;
  };
  const Date none{};
  // The start is the day after the later of DoLCIA and the expected leaving of the scheme, and a
  // death brings the end forward. A death before the start moves both dates to the day he died, so
  // the period never runs backwards.
  const Case cases[] = {
      {"left after the scheme", ymd(1995, 3, 31), none, ymd(1995, 4, 1), ymd(2005, 6, 15)},
      // Left before the earnings loss started: it runs from the day after it.
      {"left before the earnings loss", ymd(1989, 3, 31), none, ymd(1993, 4, 1), ymd(2005, 6, 15)},
      {"died before it began", ymd(1995, 3, 31), ymd(1994, 1, 1), ymd(1994, 1, 1),
       ymd(1994, 1, 1)},
      {"died during it", ymd(1995, 3, 31), ymd(2001, 1, 1), ymd(1995, 4, 1), ymd(2001, 1, 1)},
  };
  // The engine is shared by all the cases, so each writes the whole case again; otherwise a date
  // of death would carry over into the next one.
  for (const Case& c : cases) {
    writeSERPSCase();
    set("MCIS", true);
    set("CISERPS", true);
    set("DoEL", ymd(1990, 3, 31));
    set("DoLCIE", ymd(2005, 6, 15));
    set("DoLCIA", c.leftIndustry);
    TestPeer::write(*engine.Expected(), "DoL", ymd(1993, 3, 31));
    if (c.died != none) died(c.died, false);
    run();
    EXPECT_EQ(lost().Mode(), Mode3) << c.name;
    EXPECT_EQ(lost().SDoE(), c.start) << c.name;
    EXPECT_EQ(lost().SDoL(), c.end) << c.name;
  }
  // Paid at the claimant's own grade.
  EXPECT_EQ(lost().OP(), 400 * 52);
}

TEST_F(CISERPSPhases, TheLostValuesFollowTheHeadsAndAWidowsAreNeverNegative) {
  set("CISERPSFLCP", true);
  // Only the future-loss head is claimed at this point, so CIVFSL has a value and CIVPSL is 0.
  run();
  EXPECT_EQ(number("CINLSPP"), lost().NSERPSPP());
  EXPECT_EQ(number("CIVFSL"), 10.0 * lost().NSERPSPP());
  EXPECT_EQ(number("CIVPSL"), 0);

  struct Case {
    bool alive;
    double past, adjusted;
    bool floored;
  };
  // Only a negative loss after the claimant's death is raised to 0 and flagged. CIVPSPL keeps the
  // unadjusted -20, and a living claimant's -20 stands in both results.
  const Case cases[] = {{true, -20, -20, false}, {false, -20, 0, true}, {false, 20, 20, false}};
  set("CISERPSPLSP", true);
  for (const Case& c : cases) {
    set("CA", c.alive);
    // The past loss is written straight into the object and only the loss step is run, so the
    // figure tested is the one given here and not one the valuation worked out.
    TestPeer::write(lost(), "STVSLP", c.past);
    TestPeer::calcCISERPSLoss(engine);
    EXPECT_EQ(number("CIVPSPL"), c.past);
    EXPECT_EQ(number("CIVPSPLA"), c.adjusted) << c.alive << c.past;
    EXPECT_EQ(flag("CISPLADJUSTED"), c.floored) << c.alive << c.past;
  }
}

TEST_F(CISERPSPhases, TheLostYearsLossIsHalfOfBothPensionsOverTheMultiplier) {
  set("CISERPSLYC", true);
  set("CINLSPP", 1000.0);
  TestPeer::write(lostYears(), "NSERPSPP", 500.0);
  // (1000 + 500) / 2 = 750 a year, times a multiplier of 10, is 7500.
  TestPeer::calcCISERPSLostYears(engine);
  EXPECT_EQ(number("CILYNLSPP"), 500);
  EXPECT_EQ(number("CIIMSL"), 7500);
  set("CISERPSLYC", false);
  // Called without a claim, this step clears the 500 and 7500 of the run before.
  TestPeer::calcCISERPSLostYears(engine);
  EXPECT_EQ(number("CILYNLSPP"), 0);
  EXPECT_EQ(number("CIIMSL"), 0);
}

// The claim is decided here, whatever the head-of-loss phase stored.
TEST_F(CISERPSPhases, TheLostYearsClaimNeedsServiceWorkedAfterTheSchemeOrContract) {
  struct Case {
    const char* name;
    bool contractor;
    double impairment;
    bool claim;
    Date start;
  };
  const Case cases[] = {
      {"MPS member who worked on", false, 5, true, ymd(1993, 4, 1)},
      {"contractor without CMCPS", true, 5, true, ymd(1991, 1, 1)},  // from DoECE itself
      {"no impairment", false, 0, false, {}},
  };
  // The flag starts as the opposite of the expected answer, so the test passes only if the phase
  // decides it again.
  for (const Case& c : cases) {
    set("CISERPSLYC", !c.claim);
    set("CILYNLSPP", 12.0);
    set("ImpC", c.impairment);
    set("LastEmp", c.contractor ? int32_t{PC_LastEmp_Contractor} : int32_t{1});
    set("DoECE", ymd(1991, 1, 1));
    run();
    EXPECT_EQ(flag("CISERPSLYC"), c.claim) << c.name;
    if (c.claim) {
      EXPECT_EQ(lostYears().Mode(), Mode5) << c.name;
      EXPECT_EQ(lostYears().SDoE(), c.start) << c.name;
      EXPECT_EQ(lostYears().SDoL(), ymd(1995, 3, 31)) << c.name;
      EXPECT_EQ(number("CILYNLSPP"), lostYears().NSERPSPP()) << c.name;
    } else {
      // The full phase skips the lost-years step when there is no claim, so the 12 stays and is
      // not cleared to 0.
      EXPECT_EQ(number("CILYNLSPP"), 12) << c.name;  // untouched
    }
  }
}

TEST_F(CISERPSPhases, WithoutCoalIndustrySERPSOnlyTheActualIsValued) {
  set("MCIS", false);
  set("MSERPS", true);
  set("ACISERPSFCP", true);
  set("CINLSPP", 12.0);
  set("DoES", ymd(2001, 1, 1));
  set("DoLSA", ymd(2010, 1, 1));
  run();
  // The 12 set above shows that the lost service was not valued.
  EXPECT_EQ(number("CINLSPP"), 12);
  EXPECT_FALSE(flag("CISERPSLYC"));
  EXPECT_EQ(actual().Mode(), Mode4);
  // From the day after the expected scheme leaving to the expected leaving
  // of the industry, at outside pay.
  EXPECT_EQ(actual().SDoE(), ymd(2001, 1, 1));
  // Outside work lasts until 2010, but the period stops at DoLCIE.
  EXPECT_EQ(actual().SDoL(), ymd(2005, 6, 15));
  EXPECT_EQ(actual().OP(), 300 * 52);
  EXPECT_EQ(number("CIANLSPP"), actual().NSERPSPP());
  EXPECT_EQ(number("CIASVFSL"), 10.0 * actual().NSERPSPP());
}

TEST_F(CISERPSPhases, OutsideWorkAfterTheIndustryIsTheSingleLastDay) {
  set("MSERPS", true);
  set("DoES", ymd(2006, 1, 1));
  set("DoLSA", ymd(2008, 1, 1));
  run();
  // Outside work began after DoLCIE, so the start is brought back to that date and the period is
  // one day, not a reversed one.
  EXPECT_EQ(actual().SDoE(), ymd(2005, 6, 15));
  EXPECT_EQ(actual().SDoL(), ymd(2005, 6, 15));
}

TEST_F(CISERPSPhases, FailuresPassOnAsThePhase) {
  serpsData->serpsRF.clear();
  reloadIndices();
  set("DLSPC", ymd(2008, 6, 15));  // a table, with no revaluation data
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::Subscript);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcCISERPS")) << e.source;
  // The dates are stored before the valuation that fails, and the error doesn't undo them.
  EXPECT_EQ(lost().SDoE(), ymd(1995, 4, 1));  // what was stored stays
}

}  // namespace
}  // namespace pc::engine::testing
