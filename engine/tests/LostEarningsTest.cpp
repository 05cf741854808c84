// The scheme loss due to lost earnings: offsets, periods, past losses with
// interest, future losses discounted at the model's rate, and the factors
// the later phases share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/core/Rounding.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

// A living MPS member calculated on 30 Jun 2010 whose Expected loss starts
// two years on, who is expected to die with COPD ten years after that and
// without it three years later again. 2.5% discount, 8% court interest,
// 20% tax.
class LostEarnings : public LossPhaseCase {
 protected:
  // Three dates shape most expected numbers below: from 30 Jun 2010 it is 2 years to the loss on
  // 30 Jun 2012, 10 more to EDoC and 3 more to EDoD. Moving one of them shifts the factors, and
  // with them the multipliers worked out by hand in the tests. CurrentOgdenVersion is passed on as
  // the version in the life expectancy question.
  LostEarnings() {
    set("ATR", 0.2);
    set(expected(), "DPLM", ymd(2012, 6, 30));
    set(expected(), "NRD", ymd(2015, 6, 15));
    set(actual(), "DPC", ymd(2009, 1, 1));
    set(actual(), "NRD", ymd(2015, 6, 15));
    set("EDoC", ymd(2022, 6, 30));
    set("EDoD", ymd(2025, 6, 30));
    set("CurrentOgdenVersion", "6");
  }
  // Runs this phase alone, on whatever the members hold. Nothing is reset between runs, so a test
  // that runs twice carries over every value it does not write again.
  void run() { TestPeer::calcLostDueToLostEarnings(engine); }
};

TEST_F(LostEarnings, FutureLossOfPensionAndLumpSum) {
  set("FLCP", true);
  set("FLLS", true);
  set("NLP", 1000);
  set("LLS", 10000);
  run();
  EXPECT_EQ(TestPeer::discountBase(engine), 1.025);
  EXPECT_EQ(engine.FactorA(), 2);
  EXPECT_EQ(engine.FactorB(), 10);
  EXPECT_EQ(engine.FactorC(), 3);
  // Two years' discount times a ten-year annuity: 1.025^-2 is 0.9518 and (1 - 1.025^-10) / ln
  // 1.025 is 8.861, giving 8.434, kept to two decimals. Unrounded it would make the next value
  // 8434.
  EXPECT_EQ(number("VMF"), 8.43);
  EXPECT_EQ(number("VFPL"), 8430);  // from the stored 8.43
  EXPECT_EQ(number("LSDF"), 0.9518);
  EXPECT_EQ(number("VFLSL"), 9518);
  EXPECT_EQ(number("FS"), 4.96);  // 30 Jun 2010 to 15 Jun 2015, both days counted

  set("FLCP", false);
  set("FLLS", false);
  // With both flags off the amounts of the first run must be overwritten with 0, while VMF is
  // worked out whatever the flags say.
  run();
  for (const char* name : {"VFPL", "FS", "LSDF", "VFLSL"}) EXPECT_EQ(number(name), 0) << name;
  EXPECT_EQ(number("VMF"), 8.43);
}

// Each factor starts where the one before it ended, and a period that would run backwards counts
// as 0 instead of going negative.
TEST_F(LostEarnings, FactorsCountFromTheLaterOfTheirStartDates) {
  struct Case {
    const char* name;
    Date lossStart, expectedDeathWithCOPD;
    double A, B, C;
  };
  // In the first row the loss date has passed, so A is 0 and B runs from the calculation date,
  // 2010 to 2022. In the second EDoC falls before the loss, so B is 0 and C runs from the loss
  // date, 2012 to 2025.
  const Case cases[] = {
      {"loss already started", ymd(2009, 6, 30), ymd(2022, 6, 30), 0, 12, 3},
      {"COPD death before the loss", ymd(2012, 6, 30), ymd(2012, 1, 1), 2, 0, 13},
  };
  for (const Case& c : cases) {
    set(expected(), "DPLM", c.lossStart);
    set("EDoC", c.expectedDeathWithCOPD);
    run();
    EXPECT_EQ(engine.FactorA(), c.A) << c.name;
    EXPECT_EQ(engine.FactorB(), c.B) << c.name;
    EXPECT_EQ(engine.FactorC(), c.C) << c.name;
  }
  // The loop leaves the loss starting in 2012, yet J still counts from the calculation date: five
  // years less the 15 days between 15 and 30 June. These factors are not rounded, hence the
  // tolerance.
  EXPECT_NEAR(engine.FactorJ(), 5 - 15.0 / 365, 1e-12);   // to 15 Jun 2015
  EXPECT_NEAR(engine.FactorN(), 10 + 15.0 / 365, 1e-12);  // 15 Jun 2015 to EDoD
}

