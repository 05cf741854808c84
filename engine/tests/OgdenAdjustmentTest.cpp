// The impairments re-based onto the current Ogden tables, and the life
// expectancies and expected dates of death, through the engine's
// validation of a case assessed on an older edition.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tests/PCalcValidateTestSupport.h"

namespace pc::engine::testing {
namespace {

class OgdenAdjustment : public BoundEngine {
 protected:
  // The assessment's edition "4" gives `assessed` years at any age, the
  // current edition "8" gives `current`.
  void editions(double assessed, double current) {
    set("OgdenVersion", "4");
    data->lifeExpectancy = [=](double, Sex, const std::string& edition) {
      return edition == "4" ? assessed : current;
    };
  }
  void validate() {
    ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg() << engine.ValidateWarning();
  }
};

TEST_F(OgdenAdjustment, TheChangeIsSharedByTheImpairmentsInProportion) {
  const struct {
    double impC, impO, assessed, current;
    double ogdenAd, impCA, impOA;
  } rows[] = {
      {3, 1, 18, 20, 2, 4.5, 1.5},
      {2.5, 0.5, 21.2, 20, -1.2, 1.5, 0.3},
      // A change under half a hundredth of a year is stored as none.
      {3, 1, 20, 20.004, 0, 3, 1},
      // No impairments: nothing to share.
      {0, 0, 18, 20, 2, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.impC);
    set("ImpC", r.impC);
    set("ImpO", r.impO);
    editions(r.assessed, r.current);
    validate();
    EXPECT_EQ(engine.OgdenAd(), r.ogdenAd);
    EXPECT_EQ(engine.ImpCA(), r.impCA);
    EXPECT_EQ(engine.ImpOA(), r.impOA);
  }
}

TEST_F(OgdenAdjustment, TheSameEditionNeedsNoLookupOfItsOwn) {
  set("OgdenVersion", "8");
  validate();
  EXPECT_EQ(engine.OgdenAd(), 0.0);
  EXPECT_EQ(engine.ImpCA(), 3.0);
  EXPECT_EQ(engine.ImpOA(), 1.0);
  // Only the life expectancy itself is looked up, in the current edition.
  EXPECT_EQ(data->editionsAsked, std::vector<std::string>{"8"});
}

TEST_F(OgdenAdjustment, EveryStoredLifeExpectancyComesFromTheCurrentEdition) {
  editions(18, 20);
  validate();
  EXPECT_EQ(engine.UELO(), 20.0);
  EXPECT_EQ(engine.UEL(), 20.0);
  // 1 + 2 x 1/4 for other conditions.
  EXPECT_EQ(engine.IEL(), 18.5);
  // Half of 2024's 366 days.
  EXPECT_EQ(engine.EDoD(), Date::fromYmd(2042, 10, 31));
  // 4.5 years earlier for COPD.
  EXPECT_EQ(engine.EDoC(), Date::fromYmd(2038, 5, 1));
}

TEST_F(OgdenAdjustment, TheSpecialistsAdjustmentMovesTheWholeYear) {
  set("LEAdj", int16_t{-1});
  validate();
  EXPECT_EQ(engine.UELO(), 20.0);
  EXPECT_EQ(engine.UEL(), 19.0);
  EXPECT_EQ(engine.IEL(), 18.0);
}

TEST_F(OgdenAdjustment, OtherConditionsBeyondTheLifeLeftPutTheDeathBeforeTheCalculation) {
  data->lifeExpectancy = [](double, Sex, const std::string&) { return 5.0; };
  set("ImpO", 7.0);
  validate();
  EXPECT_EQ(engine.IEL(), -2.0);
  EXPECT_EQ(engine.EDoD(), Date::fromYmd(2022, 5, 1));
  EXPECT_LT(engine.EDoD(), engine.DoC());
}

TEST_F(OgdenAdjustment, ADeceasedMinerIsMeasuredFromHisDeath) {
  deceasedCase();
  data->lifeExpectancy = [](double age, Sex, const std::string&) {
    return age < 70 ? 20.0 : 15.0;  // at death 69, at the calculation 73
  };
  validate();
  EXPECT_FALSE(engine.CA());
  EXPECT_EQ(engine.UEL(), 15.0);
  EXPECT_EQ(engine.UELDO(), 20.0);
  EXPECT_EQ(engine.UELD(), 20.0);
  EXPECT_EQ(engine.IELD(), 16.0);
  EXPECT_EQ(engine.EDoD(), Date::fromYmd(2036, 3, 1));
  EXPECT_EQ(engine.EDoC(), Date::fromYmd(2020, 3, 1));
}

TEST_F(OgdenAdjustment, OtherConditionsBeyondTheLifeLeftAtDeathLeaveTheDeathItself) {
  deceasedCase();
  // 2.6 years left at death, counted as 3 whole years less 1 for the
  // specialist's adjustment: the 2 years lost add up.
  data->lifeExpectancy = [](double, Sex, const std::string&) { return 2.6; };
  set("ImpC", 0.0);
  set("ImpO", 2.0);
  set("LEAdj", int16_t{-1});
  validate();
  EXPECT_EQ(engine.UELD(), 1.6);
  EXPECT_EQ(engine.IELD(), 0.0);
  EXPECT_EQ(engine.EDoD(), Date::fromYmd(2020, 3, 1));
  // No COPD impairment: the two expected deaths coincide.
  EXPECT_EQ(engine.EDoC(), engine.EDoD());
}

TEST_F(OgdenAdjustment, ADeathAfterTheCalculationDateCountsAsAlive) {
  set("DoC", on(2019, 5, 1));
  deceasedCase();
  validate();
  EXPECT_TRUE(engine.CA());
  EXPECT_EQ(engine.ADoD(), Date());
  EXPECT_FALSE(engine.DC());
  EXPECT_EQ(engine.UELD(), 0.0);
  EXPECT_EQ(engine.UELDO(), 0.0);
  EXPECT_EQ(engine.IELD(), 0.0);
  EXPECT_EQ(engine.EDoD(), Date::fromYmd(2035, 5, 1));
}

}  // namespace
}  // namespace pc::engine::testing
