/*
 * Checks court interest, life expectancy and retirement dates through the data component's calls,
 * with every case run against both back ends. Each fixture loads its own SQL file into a database
 * and then opens a component on it, so the expected figures depend on the rows in that file. A
 * case that changes the data afterwards must reopen the component before calling it.
 */
#include <gtest/gtest.h>

#include "Fixture.h"

namespace pc::pensiondata::testing {
namespace {

class CourtInterest : public ::testing::TestWithParam<Kind> {
 protected:
  FixedToday today_;
  FixtureDatabase db_{{"court_interest.sql"}};
  // Declared after db_ because members are initialised in order and this one opens that database.
  std::unique_ptr<PCData> data_ = openComponent(GetParam(), db_);
};

TEST_P(CourtInterest, MeanRateWeightedByDaysWithPeriodText) {
  std::string text = "left over";
  // 8% for 100 days and 6% for 300 days give (800 + 1800) / 400 = 6.5.
  EXPECT_EQ(data_->GetCourtInterestRate(ymd(2008, 1, 1), ymd(2009, 2, 4), text), 6.5);
  // The text replaces what the caller's string held. Days are end minus start, so 10 April can end
  // one piece and begin the next without being counted twice.
  EXPECT_EQ(text,
            "8% from 01/01/2008 to 10/04/2008(100 days) ,"
            "6% from 10/04/2008 to 04/02/2009(300 days) ");
}

TEST_P(CourtInterest, JurisdictionIsPassedToTheQuery) {
  std::string text;
  EXPECT_EQ(data_->GetCourtInterestRate(ymd(2008, 1, 1), ymd(2009, 2, 4), text, PC_JurScotland),
            7.0);
  EXPECT_EQ(text, "7% from 01/01/2008 to 04/02/2009(400 days) ");
}

TEST_P(CourtInterest, NoRowsGiveZeroAndTheErrorText) {
  std::string text = "left over";
  // A period without rates is reported through the text and a zero, not by raising an error.
  EXPECT_EQ(data_->GetCourtInterestRate(ymd(1990, 1, 1), ymd(1991, 1, 1), text), 0.0);
  EXPECT_EQ(text, "Error - failed to retrieve and court interest data");
}

TEST_P(CourtInterest, StartAfterEndIsTheSingleDayEnd) {
  // The single day 10 Apr 2008 touches both pieces with no days: the last rate counts.
  std::string text;
  // The start is pulled back to the end, so no piece has any days to weigh by. Pieces of zero days
  // are also written without the space after the bracket.
  EXPECT_EQ(data_->GetCourtInterestRate(ymd(2009, 1, 1), ymd(2008, 4, 10), text), 6.0);
  EXPECT_EQ(text,
            "8% from 10/04/2008 to 10/04/2008(0 days),"
            "6% from 10/04/2008 to 10/04/2008(0 days)");
}

TEST_P(CourtInterest, NullRateFails) {
  db_.execute("UPDATE CourtInterest SET Rate = NULL WHERE Jurisdiction = 2");
  // Reopened so that the component reads the changed rate.
  reopen(*data_, GetParam(), db_);
  std::string text;
  const Raised e =
      raisedBy([&] { data_->GetCourtInterestRate(ymd(2008, 1, 1), ymd(2008, 2, 1), text, PC_JurScotland); });
  EXPECT_EQ(e.number, 94);
  EXPECT_TRUE(e.source.starts_with(labelOf(GetParam()) + ":GetCourtInterestRate"));
}

class LifeExpectancy : public ::testing::TestWithParam<Kind> {
 protected:
  FixedToday today_;
  FixtureDatabase db_{{"life_expectancy.sql"}};
  std::unique_ptr<PCData> data_ = openComponent(GetParam(), db_);
};

TEST_P(LifeExpectancy, WholeAgeTakesItsRow) {
  EXPECT_EQ(data_->LifeExpectancy(55), 20.0);
  EXPECT_EQ(data_->LifeExpectancy(56, PC_SexMale, "4"), 19.2);
}

TEST_P(LifeExpectancy, FractionalAgeInterpolates) {
  // A quarter of the way from 20.0 at 55 to 19.2 at 56: 20.0 - 0.25 * 0.8 = 19.8.
  EXPECT_EQ(data_->LifeExpectancy(55.25), 19.8);
  EXPECT_EQ(data_->LifeExpectancy(55.5, PC_SexFemale, "4"), 23.5);
}

TEST_P(LifeExpectancy, FractionalAgeWithOneRowGivesZero) {
  // Table "7" answers for 55 itself, but interpolation needs the next age's row too; the lone 30.0
  // is not used as an approximation.
  EXPECT_EQ(data_->LifeExpectancy(55.25, PC_SexMale, "7"), 0.0);
  EXPECT_EQ(data_->LifeExpectancy(55, PC_SexMale, "7"), 30.0);
}

TEST_P(LifeExpectancy, NoRowGivesZero) {
  EXPECT_EQ(data_->LifeExpectancy(80), 0.0);
  EXPECT_EQ(data_->LifeExpectancy(55, PC_SexMale, "9"), 0.0);
}

TEST_P(LifeExpectancy, EverySexButMaleReadsTheFemaleColumn) {
  // At the same age the male figure is 20.0, so 24.0 shows which column was read.
  for (int32_t sex : {0, 1, 2, -2}) EXPECT_EQ(data_->LifeExpectancy(55, static_cast<Sex>(sex)), 24.0);
}

class RetirementDates : public ::testing::TestWithParam<Kind> {
 protected:
  FixedToday today_;
  FixtureDatabase db_{{"retirement_dates.sql"}};
  std::unique_ptr<PCData> data_ = openComponent(GetParam(), db_);
};

TEST_P(RetirementDates, NormalRetirementOfALeapDayBirth) {
  // The 65th birthday would be 29 February 2005, which doesn't exist, so it falls back to the
  // 28th, not on to 1 March.
  EXPECT_EQ(data_->GetNormalRetirementDate(ymd(1940, 2, 29)), ymd(2005, 2, 28));
}

TEST_P(RetirementDates, NormalRetirementAgeWinsOverFixedDate) {
  // A birth in 1950 gives the 65th birthday; one in 1951 gives a fixed date that is no birthday.
  EXPECT_EQ(data_->GetNormalRetirementDate(ymd(1950, 1, 1)), ymd(2015, 1, 1));
  EXPECT_EQ(data_->GetNormalRetirementDate(ymd(1951, 1, 1)), ymd(2012, 3, 31));
}

TEST_P(RetirementDates, OnlyBcsssAsksForTheBcsssRow) {
  // The same birth date gives age 60 under this scheme and 65 under the others tried below.
  EXPECT_EQ(data_->GetNormalRetirementDate(ymd(1950, 1, 1), PC_SchemeBCSSS), ymd(2010, 1, 1));
  for (int32_t scheme : {0, 1, 4})
    EXPECT_EQ(data_->GetNormalRetirementDate(ymd(1950, 1, 1), static_cast<Scheme>(scheme)),
              ymd(2015, 1, 1));
}

TEST_P(RetirementDates, NoNormalRetirementRowRaises920LoggedTwice) {
  const std::string label = labelOf(GetParam());
  // Remembers where the log ends now, so that only entries written by this call are searched.
  const size_t before = logOf(*data_).size();
  const Raised e = raisedBy([&] { data_->GetNormalRetirementDate(ymd(1930, 1, 1)); });
  EXPECT_EQ(e.number, 920);
  EXPECT_EQ(e.source,
            label + ":GetNormalRetirementDate->Getting normal retirement data from tables");
  // The hexadecimal form carries the same number: 0x398 is 920, added to the 0x80040000 base for
  // object errors.
  EXPECT_EQ(e.description,
            "0x80040398(920): No normal retirement date data found. The normal retirement date "
            "table only deals with birthdays post 1 Jan 1800");
  const std::string log = logOf(*data_).substr(before);
  // The error is logged first under the inner step's name alone, then again with the method's name
  // in front. The two search texts can't match the same entry.
  const auto first = log.find("number 920 in Getting normal retirement data from tables");
  const auto second =
      log.find("number 920 in " + label + ":GetNormalRetirementDate->Getting normal");
  EXPECT_NE(first, std::string::npos) << log;
  EXPECT_NE(second, std::string::npos) << log;
}

TEST_P(RetirementDates, NormalRetirementRowWithoutDateRaises380) {
  // A birth date with no row raises 920, as above; 380 marks a row that was found but yields no
  // date.
  EXPECT_EQ(raisedBy([&] { data_->GetNormalRetirementDate(ymd(1952, 1, 1)); }).number, 380);
}

TEST_P(RetirementDates, ExpectedLeavingIsTheEarlierOfAgeAndFixedDate) {
  // The 60th birthday would be 15 June 2005, so the fixed date comes first. The next three births
  // leave at 60, and for 1949 the fixed date again precedes the birthday in 2009.
  EXPECT_EQ(data_->GetExpectedDateOfLeaving(ymd(1945, 6, 15)), ymd(2004, 1, 1));
  EXPECT_EQ(data_->GetExpectedDateOfLeaving(ymd(1946, 6, 15)), ymd(2006, 6, 15));
  EXPECT_EQ(data_->GetExpectedDateOfLeaving(ymd(1947, 6, 15)), ymd(2007, 6, 15));
  EXPECT_EQ(data_->GetExpectedDateOfLeaving(ymd(1948, 6, 15)), ymd(2008, 6, 15));
  EXPECT_EQ(data_->GetExpectedDateOfLeaving(ymd(1949, 6, 15)), ymd(2008, 8, 8));
}

TEST_P(RetirementDates, ExpectedLeavingWithoutADateRaises380) {
  EXPECT_EQ(raisedBy([&] { data_->GetExpectedDateOfLeaving(ymd(1950, 6, 15)); }).number, 380);
  // Born in 1930, this raises 380 here, whereas the normal retirement lookup raises 920 for that
  // year.
  EXPECT_EQ(raisedBy([&] { data_->GetExpectedDateOfLeaving(ymd(1930, 6, 15)); }).number, 380);
}

// Each parameterised suite needs its own instantiation, or its cases don't run. The last argument
// names the cases by back end, so the names must differ between kinds.
INSTANTIATE_TEST_SUITE_P(BothComponents, CourtInterest,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });
INSTANTIATE_TEST_SUITE_P(BothComponents, LifeExpectancy,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });
INSTANTIATE_TEST_SUITE_P(BothComponents, RetirementDates,
                         ::testing::Values(Kind::Sqlite, Kind::Odbc),
                         [](const auto& info) { return kindName(info.param); });

}  // namespace
}  // namespace pc::pensiondata::testing
