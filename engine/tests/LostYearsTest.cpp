// The lost years: the pension over the years between the claimant's
// expected deaths with and without COPD.
#include <gtest/gtest.h>

#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// At 2.5%, the lost years start twelve years on and last three.
class LostYears : public LossPhaseCase {
 protected:
  LostYears() {
    TestPeer::setDiscountBase(engine, 1.025);
    TestPeer::setFactor(engine, 'A', 2);
    TestPeer::setFactor(engine, 'B', 10);
    TestPeer::setFactor(engine, 'C', 3);
    set("ATR", 0.2);
    set("LYC", true);
    set(expected(), "P5", 1000);
    set(expected(), "P12", 4000);
    set(actual(), "P5", 500);
    set(bcsssExpected(), "P19", 3000);
    set(cmcpsExpected(), "P12C", 6000);
  }
  void run() { TestPeer::calcLostYears(engine); }
};

TEST_F(LostYears, HalfThePensionOverTheLostYears) {
  run();
  EXPECT_EQ(number("VRL"), 2.15);
  EXPECT_EQ(number("EP"), 4000);   // (4000 + 1000) x 0.8
  EXPECT_EQ(number("IML"), 4300);  // 2.15 x 4000 x 0.5, from the stored values
}

TEST_F(LostYears, TheExpectedPensionOfTheMemberScheme) {
  struct Case {
    const char* scheme;
    double EP;
  };
  for (const Case c : {Case{"CMCPS", 4800}, Case{"BCSSS", 2800},  // (3000 + 500) x 0.8
                       Case{"MPS", 4000}, Case{"none", 0}}) {
    memberOf(c.scheme);
    run();
    EXPECT_EQ(number("EP"), c.EP) << c.scheme;
  }
}

TEST_F(LostYears, WithoutTheHeadOnlyTheMultiplierIsStored) {
  set("EP", 99.0);
  set("IML", 99.0);
  set("LYC", false);
  run();
  EXPECT_EQ(number("VRL"), 2.15);
  EXPECT_EQ(number("EP"), 0);
  EXPECT_EQ(number("IML"), 0);

  // A dead claimant has no lost years of his own.
  set("LYC", true);
  set("CA", false);
  run();
  EXPECT_EQ(number("EP"), 4000);
  EXPECT_EQ(number("IML"), 0);

  // No lost years: nothing to value.
  set("CA", true);
  TestPeer::setFactor(engine, 'C', 0);
  run();
  EXPECT_EQ(number("VRL"), 0);
  EXPECT_EQ(number("IML"), 0);
}

TEST_F(LostYears, ErrorsPassToTheCaller) {
  TestPeer::setDiscountBase(engine, 1.0);
  Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::DivisionByZero);
  EXPECT_EQ(e.source.find("CalcLostYears"), std::string::npos) << e.source;

  engine.Reset();
  e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, 340);
  EXPECT_TRUE(e.description.ends_with("Factor A has not been set")) << e.description;
}

}  // namespace
}  // namespace pc::engine::testing