TEST_F(LostEarnings, ALivingClaimant) {
  set("SPA", ymd(2010, 6, 15));
  set("PLSP", true);
  set("MTVSLP", -1000);
  set("SERPSPLCP", true);
  set("CM", true);
  set("LSC", true);
  set("FLSP", true);
  set("SNLP", -1000);
  // Starting from 99, a 0 afterwards proves that the phase wrote it and did not merely leave a
  // default.
  dirty({"PS2", "PSDC", "PSS2", "PSS2O"});
  run();
  EXPECT_TRUE(flag("Offset"));
  EXPECT_TRUE(flag("SOffset"));
  for (const char* name : {"PS2", "PSDC", "PSS2", "PSS2O", "IAD", "PS2O"})
    EXPECT_EQ(number(name), 0) << name;
  EXPECT_EQ(number("PSS1"), 0.04);  // 15 Jun to 30 Jun 2010, both days counted
  // His own negative losses stand.
  EXPECT_EQ(number("VPSPL"), -800);
  // 20% tax turns -1000 into -800. The value ending in A is the one that may be raised to 0, and
  // the flag tells whether that happened.
  EXPECT_EQ(number("VPSPLA"), -800);
  EXPECT_FALSE(flag("SPLADJUSTED"));
  // Only the sign matters here; the amount is checked in TheSpousesFuturePension.
  EXPECT_LT(number("VFSPL"), 0);
  EXPECT_EQ(number("VFSPLA"), number("VFSPL"));
  EXPECT_FALSE(flag("SFLADJUSTED"));
  // A factor that does not apply raises an error when read instead of returning 0. G gets a value
  // only in the second run, once there is a death to count from.
  const Raised e = raisedBy([&] { engine.FactorG(); });
  EXPECT_EQ(e.number, 340);
  EXPECT_TRUE(e.description.ends_with("Factor G has not been set")) << e.description;

  // A widow's negative losses count as none.
  died(ymd(2009, 6, 30), true);
  run();
  EXPECT_EQ(number("VPSPL"), -800);
  EXPECT_EQ(number("VPSPLA"), 0);
  EXPECT_TRUE(flag("SPLADJUSTED"));
  EXPECT_LT(number("VFSPL"), 0);
  EXPECT_EQ(number("VFSPLA"), 0);
  EXPECT_TRUE(flag("SFLADJUSTED"));
  EXPECT_NEAR(engine.FactorG(), 1 - 15.0 / 365, 1e-12);  // to 15 Jun 2010
}

