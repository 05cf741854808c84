/*
 * Checks the lookups that return a single figure, a list or a few outputs, on both back ends
 * against the rows of lookups.sql. The tests pin down three outcomes: the stored figure when there
 * is one, zero or false when nothing is found, and a raised error when a stored value cannot be
 * used. Where a lookup has several outputs, they also fix which of them are already written when
 * it fails.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace pc::pensiondata::testing {
namespace {

class Lookups : public ::testing::TestWithParam<Kind> {
 protected:
  // The order of these members matters: the database must exist before openComponent uses it, and
  // the component is destroyed before the file is removed.
  FixedToday today_;
  FixtureDatabase db_{{"lookups.sql"}};
  std::unique_ptr<PCData> data_ = openComponent(GetParam(), db_);
};

TEST_P(Lookups, CheckGradeTellsWhetherTheGradeExists) {
  EXPECT_TRUE(data_->CheckGrade("Faceworker"));
  EXPECT_FALSE(data_->CheckGrade("Manager"));
}

TEST_P(Lookups, GradeListTerminatesEveryGradeWithNul) {
  // The length is given because a string built from the literal alone would stop at its first NUL.
  // It counts each name and its terminator: 7 + 11 + 8 = 26.
  EXPECT_EQ(data_->GradeList(), std::string("Deputy\0Faceworker\0Outside\0", 26));
  db_.execute("DELETE FROM Grade WHERE Seq > 1");
  reopen(*data_, GetParam(), db_);
  EXPECT_EQ(data_->GradeList(), std::string("Deputy\0", 7));
  db_.execute("DELETE FROM Grade");
  reopen(*data_, GetParam(), db_);
  EXPECT_EQ(data_->GradeList(), "");
}

TEST_P(Lookups, MpsAccrualRateIsTheUnroundedQuotient) {
  // Compared exactly with the quotient as a double, so a rate rounded to any number of decimal
  // places would fail.
  EXPECT_EQ(data_->GetMPSAccrualRate(ymd(1980, 1, 1)), 1.0 / 60);
  EXPECT_EQ(data_->GetMPSAccrualRate(ymd(1980, 1, 1), true), 3.0 / 80);
  EXPECT_EQ(data_->GetMPSAccrualRate(ymd(1970, 1, 1)), 0.0);
}

TEST_P(Lookups, MpsAccrualRateWithZeroDenominatorFailsWithDivisionByZero) {
  // The failure comes from the pension columns of this row, since the flag for the lump sum is
  // left out.
  const Raised e = raisedBy([&] { data_->GetMPSAccrualRate(ymd(1995, 1, 1)); });
  EXPECT_EQ(e.number, 11);
  EXPECT_TRUE(e.source.starts_with(labelOf(GetParam()) + ":GetMPSAccrualRate->"))
      << e.source;
  // The lump-sum columns of the same row still divide.
  EXPECT_EQ(data_->GetMPSAccrualRate(ymd(1995, 1, 1), true), 3.0 / 80);
}

TEST_P(Lookups, BcsssAccrualRatePensionOrLumpSum) {
  EXPECT_EQ(data_->GetBCSSSAccrualRate(ymd(1990, 1, 1)), 1.5);
  EXPECT_EQ(data_->GetBCSSSAccrualRate(ymd(1990, 1, 1), true), 4.5);
  EXPECT_EQ(data_->GetBCSSSAccrualRate(ymd(1979, 1, 1)), 0.0);
}

TEST_P(Lookups, BcsssIncreasesFillTheOutputsAndAlwaysReturnTrue) {
  // Starting at -1, a value the lookup does not give here, shows that each output really was
  // written.
  double npi = -1, mci = -1, msi = -1;
  EXPECT_TRUE(data_->GetBCSSSIncreases(2005, npi, mci, msi));
  EXPECT_EQ(npi, 0.03);
  EXPECT_EQ(mci, 150.0);
  EXPECT_EQ(msi, 12.0);
  // A year that is not found still returns true, and it overwrites the figures left by the call
  // before with zeros.
  EXPECT_TRUE(data_->GetBCSSSIncreases(1999, npi, mci, msi));
  EXPECT_EQ(npi, 0.0);
  EXPECT_EQ(mci, 0.0);
  EXPECT_EQ(msi, 0.0);
}

TEST_P(Lookups, NullMcixFailsAfterNpixWasSet) {
  double npi = -1, mci = -1, msi = -1;
  const Raised e = raisedBy([&] { data_->GetBCSSSIncreases(2006, npi, mci, msi); });
  EXPECT_EQ(e.number, 94);
  // The outputs are written one after another, so the null in the second stops the call with the
  // first already changed. A caller that catches the error must not take the three as a set.
  EXPECT_EQ(npi, 0.05);
  EXPECT_EQ(mci, -1.0);
  EXPECT_EQ(msi, -1.0);
}

TEST_P(Lookups, PifAndRedundancyEnhancement) {
  EXPECT_EQ(data_->GetBCSSSIncreasePIF5(2004), 1.02);
  EXPECT_EQ(data_->GetBCSSSIncreasePIF6(2004), 1.04);
  EXPECT_EQ(data_->GetBCSSSIncreasePIF5(2005), 0.0);
  EXPECT_EQ(data_->GetBCSSSIncreasePIF6(2005), 0.0);
  EXPECT_EQ(data_->GetBCSSSRedundEnhance(50, ymd(1995, 1, 1)), 2.5);
  EXPECT_EQ(data_->GetBCSSSRedundEnhance(50, ymd(2001, 1, 1)), 3.5);
  // The age has to match: 51 gives zero, not the figure for 50 on the same date.
  EXPECT_EQ(data_->GetBCSSSRedundEnhance(51, ymd(2001, 1, 1)), 0.0);
}

TEST_P(Lookups, EarningsTakeTheFirstRowOnly) {
  EXPECT_EQ(data_->GetEarnings(ymd(2009, 12, 1), "Faceworker"), 530.25);
  EXPECT_EQ(data_->GetEarnings(ymd(2008, 12, 1), "Faceworker"), 512.5);
  EXPECT_EQ(data_->GetEarnings(ymd(2009, 12, 1), "Outside"), 300.0);
  // Deputy is a known grade, as GradeList shows, but has no earnings to find here. That gives
  // zero, not an error.
  EXPECT_EQ(data_->GetEarnings(ymd(2009, 12, 1), "Deputy"), 0.0);
  EXPECT_EQ(data_->GetEarnings(ymd(2000, 1, 1), "Faceworker"), 0.0);
}

TEST_P(Lookups, MoneyLookupsRoundToFourPlaces) {
  // The raw number counts ten-thousandths, so 49400000 is 4940 and 49534000 is 4953.4.
  EXPECT_EQ(data_->GetSERPSLEL(ymd(2010, 1, 1)), Currency::fromRaw(49400000));
  EXPECT_EQ(data_->GetStatePension(ymd(2010, 1, 1)), Currency::fromRaw(49534000));
  EXPECT_EQ(data_->GetSERPSLEL(ymd(2009, 1, 1)), Currency());
  EXPECT_EQ(data_->GetStatePension(ymd(2009, 1, 1)), Currency());
}

TEST_P(Lookups, SerpsAccrual) {
  double sar1 = -1, sar2 = -1;
  EXPECT_TRUE(data_->GetSERPSAccrual(40, sar1, sar2));
  EXPECT_EQ(sar1, 25.0);
  EXPECT_EQ(sar2, 20.0);
  EXPECT_TRUE(data_->GetSERPSAccrual(70, sar1, sar2));
  EXPECT_EQ(sar1, 0.0);
  EXPECT_EQ(sar2, 0.0);
  const Raised e = raisedBy([&] { data_->GetSERPSAccrual(41, sar1, sar2); });
  EXPECT_EQ(e.number, 94);
  // The call before left zero here, so 25 was written by the failing call before it reached the
  // null.
  EXPECT_EQ(sar1, 25.0);
}

TEST_P(Lookups, VersionNamesTheBackEnd) {
  EXPECT_EQ(data_->Version(), GetParam() == Kind::Sqlite ? "DAO 2.0.7" : "ADO 2.0.7");
}

TEST_P(Lookups, AColumnMissingFromTheQueryFailsTheMember) {
  // The new text keeps both parameters, so the date and the grade can still be bound. What fails
  // is reading the pay column, which the query no longer returns.
  db_.execute(
      "UPDATE StoredQuery SET SqlText = 'SELECT 1 AS Other FROM Earnings WHERE ? IS NOT NULL "
      "AND ? IS NOT NULL' WHERE Name = 'qGETEARNINGS'");
  // data_ was opened before the change, so a new component is opened to read the altered query.
  auto fresh = openComponent(GetParam(), db_);
  const Raised e = raisedBy([&] { fresh->GetEarnings(ymd(2009, 12, 1), "Faceworker"); });
  EXPECT_EQ(e.number, 3265);
  EXPECT_NE(e.description.find("WEEKLYPAY"), std::string::npos) << e.description;
}

INSTANTIATE_TEST_SUITE_P(BothComponents, Lookups,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
