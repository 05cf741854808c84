// The MPS calculator's first three steps: leaving, retirement, loss and
// payment dates with the court interest on the lump sum; the strike taken
// out of the service; the pensionable pay.
#include <gtest/gtest.h>

#include "engine/tests/PCalcValidateTestSupport.h"
#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class MPSDates : public SchemeCase {};

TEST_F(MPSDates, LeavingDateByCalculationType) {
  set("DPSL", ymd(1990, 3, 31));
  set("DoLMA", ymd(1989, 12, 31));
  calculateMPS();
  EXPECT_EQ(actual().DoL(), ymd(1990, 3, 31));    // DPSL
  EXPECT_EQ(expected().DoL(), ymd(2000, 6, 15));  // the expected leaving at 60

  actual().setCalcType(CalcBCSSS);
  actual().Calculate();
  EXPECT_EQ(actual().DoL(), ymd(1989, 12, 31));  // DoLMA

  // DPSL after MAXEDOL: MAXEDOL.
  actual().setCalcType(CalcActual);
  set("DPSL", ymd(2040, 1, 1));
  actual().Calculate();
  EXPECT_EQ(actual().DoL(), ymd(2035, 12, 31));
}

TEST_F(MPSDates, ASmallMinesExpectedLeavingIsItsActualOneCappedAtTheIndustrys) {
  set("LastEmp", int32_t{PC_LastEmp_SmallMine});
  set("Do62B", ymd(2002, 6, 15));
  actual().Calculate();
  // Left MPS (1989) before the industry (1990): when he left MPS.
  set("DoLMA", ymd(1989, 6, 30));
  set("DoLCIE", ymd(2000, 6, 15));
  expected().Calculate();
  EXPECT_EQ(expected().DoL(), ymd(1989, 6, 30));
  // ... but never after his expected leaving of the industry.
  set("DoLCIE", ymd(1988, 12, 31));
  expected().Calculate();
  EXPECT_EQ(expected().DoL(), ymd(1988, 12, 31));
  // Left both on the same day: the expected leaving date (62 for a small
  // mine, 15 Jun 2002), then capped.
  set("DoLMA", ymd(1990, 3, 31));
  set("DoLCIE", ymd(2003, 12, 31));
  expected().Calculate();
  EXPECT_EQ(expected().DoL(), ymd(2002, 6, 15));
  set("DoLCIE", ymd(2001, 12, 31));
  expected().Calculate();
  EXPECT_EQ(expected().DoL(), ymd(2001, 12, 31));
}

struct DeathCase {
  const char* name;
  bool alive;
  bool diedOfCOPD;
  CalcTypes type;
  Date lossStart;
  Date paymentStart;
};

// Died on 10 Feb 2003, before his retirement date of 15 Jun 2005.
TEST_F(MPSDates, LossAndPaymentStartByDeathAndType) {
  const Date nrd = ymd(2005, 6, 15), dayAfterDeath = ymd(2003, 2, 11);
  const DeathCase cases[] = {
      {"alive, Actual", true, false, CalcActual, nrd, nrd},
      {"alive, Expected", true, false, CalcExpected, nrd, nrd},
      {"alive, transfer", true, false, CalcBCSSS, nrd, nrd},
      {"died of another cause, Actual", false, false, CalcActual, dayAfterDeath, dayAfterDeath},
      {"died of another cause, Expected", false, false, CalcExpected, dayAfterDeath,
       dayAfterDeath},
      {"died of another cause, transfer", false, false, CalcBCSSS, dayAfterDeath, dayAfterDeath},
      {"died of COPD, Actual", false, true, CalcActual, nrd, dayAfterDeath},
      {"died of COPD, Expected", false, true, CalcExpected, nrd, nrd},
      {"died of COPD, transfer", false, true, CalcBCSSS, nrd, dayAfterDeath},
  };
  for (const DeathCase& c : cases) {
    writeCase();
    set("CA", c.alive);
    set("DC", c.diedOfCOPD);
    if (!c.alive) set("ADoD", ymd(2003, 2, 10));
    actual().Calculate();
    clsPension& calculator = c.type == CalcExpected ? expected() : actual();
    calculator.setCalcType(c.type);
    calculator.Calculate();
    EXPECT_EQ(calculator.NRD(), nrd) << c.name;
    EXPECT_EQ(calculator.DPLM(), c.lossStart) << c.name;
    EXPECT_EQ(calculator.DPC(), c.paymentStart) << c.name;
    EXPECT_EQ(calculator.DBDPC(), c.paymentStart.addDays(-1)) << c.name;
    EXPECT_EQ(calculator.YoDPLM(), c.lossStart.year()) << c.name;
    // PIF3 and PIF4 repeat PIF1 and PIF2 in every calculation.
    EXPECT_EQ(calculator.PIF3(), calculator.PIF1()) << c.name;
    EXPECT_EQ(calculator.PIF4(), calculator.PIF2()) << c.name;
  }
}