// The Actual pension would have started on 1 Jan 2009, before its NRD.
TEST_F(LostEarnings, SchemeValuesAreOffsetUnlessCOPDKilledHimBeforeHisPension) {
  set(cmcpsActual(), "DPCC", ymd(2009, 1, 1));
  set(cmcpsActual(), "NRD", ymd(2015, 6, 15));
  set(bcsssActual(), "DPCB", ymd(2015, 6, 15));
  set(bcsssActual(), "NRD", ymd(2009, 1, 1));  // the earlier of the two counts
  struct Case {
    const char* name;
    const char* scheme;
    Date death;
    bool ofCOPD;
    bool offset, stateOffset;
  };
  // Offset is lost when COPD killed him before the earlier of the scheme's two dates, 1 Jan 2009
  // in all three schemes; dying on that day keeps it. SOffset follows the cause of death alone.
  // Without a scheme there is nothing to offset, even for a death on the day.
  const Case cases[] = {
      {"COPD, the day before", "MPS", ymd(2008, 12, 31), true, false, true},
      {"COPD, on the day", "MPS", ymd(2009, 1, 1), true, true, true},
      {"another cause", "MPS", ymd(2008, 12, 31), false, true, false},
      {"CMCPS, the day before", "CMCPS", ymd(2008, 12, 31), true, false, true},
      {"BCSSS, the day before its NRD", "BCSSS", ymd(2008, 12, 31), true, false, true},
      {"BCSSS, on its NRD", "BCSSS", ymd(2009, 1, 1), true, true, true},
      {"no scheme", "none", ymd(2009, 1, 1), true, false, true},
  };
  for (const Case& c : cases) {
    // The dates of all three schemes stay set throughout, so the membership flags alone decide
    // which are used.
    memberOf(c.scheme);
    died(c.death, c.ofCOPD);
    run();
    EXPECT_EQ(flag("Offset"), c.offset) << c.name;
    EXPECT_EQ(flag("SOffset"), c.stateOffset) << c.name;
  }
}

// Died on 30 Jun 2008: two years of interest at 8% to 30 Jun 2010.
TEST_F(LostEarnings, InterestSinceDeathIsWorkedOutAfreshOnEveryRun) {
  died(ymd(2008, 6, 30), true);
  set("PS2", 5.0);  // what an earlier run left
  run();
  // Simple interest: 1 + 2 x 0.08.
  EXPECT_EQ(number("IAD"), 1.16);
  EXPECT_EQ(number("PS2"), 2.0);
  EXPECT_EQ(number("PSDC"), 2.0);
  // Interest starts on the day after the death, and the rate is asked for once in the run.
  EXPECT_EQ(std::count(data->calls.begin(), data->calls.end(),
                       "GetCourtInterestRate(2008-07-01,2010-06-30,,1)"),
            1);
  run();
  EXPECT_EQ(number("IAD"), 1.16);

  // For these deaths the day after is the calculation date or later, so no interest has built up
  // and the factor is exactly 1.
  for (const Date death : {ymd(2010, 6, 30), ymd(2010, 6, 29)}) {
    died(death, true);
    run();
    EXPECT_EQ(number("IAD"), 1.0) << death.iso();
  }
}

TEST_F(LostEarnings, PeriodSinceThePensionCeasedForTheOffset) {
  set(expected(), "NRD", ymd(2009, 1, 1));
  struct Case {
    const char* name;
    const char* scheme;
    Date death;
    double PS2O;
  };
  // The second row dies before the pension date of 1 Jan 2009, so there is no offset and the
  // period starts at the Expected NRD, not at the death.
  const Case cases[] = {
      {"offset: the same as PS2", "MPS", ymd(2009, 6, 30), 1.0},
      {"not offset: from NRD", "MPS", ymd(2008, 6, 30), 1.49},  // 2 Jan 2009 to 1 Jul 2010
      {"CMCPS alone", "CMCPS", ymd(2009, 6, 30), 0.0},
  };
  for (const Case& c : cases) {
    memberOf(c.scheme);
    died(c.death, true);
    run();
    EXPECT_EQ(number("PS2O"), c.PS2O) << c.name;
    // PS2 stays positive in every row, so the 0 for CMCPS is a rule about PS2O and not the lack of
    // a period.
    EXPECT_GT(number("PS2"), 0) << c.name;
  }
}

TEST_F(LostEarnings, PastLossesOfPensionAndLumpSum) {
  set("PLCP", true);
  set("PLLS", true);
  set("MTVCLP", 1000);
  set(expected(), "IA", 1.5);
  set(expected(), "P14", 9000);
  set(actual(), "IA", 1.2);
  set(actual(), "P14", 3000);
  run();
  EXPECT_EQ(number("VPPL"), 800);
  // Each lump sum is multiplied by its own IA before the Actual one is taken off: 9000 x 1.5 less
  // 3000 x 1.2.
  EXPECT_EQ(number("VPLSL"), 13500 - 3600);

  died(ymd(2008, 12, 31), true);  // before his Actual pension: no offset
  run();
  EXPECT_EQ(number("VPLSL"), 13500);
}

