// The calculation driver on the sample pension data: the gate, the scheme
// step, the values it works out itself, the phases in their order, the
// statement's warnings, and a calculation run again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/core/Rounding.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/tests/CalculateTestSupport.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

using Calculate = SampleCalculation;

// A spouse more than the data's 30 years younger than the miner of
// mps-live.case: a warning, not an error.
const Date kMuchYoungerSpouse = Date::fromYmd(1979, 7, 2);

TEST_F(Calculate, OnlyAValidatedCaseCalculates) {
  load("mps-live.case");
  const Raised before = raisedBy([&] { engine.Calculate(); });
  EXPECT_EQ(before.number, 2000);
  EXPECT_NE(before.description.find(
                "The Validate function must be performed before calculating and must have passed"),
            std::string::npos)
      << before.description;
  EXPECT_NE(before.source.find("PCalc:Calculate"), std::string::npos) << before.source;

  // A case with errors does not calculate either.
  input("DoLMA", Variant(Date::fromYmd(1940, 1, 1)));
  EXPECT_FALSE(engine.Validate());
  EXPECT_EQ(raisedBy([&] { engine.Calculate(); }).number, 2000);
}

// The host accepted the warnings only after Validate turned the case down:
// nothing is calculated, and no error is raised.
TEST_F(Calculate, WarningsOverriddenAfterValidateGiveFalseAndNoResults) {
  load("mps-live.case");
  input("SpDoB", Variant(kMuchYoungerSpouse));
  EXPECT_FALSE(engine.Validate());
  ASSERT_EQ(engine.ValidationResult(), PC_ValidationWarnings);
  const auto turnedDown = everyValue();
  input("WarningOverride", true);
  EXPECT_FALSE(engine.Calculate());
  EXPECT_EQ(differences(turnedDown, everyValue()), "");
  EXPECT_EQ(number("ATR"), 0);
  EXPECT_EQ(number("MPSArraySize"), -1);

  // Validated with the override, it calculates, the warning first.
  ASSERT_TRUE(engine.Validate());
  EXPECT_TRUE(engine.Calculate());
  EXPECT_EQ(engine.Warnings().rfind("Validation warning overridden ", 0), 0u) << engine.Warnings();
}

// The case is valued under its first scheme of CMCPS, BCSSS and MPS only.
TEST_F(Calculate, ACMCPSCaseWithMPSServiceRunsOnlyTheCMCPSCalculators) {
  load("cmcps-live.case");
  input("MMPS", true);
  input("DoEM", Variant(Date::fromYmd(1973, 9, 3)));
  input("DoLMA", Variant(Date::fromYmd(1978, 12, 31)));
  ASSERT_TRUE(engine.Validate()) << engine.ValidateMsg();
  const auto validated = everyValue();
  ASSERT_TRUE(engine.Calculate());
  EXPECT_GE(number("CMCPSArraySize"), 0);
  EXPECT_EQ(number("MPSArraySize"), -1);
  EXPECT_GT(engine.CMCPSExpected()->getProperty("S9C").toDouble(), 0);
  EXPECT_EQ(number("CMCPSLost"), engine.CMCPSExpected()->getProperty("S9C").toDouble() -
                                     engine.CMCPSActual()->getProperty("S9C").toDouble());
  // The MPS calculators keep the values validation left, and no MPS
  // service is lost.
  std::string mpsChanged;
  for (const std::string& name : changedNames(validated, everyValue()))
    if (name.starts_with("Actual.") || name.starts_with("Expected.")) mpsChanged += name + " ";
  EXPECT_EQ(mpsChanged, "");
  EXPECT_EQ(number("LostPre75"), 0);
  EXPECT_EQ(number("LostPost75"), 0);
}

TEST_F(Calculate, AnMPSCaseWorksOutTheServiceLostBeforeAndAfter1975) {
  ASSERT_TRUE(calculates("mps-deceased.case"));
  const auto service = [&](const std::shared_ptr<clsPension>& c, std::string_view name) {
    return c->getProperty(name).toDouble();
  };
  const auto pre75 = [&](const std::shared_ptr<clsPension>& c) {
    return service(c, "S1") + service(c, "S2") + service(c, "S3");
  };
  EXPECT_NEAR(number("LostPre75"), pre75(engine.Expected()) - pre75(engine.Actual()), 0.005);
  EXPECT_NEAR(number("LostPost75"),
              service(engine.Expected(), "S4") - service(engine.Actual(), "S4"), 0.005);
  EXPECT_GT(number("LostPost75"), 0);
  EXPECT_GE(number("MPSArraySize"), 0);
  EXPECT_EQ(number("CMCPSArraySize"), -1);
  // The average tax rate of the data, as a fraction.
  EXPECT_EQ(number("ATR"), roundTo(engine.ModelParm()->AVGTAXRATE() / 100, 4));
}

