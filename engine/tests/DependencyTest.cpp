// The dependency and posthumous claims of a claimant who died before the
// calculation date.
#include <gtest/gtest.h>

#include "common/core/Rounding.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// Died of COPD on 1 Jan 2008 after his Expected loss began; he would have
// lived to 27 Jun 2019 and his widow longer: ten pounds a year over his
// expected life are worth 10.00 at 2.5%.
class Dependency : public LossPhaseCase {
 protected:
  Dependency() {
    TestPeer::setDiscountBase(engine, 1.025);
    died(ymd(2008, 1, 1), true);
    set(expected(), "DPLM", ymd(2007, 1, 1));
    set("EDoD", ymd(2019, 6, 27));
    set("ESDoD", ymd(2025, 1, 1));
    set("IELD", 5.0);
    set("NAPD", 9000);
    set("IAD", 1.2);
    set("DCP", true);
  }
  void run() { TestPeer::calcDependency(engine); }
};

TEST_F(Dependency, TheDependencyClaimTakesTheSpousesShareAsFourPlaces) {
  run();
  EXPECT_EQ(engine.FactorE(), 0);
  EXPECT_EQ(number("VDCF"), 10.00);
  EXPECT_EQ(number("VDCD"), 60003);  // 9,000 x 10 x 0.6667, not 60,000
  EXPECT_EQ(number("VDCC"), 72004);  // 1.2 x 60,003
  EXPECT_EQ(number("VPCF"), 10.00);
  EXPECT_EQ(number("VLYCD"), 0);
  EXPECT_EQ(number("VLYCC"), 0);

  // Died of another cause: valued at his death only.
  set("DC", false);
  run();
  EXPECT_EQ(number("VDCD"), 60003);
  EXPECT_EQ(number("VDCC"), 0);
}

TEST_F(Dependency, ThePosthumousClaimIsHalfThePensionOverHisExpectedLife) {
  set("DCP", false);
  set("PHC", true);
  set("ESDoD", ymd(2012, 1, 1));  // she died first: her dependency is shorter
  run();
  EXPECT_EQ(number("VPCF"), 10.00);
  EXPECT_EQ(number("VDCF"), roundTo(annuityAt2_5(4), 2));
  EXPECT_EQ(number("VLYCD"), 45000);  // 10.00 x 9,000 x 0.5
  EXPECT_EQ(number("VLYCC"), 54000);
  EXPECT_EQ(number("VDCC"), 0);  // not a dependency claim
}

// His loss would have begun only on 1 Jan 2010.
TEST_F(Dependency, ALossStartingAfterHisDeathIsDeferred) {
  set(expected(), "DPLM", ymd(2010, 1, 1));
  run();
  EXPECT_EQ(engine.FactorE(), 2);
  EXPECT_NEAR(engine.FactorF(), 9 + 177.0 / 365, 1e-12);
  EXPECT_EQ(engine.FactorL(), engine.FactorF());
  EXPECT_EQ(number("VDCF"), roundTo(discountAt2_5(2) * annuityAt2_5(engine.FactorF()), 2));

  // It would have begun after her expected death.
  set("ESDoD", ymd(2009, 12, 31));
  run();
  EXPECT_EQ(engine.FactorF(), 0);
  EXPECT_EQ(number("VDCF"), 0);
  EXPECT_EQ(number("VDCD"), 0);
}

TEST_F(Dependency, NoClaimWithoutTheHeads) {
  set("DCP", false);
  run();
  EXPECT_EQ(number("VPCF"), 0);
  EXPECT_EQ(number("VDCF"), 0);
  EXPECT_EQ(number("VDCD"), 0);
  EXPECT_EQ(number("VDCC"), 0);
  for (const char letter : {'E', 'F', 'L'}) {
    const Raised e = raisedBy([&] { engine.getProperty(std::string("Factor") + letter); });
    EXPECT_EQ(e.number, 340) << letter;
  }
}

TEST_F(Dependency, ThePeriodOfDependency) {
  run();  // his widow is alive
  EXPECT_EQ(number("SAL"), 0);
  EXPECT_EQ(number("DPIP"), 5.0);

  // She died two years after him.
  set("SD", true);
  set("SDoD", ymd(2010, 1, 1));
  run();
  EXPECT_EQ(number("SAL"), 2.0);  // 2 Jan 2008 to 1 Jan 2010, both days counted
  EXPECT_EQ(number("DPIP"), 2.0);
  set("IELD", 1.5);
  run();
  EXPECT_EQ(number("DPIP"), 1.5);

  set("CA", true);
  run();
  EXPECT_EQ(number("SAL"), 0);
  EXPECT_EQ(number("DPIP"), 0);
}

TEST_F(Dependency, ErrorsPassToTheCaller) {
  TestPeer::setDiscountBase(engine, 1.0);
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::DivisionByZero);
  EXPECT_EQ(e.source.find("CalcDependency"), std::string::npos) << e.source;
  EXPECT_EQ(nonFiniteValues(engine), "");
}

}  // namespace
}  // namespace pc::engine::testing
