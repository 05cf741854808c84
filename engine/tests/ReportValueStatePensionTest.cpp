// The SERPS, CI SERPS and state basic pension values of the statement.
#include <gtest/gtest.h>

#include <memory>

#include "engine/tests/ReportBodyValueTestSupport.h"

namespace pc::engine {
namespace {

using ReportStatePension = ReportBodyValueTest;

// The values of the lost CI SERPS calculator and those the CI SERPS flag guards.
constexpr const char* kCIGuarded[] = {"CISAP1",  "CISAP2",   "CISAP3",    "CISAPT", "CILSS1",
                                      "CILSS2",  "CILSS3",   "CILSP",     "CINLSP", "CINLSPP",
                                      "CIANLSPP", "CILYNLSPP", "CIVPSL",   "CITFL",  "CIBERF"};

// Each row gives a value's name, the state to write and the text expected back. The rows with
// SERPS false still write a figure other than zero, so "na" there must come from the flag and not
// from an empty amount. SPA is written without any flag and shows its date.
TEST_F(ReportStatePension, SERPSBasisAndLostService) {
  // The inputs are picked to show the rounding of each format: 53.4 shows as "53", 3.456 as
  // "3.46", 1234.6 as "£1,235" and 0.0123456 as "1.2346%". SAR1 and SAR2 carry four decimals in
  // their percentage, BERF two.
  expectTable({
      {"Aa78", {{"SERPS", false}, {"Aa78", 53.4}}, "na"},
      {"Aa78", {{"SERPS", true}, {"Aa78", 53.4}}, "53"},
      // A zero age shows nothing at all.
      {"EAa78", {{"SERPS", true}, {"EAa78", 0.0}}, ""},
      {"EAa78", {{"SERPS", true}, {"EAa78", 1234.0}}, "1,234"},
      {"SAR1", {{"SERPS", false}, {"SAR1", 0.0125}}, "na"},
      {"SAR1", {{"SERPS", true}, {"SAR1", 0.0123456}}, "1.2346%"},
      {"SAR2", {{"SERPS", true}, {"SAR2", 0.01}}, "1.0000%"},
      {"SPA", {{"SPA", ymd(2005, 3, 1)}}, "01 Mar 2005"},
      {"BERF", {{"SERPS", false}, {"BERF", 1.25}}, "na"},
      {"BERF", {{"SERPS", true}, {"BERF", 1.25}}, "125.00%"},
      {"LSS1", {{"SERPS", true}, {"LSS1", 3.456}}, "3.46"},
      {"LSS2", {{"SERPS", false}, {"LSS2", 1.0}}, "na"},
      {"LSS3", {{"SERPS", true}, {"LSS3", 0.5}}, "0.50"},
      {"SAP1", {{"SERPS", true}, {"SAP1", 1234.6}}, "£1,235"},
      {"SAP2", {{"SERPS", false}, {"SAP2", 10.0}}, "na"},
      {"SAP3", {{"SERPS", true}, {"SAP3", 10.0}}, "£10"},
      {"SAPT", {{"SERPS", true}, {"SAPT", 20.0}}, "£20"},
      {"LSP", {{"SERPS", true}, {"LSP", 30.0}}, "£30"},
      {"NLSP", {{"SERPS", false}, {"NLSP", 30.0}}, "na"},
      {"NLSPP", {{"SERPS", true}, {"NLSPP", 25.0}}, "£25"},
  });
}

// SRF reads all three SERPS flags, PSS1 two of them.
TEST_F(ReportStatePension, RevaluationAndStartShowForTheirSERPSFlags) {
  // A row writes just the flags it is about, so it counts on starting without those of the row
  // before. The first PSS1 row depends on this: it expects "na" although SRF rows above it set
  // SERPS and MSERPS, either of which would show the value. The last row pins the difference
  // between the two: MCIS alone shows SRF but not PSS1.
  expectTable({
      {"SRF", {{"SRF", 1.1}}, "na"},
      {"SRF", {{"SERPS", true}, {"SRF", 1.1}}, "110.00%"},
      {"SRF", {{"MSERPS", true}, {"SRF", 1.1}}, "110.00%"},
      {"SRF", {{"MCIS", true}, {"SRF", 1.1}}, "110.00%"},
      {"PSS1", {{"PSS1", 2.5}}, "na"},
      {"PSS1", {{"SERPS", true}, {"PSS1", 2.5}}, "2.50"},
      {"PSS1", {{"MSERPS", true}, {"PSS1", 2.5}}, "2.50"},
      {"PSS1", {{"MCIS", true}, {"PSS1", 2.5}}, "na"},
  });
}

// The mixed case, with MSERPS on and SERPS off in one state. PSS1 and SRF accept either flag,
// while the lost SERPS values look at SERPS alone and must not be let through by MSERPS.
TEST_F(ReportStatePension, ActualSERPSAloneShowsItsStartButNoLostSERPS) {
  // SAP1, LSS1, LSP and TSFL get real amounts here, so their "na" below proves that the flag hides
  // them.
  put({{"SERPS", false}, {"MSERPS", true}, {"PSS1", 4.0}, {"SRF", 1.5}, {"SAP1", 10.0},
       {"LSS1", 1.0}, {"LSP", 20.0}, {"TSFL", 30.0}});
  EXPECT_EQ(text("PSS1"), "4.00");
  EXPECT_EQ(text("SRF"), "150.00%");
  // BERF and Aa78 are not written in this test; they are read to check that they too give "na" and
  // not a zero. The name is added to the message because the loop shares one expectation.
  for (const char* lost : {"SAP1", "LSS1", "LSP", "TSFL", "BERF", "Aa78"})
    EXPECT_EQ(text(lost), "na") << lost;
}

TEST_F(ReportStatePension, PeriodsSinceThePensionCeasedNeedADeadMinerLeavingASpouse) {
  // Both names must follow the same rule, so the whole table runs once for each.
  for (const char* name : {"PSS2", "PSS2O"}) {
    // Builds the state of a row from the four conditions. The value stays at 1.75 throughout, so
    // the conditions alone decide between "1.75" and "na".
    const auto with = [name](bool serps, bool mserps, bool alive, bool spouse) {
      return std::vector<State>{
          {"SERPS", serps}, {"MSERPS", mserps}, {"CA", alive}, {"LSD", spouse}, {name, 1.75}};
    };
    // Either SERPS or MSERPS is enough, as the first two rows show, and the third has neither. The
    // last two rows set both flags and break one other condition each, first a living miner, then
    // no spouse, so that each condition is seen to hide the value by itself.
    expectTable({
        {name, with(true, false, false, true), "1.75"},
        {name, with(false, true, false, true), "1.75"},
        {name, with(false, false, false, true), "na"},
        {name, with(true, true, true, true), "na"},
        {name, with(true, true, false, false), "na"},
    });
  }
}

// Each loss has a flag of its own, and the CI losses have CI flags apart from the plain ones: VFSL
// follows SERPSFLCP, CIVFSL follows CISERPSFLCP. A new loss needs both rows, off and on, or a
// value that ignores its flag would pass.
TEST_F(ReportStatePension, ValuesOfLoss) {
  // TSPL and TSL are written without a flag and still show, whereas TSFL needs SERPS. The TSPL row
  // also fixes the form of a negative amount: -500.4 rounds to 500 and the minus sign stands
  // before the pound sign, "-£500".
  expectTable({
      {"VPSL", {{"SERPS", false}, {"VPSL", 100.0}}, "na"},
      {"VPSL", {{"SERPS", true}, {"VPSL", 100.0}}, "£100"},
      {"VFSL", {{"SERPSFLCP", false}, {"VFSL", 200.0}}, "na"},
      {"VFSL", {{"SERPSFLCP", true}, {"VFSL", 200.0}}, "£200"},
      {"CIVFSL", {{"CISERPSFLCP", false}, {"CIVFSL", 20.0}}, "na"},
      {"CIVFSL", {{"CISERPSFLCP", true}, {"CIVFSL", 20.0}}, "£20"},
      {"VFCSL", {{"SERPSFLSP", false}, {"VFCSL", 300.0}}, "na"},
      {"VFCSL", {{"SERPSFLSP", true}, {"VFCSL", 300.0}}, "£300"},
      {"CIVFSPL", {{"CISERPSFLSP", false}, {"CIVFSPL", 30.0}}, "na"},
      {"CIVFSPL", {{"CISERPSFLSP", true}, {"CIVFSPL", 30.0}}, "£30"},
      {"IMSL", {{"SERPSLYC", false}, {"IMSL", 400.0}}, "na"},
      {"IMSL", {{"SERPSLYC", true}, {"IMSL", 400.0}}, "£400"},
      {"CIIMSL", {{"CISERPSLYC", false}, {"CIIMSL", 40.0}}, "na"},
      {"CIIMSL", {{"CISERPSLYC", true}, {"CIIMSL", 40.0}}, "£40"},
      {"TSPL", {{"TSPL", -500.4}}, "-£500"},
      {"TSFL", {{"SERPS", false}, {"TSFL", 600.0}}, "na"},
      {"TSFL", {{"SERPS", true}, {"TSFL", 600.0}}, "£600"},
      {"TSL", {{"TSL", 1100.0}}, "£1,100"},
  });
}

TEST_F(ReportStatePension, StateBasicPension) {
  // SBPDCP governs SBPD and the VDC values, SBPPHC governs VPCSF and the VLYC values, and SBP
  // shows without a flag. The multipliers VRLS, VDCSF and VPCSF are plain numbers with two
  // decimals, the others whole pounds.
  expectTable({
      {"SBP", {{"SBP", 4321.0}}, "£4,321"},
      {"SBPD", {{"SBPDCP", false}, {"SBPD", 4000.0}}, "na"},
      {"SBPD", {{"SBPDCP", true}, {"SBPD", 4000.0}}, "£4,000"},
      // Either lost-years claim shows the multiplier.
      {"VRLS", {{"VRLS", 6.5}}, "na"},
      {"VRLS", {{"SBPLYC", true}, {"VRLS", 6.5}}, "6.50"},
      {"VRLS", {{"SERPSLYC", true}, {"VRLS", 6.5}}, "6.50"},
      {"IMBL", {{"SBPLYC", false}, {"IMBL", 70.0}}, "na"},
      {"IMBL", {{"SBPLYC", true}, {"IMBL", 70.0}}, "£70"},
      {"VDCSF", {{"SBPDCP", false}, {"VDCSF", 5.0}}, "na"},
      {"VDCSF", {{"SBPDCP", true}, {"VDCSF", 5.0}}, "5.00"},
      {"VDCSD", {{"SBPDCP", true}, {"VDCSD", 800.0}}, "£800"},
      {"VDCSC", {{"SBPDCP", false}, {"VDCSC", 850.0}}, "na"},
      {"VDCSC", {{"SBPDCP", true}, {"VDCSC", 850.0}}, "£850"},
      {"VPCSF", {{"SBPPHC", false}, {"VPCSF", 3.0}}, "na"},
      {"VPCSF", {{"SBPPHC", true}, {"VPCSF", 3.0}}, "3.00"},
      {"VLYCSD", {{"SBPPHC", true}, {"VLYCSD", 90.0}}, "£90"},
      {"VLYCSC", {{"SBPPHC", false}, {"VLYCSC", 95.0}}, "na"},
      {"VLYCSC", {{"SBPPHC", true}, {"VLYCSC", 95.0}}, "£95"},
  });
}

TEST_F(ReportStatePension, CISERPSValuesComeFromTheLostCISERPSCalculator) {
  // A key with the "CISERPSLost." prefix is written to the calculator, a plain key to the engine
  // itself. The names do not always match across the two: CILSP shows the calculator's SERPSP and
  // CINLSP its NSERPSP. CITSPL and CITSL are totals of the engine and show without MCIS.
  expectTable({
      {"CISAP1", {{"MCIS", true}, {"CISERPSLost.SAP1", 1234.6}}, "£1,235"},
      {"CISAP2", {{"MCIS", true}, {"CISERPSLost.SAP2", 20.0}}, "£20"},
      {"CISAP3", {{"MCIS", true}, {"CISERPSLost.SAP3", 30.0}}, "£30"},
      {"CISAPT", {{"MCIS", true}, {"CISERPSLost.SAPT", 40.0}}, "£40"},
      {"CILSS1", {{"MCIS", true}, {"CISERPSLost.LSS1", 1.5}}, "1.50"},
      {"CILSS2", {{"MCIS", true}, {"CISERPSLost.LSS2", 2.5}}, "2.50"},
      {"CILSS3", {{"MCIS", true}, {"CISERPSLost.LSS3", 3.5}}, "3.50"},
      {"CILSP", {{"MCIS", true}, {"CISERPSLost.SERPSP", 500.0}}, "£500"},
      {"CINLSP", {{"MCIS", true}, {"CISERPSLost.NSERPSP", 400.0}}, "£400"},
      {"CIBERF", {{"MCIS", true}, {"CISERPSLost.BERF", 1.2}}, "120.00%"},
      {"CINLSPP", {{"MCIS", true}, {"CINLSPP", 300.0}}, "£300"},
      {"CIANLSPP", {{"MCIS", true}, {"CIANLSPP", 200.0}}, "£200"},
      {"CILYNLSPP", {{"MCIS", true}, {"CILYNLSPP", 100.0}}, "£100"},
      {"CIVPSL", {{"MCIS", true}, {"CIVPSL", 50.0}}, "£50"},
      {"CITFL", {{"MCIS", true}, {"CITFL", 60.0}}, "£60"},
      {"CITSPL", {{"CITSPL", 70.0}}, "£70"},
      {"CITSL", {{"CITSL", 80.0}}, "£80"},
  });
}

// Without CI SERPS service the calculator is never asked for: an engine
// without one still gives "na", while the CI totals show.
TEST_F(ReportStatePension, WithoutCISERPSServiceTheCalculatorIsNotRead) {
  // The totals are written before the objects are released and still read as £70 and £80
  // afterwards, so releasing must leave the engine's own values alone.
  put({{"CITSPL", 70.0}, {"CITSL", 80.0}, {"MCIS", false}});
  engine.ReleaseObjects();
  // Stops the test if a calculator is still there, since the "na" checks below would then pass
  // without proving that it was not read.
  ASSERT_EQ(engine.CISERPSLost(), nullptr);
  // The flag has to be tested before the calculator is touched. Reading first and checking
  // afterwards would raise an error here instead of giving "na".
  for (const char* name : kCIGuarded) EXPECT_EQ(text(name), "na") << name;
  EXPECT_EQ(text("CITSPL"), "£70");
  EXPECT_EQ(text("CITSL"), "£80");
  // With the service the missing calculator is an error of its own.
  put("MCIS", true);
  // With MCIS on, the read does reach for the calculator, and its absence is raised and not
  // disguised as "na".
  EXPECT_EQ(raisedBy([&] { text("CISAP1"); }).number, err::ObjectNotSet);
}

// The calculator is fetched from the engine at each read, never held.
TEST_F(ReportStatePension, TheCISERPSCalculatorIsTheEnginesCurrentOne) {
  // The two writes use different amounts on purpose. After the engine is bound again, £10 would
  // mean that the value object had kept hold of the earlier calculator.
  put({{"MCIS", true}, {"CISERPSLost.SAP1", 10.0}});
  engine.setPCDataLink(data);
  put({{"MCIS", true}, {"CISERPSLost.SAP1", 99.0}});
  EXPECT_EQ(text("CISAP1"), "£99");
}

}  // namespace
}  // namespace pc::engine
