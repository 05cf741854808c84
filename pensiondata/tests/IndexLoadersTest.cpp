/*
 * Checks the index tables that the data component loads by year or by date, with each test run
 * once per back end through the Kind parameter. A test opens a component on a new database, calls
 * a loader and compares the rows exactly, so rounding is part of what is checked. Tests that
 * change the data afterwards go through db_ and then reopen the component before they load.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace pc::pensiondata::testing {
namespace {

class IndexLoaders : public ::testing::TestWithParam<Kind> {
 protected:
  std::unique_ptr<PCData> open(std::initializer_list<std::string_view> fixtures) {
    // Kept in the test object because the file has to last as long as the component reads it, and
    // because some tests change it later.
    db_ = std::make_unique<FixtureDatabase>(fixtures);
    return openComponent(GetParam(), *db_);
  }
  FixedToday today_;
  std::unique_ptr<FixtureDatabase> db_;
};

TEST_P(IndexLoaders, DeferIncreaseCompoundsNewestFirst) {
  auto data = open({"defer_increase.sql"});
  int16_t offset = 0;
  const DeferIncreaseTable t = data->LoadDeferIncrease(2005, offset);
  // The offset is the earliest year loaded, and a year's position is the year less the offset:
  // 2005 - 2003 = 2.
  EXPECT_EQ(offset, 2003);
  ASSERT_EQ(t.size(), 3u);
  // The year asked for holds the starting figures. Older years accumulate from there down to
  // position 0.
  EXPECT_EQ(t[2], (std::array<double, 3>{0, 100, 0}));
  EXPECT_EQ(t[1], (std::array<double, 3>{2, 96.9, 4}));
  EXPECT_EQ(t[0], (std::array<double, 3>{5.1, 92.97, 9.2}));
}

TEST_P(IndexLoaders, DeferIncreaseSingleRow) {
  auto data = open({"defer_increase.sql"});
  int16_t offset = 0;
  const DeferIncreaseTable t = data->LoadDeferIncrease(2003, offset);
  // The year asked for is also the earliest, so its position is 2003 - 2003 = 0 and it holds just
  // the starting figures.
  EXPECT_EQ(offset, 2003);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0], (std::array<double, 3>{0, 100, 0}));
}

TEST_P(IndexLoaders, DeferIncreaseWithAGapInTheYearsRaises9) {
  auto data = open({"defer_increase.sql"});
  // This leaves 2003 and 2005: two rows for a span of three positions, so rows and years no longer
  // match up.
  db_->execute("DELETE FROM DeferIncrease WHERE IndexYear = 2004");
  reopen(*data, GetParam(), *db_);
  int16_t offset = 0;
  const Raised e = raisedBy([&] { data->LoadDeferIncrease(2005, offset); });
  EXPECT_EQ(e.number, 9);
  EXPECT_EQ(offset, 2003);  // written before the failure
}

TEST_P(IndexLoaders, MpsPaymentIncreaseRunsFrom100) {
  auto data = open({"payment_increases.sql"});
  const auto rows = data->LoadMPSPaymentIncrease(ymd(2010, 1, 1));
  ASSERT_EQ(rows.size(), 4u);
  // Each value is the one before it raised by that earlier row's increase: 100 by 3% is 103, 103
  // by 2% is 105.06, and 0% leaves 105.06. The oldest row's own 4% is not applied to any value
  // here.
  const double values[] = {100, 103, 105.06, 105.06};
  const double increases[] = {3, 2, 0, 4};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].IndexValue, values[i]) << i;
    EXPECT_EQ(rows[i].IndexData, increases[i]) << i;
    // Rows run from the newest year to the oldest, 2008 down to 2005.
    EXPECT_EQ(rows[i].IndexYear, 2008 - static_cast<int>(i)) << i;
    EXPECT_EQ(rows[i].IndexDate, ymd(2008 - static_cast<int>(i), 4, 1)) << i;
  }
}

TEST_P(IndexLoaders, CmcpsPaymentIncreaseCapsAtFivePerCent) {
  auto data = open({"cmcps_increases.sql"});
  const auto rows = data->LoadCMCPSPaymentIncrease(ymd(2010, 1, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].IndexValue, 100.0);
  // The first row's 7.5% counts as 5%, giving 105 and not 107.5.
  EXPECT_EQ(rows[1].IndexValue, 105.0);
  // The cap touches the running value alone; IndexData still shows the full figure.
  EXPECT_EQ(rows[0].IndexData, 7.5);
  EXPECT_EQ(rows[1].IndexData, 3.0);
}

TEST_P(IndexLoaders, SerpsRevaluationRestartsAfterAMissingFigure) {
  auto data = open({"serps_rf.sql"});
  int16_t offset = 0;
  const auto rows = data->LoadSERPSRF(2008, offset);
  EXPECT_EQ(offset, 2005);
  ASSERT_EQ(rows.size(), 4u);
  // Newest first, 2008 to 2005, at positions 3 to 0.
  const double values[] = {1, 1.04, 1.071, 1};
  // From 1, 4% gives 1.04, and 3% more gives 1.0712, kept as 1.071. The zero for 2006 stands for
  // the missing figure, so 2005 starts again at 1.
  const double figures[] = {0.04, 0.03, 0, 0.02};
  for (size_t i = 0; i < 4; ++i) {
    // The arrays above start at 2008, but position 0 is 2005, the offset. So i = 0 looks at
    // position 3.
    EXPECT_EQ(rows[3 - i].IndexValue, values[i]) << i;
    EXPECT_EQ(rows[3 - i].IndexData, figures[i]) << i;
  }
  EXPECT_EQ(rows[3].IndexYear, 2008);
  EXPECT_EQ(rows[3].IndexDate, ymd(2008, 4, 6));
}

TEST_P(IndexLoaders, BcsssExtraPifDividesByTheYearsFactor) {
  auto data = open({"bcsss_extra_pif.sql"});
  const auto rows = data->LoadBCSSSExtraPIF(ymd(2006, 6, 1));
  ASSERT_EQ(rows.size(), 1u);
  // IndexValue is the amount after the division, to two decimal places, while IndexData keeps the
  // undivided 1000.
  EXPECT_EQ(rows[0].IndexValue, 924.64);
  EXPECT_EQ(rows[0].IndexData, 1000.0);
  EXPECT_EQ(rows[0].IndexYear, 2005);  // the year of its date, not its IndexYear column
  EXPECT_EQ(rows[0].IndexDate, ymd(2005, 1, 1));
}

TEST_P(IndexLoaders, BcsssExtraPifWithoutFactorsRaises9) {
  auto data = open({"bcsss_extra_pif.sql"});
  // The extra row is still there but has no factor left to divide by. The load has to fail rather
  // than return the undivided amount.
  db_->execute("DELETE FROM BCSSSIncrease");
  reopen(*data, GetParam(), *db_);
  EXPECT_EQ(raisedBy([&] { data->LoadBCSSSExtraPIF(ymd(2006, 6, 1)); }).number, 9);
}

TEST_P(IndexLoaders, MpsAdditionalIncreaseCopiesRowsAndDatesAMissingAippToday) {
  auto data = open({"additional_increases.sql"});
  const auto rows = data->LoadMPSAdditionalIncrease(ymd(2010, 1, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].IndexDate, ymd(2008, 4, 1));
  EXPECT_EQ(rows[0].IndexYear, 2008);
  EXPECT_EQ(rows[0].IndexData, 120.5);
  EXPECT_EQ(rows[0].AIPPIndexDate, ymd(2007, 4, 1));
  EXPECT_EQ(rows[0].Mode, 2);
  // This loader copies its rows and works out no running value, so IndexValue stays at zero.
  EXPECT_EQ(rows[0].IndexValue, 0.0);
  EXPECT_EQ(rows[1].AIPPIndexDate, ymd(2010, 6, 15));  // today, from the clock
  EXPECT_EQ(rows[1].Mode, 1);
}

TEST_P(IndexLoaders, MpsAdditionalIncreaseWithNullModeRaises94) {
  auto data = open({"additional_increases.sql"});
  // With no WHERE clause every row loses its Mode, so the failure does not depend on which row is
  // read first.
  db_->execute("UPDATE AdditionalIncrease SET Mode = NULL");
  reopen(*data, GetParam(), *db_);
  EXPECT_EQ(raisedBy([&] { data->LoadMPSAdditionalIncrease(ymd(2010, 1, 1)); }).number, 94);
}

TEST_P(IndexLoaders, MpsExtraDeferIncreasePutsTheFigureInIndexValue) {
  auto data = open({"extra_defer.sql"});
  const auto rows = data->LoadMPSExtraDeferIncrease(ymd(2010, 1, 1));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].IndexValue, 1.25);
  // The payment increase loaders keep a row's own figure in IndexData; here that field is left at
  // zero.
  EXPECT_EQ(rows[0].IndexData, 0.0);
  EXPECT_EQ(rows[0].IndexYear, 2008);
  EXPECT_EQ(rows[1].IndexValue, 1.1);
}

TEST_P(IndexLoaders, EmptyResults) {
  auto data = open({});
  // An arbitrary start value: finding it again after both calls shows that a load without rows
  // leaves the offset alone.
  int16_t offset = 1234;
  EXPECT_TRUE(data->LoadDeferIncrease(2005, offset).empty());
  EXPECT_TRUE(data->LoadSERPSRF(2005, offset).empty());
  EXPECT_EQ(offset, 1234);
  EXPECT_TRUE(data->LoadBCSSSExtraPIF(ymd(2005, 1, 1)).empty());
  EXPECT_TRUE(data->LoadMPSExtraDeferIncrease(ymd(2005, 1, 1)).empty());

  // These three need a row: moving to the last of none fails with the member's source.
  const std::string label = labelOf(GetParam()) + ":";
  const struct {
    const char* member;
    std::function<void()> call;
  } needRows[] = {
      {"LoadMPSPaymentIncrease", [&] { data->LoadMPSPaymentIncrease(ymd(2005, 1, 1)); }},
      {"LoadCMCPSPaymentIncrease", [&] { data->LoadCMCPSPaymentIncrease(ymd(2005, 1, 1)); }},
      {"LoadMPSAdditionalIncrease", [&] { data->LoadMPSAdditionalIncrease(ymd(2005, 1, 1)); }},
  };
  for (const auto& c : needRows) {
    const Raised e = raisedBy(c.call);
    EXPECT_EQ(e.number, 3021) << c.member;
    // Only the start of the source is compared, as more text may follow the member's name.
    EXPECT_TRUE(e.source.starts_with(label + c.member)) << e.source;
  }
}

// Runs the suite for both kinds and ends each test's name with Sqlite or Odbc, which tells the
// failing back end.
INSTANTIATE_TEST_SUITE_P(BothComponents, IndexLoaders,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
