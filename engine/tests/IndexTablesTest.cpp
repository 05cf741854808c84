// The index series of a calculation date and the lookups the scheme
// calculators and the loss tables make in them, over fixed series.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/tests/IndexSeriesFake.h"

namespace pc::engine {
namespace {

// Series as the data source gives them for 14 March 2005.
std::shared_ptr<IndexSeriesData> seriesOf2005() {
  auto d = std::make_shared<IndexSeriesData>();
  // Years 2002 to 2005: standard increase, combined factor, section 148.
  d->deferOffset = 2002;
  d->defer = {{10.5, 90.1, 12.5}, {6.2, 94.3, 7.1}, {3.0, 97.0, 3.4}, {0.0, 100.0, 0.0}};
  // Newest first; the index compounds every newer increase.
  d->mpsPayment = {indexRow(ymd(2004, 4, 1), 3.0, 100), indexRow(ymd(2003, 4, 1), 2.0, 103),
                   indexRow(ymd(2002, 4, 1), 7.0, 105.06)};
  d->cmcpsPayment = {indexRow(ymd(2004, 4, 1), 7.0, 100), indexRow(ymd(2003, 4, 1), 3.0, 105)};
  // 2.1012 per cent measured against the index 105.06 in force on 1 April
  // 2003, the day after its AIPPIndexDate, is 2.
  d->additional = {additionalRow(ymd(2004, 10, 1), 3.5, 0),
                   additionalRow(ymd(2003, 10, 1), 2.1012, 1, ymd(2003, 3, 31))};
  // Tax years 2002 to 2004, oldest first.
  d->serpsOffset = 2002;
  d->serpsRF = {indexRow(ymd(2002, 4, 6), 2.5, 1.123), indexRow(ymd(2003, 4, 6), 3.1, 1.031),
                indexRow(ymd(2004, 4, 6), 0.0, 1.0)};
  d->bcsssExtraPIF = {indexRow(ymd(2004, 7, 1), 0, 150), indexRow(ymd(2004, 1, 15), 0, 250)};
  d->mpsExtraDefer = {indexRow(ymd(2003, 6, 30), 0, 1.1), indexRow(ymd(2004, 6, 30), 0, 1.2)};
  return d;
}

class IndexTables : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setPCDataLink(data);
    engine.Reset();
    TestPeer::write(engine, "DoC", ymd(2005, 3, 14));
  }
  std::shared_ptr<IndexSeriesData> data = seriesOf2005();
  PCalc engine;
};

// The index of the newest increase dated strictly before the day: an
// increase on the day itself is skipped, and the older row's index holds it.
TEST_F(IndexTables, TheIncreaseInPaymentIsTheIndexOfTheNewestEarlierIncrease) {
  const std::pair<Date, double> cases[] = {
      {ymd(2005, 1, 1), 100},    {ymd(2004, 4, 2), 100},  {ymd(2004, 4, 1), 103},
      {ymd(2003, 4, 2), 103},    {ymd(2003, 4, 1), 105.06}, {ymd(2002, 4, 1), 0},
      {ymd(1990, 1, 1), 0},
  };
  for (const auto& [date, index] : cases)
    EXPECT_DOUBLE_EQ(engine.GetIncreaseInPayment(date), index) << date.iso();
  EXPECT_DOUBLE_EQ(engine.GetCMCPSIncreaseInPayment(ymd(2004, 4, 1)), 105);
  EXPECT_DOUBLE_EQ(engine.GetCMCPSIncreaseInPayment(ymd(2003, 4, 1)), 0);
}

// Mode 0 is a percentage; any other mode the full amount over the MPS
// index of the day after its AIPPIndexDate. Dated on or after the day
// counts.
TEST_F(IndexTables, AdditionalIncreasesAreFactorsOfTheirOwn) {
  EXPECT_NEAR(engine.GetMPSAdditionalIncrease(2004), 0.035, 1e-12);  // 3.5 gives 1.035
  EXPECT_NEAR(engine.GetMPSAdditionalIncrease(2003), 0.02, 1e-12);   // 2.1012 / 105.06
  EXPECT_EQ(engine.GetMPSAdditionalIncrease(2002), 0);

  EXPECT_DOUBLE_EQ(engine.GetAdditionalIncrease(ymd(2004, 10, 2)), 1);
  EXPECT_DOUBLE_EQ(engine.GetAdditionalIncrease(ymd(2004, 10, 1)), 1.035);
  EXPECT_DOUBLE_EQ(engine.GetAdditionalIncrease(ymd(2003, 10, 1)), 1.035 * 1.02);
  EXPECT_DOUBLE_EQ(engine.GetAdditionalIncrease(ymd(1990, 1, 1)), 1.035 * 1.02);
}

TEST_F(IndexTables, AFactorIsRoundedToFourPlaces) {
  data->additional = {additionalRow(ymd(2004, 10, 1), 2.5, 1, ymd(2003, 3, 31))};
  TestPeer::write(engine, "DoC", ymd(2005, 3, 14));
  EXPECT_DOUBLE_EQ(engine.GetAdditionalIncrease(ymd(2004, 1, 1)), 1.0238);  // 2.5 / 105.06
}

// After the start, up to and including the end.
TEST_F(IndexTables, ExtraIncreasesInDefermentFallWithinTheirPeriod) {
  EXPECT_DOUBLE_EQ(engine.GetExtraIncreaseInDeferment(ymd(2003, 6, 30), ymd(2004, 6, 30)), 1.2);
  EXPECT_DOUBLE_EQ(engine.GetExtraIncreaseInDeferment(ymd(2003, 6, 29), ymd(2004, 6, 29)), 1.1);
  EXPECT_DOUBLE_EQ(engine.GetExtraIncreaseInDeferment(ymd(2000, 1, 1), ymd(2005, 1, 1)),
                   1.1 * 1.2);
  EXPECT_DOUBLE_EQ(engine.GetExtraIncreaseInDeferment(ymd(2004, 7, 1), ymd(2005, 1, 1)), 1);
}

