// What the engine's validation fills in and derives from a case: defaults,
// the death facts, lighter work and the dates of leaving the industry.
#include <gtest/gtest.h>

#include "engine/tests/PCalcValidateTestSupport.h"

namespace pc::engine::testing {
namespace {

// Checks what Validate() works out for the engine beyond a plain copy of the record. BoundEngine
// supplies a clean living MPS case; set() changes the record, and the engine's getters show the
// effect once validate() has run. Rows of a loop share one engine, so earlier settings stay unless
// the case is reloaded.
class PCalcValidateDerived : public BoundEngine {
 protected:
  // ASSERT_TRUE leaves only this helper, so after a refused validation the calling test still runs
  // its own checks on whatever the engine holds.
  void validate() {
    ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg() << engine.ValidateWarning();
  }
};

TEST_F(PCalcValidateDerived, PercentagesNotGivenAreAHundred) {
  const struct {
    double coMorbid, quantum;
    double coMorbidStored, quantumStored;
    bool dustAdjusted;
  } rows[] = {
      {0, 0, 0, 0, true},
      {-1, -1, 100, 100, false},
      {12.346, 67.891, 12.35, 67.89, true},
  };
  // Zero counts as given and stays zero, while -1 becomes 100. Other values are rounded to two
  // decimals, 12.346 to 12.35.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.coMorbid);
    set("CoMorbidPct", r.coMorbid);
    set("RecoverableQuantum", r.quantum);
    validate();
    EXPECT_EQ(engine.CoMorbidPct(), r.coMorbidStored);
    EXPECT_EQ(engine.RecoverableQuantum(), r.quantumStored);
    EXPECT_EQ(engine.DustAdjusted(), r.dustAdjusted);
  }
}

TEST_F(PCalcValidateDerived, ADeathOnTheCalculationDateIsBeforeIt) {
  deceasedCase();
  set("DoC", on(2020, 3, 1));
  validate();
  EXPECT_FALSE(engine.CA());
  EXPECT_EQ(engine.ADoD(), ymd(2020, 3, 1));
  EXPECT_TRUE(engine.DC());
  EXPECT_FALSE(engine.DB());
  // From the 69th birthday, 15 Jun 2019, to the death is 260 days, and 260/366 is 0.710.
  EXPECT_EQ(engine.AgeDoD(), 69.71);

  // One day earlier the miner was alive at the calculation date.
  set("DoC", on(2020, 2, 29));
  validate();
  EXPECT_TRUE(engine.CA());
  EXPECT_EQ(engine.ADoD(), Date());
  EXPECT_FALSE(engine.DC());
}

TEST_F(PCalcValidateDerived, LighterWorkMoreThanTenYearsBeforeLeavingNeedsACheck) {
  const struct {
    Date moved;
    bool checkNeeded;
  } rows[] = {{ymd(1980, 3, 31), false}, {ymd(1980, 3, 27), true}};
  // The clean case leaves on 31 Mar 1990. A move on 31 Mar 1980 is exactly ten years before and
  // passes; 27 Mar is four days more and is flagged.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.checkNeeded);
    set("LW", true);
    set("DoMLW", Variant(r.moved));
    set("GradeMLW", "Deputy");
    validate();
    EXPECT_EQ(engine.CheckNeeded(), r.checkNeeded);
    EXPECT_EQ(engine.DoMLW(), r.moved);
    EXPECT_EQ(engine.GradeMLW(), "Deputy");
  }
}

TEST_F(PCalcValidateDerived, SmallMinesAndContractorsExpectedDatesOfLeavingTheIndustry) {
  const struct {
    const char* name;
    LastEmployerOptions employer;
    ERLOptions reason;
    bool leftThroughCOPD;
    Date expected;
  } rows[] = {
      {"small mine, at 62", PC_LastEmp_SmallMine, PC_SMERL_Age62, true, ymd(2012, 6, 15)},
      {"small mine, closure", PC_LastEmp_SmallMine, PC_SMERL_Closure, true, ymd(2001, 12, 31)},
      {"small mine, not COPD", PC_LastEmp_SmallMine, PC_SMERL_Closure, false, ymd(1996, 8, 31)},
      {"contractor, at 65", PC_LastEmp_Contractor, PC_SMERL_Age65, true, ymd(2015, 6, 14)},
      {"contractor, other", PC_LastEmp_Contractor, PC_SMERL_Other, true, ymd(2001, 12, 31)},
  };
  // Born 15 Jun 1950: leaving at 62 gives the birthday itself, leaving at 65 the day before it.
  // Closure and other reasons take InputDoLCIE, but without COPD the actual date, DoLCIA, is used.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    liveMPSCase();
    set("LastEmp", int32_t{r.employer});
    set("ERLCI", int32_t{r.reason});
    set("DoLCIA", on(1996, 8, 31));
    set("InputDoLCIE", on(2001, 12, 31));
    set("LC", r.leftThroughCOPD);
    if (r.employer == PC_LastEmp_Contractor) {
      set("MMPS", false);
      set("DoECE", on(1991, 1, 7));
    }
    validate();
    EXPECT_EQ(engine.DoLCIE(), r.expected);
    EXPECT_EQ(engine.DoLCIA(), ymd(1996, 8, 31));
    EXPECT_EQ(engine.DoEL(), ymd(1996, 8, 31));
  }
}

TEST_F(PCalcValidateDerived, ABritishCoalCaseCarriesNoIndustryLeavingDates) {
  set("DoLCIA", on(1996, 8, 31));
  set("ERLCI", int32_t{PC_SMERL_Closure});
  // The clean case's employer is British Coal, so the two values just set are dropped without an
  // error.
  validate();
  EXPECT_EQ(engine.DoLCIA(), Date());
  EXPECT_EQ(engine.InputDoLCIE(), Date());
  EXPECT_EQ(engine.ERLCI(), PC_SMERL_NotSet);
  EXPECT_EQ(engine.DoLCIE(), Date());
}

TEST_F(PCalcValidateDerived, ACMCPSCaseCarriesItsSchemeDates) {
  set("MMPS", false);
  set("MCMCPS", true);
  set("DoECMC", on(1979, 1, 8));
  set("DoLCMCA", on(1997, 3, 31));
  validate();
  EXPECT_EQ(engine.DoECMC(), ymd(1979, 1, 8));
  EXPECT_EQ(engine.DoLCMCA(), ymd(1997, 3, 31));
  EXPECT_EQ(engine.DPSL(), ymd(1997, 3, 31));
}

TEST_F(PCalcValidateDerived, ASecondValidationStartsFromNothing) {
  validate();
  TestPeer::addWarning(engine, "left over");
  set("MMPS", false);
  set("MSERPS", true);
  set("DoES", on(1990, 4, 1));
  set("DoLSA", on(2010, 1, 1));
  // The first run filled DoLMA, DoEL and DPSL with 31 Mar 1990. With MMPS off they must come back
  // empty, not keep those dates.
  validate();
  EXPECT_EQ(engine.Warnings(), "");
  EXPECT_EQ(engine.DoLMA(), Date());
  EXPECT_EQ(engine.DoEL(), Date());
  EXPECT_EQ(engine.DPSL(), Date());
  EXPECT_EQ(engine.DoES(), ymd(1990, 4, 1));
}

}  // namespace
}  // namespace pc::engine::testing