// From payment on 15 Jun 2005 to 30 Jun 2010, both days counted: 5.0438
// years at 8%.
TEST_F(MPSDates, TheLumpSumEarnsCourtInterestFromPaymentToTheCalculationDate) {
  actual().Calculate();
  EXPECT_EQ(actual().PS1(), 5.04);
  EXPECT_EQ(actual().IA(), 1.4035);

  // Payment starting on the calculation date: no interest.
  set("DoB", ymd(1945, 6, 30));
  actual().Calculate();
  EXPECT_EQ(actual().DPC(), ymd(2010, 6, 30));
  EXPECT_EQ(actual().PS1(), 0.0);
  EXPECT_EQ(actual().IA(), 1.0);
}

// A calculator is not cleared between runs: a second run with a new
// calculation date must not carry the first run's period.
TEST_F(MPSDates, ASecondRunWorksOutTheInterestPeriodAfresh) {
  actual().Calculate();
  ASSERT_EQ(actual().PS1(), 5.04);
  set("DoC", ymd(2012, 6, 30));
  actual().Calculate();
  EXPECT_EQ(actual().PS1(), 7.04);
  EXPECT_EQ(actual().IA(), 1.5635);  // 1 + 8% x 7.0437
}

class MPSStrike : public SchemeCase {
 protected:
  void struck(bool value) { set("Strike", value); }
  void expectNoStrike(const clsPension& c, const char* name) {
    EXPECT_FALSE(c.Strike()) << name;
    EXPECT_EQ(c.StrikeStart(), ymd(2024, 6, 1)) << name;
    EXPECT_EQ(c.StrikeEnd(), ymd(2024, 6, 1)) << name;
  }
};

TEST_F(MPSStrike, TheActualServiceLosesTheStrikeHeJoinedClippedToTheService) {
  struck(true);
  actual().Calculate();
  EXPECT_TRUE(actual().Strike());
  EXPECT_EQ(actual().StrikeStart(), ymd(1984, 3, 12));
  EXPECT_EQ(actual().StrikeEnd(), ymd(1985, 3, 3));

  set("DoEM", ymd(1984, 6, 1));
  set("DPSL", ymd(1984, 10, 1));
  actual().Calculate();
  EXPECT_EQ(actual().StrikeStart(), ymd(1984, 6, 1));  // DoEM
  EXPECT_EQ(actual().StrikeEnd(), ymd(1984, 10, 1));   // DoL

  struck(false);
  actual().Calculate();
  expectNoStrike(actual(), "did not strike");
}

TEST_F(MPSStrike, AStrikeEndingBeforeEntryNeverApplies) {
  struck(true);
  set("DoEM", ymd(1985, 3, 4));
  for (const CalcTypes type : {CalcActual, CalcBCSSS}) {
    actual().setCalcType(type);
    actual().Calculate();
    expectNoStrike(actual(), "actual");
  }
  actual().setCalcType(CalcActual);
  actual().Calculate();
  expected().Calculate();
  expectNoStrike(expected(), "expected");
}

TEST_F(MPSStrike, TheExpectedServiceFollowsWhatHeDidDuringTheStrike) {
  // He struck: his expected service loses the strike too.
  struck(true);
  calculateMPS();
  EXPECT_TRUE(expected().Strike());
  EXPECT_EQ(expected().StrikeEnd(), ymd(1985, 3, 3));

  // He worked through it: the expected service keeps it.
  struck(false);
  calculateMPS();
  expectNoStrike(expected(), "worked through");

  // He had left before it: had he stayed he would have struck ...
  set("DPSL", ymd(1983, 12, 31));
  calculateMPS();
  EXPECT_TRUE(expected().Strike());
  EXPECT_EQ(expected().StrikeStart(), ymd(1984, 3, 12));

  // ... unless the case says he would not.
  set("ForceNoExpectedStrike", true);
  calculateMPS();
  expectNoStrike(expected(), "forced");
}

class MPSPay : public SchemeCase {};

// Moved to lighter work on 31 Mar 1978; the loss started on 31 Mar 1990,
// 2.0027 years after the tenth anniversary of the move.
TEST_F(MPSPay, LighterWorkPayEntersThePensionablePayByItsShare) {
  set("LW", true);
  set("DoMLW", ymd(1978, 3, 31));
  set("GradeMLW", "Surface");
  actual().Calculate();
  EXPECT_DOUBLE_EQ(actual().LWParam(), (2 + 1.0 / 365) / 3);  // stored unrounded
  EXPECT_EQ(actual().PP(), 20800);
  EXPECT_EQ(actual().LWP(), 13000);
  EXPECT_EQ(actual().AdjPP(), 15593);

  // The Expected and transfer calculations have no lighter-work share.
  actual().Calculate();
  expected().Calculate();
  EXPECT_EQ(expected().LWParam(), 0.0);
  EXPECT_EQ(expected().LWP(), 0.0);
  EXPECT_EQ(expected().AdjPP(), expected().PP());
}