// A BCSSS member's MPS service went over to BCSSS: none of it is lost MPS
// service, and no MPS loss table is built.
TEST_F(Calculate, ABCSSSCaseHasNoLostMPSServiceAndNoMPSTable) {
  ASSERT_TRUE(calculates("bcsss-live.case"));
  EXPECT_EQ(number("LostPre75"), 0);
  EXPECT_EQ(number("LostPost75"), 0);
  EXPECT_EQ(number("MPSArraySize"), -1);
}

// Coal-industry SERPS: a contractor outside CMCPS always had some; one in
// CMCPS when he left the industry after CMCPS.
TEST_F(Calculate, AContractorOutsideCMCPSHadCoalIndustrySERPSWhateverTheDates) {
  struct Case {
    const char* what;
    bool cmcps;
    Date leftIndustry;
    bool mcis;
  };
  for (const Case c : {Case{"outside CMCPS, left with CMCPS", false, Date::fromYmd(2005, 7, 15), true},
                       Case{"outside CMCPS, left long ago", false, Date::fromYmd(1990, 1, 1), true},
                       Case{"in CMCPS, left with it", true, Date::fromYmd(2005, 7, 15), false}}) {
    SCOPED_TRACE(c.what);
    load("contractor.case");
    input("MCMCPS", c.cmcps);
    if (!c.cmcps) {
      input("DoECMC", Variant::null());
      input("DoLCMCA", Variant::null());
      input("DoECE", Variant(Date::fromYmd(1988, 6, 6)));
    }
    input("DoLCIA", Variant(c.leftIndustry));
    ASSERT_TRUE(validatesAndCalculates());
    EXPECT_EQ(engine.getProperty("MCIS").toBool(), c.mcis);
  }
}

// Each phase once, in its order, once the scheme step is done.
TEST_F(Calculate, ThePhasesRunOnceEachInTheirOrder) {
  std::vector<std::string> ran;
  TestPeer::onPhase(engine, [&](std::string_view name) {
    ran.emplace_back(name);
    // The scheme step comes before every phase.
    EXPECT_GE(number("MPSArraySize"), 0) << name;
  });
  ASSERT_TRUE(calculates("mps-live.case"));
  EXPECT_EQ(ran, (std::vector<std::string>{
                     "SetHeadFlags", "CalcBenefitsAtDoD", "CalcLostBenefitsAtDoC",
                     "CalcLostDueToLostEarnings", "CalcLostYears", "CalcDependency",
                     "CalcSERPSCommon", "CalcSERPS", "CalcCISERPS", "CalcSBPLoss",
                     "CalcTotalsApplyCoMorbidityAndDust"}));
}

TEST_F(Calculate, AFailingPhaseStopsTheRestAndItsErrorReachesTheCaller) {
  load("mps-live.case");
  ASSERT_TRUE(engine.Validate());
  std::vector<std::string> ran;
  TestPeer::onPhase(engine, [&](std::string_view name) {
    ran.emplace_back(name);
    if (name == "CalcLostYears") raiseError(err::Overflow);
  });
  const Raised e = raisedBy([&] { engine.Calculate(); });
  EXPECT_EQ(e.number, 6);
  EXPECT_NE(e.source.find("PCalc:Calculate"), std::string::npos) << e.source;
  EXPECT_EQ(ran.back(), "CalcLostYears");
  // What the earlier steps stored stays; the totals never ran.
  EXPECT_GE(number("MPSArraySize"), 0);
  EXPECT_NE(number("VFPL"), 0);
  EXPECT_EQ(number("TOTALLOSS"), 0);
  EXPECT_EQ(engine.Warnings(), "");
}

// A data failure inside a calculator keeps its own number and names every
// procedure on its way out.
class CalculateOnSchemeData : public LossPhaseCase {};

