// The engine's validation as a host meets it: the record's own findings
// passed on, the case copied and derived, and the engine's own error lines.
#include <gtest/gtest.h>

#include "engine/tests/PCalcValidateTestSupport.h"

namespace pc::engine::testing {
namespace {

// Follows a case through Validate() and the texts a host reads afterwards. Findings of the record
// stop the run before anything is copied, whereas the engine's own checks fail with the derived
// values already stored. A host corrects or overrides through the record and calls Validate()
// again on the same engine. The single-rule tests use the fixture directly; the table at the end
// builds a new PCalcValidateChecks for each row, so that pension data can differ between rows.
class PCalcValidate : public BoundEngine {};

TEST_F(PCalcValidate, ACleanLiveMPSCaseValidatesWithEmptyTexts) {
  EXPECT_TRUE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationOkay);
  EXPECT_EQ(engine.ValidateMsg(), "");
  EXPECT_EQ(engine.ValidateWarning(), "");
  EXPECT_EQ(engine.Warnings(), "");
  EXPECT_TRUE(TestPeer::validated(engine));

  // The copy and what is derived from it.
  EXPECT_EQ(engine.DoC(), ymd(2024, 5, 1));
  EXPECT_EQ(engine.YoDoC(), 2024);
  // 1 May 2024 is 321 days after the 73rd birthday, and 321/366 is 0.877. The comparison is exact,
  // so the age must be stored rounded.
  EXPECT_EQ(engine.AgeDoC(), 73.877);
  EXPECT_EQ(engine.Do62B(), ymd(2012, 6, 15));
  EXPECT_EQ(engine.Do65B(), ymd(2015, 6, 15));
  // The last 5 April before the 65th birthday on 15 Jun 2015.
  EXPECT_EQ(engine.TYEB65B(), ymd(2015, 4, 5));
  EXPECT_EQ(engine.SPA(), ymd(2015, 6, 15));
  EXPECT_EQ(engine.DoEL(), ymd(1990, 3, 31));
  EXPECT_EQ(engine.DPSL(), ymd(1990, 3, 31));
  EXPECT_TRUE(engine.CA());
  EXPECT_EQ(engine.ADoD(), Date());
  // The case gives only CSex, as male, and leaves SSex unset.
  EXPECT_EQ(engine.SSex(), PC_SexFemale);
  EXPECT_FALSE(engine.CM());
  EXPECT_EQ(engine.OgdenVersion(), "8");
  EXPECT_EQ(engine.CurrentOgdenVersion(), "8");
  EXPECT_EQ(engine.CoMorbidPct(), 100.0);
  EXPECT_EQ(engine.RecoverableQuantum(), 50.0);
  EXPECT_TRUE(engine.DustAdjusted());
  // Life expectancy 20, less 1 for other conditions, then 3 for COPD.
  EXPECT_EQ(engine.UEL(), 20.0);
  EXPECT_EQ(engine.IEL(), 19.0);
  // Both dates count from the date of calculation: 2024 plus 19 years is 2043, and 3 years fewer
  // is 2040.
  EXPECT_EQ(engine.EDoD(), ymd(2043, 5, 1));
  EXPECT_EQ(engine.EDoC(), ymd(2040, 5, 1));
  EXPECT_FALSE(engine.DPNRD());
  EXPECT_EQ(engine.Actual()->CalcType(), CalcActual);
  EXPECT_EQ(engine.Expected()->CalcType(), CalcExpected);
}

TEST_F(PCalcValidate, WithoutADateOfCalculationTheRecordsErrorStopsAndDoCBecomesToday) {
  // Null is stored, then refused as a date of calculation.
  EXPECT_EQ(raisedBy([&] { record().setDoC(Variant::null()); }).number, 903);
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(engine.ValidateMsg(), "\r\nNo Date of Calculation specified");
  // The date is filled in on the record even though this run fails; TodayIs holds the clock at 1
  // Jun 2024.
  EXPECT_EQ(record().DoC(), Variant(today()));
  EXPECT_FALSE(TestPeer::validated(engine));
  // Nothing of the case was copied.
  EXPECT_EQ(raisedBy([&] { engine.DoC(); }).number, err::InvalidPropertyValue);
  // Unlike DoC, which raises an error while unset, DoB reads as an empty date.
  EXPECT_EQ(engine.DoB(), Date());

  // The record now holds today's date, so a second run goes through.
  EXPECT_TRUE(engine.Validate());
  EXPECT_EQ(engine.DoC(), today());
}

TEST_F(PCalcValidate, WarningsStopUnlessOverriddenAndAreThenCarriedToTheStatement) {
  const std::string warning =
      "\r\nTotal reduction in life expectancy is greater than 30 years - this needs confirmation";
  set("ImpC", 20.0);
  set("ImpO", 10.5);
  // 20 and 10.5 make 30.5, just over the limit of 30. A warning alone is enough to make Validate()
  // return false.
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationWarnings);
  EXPECT_EQ(engine.ValidateMsg(), "");
  EXPECT_EQ(engine.ValidateWarning(), warning);
  EXPECT_EQ(engine.DoB(), Date());

