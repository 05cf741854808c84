// The engine's lookups for the scheme calculators and the statement: court
// interest, average earnings, the expected date of leaving, the spouse's
// estimated death, the data-age warning and the last employer's text.
#include <gtest/gtest.h>

#include "engine/tests/PCalcValidateTestSupport.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine::testing {
namespace {

class EngineLookups : public BoundEngine {
 protected:
  void validate() {
    ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg() << engine.ValidateWarning();
  }
};

TEST_F(EngineLookups, CourtInterestIsSimpleInterestOverTheYears) {
  double years = 2.5;
  EXPECT_DOUBLE_EQ(engine.GetCourtInterestFactor(ymd(2000, 1, 1), ymd(2000, 1, 1), years), 1.2);
  EXPECT_EQ(years, 2.5);

  // No years and one day: no interest, and the years stay 0.
  years = 0;
  EXPECT_EQ(engine.GetCourtInterestFactor(ymd(2010, 5, 1), ymd(2010, 5, 1), years), 1.0);
  EXPECT_EQ(years, 0.0);

  // No years given: both end days counted, and written back.
  years = 0;
  EXPECT_DOUBLE_EQ(engine.GetCourtInterestFactor(ymd(2020, 1, 1), ymd(2021, 12, 31), years),
                   1.16);
  EXPECT_EQ(years, 2.0);

  // A reversed period gives negative years and a factor below 1.
  years = 0;
  EXPECT_LT(engine.GetCourtInterestFactor(ymd(2021, 12, 31), ymd(2020, 1, 1), years), 1.0);
  EXPECT_LT(years, 0.0);
}

TEST_F(EngineLookups, APeriodWithoutCourtInterestDataIsAnErrorNotNoInterest) {
  validate();
  data->courtRate = 0;
  data->courtText = std::string(kNoCourtInterestText);
  double years = 0;
  const Raised e = raisedBy(
      [&] { engine.GetCourtInterestFactor(ymd(1990, 1, 1), ymd(1990, 12, 31), years); });
  EXPECT_EQ(e.number, 936);
  EXPECT_EQ(e.description,
            "0x800403A8(936): The pension data hold no court interest rate for the period - "
            "01 Jan 1990 to 31 Dec 1990, jurisdiction 1");
  EXPECT_EQ(e.source, "PCalc:GetCourtInterestFactor");

  // With no years to carry interest over, the missing rate changes nothing.
  years = 0;
  EXPECT_EQ(engine.GetCourtInterestFactor(ymd(1990, 1, 1), ymd(1990, 1, 1), years), 1.0);
  // A real rate of 0% is not the missing-data answer.
  data->courtText = "0% from 01/01/1990 to 31/12/1990(365 days) ";
  years = 1;
  EXPECT_EQ(engine.GetCourtInterestFactor(ymd(1990, 1, 1), ymd(1990, 12, 31), years), 1.0);
}

// The SQLite component over the sample data and the engine read the same
// "no rate" text: the data's rates start in 1900, so a period before that
// is the engine's 936, never 0 % interest.
TEST_F(EngineLookups, TheSampleDataHoldNoRateBefore1900AndTheEngineRaises936) {
  const std::shared_ptr<PCData> sample = openSampleData();
  ASSERT_TRUE(sample);
  engine.setPCDataLink(sample);  // a new binding starts a new record
  liveMPSCase();
  validate();
  double years = 0;
  const Raised e = raisedBy(
      [&] { engine.GetCourtInterestFactor(ymd(1890, 1, 1), ymd(1890, 12, 31), years); });
  EXPECT_EQ(e.number, 936);
  EXPECT_EQ(e.description,
            "0x800403A8(936): The pension data hold no court interest rate for the period - "
            "01 Jan 1890 to 31 Dec 1890, jurisdiction 1");

  // The first year the data hold a rate for (4 %) carries interest.
  years = 0;
  EXPECT_DOUBLE_EQ(engine.GetCourtInterestFactor(ymd(1900, 1, 1), ymd(1900, 12, 31), years),
                   1.04);
}

TEST_F(EngineLookups, AverageEarningsWeighTheTwoYearsByTheTaxYearGone) {
  data->earnings = {{ymd(2023, 4, 5), 400},
                    {ymd(2022, 4, 5), 300},
                    {ymd(2023, 4, 6), 730},
                    {ymd(2022, 4, 6), 365}};
  // On 5 April the whole tax year has gone.
  EXPECT_DOUBLE_EQ(engine.GetAvgEarnings(ymd(2023, 4, 5), "Face Worker"), 400.0);
  // On 6 April one day of 365 has.
  EXPECT_DOUBLE_EQ(engine.GetAvgEarnings(ymd(2023, 4, 6), "Face Worker"),
                   364.0 / 365 * 365 + 1.0 / 365 * 730);
}

TEST_F(EngineLookups, ExpectedLeavingDateIsCutAtMaxEDoLAndTheRetirementDate) {
  validate();
  const Date nrd = ymd(2015, 6, 15);
  // Left through COPD: leaving at 60 (the data's date), after DPSL.
  EXPECT_EQ(engine.GetExpectedLeavingDate(nrd), ymd(2010, 6, 15));
  EXPECT_EQ(engine.GetExpectedLeavingDate(ymd(2008, 1, 1)), ymd(2008, 1, 1));

  // Not through COPD: the date the scheme pension loss starts.
  TestPeer::write(engine, "LC", false);
  EXPECT_EQ(engine.GetExpectedLeavingDate(nrd), ymd(1990, 3, 31));
  TestPeer::write(engine, "DPSL", ymd(2040, 1, 1));
  EXPECT_EQ(engine.GetExpectedLeavingDate(ymd(2045, 1, 1)), ymd(2035, 12, 31));
  EXPECT_EQ(engine.GetExpectedLeavingDate(nrd), nrd);
}

TEST_F(EngineLookups, ALivingContractorExpectedToLeaveBeforeHisActualDateStaysToRetirement) {
  validate();
  TestPeer::write(engine, "LastEmp", int32_t{PC_LastEmp_Contractor});
  TestPeer::write(engine, "DPSL", ymd(2016, 1, 1));
  // The day before his 65th birthday is before DPSL: the earlier of the
  // retirement date and the expected death instead.
  EXPECT_EQ(engine.GetExpectedLeavingDate(ymd(2017, 6, 15)), ymd(2017, 6, 15));
  TestPeer::write(engine, "DPSL", ymd(2014, 1, 1));
  EXPECT_EQ(engine.GetExpectedLeavingDate(ymd(2017, 6, 15)), ymd(2015, 6, 14));
}

TEST_F(EngineLookups, AMinerWhoDiedOfAnotherCauseBeforeHeWouldHaveLeftLeftAtDeath) {
  deceasedCase();
  set("DC", false);
  set("DoD", on(2008, 3, 1));
  set("ImpC", 20.0);
  set("ImpO", 0.0);
  validate();
  EXPECT_EQ(engine.GetExpectedLeavingDate(ymd(2015, 6, 15)), ymd(2008, 3, 1));
}

TEST_F(EngineLookups, TheSpouseOfADeceasedMinerIsExpectedToLiveHerLifeExpectancy) {
  deceasedCase();
  set("Married", int32_t{PC_MarriedYes});
  set("SpouseAlive", int32_t{PC_SpAliveAssume});
  set("SpDoB", on(1953, 6, 15));
  data->lifeExpectancy = [](double age, Sex sex, const std::string&) {
    if (sex == PC_SexFemale) return 2.5;  // the spouse
    return age < 70 ? 20.0 : 15.0;
  };
  validate();
  EXPECT_EQ(engine.SpAgeADoD(), 66.71);
  EXPECT_EQ(engine.SpLEADoD(), 2.5);
  // Two calendar years, then half of 365 days (182.5, to the even 182).
  EXPECT_EQ(engine.SpEstDoD(), ymd(2022, 8, 30));
  EXPECT_TRUE(engine.SD());
  EXPECT_EQ(engine.SDoD(), ymd(2022, 8, 30));
  EXPECT_TRUE(engine.LSD());
  EXPECT_FALSE(engine.LSC());
}

TEST_F(EngineLookups, TheSpouseOfALivingMinerCountsAsAliveWithAnAssumedAge) {
  set("Married", int32_t{PC_MarriedYes});
  set("SpouseAlive", int32_t{PC_SpAliveNotSet});
  validate();
  EXPECT_TRUE(engine.CM());
  EXPECT_FALSE(engine.SD());
  EXPECT_TRUE(engine.LSD());
  EXPECT_TRUE(engine.LSC());
  EXPECT_EQ(engine.SDoD(), Date());
  EXPECT_EQ(engine.SpEstDoD(), Date());
  // Three years younger than the miner, by the data's average.
  EXPECT_TRUE(engine.SpAssump());
  EXPECT_EQ(engine.SpDoB(), Date());
  EXPECT_EQ(engine.SDoB(), ymd(1953, 6, 15));
  EXPECT_EQ(engine.SAgeDoC(), 70.877);
}

TEST_F(EngineLookups, OldDataAreReportedFromTheDayAfterTheNextDataDate) {
  data->parameters["NEXTDATADATE"] = ymd(2024, 6, 1);
  data->parameters["VERSIONDATE"] = ymd(2023, 12, 4);
  engine.setPCDataLink(data);
  EXPECT_EQ(engine.DataAgeWarning(), "");
  {
    TodayIs later(ymd(2024, 6, 2));
    EXPECT_EQ(engine.getProperty("DataAgeWarning"),
              Variant("Old data file - date is now 02 Jun 2024 and your data is dated 04 Dec 2023 "
                      "but contains an estimate that new data will be available from 01 Jun "
                      "2024"));
  }
}

TEST_F(EngineLookups, TheLastEmployersText) {
  EXPECT_EQ(engine.LastEmpText(), "Invalid last employer option entered");
  const struct {
    LastEmployerOptions option;
    const char* text;
  } rows[] = {{PC_LastEmp_BritishCoal, "British Coal"},
              {PC_LastEmp_SmallMine, "Small Mine"},
              {PC_LastEmp_Contractor, "Contractor"},
              {LastEmployerOptions{7}, "Invalid last employer option entered"}};
  for (const auto& r : rows) {
    TestPeer::write(engine, "LastEmp", int32_t{r.option});
    EXPECT_EQ(engine.getProperty("LastEmpText"), Variant(r.text));
  }
}

TEST_F(EngineLookups, NoLumpSumWarningUnlessTheDataAskForTheCheck) {
  validate();
  EXPECT_FALSE(engine.LumpSumWarning());
  data->parameters["LUMPSUMCHECK"] = true;
  data->parameters["MPSLUMPSUMDATE"] = ymd(2000, 1, 1);
  engine.setPCDataLink(data);
  liveMPSCase();
  validate();
  // The calculators' leaving dates clear to today: both after the date.
  EXPECT_FALSE(engine.LumpSumWarning());
}

}  // namespace
}  // namespace pc::engine::testing