TEST_F(LostEarnings, ALumpSumNotYetDueCarriesNoInterest) {
  for (const char* scheme : {"MPS", "BCSSS", "CMCPS"}) {
    // Set again for every scheme, because the run before has cleared the IA of its own scheme.
    for (clsPension* c : {&actual(), &expected()}) set(*c, "IA", 1.5);
    for (clsBCSSS* c : {&bcsssActual(), &bcsssExpected()}) set(*c, "IA", 1.5);
    for (clsCMCPS* c : {&cmcpsActual(), &cmcpsExpected()}) set(*c, "IA", 1.5);
    set(expected(), "LumpSum", 3000);
    set(cmcpsExpected(), "LumpSumC", 3000);
    set("VPLSL", 99.0);
    memberOf(scheme);
    run();
    const std::string_view s = scheme;
    // PLLS is not set, so IA is cleared on both the Actual and the Expected side, but only for the
    // scheme he belongs to. The lump sums themselves must survive.
    EXPECT_EQ(actual().IA() == 0, s == "MPS") << scheme;
    EXPECT_EQ(expected().IA() == 0, s == "MPS") << scheme;
    EXPECT_EQ(bcsssActual().IA() == 0, s == "BCSSS") << scheme;
    EXPECT_EQ(bcsssExpected().IA() == 0, s == "BCSSS") << scheme;
    EXPECT_EQ(cmcpsActual().IA() == 0, s == "CMCPS") << scheme;
    EXPECT_EQ(cmcpsExpected().IA() == 0, s == "CMCPS") << scheme;
    EXPECT_EQ(number("VPLSL"), 0) << scheme;
    EXPECT_EQ(expected().LumpSum(), 3000) << scheme;
    EXPECT_EQ(cmcpsExpected().LumpSumC(), 3000) << scheme;
  }
}

TEST_F(LostEarnings, PeriodsForTheStatePension) {
  set("SPA", ymd(2008, 6, 15));
  struct Case {
    const char* name;
    bool ofCOPD;
    double PSS2O;
  };
  // PSS2 runs from the death in both rows. PSS2O equals PSS1 for another cause and PSS2 for COPD.
  for (const Case c :
       {Case{"another cause: from SPA", false, 2.04}, Case{"COPD: from the death", true, 1.0}}) {
    set("SERPSPLSP", true);
    died(ymd(2009, 7, 1), c.ofCOPD);
    run();
    EXPECT_EQ(number("PSS1"), 2.04) << c.name;  // 15 Jun 2008 to 30 Jun 2010
    EXPECT_EQ(number("PSS2"), 1.0) << c.name;
    EXPECT_EQ(number("PSS2O"), c.PSS2O) << c.name;
  }
  set("SERPSPLSP", false);
  run();
  for (const char* name : {"PSS1", "PSS2", "PSS2O"}) EXPECT_EQ(number(name), 0) << name;
}

TEST_F(LostEarnings, NotMarried) {
  set("MTVSLP", 1000);
  set("SNLP", 1000);
  set("FLSP", true);
  // The amounts and FLSP are set, so the zeros come from there being no marriage.
  run();
  for (const char* name : {"SEL", "VSF", "VSFC", "VFSPL"}) EXPECT_EQ(number(name), 0) << name;
  EXPECT_EQ(engine.ESDoD(), Date());
  EXPECT_EQ(engine.FactorD(), 0);  // to no date
  // Read by name so that one loop covers four getters. Unlike D, which gives 0, these raise an
  // error.
  for (const char letter : {'P', 'Q', 'R', 'S'}) {
    const Raised e = raisedBy([&] { engine.getProperty(std::string("Factor") + letter); });
    EXPECT_EQ(e.number, 340) << letter;
    EXPECT_TRUE(e.description.ends_with(std::string("Factor ") + letter + " has not been set"))
        << e.description;
  }
  EXPECT_TRUE(phaseData->lifeExpectancyAsked.empty());
}