  set("WarningOverride", true);
  EXPECT_TRUE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationOkay);
  // The prefix is followed by the warning text unchanged, including its leading line break.
  EXPECT_EQ(engine.Warnings(), "Validation warning overridden " + warning);
  EXPECT_EQ(engine.ImpC(), 20.0);
}

TEST_F(PCalcValidate, WithAnErrorThereAreNoWarningLines) {
  set("ImpC", 20.0);
  set("ImpO", 10.5);
  set("Grade", "");
  // These impairments would give the 30-year warning by themselves. The missing grade suppresses
  // it, so a host sees the warning only after the errors are cleared.
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(errors(), Lines{"No Grade specified"});
  EXPECT_EQ(engine.ValidateWarning(), "");
}

TEST_F(PCalcValidate, AnUnratifiedCaseTypeIsAnErrorUnlessAllCalculationsAreAllowed) {
  const std::string line =
      "The model has not yet been ratified for BCSSS Live cases - you can save results and "
      "recalc when a newer version is released";
  record().setBCSSSLive(false);
  bcsssCase();
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(errors(), Lines{line});

  // The same line moves from the errors to the warnings. Here it does not stop the run, although
  // WarningOverride was never set.
  record().setALLOWALLCALC(true);
  EXPECT_TRUE(engine.Validate());
  EXPECT_EQ(engine.ValidationResult(), PC_ValidationOkay);
  EXPECT_EQ(engine.ValidateMsg(), "");
  EXPECT_EQ(warnings(), Lines{line});
}

TEST_F(PCalcValidate, TheRecordsDeathFindingsReachTheEngineAsTheyAre) {
  set("CD", true);
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(errors(), (Lines{"For deceased miners date of death must be specified",
                             "For deceased miners whether or nor death was due to COPD must be "
                             "specified"}));

  // Reloading clears the record, so the CD setting and its two errors do not carry over into the
  // age check.
  liveMPSCase();
  // Born 31 Dec 1900 and dead on 1 Jan 2001, the miner lived one day beyond 100 years.
  record().setMaxAge(100);
  set("DoB", on(1900, 12, 31));
  set("DoEM", on(1952, 1, 1));
  set("DoLMA", on(1960, 3, 31));
  set("DoD", on(2001, 1, 1));
  set("DC", false);
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(errors(),
            Lines{"Miner is older than the maximum allowed by the calculation parameters - 100"});
}

// The engine's own checks: each row changes the pension data and the clean
// case and expects exactly these lines; every derived value is still
// stored after a failed check.
class PCalcValidateChecks : public BoundEngine {
 public:
  // Test declares this as pure virtual; an empty body lets the table create the fixture as an
  // ordinary local object.
  void TestBody() override {}
  // Parameters take effect at the next binding, which brings a new record.
  void rebindWith(const std::map<std::string, Variant>& parameters) {
    for (const auto& [name, value] : parameters) data->parameters[name] = value;
    engine.setPCDataLink(data);
    // Must come after the binding: the case that the constructor loaded went into the previous
    // record.
    liveMPSCase();
  }
  using BoundEngine::bcsssCase;
  using BoundEngine::data;
  using BoundEngine::deceasedCase;
  using BoundEngine::engine;
  using BoundEngine::set;
};

struct EngineCheck {
  const char* rule;
  std::map<std::string, Variant> parameters;
  // Runs after the rebinding, so its changes are made on top of the clean case.
  std::function<void(PCalcValidateChecks&)> arrange;
  Lines lines;
};

// No life left at 73 and 10 years lost to other conditions: the expected
// death falls in 2014, before the MPS retirement date in 2015.
const auto noLifeLeft = [](PCalcValidateChecks& t) {
  t.data->lifeExpectancy = [](double, Sex, const std::string&) { return 0.0; };
  t.set("ImpO", 10.0);
};