TEST_F(CalculateOnSchemeData, ACalculatorsErrorKeepsItsNumberAndItsSourceChain) {
  engine.ModelParm()->setAVGTAXRATE(20);
  data->retirementRow = false;
  TestPeer::setValidated(engine);
  const Raised e = raisedBy([&] { engine.Calculate(); });
  EXPECT_EQ(e.number, 920);
  EXPECT_NE(e.source.find("clsPension:CalcDoL"), std::string::npos) << e.source;
  EXPECT_NE(e.source.find("PCalc:Calculate"), std::string::npos) << e.source;
  EXPECT_EQ(number("ATR"), 0.2);  // stored before the scheme step failed
  EXPECT_EQ(number("MPSArraySize"), -1);
}

class CalculateWarnings : public SampleCalculation {
 protected:
  // A living miner who would have reached state pension age on `do65B`,
  // with other work and so SERPS; S2P and the lump sum check as given.
  void claimant(Date do65B, bool s2pWarning) {
    load("mps-live.case");
    input("DoB", Variant(do65B.addYears(-65)));
    engine.ModelParm()->setS2PWARNING(s2pWarning);
    engine.ModelParm()->setLUMPSUMCHECK(false);
  }
  std::string warnings() {
    EXPECT_TRUE(validatesAndCalculates());
    EXPECT_TRUE(engine.getProperty("SERPS").toBool());
    return engine.Warnings();
  }
};

TEST_F(CalculateWarnings, S2PAffectsAClaimWhoseStatePensionAgeFallsAfter5April2003) {
  struct Case {
    Date do65B;
    bool s2pWarning;
    const char* expected;
  };
  for (const Case c : {Case{Date::fromYmd(2003, 4, 5), true, ""},
                       Case{Date::fromYmd(2003, 4, 6), true, "This claim would be affected by S2P"},
                       Case{Date::fromYmd(2003, 4, 6), false, ""}}) {
    SCOPED_TRACE(c.do65B.iso() + (c.s2pWarning ? " warned" : ""));
    claimant(c.do65B, c.s2pWarning);
    EXPECT_EQ(warnings(), c.expected);
  }
}

TEST_F(CalculateWarnings, TheLumpSumOffsetIssueIsWarnedAndItsTotalsWritten) {
  claimant(Date::fromYmd(2013, 3, 14), false);
  ASSERT_TRUE(validatesAndCalculates());
  const Date actualLeaving = engine.Actual()->getProperty("DoL").toDate();
  const Date expectedLeaving = engine.Expected()->getProperty("DoL").toDate();
  ASSERT_LT(actualLeaving, expectedLeaving);
  EXPECT_EQ(number("TOTALLOSSadj"), 0);

  // The cut-off on the day he would have left: the claim is affected.
  engine.ModelParm()->setLUMPSUMCHECK(true);
  engine.ModelParm()->setMPSLUMPSUMDATE(expectedLeaving);
  ASSERT_TRUE(validatesAndCalculates());
  EXPECT_EQ(engine.Warnings(), "This claim is affected by the lump sum offset issue");
  EXPECT_EQ(number("TOTALLOSSadj"), number("TOTALLOSS"));
  EXPECT_EQ(number("TLPASTadj"), number("TLPAST"));
  EXPECT_NE(number("TOTALLOSSadj"), 0);

  // The cut-off after it: not affected.
  engine.ModelParm()->setMPSLUMPSUMDATE(expectedLeaving.addDays(1));
  ASSERT_TRUE(validatesAndCalculates());
  EXPECT_EQ(engine.Warnings(), "");
}

// A calculation run again, with or without a new Validate, leaves every
// value as the first run did, its warnings included.
TEST_F(CalculateWarnings, ACalculationRunAgainGivesTheSameValuesAndWarnings) {
  claimant(Date::fromYmd(2013, 3, 14), true);
  input("SpDoB", Variant(kMuchYoungerSpouse));
  ASSERT_FALSE(engine.Validate());
  input("WarningOverride", true);
  ASSERT_TRUE(validatesAndCalculates());
  const auto first = everyValue();
  EXPECT_EQ(engine.Warnings(),
            "Validation warning overridden " + engine.ValidateWarning() +
                "; This claim would be affected by S2P");

  EXPECT_TRUE(engine.Calculate());
  EXPECT_EQ(differences(first, everyValue()), "");
  ASSERT_TRUE(validatesAndCalculates());
  EXPECT_EQ(differences(first, everyValue()), "");
}

}  // namespace
}  // namespace pc::engine::testing