// His wife, 58.5 at the calculation date, is expected to live 20 years more.
TEST_F(LostEarnings, TheSpousesFuturePension) {
  set("CM", true);
  set("LSC", true);
  set("FLSP", true);
  set("SAgeDoC", 58.5);
  set("SSex", int32_t{PC_SexFemale});
  set("SNLP", 1000);
  run();
  EXPECT_EQ(phaseData->lifeExpectancyAsked, std::to_string(58.5) + ",0,6");
  EXPECT_EQ(number("SEL"), 20);
  // The calculation date plus the 20 years answered by the test data.
  EXPECT_EQ(engine.ESDoD(), ymd(2030, 6, 30));
  EXPECT_EQ(engine.FactorP(), 5);
  EXPECT_EQ(engine.FactorQ(), 0);
  EXPECT_EQ(engine.FactorR(), 0);
  EXPECT_EQ(engine.FactorD(), 5);
  EXPECT_EQ(engine.FactorS(), 15);
  // Contingent on his death: from 2025 to 2030.
  const double contingent = roundTo(discountAt2_5(15) * annuityAt2_5(5), 2);
  EXPECT_EQ(number("VSFC"), contingent);
  EXPECT_EQ(number("VSF"), 0);
  EXPECT_EQ(number("VFSPL"), roundTo(contingent * 1000, 0));

  // A widow: from the later of his death, the loss and today.
  died(ymd(2009, 6, 30), true);
  run();
  EXPECT_EQ(engine.FactorQ(), 18);                        // 30 Jun 2012 to 30 Jun 2030
  EXPECT_NEAR(engine.FactorR(), 15 + 15.0 / 365, 1e-12);  // from 15 Jun 2015
  // The loss date is the latest of the three, so two years' discount and an 18-year annuity give
  // about 13.83. The contingent multiplier goes back to 0.
  const double widow = roundTo(discountAt2_5(2) * annuityAt2_5(18), 2);
  EXPECT_EQ(number("VSF"), widow);
  EXPECT_EQ(number("VSFC"), 0);
  EXPECT_EQ(number("VFSPL"), roundTo(widow * 1000, 0));

  // She died on 1 Jan 2009.
  set("LSC", false);
  set("SD", true);
  set("SDoD", ymd(2009, 1, 1));
  set("FLSP", false);
  run();
  // A recorded death replaces the estimate from life expectancy.
  EXPECT_EQ(engine.ESDoD(), ymd(2009, 1, 1));
  EXPECT_EQ(number("PS3"), 1.5);  // 1 Jan 2009 to 30 Jun 2010, both days counted
  EXPECT_EQ(number("VFSPL"), 0);
  EXPECT_EQ(engine.FactorD(), 0);
}

TEST_F(LostEarnings, ADiscountRateOfZeroFailsTheFirstAnnuity) {
  // A rate of 0 makes the base 1, and the annuity divides by ln 1, which is 0.
  data->parameters["DISCOUNTRATE"] = 0.0;
  engine.setPCDataLink(data);
  set("DoC", ymd(2010, 6, 30));
  set("CA", true);
  set("MMPS", true);
  set("VFPL", 99.0);
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, err::DivisionByZero);
  EXPECT_NE(e.source.find("PCalc:CalcLostDueToLostEarnings"), std::string::npos) << e.source;
  // The error must come before a quotient is stored, so that no inf or NaN is left in the engine.
  EXPECT_EQ(nonFiniteValues(engine), "");
  // What came before stays; nothing after runs.
  EXPECT_TRUE(flag("Offset"));
  EXPECT_EQ(number("VFPL"), 99);
  EXPECT_EQ(raisedBy([&] { engine.FactorJ(); }).number, 340);
}

TEST_F(LostEarnings, AMissingDiscountRateIsAModelParameterError) {
  // A missing rate must not pass for a rate of 0: it raises 601, not a division by zero.
  data->parameters.erase("DISCOUNTRATE");
  engine.setPCDataLink(data);
  set("DoC", ymd(2010, 6, 30));
  const Raised e = raisedBy([&] { run(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_NE(e.source.find("PCalc:CalcLostDueToLostEarnings"), std::string::npos) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