TEST(PCalcValidateEngineChecks, EachCheckReportsItsExactLine) {
  const std::vector<EngineCheck> rows = {
      {"a deceased miner's impairments add up to the life lost", {},
       [](PCalcValidateChecks& t) { t.deceasedCase(); }, {}},
      {"impairments of a deceased miner that do not add up", {},
       [](PCalcValidateChecks& t) {
         t.deceasedCase();
         // 4 + 15.5 is 19.5, short of the 20 years that the test data give at death.
         t.set("ImpC", 15.5);
       },
       {"The total impairments (4+15.5) do not add up to actual adjusted loss of life "
        "expectancy (20 at age on death of 69)"}},
      {"a deceased miner's impairments off by 0.01", {},
       [](PCalcValidateChecks& t) {
         t.deceasedCase();
         // A sum of 20.01 is refused too, so the check fails on either side and allows no slack of
         // 0.01.
         t.set("ImpO", 4.01);
       },
       {"The total impairments (4.01+16) do not add up to actual adjusted loss of life "
        "expectancy (20 at age on death of 69)"}},
      {"the specialist's adjustment is part of the life lost", {},
       [](PCalcValidateChecks& t) {
         t.deceasedCase();
         // The adjustment lowers the life lost from 20 to 19, which 4 + 15 matches.
         t.set("LEAdj", int16_t{-1});
         t.set("ImpC", 15.0);
       },
       {}},
      {"BCSSS without a reason for leaving", {},
       [](PCalcValidateChecks& t) {
         t.bcsssCase();
         t.set("RfLBA", int32_t{0});
       },
       {"Reason for leaving BCSSS required"}},
      {"BCSSS entered on the BCSSS retirement date", {},
       [](PCalcValidateChecks& t) {
         t.bcsssCase();
         t.set("DoLMA", on(2010, 6, 14));
         // The test data put BCSSS retirement at 60, which is 15 Jun 2010 for this miner. Entry on
         // that day passes; entry on the 16th does not.
         t.set("DoEB", on(2010, 6, 15));
         // Moved as well, because the leaving date from bcsssCase() is in 2000, before this entry.
         t.set("DoLBA", on(2011, 1, 1));
       },
       {}},
      {"BCSSS entered the day after the BCSSS retirement date", {},
       [](PCalcValidateChecks& t) {
         t.bcsssCase();
         t.set("DoLMA", on(2010, 6, 15));
         t.set("DoEB", on(2010, 6, 16));
         t.set("DoLBA", on(2011, 1, 1));
       },
       {"Model does not cater for miner's starting service after normal retirement date (15 Jun "
        "2010 for this case)"}},
      {"expected death before retirement, not blocked", {}, noLifeLeft, {}},
      {"expected death before retirement, blocked", {{"EDODBLOCK", true}}, noLifeLeft,
       {"The model cannot currently deal with cases where the claimant was anticipated to die "
        "before date of retirement even in absence of COPD"}},
      {"several failed checks give several lines", {{"EDODBLOCK", true}},
       [](PCalcValidateChecks& t) {
         noLifeLeft(t);
         t.bcsssCase();
         // Ten years would put the expected death in 2014, after that retirement; fifteen put it
         // in May 2009, before it.
         t.set("ImpO", 15.0);  // BCSSS retires at 60, in 2010
         t.set("RfLBA", int32_t{0});
       },
       {"The model cannot currently deal with cases where the claimant was anticipated to die "
        "before date of retirement even in absence of COPD",
        "Reason for leaving BCSSS required"}},
  };
  for (const EngineCheck& row : rows) {
    SCOPED_TRACE(row.rule);
    // A new engine, record and data set for each row keep a replaced life expectancy or parameter
    // from reaching the next one.
    PCalcValidateChecks t;
    t.rebindWith(row.parameters);
    row.arrange(t);
    EXPECT_EQ(t.engine.Validate(), row.lines.empty());
    EXPECT_EQ(linesOf(t.engine.ValidateMsg()), row.lines);
    EXPECT_EQ(t.engine.ValidationResult(),
              row.lines.empty() ? PC_ValidationOkay : PC_ValidationErrors);
    EXPECT_EQ(TestPeer::validated(t.engine), row.lines.empty());
    // Holds for failing rows as well, which shows that the run got past copying and deriving
    // before the check refused the case.
    EXPECT_NE(t.engine.DPSL(), Date());
  }
}

}  // namespace
}  // namespace pc::engine::testing
