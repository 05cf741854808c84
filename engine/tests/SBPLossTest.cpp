// The state basic pension phase: the lost years of a living miner, and the
// dependency and posthumous claims after a death from COPD.
#include <gtest/gtest.h>

#include "engine/tests/SERPSTestSupport.h"

namespace pc::engine::testing {
namespace {

// Runs the state basic pension phase on an engine whose inputs are written directly, then reads
// back the amounts, multipliers and factors it stored. The fixture fixes the discount base, ATR,
// VRLS and IAD, and each test adds its claim flags and, where needed, a death before calling run.
// Expected figures are worked out with the same rounding steps as the phase, because a later
// amount builds on an already rounded one.
class SBPLoss : public SERPSCase {
 protected:
  SBPLoss() {
    TestPeer::setDiscountBase(engine, 1.025);
    set("ATR", 0.22);
    set("VRLS", 1.5);
    set("IAD", 1.2);
  }
  void run() { TestPeer::calcSBPLoss(engine); }
  // A miner who died of COPD on 1 Mar 2008, before pension age (15 Jun
  // 2015); 2 years from his death to it.
  void diedOfCOPD() {
    // Factor G is put in by hand, so the expected discount can be taken over exactly 2 years.
    died(ymd(2008, 3, 1), true);
    TestPeer::setFactor(engine, 'G', 2);
  }
};

TEST_F(SBPLoss, ALivingMinersLostYearsAreHalfTheNetPensionOverTheMultiplier) {
  set("SBPLYC", true);
  run();
  EXPECT_EQ(number("SBP"), 3120);
  // Half of 3120 is 1560, and times the VRLS of 1.5 that gives 2340.
  EXPECT_EQ(number("IMBL"), 2340);
  // For a living miner the pension is looked up at the calculation date; after a death it is
  // looked up at the date of death.
  EXPECT_EQ(serpsData->statePensionAsked, ymd(2010, 6, 30));
  set("SBPLYC", false);
  // The second run must overwrite the first one's results with zero, not leave them standing.
  run();
  EXPECT_EQ(number("SBP"), 0);
  EXPECT_EQ(number("IMBL"), 0);
}

TEST_F(SBPLoss, WithoutAClaimOnDeathTheFactorsStayUnset) {
  run();
  EXPECT_EQ(number("SBPD"), 0);
  // An unset factor raises error 340 when read, which keeps it apart from a factor worked out as
  // 0.
  EXPECT_EQ(raisedBy([&] { (void)engine.FactorH(); }).number, 340);
  EXPECT_EQ(raisedBy([&] { (void)engine.FactorM(); }).number, 340);
}

TEST_F(SBPLoss, TheDependantHasTwoThirdsAndThePosthumousClaimHalf) {
  diedOfCOPD();
  set("ESDoD", ymd(2035, 1, 1));  // outlives the miner's expected death
  struct Case {
    const char* name;
    bool dependency, posthumous;
  };
  const Case cases[] = {{"dependency", true, false},
                        {"posthumous", false, true},
                        {"both", true, true}};
  // The annuity runs from pension age to the miner's expected death in 2030. The spouse's later
  // date, 2035, does not lengthen it.
  const double years = yearsBetween(ymd(2015, 6, 15), ymd(2030, 6, 15));
  // The product is rounded to two places first, and the amounts below use that rounded multiplier.
  const double multiplier = roundTo(discountAt2_5(2) * annuityAt2_5(years), 2);
  for (const Case& c : cases) {
    set("SBPDCP", c.dependency);
    set("SBPPHC", c.posthumous);
    run();
    EXPECT_EQ(serpsData->statePensionAsked, ymd(2008, 3, 1)) << c.name;
    EXPECT_EQ(number("SBPD"), 3120) << c.name;
    EXPECT_EQ(engine.FactorH(), years) << c.name;
    EXPECT_EQ(engine.FactorM(), years) << c.name;
    // Both multipliers are stored whichever claim is made; the flags decide only the amounts.
    EXPECT_EQ(number("VDCSF"), multiplier) << c.name;
    EXPECT_EQ(number("VPCSF"), multiplier) << c.name;
    const double dependency = c.dependency ? roundTo(multiplier * 3120 * 0.6667, 0) : 0.0;
    EXPECT_EQ(number("VDCSD"), dependency) << c.name;
    // IAD is applied to the whole-pound dependency, not to the unrounded product.
    EXPECT_EQ(number("VDCSC"), roundTo(1.2 * dependency, 0)) << c.name;
    const double posthumous = c.posthumous ? roundTo(multiplier * 3120 * 0.5, 0) : 0.0;
    EXPECT_EQ(number("VLYCSD"), posthumous) << c.name;
    EXPECT_EQ(number("VLYCSC"), roundTo(1.2 * posthumous, 0)) << c.name;
  }
}

TEST_F(SBPLoss, ASpouseExpectedToDieBeforeTheAnnuityHasNoDependency) {
  diedOfCOPD();
  set("SBPDCP", true);
  set("SBPPHC", true);
  set("ESDoD", ymd(2012, 1, 1));
  run();
  // The spouse's date falls before pension age in 2015, so the period is held at 0 and does not
  // turn negative. The posthumous claim does not depend on her and keeps its amounts.
  EXPECT_EQ(engine.FactorH(), 0);
  EXPECT_EQ(number("VDCSF"), 0);
  EXPECT_EQ(number("VDCSD"), 0);
  EXPECT_EQ(number("VDCSC"), 0);
  EXPECT_GT(number("VPCSF"), 0);
  EXPECT_GT(number("VLYCSC"), 0);
}

TEST_F(SBPLoss, AfterPensionAgeTheAnnuitiesStartAtDeath) {
  died(ymd(2016, 3, 1), true);
  // Pension age has passed at death, so there is no wait to discount.
  TestPeer::setFactor(engine, 'G', 0);
  set("SBPPHC", true);
  run();
  EXPECT_EQ(engine.FactorM(), yearsBetween(ymd(2016, 3, 1), ymd(2030, 6, 15)));
}

TEST_F(SBPLoss, FailuresPassOnAsThePhaseAndKeepWhatWasStored) {
  diedOfCOPD();
  set("SBPLYC", true);
  set("SBPDCP", true);
  // A base of 1.0 means no discounting and leads the phase into a division by zero.
  TestPeer::setDiscountBase(engine, 1.0);
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::DivisionByZero);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcSBPLoss")) << e.source;
  // The pensions were stored before the failure and are not rolled back.
  EXPECT_EQ(number("SBP"), 3120);
  EXPECT_EQ(number("SBPD"), 3120);
}

}  // namespace
}  // namespace pc::engine::testing