TEST_F(MPSPay, TheLighterWorkShareRunsFromTenToThirteenYearsAfterTheMove) {
  set("LW", true);
  set("GradeMLW", "Surface");
  const std::pair<Date, double> cases[] = {
      {ymd(1980, 3, 31), 0.0},   // exactly ten years
      {ymd(1985, 3, 31), 0.0},   // fewer
      {ymd(1977, 3, 31), 1.0},   // exactly thirteen (and a day)
      {ymd(1970, 1, 1), 1.0},    // more
  };
  for (const auto& [move, share] : cases) {
    set("DoMLW", move);
    actual().Calculate();
    EXPECT_EQ(actual().LWParam(), share) << move.iso();
  }
}

TEST_F(MPSPay, WithoutALighterWorkGradeThePayIsTheFinalGrades) {
  set("LW", true);
  set("DoMLW", ymd(1978, 3, 31));
  actual().Calculate();
  EXPECT_GT(actual().LWParam(), 0.0);
  EXPECT_EQ(actual().LWP(), 0.0);
  EXPECT_EQ(actual().AdjPP(), 20800);
}

TEST_F(MPSPay, TheTransferTakesTheAverageEarningsOfTheTransferGrade) {
  data->weeklyPay["Staff"] = 500;
  actual().setCalcType(CalcBCSSS);
  actual().Calculate();
  EXPECT_EQ(actual().PP(), 26000);
}

// No earnings for the grade are no error: the pay, and the pension, are 0.
TEST_F(MPSPay, MissingEarningsGiveNoPay) {
  set("Grade", "Unknown Grade");
  actual().Calculate();
  EXPECT_EQ(actual().PP(), 0.0);
  EXPECT_EQ(actual().AdjPP(), 0.0);
  EXPECT_EQ(actual().P12(), 0.0);
}

class MPSBadInput : public SchemeCase {};

TEST_F(MPSBadInput, ErrorsOfTheServicesPassOnNamingTheStep) {
  data->retirementRow = false;
  Raised e = raisedBy([&] { actual().Calculate(); });
  EXPECT_EQ(e.number, 920);
  EXPECT_TRUE(e.source.starts_with("clsPension:Calculate->clsPension:CalcDoL")) << e.source;

  data->retirementRow = true;
  rebindWithout("SERVICEPERIOD1END");
  e = raisedBy([&] { actual().Calculate(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_TRUE(e.source.starts_with("clsPension:Calculate->clsPension:CalcServicePeriods"))
      << e.source;
  // The earlier steps' results stay.
  EXPECT_EQ(actual().DoL(), ymd(1990, 3, 31));
  EXPECT_EQ(actual().PP(), 20800);
}

TEST_F(MPSBadInput, NoCalculationDateIs380AndAReleasedCalculator91) {
  engine.Reset();
  set("DoB", ymd(1940, 6, 15));
  EXPECT_EQ(raisedBy([&] { actual().Calculate(); }).number, 380);

  auto calculator = engine.Actual();
  calculator->ReleaseObjects();
  const Raised e = raisedBy([&] { calculator->Calculate(); });
  EXPECT_EQ(e.number, 91);
  EXPECT_TRUE(e.source.starts_with("clsPension:Calculate")) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing

namespace pc::engine::testing {
namespace {

// Pension data that validate the sample live MPS case and hold what its
// calculation reads.
class ValidatedSchemeData : public ValidationData {
 public:
  ValidatedSchemeData() {
    addSchemeParameters(*this);
    parameters["MAXEDOL"] = ymd(2035, 12, 31);
  }
  std::vector<IndexType> LoadMPSPaymentIncrease(Date) override {
    return {indexRow(ymd(1950, 1, 1), 0, 100)};
  }
  DeferIncreaseTable LoadDeferIncrease(int16_t, int16_t& offset) override {
    offset = 1950;
    return {{0, 100, 0}};
  }
};

class MPSRevalidated : public BoundEngine {
 protected:
  MPSRevalidated() {
    data = std::make_shared<ValidatedSchemeData>();
    engine.setPCDataLink(data);
    liveMPSCase();
  }
};

// Validation clears the engine's results but not the calculators': a case
// validated again with a later calculation date, and calculated without a
// reset, has its interest period from the new date.
TEST_F(MPSRevalidated, ValidatingAgainWithANewDateGivesTheNewInterestPeriod) {
  ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg();
  engine.Actual()->Calculate();
  const double first = engine.Actual()->PS1();
  EXPECT_EQ(first, 8.88);  // 15 Jun 2015 to 1 May 2024, both days counted

  set("DoC", on(2025, 5, 1));
  ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg();
  engine.Actual()->Calculate();
  EXPECT_EQ(engine.Actual()->PS1(), 9.88);
  EXPECT_EQ(engine.Actual()->IA(), 1.7904);  // 1 + 8% x 9.8795
}

}  // namespace
}  // namespace pc::engine::testing