// Columns 1 to 3 of the year's row; a year outside the table takes its
// nearest end.
TEST_F(IndexTables, TheIncreaseInDefermentIsTheRowOfTheYear) {
  struct Case {
    int16_t year;
    int32_t column;
    double value;
  };
  const Case cases[] = {
      {2003, 1, 6.2},  {2003, 2, 94.3}, {2003, 3, 7.1},  {2002, 3, 12.5}, {2005, 2, 100},
      {2010, 2, 100},  {1990, 1, 10.5}, {2003, 0, 0},    {2003, 4, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(engine.GetIncreaseInDeferment(c.year, c.column), c.value)
        << c.year << " column " << c.column;
}

// By the tax year of the day, as currency; outside the table its nearest end.
TEST_F(IndexTables, SERPSRevaluationIsTheRowOfTheTaxYear) {
  EXPECT_EQ(engine.GetSRF(ymd(2003, 4, 5)), Currency::fromRaw(11230));  // tax year 2002
  EXPECT_EQ(engine.GetSRF(ymd(2003, 4, 6)), Currency::fromRaw(10310));
  EXPECT_EQ(engine.GetSRF(ymd(2005, 3, 14)), Currency::fromRaw(10000));
  EXPECT_EQ(engine.GetSRF(ymd(1980, 1, 1)), Currency::fromRaw(11230));
  EXPECT_EQ(engine.GetSRFData(2003), Currency::fromRaw(31000));
  EXPECT_EQ(engine.GetSRFData(2050), Currency::fromRaw(0));
  EXPECT_EQ(engine.GetSRFData(1978), Currency::fromRaw(25000));
}

TEST_F(IndexTables, TheYearsIncreasesInPayment) {
  EXPECT_DOUBLE_EQ(engine.GetMPSPaymentIncrease(2003), 0.02);
  EXPECT_EQ(engine.GetMPSPaymentIncrease(2005), 0);
  // CMCPS increases are capped at 5 per cent.
  EXPECT_DOUBLE_EQ(engine.GetCMCPSPaymentIncrease(2004), 0.05);
  EXPECT_DOUBLE_EQ(engine.GetCMCPSPaymentIncrease(2003), 0.03);
  EXPECT_EQ(engine.GetCMCPSPaymentIncrease(2001), 0);
}

TEST_F(IndexTables, TheSpecialCMCPSIncreasesAreFixed) {
  const std::pair<int16_t, double> cases[] = {
      {1985, 0.2}, {1988, 0.1}, {1994, 0.115}, {1986, 0}, {1984, 0}, {2005, 0},
  };
  for (const auto& [year, increase] : cases)
    EXPECT_EQ(engine.GetCMCPSSpecialIncrease(year), increase) << year;
}

// The year's first extra increase alone decides, both ends of the period
// included.
TEST_F(IndexTables, OnlyTheFirstBCSSSExtraIncreaseOfTheYearIsLookedAt) {
  EXPECT_DOUBLE_EQ(engine.GetBCSSSExtraPIF(2004, ymd(2004, 7, 1), ymd(2004, 7, 1)), 1.5);
  EXPECT_DOUBLE_EQ(engine.GetBCSSSExtraPIF(2004, ymd(2004, 1, 1), ymd(2004, 12, 31)), 1.5);
  EXPECT_EQ(engine.GetBCSSSExtraPIF(2004, ymd(2004, 1, 1), ymd(2004, 6, 30)), 0);
  EXPECT_EQ(engine.GetBCSSSExtraPIF(2003, ymd(2000, 1, 1), ymd(2010, 1, 1)), 0);
}

// A series the data source gave no rows: the lookups by index have no row
// (9) and say which lookup failed; the scans find nothing.
TEST_F(IndexTables, EmptySeriesGiveNoRow) {
  auto empty = std::make_shared<IndexSeriesData>();
  PCalc bound;
  bound.setPCDataLink(empty);
  TestPeer::write(bound, "DoC", ymd(2005, 3, 14));

  const std::pair<const char*, std::function<void()>> indexed[] = {
      {"PCalc:GetIncreaseInDeferment", [&] { bound.GetIncreaseInDeferment(2004, 1); }},
      {"PCalc:GetSRF", [&] { bound.GetSRF(ymd(2004, 1, 1)); }},
      {"PCalc:GetSRFData", [&] { bound.GetSRFData(2004); }},
  };
  for (const auto& [source, lookup] : indexed) {
    const Raised e = raisedBy(lookup);
    EXPECT_EQ(e.number, err::Subscript) << source;
    EXPECT_TRUE(e.source.starts_with(source)) << e.source;
  }
  EXPECT_EQ(bound.GetIncreaseInPayment(ymd(2004, 1, 1)), 0);
  EXPECT_EQ(bound.GetAdditionalIncrease(ymd(2004, 1, 1)), 1);
  EXPECT_EQ(bound.GetExtraIncreaseInDeferment(ymd(2000, 1, 1), ymd(2005, 1, 1)), 1);
  EXPECT_EQ(bound.GetMPSPaymentIncrease(2004), 0);
  EXPECT_EQ(bound.GetBCSSSExtraPIF(2004, ymd(2000, 1, 1), ymd(2005, 1, 1)), 0);
}

}  // namespace
}  // namespace pc::engine
