// The SERPS phases: the values every SERPS object shares, then the lost
// SERPS of the other employment COPD prevented and the actual SERPS of the
// outside work done, each run on its own through the test peer.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/SERPSTestSupport.h"

namespace pc::engine::testing {
namespace {

// Supplies the factors the phase reads. N, P, R and S hold four different values, so a multiplier
// built on the wrong one misses its expected figure. J and K are left unset because the phase
// works them out from the case's dates.
class SERPSCommon : public SERPSCase {
 protected:
  SERPSCommon() {
    TestPeer::setDiscountBase(engine, 1.025);
    TestPeer::setFactor(engine, 'N', 5);
    TestPeer::setFactor(engine, 'P', 20);
    TestPeer::setFactor(engine, 'R', 15);
    TestPeer::setFactor(engine, 'S', 2);
  }
  void run() { TestPeer::calcSERPSCommon(engine); }
};

// Aa78 is the age on 6 April 1978, or 0 for a miner not yet born. A death shifts EAa78 by the tax
// years between it and the 65th birthday: 2002 less 1992 takes 40 down to 30, while a death in
// 1983 against 1980 would take 62 up to 65 and stops at 63.
TEST_F(SERPSCommon, TheAccrualAgeIsTheAgeAtSERPSLessTheTaxYearsADeadMinerDidNotLive) {
  struct Case {
    const char* name;
    Date born;
    Date do65B;
    Date died;  // none: alive
    double age, effectiveAge;
  };
  const Case cases[] = {
      {"alive", ymd(1950, 6, 15), ymd(2015, 6, 15), {}, 27, 27},
      {"born after SERPS began", ymd(1980, 1, 1), ymd(2045, 1, 1), {}, 0, 0},
      // 65 in tax year 2002, died in tax year 1992.
      {"died ten tax years before 65", ymd(1938, 1, 1), ymd(2003, 1, 1), ymd(1992, 6, 1), 40, 30},
      // Died three tax years after 65: 62 + 3 is capped.
      {"died after 65", ymd(1916, 1, 1), ymd(1981, 1, 1), ymd(1983, 6, 1), 62, 63},
  };
  for (const Case& c : cases) {
    set("DoB", c.born);
    set("Do65B", c.do65B);
    set("CA", c.died == Date{});
    set("ADoD", c.died);
    run();
    EXPECT_EQ(number("Aa78"), c.age) << c.name;
    EXPECT_EQ(number("EAa78"), c.effectiveAge) << c.name;
    // The data keeps the last age it was asked for, which shows that the rates are looked up at
    // the effective age and not at Aa78.
    EXPECT_EQ(serpsData->accrualAge, c.effectiveAge) << c.name;
  }
  EXPECT_EQ(number("SAR1"), 0.0125);
  EXPECT_EQ(number("SAR2"), 0.01);
}

// Death alone does not bring the start forward: with DC set it stays at the pension age of 15 June
// 2015, and with DC clear it moves to ADoD.
TEST_F(SERPSCommon, TheLostBenefitStartsAtPensionAgeOrAtAnEarlierDeathOfAnotherCause) {
  struct Case {
    const char* name;
    Date died;  // none: alive
    bool ofCOPD;
    Date start;
  };
  const Case cases[] = {
      {"alive", {}, false, ymd(2015, 6, 15)},
      {"died of COPD", ymd(2008, 3, 1), true, ymd(2015, 6, 15)},
      {"died of another cause", ymd(2008, 3, 1), false, ymd(2008, 3, 1)},
  };
  for (const Case& c : cases) {
    set("CA", c.died == Date{});
    set("ADoD", c.died);
    set("DC", c.ofCOPD);
    run();
    EXPECT_EQ(engine.DLSPC(), c.start) << c.name;
  }
}

TEST_F(SERPSCommon, RevaluationInPaymentRunsFromTheStartOfTheLostBenefit) {
  serpsData->serpsRF = {indexRow(ymd(2007, 4, 6), 0.03, 1.3), indexRow(ymd(2008, 4, 6), 0.04, 1.2345)};
  serpsData->serpsOffset = 2007;
  reloadIndices();
  run();  // starts at pension age, after DoC
  EXPECT_EQ(number("SRF"), 1);
  set("CA", false);
  set("DC", false);
  set("ADoD", ymd(2008, 6, 1));  // tax year 2008
  // The benefit now starts at the death on 1 June 2008, so the row of 6 April 2008 applies. The
  // factor is its third value, 1.2345, not the revaluation of 0.04 beside it.
  run();
  EXPECT_EQ(number("SRF"), 1.2345);
}

TEST_F(SERPSCommon, TheMultipliersAreAnnuitiesOverTheFactorsAtTheDiscountRate) {
  run();
  // J runs from the calculation date to pension age, just under five years, and K for the ten
  // years from there to EDoC. VMFS is an annuity over K deferred by J; VRLS is a five-year one,
  // from N, deferred by J and K together.
  const double j = yearsBetween(ymd(2010, 6, 30), ymd(2015, 6, 15));
  const double k = yearsBetween(ymd(2015, 6, 15), ymd(2025, 6, 15));
  EXPECT_EQ(engine.FactorJ(), j);
  EXPECT_EQ(engine.FactorK(), k);
  EXPECT_EQ(number("VMFS"), roundTo(discountAt2_5(j) * annuityAt2_5(k), 2));
  EXPECT_EQ(number("VRLS"), roundTo(discountAt2_5(j + k) * annuityAt2_5(5), 2));
  // Set by the lost-earnings phase first: that value stands.
  TestPeer::setFactor(engine, 'J', 3);
  run();
  // A newly derived J would be just under 5, so 3 shows that the value already there is kept.
  EXPECT_EQ(engine.FactorJ(), 3);
  EXPECT_EQ(number("VMFS"), roundTo(discountAt2_5(3) * annuityAt2_5(k), 2));
}

// CM and LSC must both be set for either multiplier, and CA then picks which. VSFCS is deferred by
// S over the term P, VSSF by J over the term R, and the one not picked is 0.
TEST_F(SERPSCommon, OnlyAMarriedMinerWithASpouseAliveHasSpouseMultipliers) {
  struct Case {
    bool married, spouseAlive, minerAlive;
    double contingent, widow;  // VSFCS, VSSF
  };
  const double j = yearsBetween(ymd(2010, 6, 30), ymd(2015, 6, 15));
  const Case cases[] = {
      {false, true, true, 0, 0},
      {true, false, true, 0, 0},
      {true, true, true, roundTo(discountAt2_5(2) * annuityAt2_5(20), 2), 0},
      {true, true, false, 0, roundTo(discountAt2_5(j) * annuityAt2_5(15), 2)},
  };
  for (const Case& c : cases) {
    set("CM", c.married);
    set("LSC", c.spouseAlive);
    set("CA", c.minerAlive);
    if (!c.minerAlive) set("ADoD", ymd(2008, 3, 1));
    run();
    const std::string name = std::to_string(c.married) + std::to_string(c.spouseAlive) +
                             std::to_string(c.minerAlive);
    EXPECT_EQ(number("VSFCS"), c.contingent) << name;
    EXPECT_EQ(number("VSSF"), c.widow) << name;
  }
}

TEST_F(SERPSCommon, FailuresPassOnAsTheCommonPhaseAndKeepWhatWasStored) {
  // A base of 1 is a discount rate of nil, which leaves the annuities a zero to divide by. The
  // accrual rates are stored before that step, so SAR1 is already in place when the error is
  // raised.
  TestPeer::setDiscountBase(engine, 1.0);
  const Raised flat = raisedBy([&] { run(); });
  EXPECT_EQ(flat.number, err::DivisionByZero);
  EXPECT_NE(flat.source.find("PCalc:CalcSERPSCommon"), std::string::npos) << flat.source;
  EXPECT_EQ(number("SAR1"), 0.0125);  // stored before the failure

  data->parameters.erase("SERPSSTARTDATE");
  rebind();
  const Raised missing = raisedBy([&] { run(); });
  EXPECT_EQ(missing.number, 601);
  EXPECT_NE(missing.source.find("PCalc:CalcSERPSCommon"), std::string::npos) << missing.source;
}

// The lost and actual SERPS, each period valued by its object; the common
// values as the common phase left them.
class SERPSLostAndActual : public SERPSCase {
 protected:
  SERPSLostAndActual() {
    rates(0.0125, 0.01);
    set("SRF", 1.0);
    set("ATR", 0.2);
    set("VMFS", 10.0);
    set("VRLS", 3.0);
    set("VSFCS", 4.0);
    set("VSSF", 6.0);
    set("SERPS", true);
    set("OW", true);
    set("SP", true);
    set("DoLMA", ymd(1995, 3, 31));
    // The MPS joining dates expected below count from this leaving date on the Expected object,
    // not from DoLMA in 1995.
    TestPeer::write(*engine.Expected(), "DoL", ymd(2000, 3, 31));
  }
  void run() { TestPeer::calcSERPS(engine); }
};

// With SP set, work starts the day after DoLCIE if MCIS is set, otherwise the day after DoL. A
// contractor outside the industry scheme waits six months more, from 1 April to 1 October 2000.
// With no scheme the joining date stays empty. With SP clear the given dates apply, but leaving is
// held to the 65th birthday and joining to the day before it.
TEST_F(SERPSLostAndActual, OtherEmploymentFollowsTheFirstSchemeLeftOrTheGivenDates) {
  struct Case {
    const char* name;
    bool standardPeriod, ci, mps, contractor;
    Date joining, leaving;  // NSEDoJOE, NSEDoLOE
    Date expectedJoining, expectedLeaving;
  };
  const Date none{};
  const Case cases[] = {
      {"coal industry first", true, true, true, false, none, none, ymd(2000, 6, 16),
       ymd(2015, 6, 15)},
      {"MPS", true, false, true, false, none, none, ymd(2000, 4, 1), ymd(2015, 6, 15)},
      {"contractor, six months later", true, false, true, true, none, none, ymd(2000, 10, 1),
       ymd(2015, 6, 15)},
      {"no scheme", true, false, false, true, none, none, none, ymd(2015, 6, 15)},
      {"given dates", false, false, true, false, ymd(2001, 1, 1), ymd(2005, 1, 1),
       ymd(2001, 1, 1), ymd(2005, 1, 1)},
      {"given dates past 65", false, false, true, false, ymd(2015, 6, 15), ymd(2016, 1, 1),
       ymd(2015, 6, 14), ymd(2015, 6, 15)},
  };
  for (const Case& c : cases) {
    set("SP", c.standardPeriod);
    set("MCIS", c.ci);
    set("DoLCIA", ymd(1995, 3, 31));
    set("DoLCIE", ymd(2000, 6, 15));
    memberOf(c.mps ? "MPS" : "");
    set("LastEmp", c.contractor ? int32_t{PC_LastEmp_Contractor} : int32_t{1});
    set("NSEDoJOE", c.joining);
    set("NSEDoLOE", c.leaving);
    run();
    EXPECT_EQ(engine.EDoJOE(), c.expectedJoining) << c.name;
    EXPECT_EQ(engine.EDoLOE(), c.expectedLeaving) << c.name;
    EXPECT_EQ(engine.SERPSLost()->SDoE(), c.expectedJoining) << c.name;
  }
}

// A death on 1 January 1999 comes before the work would start on 1 April 2000. Joining is then
// pulled back too, so both dates equal the death and the period is not reversed.
TEST_F(SERPSLostAndActual, DeathOfAnotherCauseEndsTheOtherEmployment) {
  struct Case {
    Date died;
    Date joining, leaving;
  };
  const Case cases[] = {{ymd(1999, 1, 1), ymd(1999, 1, 1), ymd(1999, 1, 1)},
                        {ymd(2008, 3, 1), ymd(2000, 4, 1), ymd(2008, 3, 1)}};
  for (const Case& c : cases) {
    died(c.died, false);
    run();
    EXPECT_EQ(engine.EDoJOE(), c.joining) << c.died.iso();
    EXPECT_EQ(engine.EDoLOE(), c.leaving) << c.died.iso();
  }
  // Never past the expected death.
  writeSERPSCase();
  set("SERPS", true);
  set("OW", true);
  set("SP", true);
  set("DoLMA", ymd(1995, 3, 31));
  set("EDoD", ymd(2012, 1, 1));
  run();
  EXPECT_EQ(engine.EDoLOE(), ymd(2012, 1, 1));
}

TEST_F(SERPSLostAndActual, TheLostPensionIsValuedByTheHeadsThatApply) {
  set("SERPSLYC", true);
  set("SERPSFLCP", true);
  set("SERPSFLSP", true);
  set("OEProp", 50.0);
  run();
  const clsSERPS& lost = *engine.SERPSLost();
  EXPECT_EQ(lost.Mode(), Mode1);
  const double pension = lost.NSERPSPP();
  // A zero pension would let the products below hold whatever multipliers were applied.
  ASSERT_GT(pension, 0);
  EXPECT_EQ(number("NLSPP"), pension);
  EXPECT_EQ(number("LostSERPS"), number("LSS1") + number("LSS2") + number("LSS3"));
  EXPECT_EQ(number("IMSL"), roundTo(3.0 * pension / 2, 0));
  EXPECT_EQ(number("VFSL"), 10.0 * pension);
  EXPECT_EQ(number("VFCSL"), roundTo(lost.NSPPT() * 4.0, 0));  // miner alive: contingent
  EXPECT_EQ(number("VPSL"), 0);  // no past head
}

TEST_F(SERPSLostAndActual, WithoutTheHeadOrOtherWorkTheLostValuesKeepTheirReset) {
  // Either switch being off is enough to skip the lost SERPS. The 12 is a marker: the phase leaves
  // IMSL alone instead of writing 0 over it, and the calculator is not even given a mode.
  for (const char* head : {"SERPS", "OW"}) {
    writeSERPSCase();
    set("SERPS", true);
    set("OW", true);
    set(head, false);
    set("IMSL", 12.0);
    run();
    EXPECT_EQ(engine.EDoJOE(), Date{}) << head;
    EXPECT_EQ(number("IMSL"), 12) << head;
    EXPECT_EQ(engine.SERPSLost()->Mode(), 0) << head;
  }
}

TEST_F(SERPSLostAndActual, ActualOutsideWorkCountsUpToTheExpectedSchemeLeaving) {
  set("SERPS", false);
  set("MSERPS", true);
  set("ASERPSFCP", true);
  set("DoES", ymd(2001, 1, 1));  // after the expected leaving, 31 Mar 2000
  set("DoLSA", ymd(2005, 1, 1));
  run();
  const clsSERPS& actual = *engine.SERPSActual();
  EXPECT_EQ(actual.Mode(), Mode2);
  EXPECT_EQ(actual.SDoE(), ymd(2000, 3, 31));
  EXPECT_EQ(actual.SDoL(), ymd(2000, 3, 31));
  EXPECT_EQ(number("ASVFSL"), 10.0 * actual.NSERPSPP());

  // No scheme: nothing is valued.
  memberOf("");
  set("ASVFSL", 12.0);
  set("DoES", ymd(1990, 1, 1));
  // Starting in 1990 would leave a real period before DoL, so it is the lack of a scheme that
  // keeps the 12.
  run();
  EXPECT_EQ(number("ASVFSL"), 12);
}

}  // namespace
}  // namespace pc::engine::testing
