// The scheme factors, death, spouse and claim values of the statement.
#include <gtest/gtest.h>

#include "engine/tests/ReportBodyValueTestSupport.h"

namespace pc::engine {
namespace {

using ReportDeathSpouse = ReportBodyValueTest;

TEST_F(ReportDeathSpouse, SchemeFactors) {
  expectTable({
      {"aPIF1", {{"Actual.PIF1", 0.05}}, "5.00%"},
      {"ePIF2", {{"Expected.PIF2", 1.5}}, "150.00%"},
      {"aPIF9", {{"CMCPSActual.PIF9", 0.025}}, "2.50%"},
      {"ePIF10", {{"CMCPSExpected.PIF10", 0.1}}, "10.00%"},
      {"aNRD", {{"Actual.NRD", ymd(2005, 2, 3)}}, "03 Feb 2005"},
      {"eNRD", {{"Expected.NRD", ymd(2006, 2, 3)}}, "03 Feb 2006"},
      {"aCMCPSNRD", {{"CMCPSActual.NRD", ymd(2007, 2, 3)}}, "03 Feb 2007"},
      {"eCMCPSNRD", {{"CMCPSExpected.NRD", ymd(2008, 2, 3)}}, "03 Feb 2008"},
      {"aLSAR", {{"Actual.LSAR", 0.03}}, "3.00%"},
      {"eLSARC", {{"CMCPSExpected.LSARC", 0.0375}}, "3.75%"},
  });
}

// CMCPS first, then BCSSS, then MPS; BCSSS membership counts only
// outside CMCPS.
TEST_F(ReportDeathSpouse, TheLumpSumIncreaseComesFromTheMembersScheme) {
  const std::vector<State> factors{{"Actual.IA", 0.1},       {"Expected.IA", 0.15},
                                   {"BCSSSActual.IA", 0.2},  {"BCSSSExpected.IA", 0.25},
                                   {"CMCPSActual.IA", 0.3},  {"CMCPSExpected.IA", 0.35}};
  struct Case {
    bool cmcps, bcsss;
    const char *actual, *expected;
  };
  for (const Case& c : {Case{true, true, "30.00%", "35.00%"}, Case{true, false, "30.00%", "35.00%"},
                        Case{false, true, "20.00%", "25.00%"},
                        Case{false, false, "10.00%", "15.00%"}}) {
    clearCase();
    put(factors);
    put({{"MCMCPS", c.cmcps}, {"MBCSSS", c.bcsss}});
    EXPECT_EQ(text("aIA"), c.actual) << c.cmcps << c.bcsss;
    EXPECT_EQ(text("eIA"), c.expected) << c.cmcps << c.bcsss;
  }
}

TEST_F(ReportDeathSpouse, MarriageAndTheSpousesAssumedAge) {
  expectTable({
      {"CM", {{"CM", false}}, "No"},
      {"LSC", {{"LSC", true}}, "Yes"},
      {"DB", {{"DB", true}}, "Yes"},
      {"SpouseAssump", {{"CM", false}, {"SpAssump", true}}, ""},
      {"SpouseAssump", {{"CM", true}, {"SpAssump", false}}, " (as entered)"},
      {"SpouseAssump",
       {{"CM", true}, {"SpAssump", true}, {"CSex", PC_SexMale}},
       " (assumed 3 years younger than miner)"},
      {"SpouseAssump",
       {{"CM", true}, {"SpAssump", true}, {"CSex", PC_SexFemale}},
       " (assumed 3 years older than miner)"},
  });
}

// The wording names three years whatever difference the data assume.
TEST_F(ReportDeathSpouse, TheAssumedAgeWordingIgnoresTheDatasDifference) {
  data->parameters["AVGSPOUSEAGEDIFF"] = 5.0;
  engine.setPCDataLink(data);
  output->CalcObject(&engine);
  put({{"CM", true}, {"SpAssump", true}, {"CSex", PC_SexFemale}});
  EXPECT_EQ(text("SpouseAssump"), " (assumed 3 years older than miner)");
}

TEST_F(ReportDeathSpouse, DeathValuesApplyOnlyToAMinerDeadAtTheDateOfCalculation) {
  const std::vector<State> death{{"AgeDoD", 74.444}, {"UELD", 14.4}, {"UELDO", 13.0},
                                 {"IELD", 9.9},      {"APOD", 100.0}, {"APND", 200.0},
                                 {"APTD", 300.0},    {"TAPD", 40.0},  {"NAPD", 260.0},
                                 {"IAD", 0.3},       {"LSD", true}};
  const char* deathValues[] = {"AgeDoD", "UELD", "UELDO", "IELD", "APOD",
                               "APND",   "APTD", "TAPD",  "NAPD", "IAD"};
  put(death);
  put("CA", true);
  for (const char* name : deathValues) EXPECT_EQ(text(name), "na") << name;

  put("CA", false);
  expectTable({
      {"AgeDoD", {{"CA", false}, {"AgeDoD", 74.444}}, "74.444"},
      {"UELD", {{"CA", false}, {"UELD", 14.4}}, "14.4"},
      {"UELDO", {{"CA", false}, {"UELDO", 13.0}}, "13.0"},
      {"IELD", {{"CA", false}, {"IELD", 9.9}}, "9.9"},
      {"APOD", {{"CA", false}, {"APOD", 100.0}}, "£100"},
      {"APND", {{"CA", false}, {"APND", 200.0}}, "£200"},
      {"APTD", {{"CA", false}, {"APTD", 1234.6}}, "£1,235"},
      {"TAPD", {{"CA", false}, {"TAPD", 40.0}}, "£40"},
      {"NAPD", {{"CA", false}, {"NAPD", 260.0}}, "£260"},
      // The judgement-rate increase needs a spouse alive at the death too.
      {"IAD", {{"CA", false}, {"LSD", false}, {"IAD", 0.3}}, "na"},
      {"IAD", {{"CA", false}, {"LSD", true}, {"IAD", 0.3}}, "30.00%"},
      {"IAD", {{"CA", true}, {"LSD", true}, {"IAD", 0.3}}, "na"},
  });
}

TEST_F(ReportDeathSpouse, LifeExpectancyAdjustmentIsAWholeNumber) {
  expectTable({
      {"LEAdj", {{"LEAdj", int16_t{-1}}}, "-1"},
      {"LEAdj", {{"LEAdj", int16_t{0}}}, "0"},
      {"LEAdj", {{"LEAdj", int16_t{1}}}, "1"},
  });
}

TEST_F(ReportDeathSpouse, LostServiceAndTheSpousesPension) {
  expectTable({
      {"LostPre75", {{"LostPre75", 3.456}}, "3.46"},
      {"LostPost75", {{"LostPost75", 10.0}}, "10.00"},
      {"CMCPSLost", {{"CMCPSLost", 0.25}}, "0.25"},
      {"LostSERPS", {{"LostSERPS", 1234.5}}, "1,234.50"},
      {"SLPO", {{"SLPO", 100.0}}, "£100"},
      {"SLPN", {{"SLPN", 200.0}}, "£200"},
      {"SLPT", {{"SLPT", 300.0}}, "£300"},
      {"STLP", {{"STLP", 60.0}}, "£60"},
      {"SNLP", {{"SNLP", 240.0}}, "£240"},
      {"VPSPL", {{"PLSP", false}, {"VPSPL", 500.0}}, "na"},
      {"VPSPL", {{"PLSP", true}, {"VPSPL", 500.0}}, "£500"},
      {"VPSPLA", {{"PLSP", false}, {"VPSPLA", 450.0}}, "na"},
      {"VPSPLA", {{"PLSP", true}, {"VPSPLA", 450.0}}, "£450"},
      {"CIVPSPL", {{"CISERPSPLSP", false}, {"CIVPSPL", 50.0}}, "na"},
      {"CIVPSPL", {{"CISERPSPLSP", true}, {"CIVPSPL", 50.0}}, "£50"},
      {"CIVPSPLA", {{"CISERPSPLSP", false}, {"CIVPSPLA", 45.0}}, "na"},
      {"CIVPSPLA", {{"CISERPSPLSP", true}, {"CIVPSPLA", 45.0}}, "£45"},
      // The future values show whether or not a past loss applies.
      {"VFSPL", {{"PLSP", false}, {"VFSPL", 700.0}}, "£700"},
      {"VFSPLA", {{"PLSP", false}, {"VFSPLA", 650.0}}, "£650"},
      {"CIVFSPLA", {{"CISERPSPLSP", false}, {"CISERPSFLSP", false}, {"CIVFSPLA", 70.0}}, "£70"},
  });
}

TEST_F(ReportDeathSpouse, DependencyLostYearsAndOtherWork) {
  expectTable({
      {"VDCF", {{"DCP", false}, {"VDCF", 8.25}}, "na"},
      {"VDCF", {{"DCP", true}, {"VDCF", 8.25}}, "8.25"},
      {"VDCD", {{"DCP", false}, {"VDCD", 900.0}}, "na"},
      {"VDCD", {{"DCP", true}, {"VDCD", 900.0}}, "£900"},
      {"VDCC", {{"DCP", false}, {"VDCC", 950.0}}, "na"},
      {"VDCC", {{"DCP", true}, {"VDCC", 950.0}}, "£950"},
      {"VPCF", {{"PHC", false}, {"VPCF", 2.5}}, "na"},
      {"VPCF", {{"PHC", true}, {"VPCF", 2.5}}, "2.50"},
      {"VLYCD", {{"PHC", false}, {"VLYCD", 400.0}}, "na"},
      {"VLYCD", {{"PHC", true}, {"VLYCD", 400.0}}, "£400"},
      {"VLYCC", {{"PHC", false}, {"VLYCC", 420.0}}, "na"},
      {"VLYCC", {{"PHC", true}, {"VLYCC", 420.0}}, "£420"},
      {"OP", {{"OW", false}, {"OP", 12000.0}}, "na"},
      {"OP", {{"OW", true}, {"OP", 12000.0}}, "£12,000"},
  });
}

}  // namespace
}  // namespace pc::engine
