// The SERPS calculator: one period's band earnings, service, pensions, net
// pension and spouse's share, by Mode, on the SERPS data.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/SERPSTestSupport.h"

namespace pc::engine::testing {
namespace {

class SERPSCalculation : public SERPSCase {
 protected:
  SERPSCalculation() {
    rates(0.0125, 0.01);
    set("SRF", 1.0);
    set("ATR", 0.2);
  }
  // Ten whole tax years in band 2, 6 Apr 1990 to 5 Apr 2000.
  clsSERPS& tenYearsInBand2(SERPSModes mode) {
    return calculate(mode, ymd(1990, 4, 6), ymd(2000, 4, 5));
  }
  double serviceDays(Date from, Date to) const {
    return engine.PenUtil()->DecimalYearsIncludingEndDates(from, to);
  }
};

TEST_F(SERPSCalculation, EachModePaysItsGradeAndOnlyLostOutsideWorkIsScaled) {
  set("OEProp", 50.0);
  struct Case {
    SERPSModes mode;
    double pay;    // OP: the weekly pay of the mode's grade x 52
    double net;    // NSERPSP
    double share;  // NSERPSPP
  };
  // Outside pay 300, Face Worker 400: band earnings 12,600 or 17,800; ten
  // years at 1% less 20% tax.
  const Case cases[] = {{Mode1, 15600, 1008, 504},
                        {Mode2, 15600, 1008, 1008},
                        {Mode3, 20800, 1424, 1424},
                        {Mode4, 15600, 1008, 1008},
                        {Mode5, 20800, 1424, 1424}};
  for (const Case& c : cases) {
    const clsSERPS& object = tenYearsInBand2(c.mode);
    const std::string mode = "Mode " + std::to_string(c.mode);
    EXPECT_EQ(value(object, "OP"), c.pay) << mode;
    EXPECT_EQ(value(object, "LSS2"), 10.0) << mode;
    EXPECT_EQ(value(object, "NSERPSP"), c.net) << mode;
    EXPECT_EQ(value(object, "NSERPSPP"), c.share) << mode;
    EXPECT_EQ(value(object, "SDoE"), 0.0 + ymd(1990, 4, 6).serial()) << mode;
  }
}

TEST_F(SERPSCalculation, EarningsAreThoseOfTheLastDayOrTheCalculationDate) {
  struct AskedFor : SERPSData {
    Date asked;
    double GetEarnings(Date at, const std::string& grade) override {
      asked = at;
      return SERPSData::GetEarnings(at, grade);
    }
  };
  auto asking = std::make_shared<AskedFor>();
  serpsData = asking;
  data = asking;
  rebind();
  rates(0.0125, 0.01);
  calculate(Mode2, ymd(1990, 4, 6), ymd(2000, 4, 5));
  EXPECT_EQ(asking->asked, ymd(2000, 4, 5));
  calculate(Mode2, ymd(1990, 4, 6), ymd(2012, 4, 5));
  EXPECT_EQ(asking->asked, ymd(2010, 6, 30));
}

TEST_F(SERPSCalculation, APeriodWhollyBeforeSERPSEarnsNothing) {
  const clsSERPS& object = calculate(Mode2, ymd(1970, 1, 1), ymd(1977, 12, 31));
  for (const char* name : {"LSS1", "LSS2", "LSS3", "SAP1", "SAP2", "SAP3", "SAPT", "SERPSP"})
    EXPECT_EQ(value(object, name), 0.0) << name;
  EXPECT_GE(value(object, "BERF"), 1.0);
}

// The last day of a band is also the first of the next.
TEST_F(SERPSCalculation, ABoundaryDayCountsInBothBands) {
  struct Case {
    const char* name;
    Date start, end;
    Date band1From, band1To, band2From, band2To, band3From, band3To;
  };
  const Date none{};
  const Case cases[] = {
      {"over the first shoulder", ymd(1988, 4, 4), ymd(1988, 4, 6), ymd(1988, 4, 4),
       ymd(1988, 4, 5), ymd(1988, 4, 5), ymd(1988, 4, 6), none, none},
      {"over the second shoulder", ymd(2002, 4, 4), ymd(2002, 4, 6), none, none, ymd(2002, 4, 4),
       ymd(2002, 4, 5), ymd(2002, 4, 5), ymd(2002, 4, 6)},
      {"past the tax year before 65", ymd(2014, 1, 1), ymd(2015, 12, 31), none, none, none, none,
       ymd(2014, 1, 1), ymd(2015, 4, 5)},
      {"after the tax year before 65", ymd(2015, 4, 6), ymd(2015, 12, 31), none, none, none, none,
       none, none},
  };
  const auto years = [&](Date from, Date to) {
    return from == none ? 0.0 : roundTo(serviceDays(from, to), 2);
  };
  for (const Case& c : cases) {
    const clsSERPS& object = calculate(Mode2, c.start, c.end);
    EXPECT_EQ(value(object, "LSS1"), years(c.band1From, c.band1To)) << c.name;
    EXPECT_EQ(value(object, "LSS2"), years(c.band2From, c.band2To)) << c.name;
    EXPECT_EQ(value(object, "LSS3"), years(c.band3From, c.band3To)) << c.name;
  }
  // Two days round to a hundredth of a year, one day to none: the shared
  // day is what gives each band its hundredth.
  const clsSERPS& shoulder = calculate(Mode2, ymd(1988, 4, 4), ymd(1988, 4, 6));
  EXPECT_EQ(value(shoulder, "LSS1"), 0.01);
  EXPECT_EQ(value(shoulder, "LSS2"), 0.01);
}

TEST_F(SERPSCalculation, BandPensionsUseTheirRatesAndBand3IsRaisedByAQuarter) {
  // Band earnings 12,600; about 10, 14 and 8 years in the three bands.
  const clsSERPS& object = calculate(Mode2, ymd(1978, 4, 6), ymd(2010, 4, 5));
  const double lss1 = value(object, "LSS1"), lss2 = value(object, "LSS2"),
               lss3 = value(object, "LSS3");
  EXPECT_EQ(value(object, "SAP1"), roundTo(0.0125 * 12600 * lss1, 0));
  EXPECT_EQ(value(object, "SAP2"), roundTo(0.01 * 12600 * lss2, 0));
  EXPECT_EQ(value(object, "SAP3"), roundTo(0.01 * 12600 * lss3 * 1.25, 0));
  EXPECT_EQ(value(object, "SAPT"),
            value(object, "SAP1") + value(object, "SAP2") + value(object, "SAP3"));
  EXPECT_NEAR(lss3, 8.0, 0.01);
}

// A pension below the lower limit is no pension, never a negative one
// (which as actual SERPS would inflate the loss).
TEST_F(SERPSCalculation, EarningsBelowTheLowerLimitEarnNothing) {
  serpsData->lowerLimit = Currency::fromDouble(20000);
  const clsSERPS& object = tenYearsInBand2(Mode2);
  EXPECT_EQ(value(object, "LEL"), 20000);
  EXPECT_EQ(value(object, "ABE"), 0);
  for (const char* name : {"SAP2", "SAPT", "SERPSP", "NSERPSP", "NSERPSPP", "NSPPT"})
    EXPECT_EQ(value(object, name), 0.0) << name;
}

TEST_F(SERPSCalculation, MissingDataGiveNoPensionWithoutAnError) {
  serpsData->weeklyPay.erase("Outside");
  serpsData->lowerLimit = Currency{};
  const clsSERPS& object = tenYearsInBand2(Mode2);
  EXPECT_EQ(value(object, "OP"), 0);
  EXPECT_EQ(value(object, "SERPSP"), 0);
}

// Band earnings are revalued from the tax year before the period ended to
// the one before pension age, never beyond the calculation date.
TEST_F(SERPSCalculation, RevaluationRunsToTheYearBeforePensionAgeAndNeverDevalues) {
  // Cumulative revaluation in per cent by year from 1998: 50 in 1999,
  // then 40 (a fall), 30, 20, 10 in 2009 and later.
  serpsData->deferOffset = 1998;
  serpsData->defer = {{0, 0, 60}, {0, 0, 50}, {0, 0, 40}, {0, 0, 30}, {0, 0, 20}, {0, 0, 10}};
  reloadIndices();
  struct Case {
    const char* name;
    bool alive;
    Date died;
    Date end;
    double berf;
  };
  const Case cases[] = {
      // Tax year of 5 Apr 2000 is 1999 (less one: 1998, 60%); pension age
      // 2015 is beyond DoC 2010: to 2010 (10%).
      {"alive", true, {}, ymd(2000, 4, 5), roundTo(1.6 / 1.1, 4)},
      // Died of another cause in tax year 2001: revalued to 2000 (40%).
      {"dead of another cause", false, ymd(2001, 8, 1), ymd(2000, 4, 5), roundTo(1.6 / 1.4, 4)},
      // Ended in tax year 2002 (less one: 2001, 30%); died in 1999 is
      // earlier than that: no revaluation.
      {"period after death", false, ymd(1999, 8, 1), ymd(2002, 4, 5), 1.0},
  };
  for (const Case& c : cases) {
    set("CA", c.alive);
    set("ADoD", c.died);
    set("DC", false);
    const clsSERPS& object = calculate(Mode2, ymd(1990, 4, 6), c.end);
    EXPECT_EQ(value(object, "BERF"), c.berf) << c.name;
  }
}

// A factor just below 1 is no devaluation once stored to four places.
TEST_F(SERPSCalculation, ARevaluationFactorBelowOneIsStoredAsOne) {
  serpsData->deferOffset = 1998;
  serpsData->defer = {{0, 0, 10}, {0, 0, 10.143}};  // 1.1 / 1.10143 = 0.9987
  reloadIndices();
  set("TYEB65B", ymd(2000, 4, 5));
  set("SPA", ymd(2000, 6, 15));
  const clsSERPS& object = calculate(Mode2, ymd(1990, 4, 6), ymd(1999, 4, 5));
  EXPECT_EQ(value(object, "BERF"), 1.0);
}

TEST_F(SERPSCalculation, TheSpouseHasHerProportionOfBands1And2AndHalfOfBand3) {
  struct Case {
    const char* name;
    double proportion;
    Date start, end;  // the period
    double adjustment;
  };
  const Case cases[] = {
      {"no spouse's proportion", 0, ymd(1990, 4, 6), ymd(2000, 4, 5), 1},
      {"band 3 alone", 1, ymd(2003, 4, 6), ymd(2010, 4, 5), 0.5},
      {"no pension", 1, ymd(1970, 4, 6), ymd(1975, 4, 5), 1},
      {"band 2 alone", 0.5, ymd(1990, 4, 6), ymd(2000, 4, 5), 1},
  };
  for (const Case& c : cases) {
    set("SSP", c.proportion);
    const clsSERPS& object = calculate(Mode2, c.start, c.end);
    EXPECT_EQ(value(object, "SPAdjS"), c.adjustment) << c.name;
    EXPECT_EQ(value(object, "SSPa"), roundTo(c.proportion * c.adjustment, 4)) << c.name;
    EXPECT_EQ(value(object, "NSPPT"),
              roundTo(value(object, "NSERPSPP") * value(object, "SSPa"), 0))
        << c.name;
  }
  // Both kinds: SSP 0.25 of bands 1 and 2, half of band 3.
  set("SSP", 0.25);
  const clsSERPS& mixed = calculate(Mode2, ymd(1990, 4, 6), ymd(2010, 4, 5));
  const double expected = roundTo((0.25 * value(mixed, "SAP2") + 0.25 * value(mixed, "SAP1") +
                                   0.5 * value(mixed, "SAP3")) /
                                      (0.25 * value(mixed, "SAPT")),
                                  4);
  EXPECT_GT(value(mixed, "SAP2"), 0);
  EXPECT_EQ(value(mixed, "SPAdjS"), expected);
  EXPECT_GT(expected, 1.0);
}

TEST_F(SERPSCalculation, AMinerDeadBeforeS2PLeavesTheAdjustmentAloneToApply) {
  set("SSP", 0.5);
  struct Case {
    bool alive;
    Date died;
    double applied;  // SSPa over SPAdjS
  };
  const Case cases[] = {{true, {}, 0.5}, {false, ymd(2002, 10, 5), 1.0}, {false, ymd(2002, 10, 6), 0.5}};
  for (const Case& c : cases) {
    set("CA", c.alive);
    set("ADoD", c.died);
    const clsSERPS& object = calculate(Mode2, ymd(1990, 4, 6), ymd(2000, 4, 5));
    EXPECT_EQ(value(object, "SSPa"), roundTo(c.applied * value(object, "SPAdjS"), 4))
        << c.died.iso();
  }
}

}  // namespace
}  // namespace pc::engine::testing
