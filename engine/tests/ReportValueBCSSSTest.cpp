// The BCSSS transfer, the BCSSS calculators side by side, the year
// proportions and the schemes' totals.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

// Writes facts to the engine or to one of its calculators and compares the text the statement
// gives back. Paired names must each read their own side's calculator, while membership and other
// flags decide which calculator is read or whether "na" appears. The fixture adds nothing to its
// base, which supplies the date of calculation, setOn and expectPairs. It exists to group these
// tests under a name of their own.
class ReportBCSSS : public ReportDetailTest {};

// None of these values is given a guard here. Their formats differ by kind: TMSA rounds 12.346 to
// 12.35, PPTM is money in whole pounds, and BCSM has two decimals with a thousands separator but
// no currency sign.
TEST_F(ReportBCSSS, TransferAndBCSSSDates) {
  set("TMSA", 12.346);
  set("PPTM", 15400.7);
  set("PPTB", 16000.0);
  set("BCSM", 1234.5);
  set("DoEB", ymd(1988, 4, 6));
  set("DoLBA", ymd(1993, 6, 30));
  set("BCSSSSL", 2.5);
  set("BCSSSEL", 0.0);
  EXPECT_EQ(text("TMSA"), "12.35");
  EXPECT_EQ(text("PPTM"), "£15,401");
  EXPECT_EQ(text("PPTB"), "£16,000");
  EXPECT_EQ(text("BCSM"), "1,234.50");
  EXPECT_EQ(text("DoEB"), "06 Apr 1988");
  EXPECT_EQ(text("DoLBA"), "30 Jun 1993");
  EXPECT_EQ(text("BCSSSSL"), "2.50");
  EXPECT_EQ(text("BCSSSEL"), "0.00");
  set("Pre90T", true);
  // The flag shows as one of two basis texts and not as Yes or No.
  EXPECT_EQ(text("Pre90T"), "Pre 1990 basis");
  // Also for a case without any transfer.
  set("Pre90T", false);
  EXPECT_EQ(text("Pre90T"), "Post 1990 basis");
}

// The leaving reason keeps 12 characters, in all three places it shows.
TEST_F(ReportBCSSS, LeavingReasonsAreCutToTwelveCharacters) {
  struct Case {
    int32_t code;
    const char* text;
  };
  // Of the named reasons only Incapacity Retirement is longer than the limit. Its first ten
  // letters, the space and the R make twelve, giving "Incapacity R". Codes 0 and 9 take the
  // fallback text.
  for (const Case& c : {Case{PC_LeaveVoluntary, "Voluntary"}, Case{PC_LeaveRedundancy, "Redundancy"},
                        Case{PC_LeaveIncapacity, "Incapacity R"}, Case{PC_LeaveDeath, "Death"},
                        Case{PC_LeaveRetirement, "Retirement"}, Case{0, "Unknown"},
                        Case{9, "Unknown"}}) {
    set("RfLBA", c.code);
    // The reason is held in three places, the case itself and each calculator, and all three must
    // be written before the reads below.
    setOn(engine.BCSSSActual(), "RfLB", c.code);
    setOn(engine.BCSSSExpected(), "RfLB", c.code);
    EXPECT_EQ(text("RfLBA"), c.text);
    EXPECT_EQ(text("aRfLB"), c.text);
    // ERfLB is the expected leaving reason. It is not eERfLB, which reads the number held in the
    // member called ERfLB.
    EXPECT_EQ(text("ERfLB"), c.text);
  }
  // The expected leaving date is the expected BCSSS calculator's.
  setOn(engine.BCSSSExpected(), "DoLB", ymd(2007, 3, 31));
  EXPECT_EQ(text("DoLBE"), "31 Mar 2007");
}

TEST_F(ReportBCSSS, EachPairReadsItsOwnCalculator) {
  // Both sides are written before either is read and each row gives them different values, so a
  // name tied to the wrong calculator fails. Flags take opposite values for the same reason.
  // YoDPLB is a 16-bit year and shows without a thousands separator, as 1994, and YPLP shows four
  // decimals.
  expectPairs(
      engine.BCSSSActual(), engine.BCSSSExpected(),
      {{"aPPLB", "ePPLB", "PPLB", 17000.4, "£17,000", 19500.7, "£19,501"},
       {"aSB", "eSB", "SB", 5.5, "5.50", 21.256, "21.26"},
       {"aDPLB", "eDPLB", "DPLB", ymd(1993, 7, 1), "01 Jul 1993", ymd(2012, 2, 29), "29 Feb 2012"},
       {"aYoDPLB", "eYoDPLB", "YoDPLB", int16_t{1994}, "1994", int16_t{2012}, "2012"},
       {"aS11Applies", "eS11Applies", "S11Applies", true, "Yes", false, "No"},
       {"aS11", "eS11", "S11", 1.0, "1.00", 2.0, "2.00"},
       {"aS12", "eS12", "S12", 0.25, "0.25", 0.75, "0.75"},
       {"aS13Applies", "eS13Applies", "S13Applies", false, "No", true, "Yes"},
       {"aS13", "eS13", "S13", 3.0, "3.00", 4.0, "4.00"},
       {"aS14", "eS14", "S14", 1.5, "1.50", 2.5, "2.50"},
       {"aS15Applies", "eS15Applies", "S15Applies", true, "Yes", false, "No"},
       {"aS15", "eS15", "S15", 5.0, "5.00", 6.0, "6.00"},
       {"aS16", "eS16", "S16", 0.1, "0.10", 0.2, "0.20"},
       {"aERfLB", "eERfLB", "ERfLB", 3.25, "3.25", 0.0, "0.00"},
       {"aS17", "eS17", "S17", 1234.5, "1,234.50", 30.0, "30.00"},
       {"aPARB", "ePARB", "PARB", 0.0125, "1.25%", 0.0167, "1.67%"},
       {"aP15", "eP15", "P15", 3456.7, "£3,457", 5000.0, "£5,000"},
       {"aLSARB", "eLSARB", "LSARB", 0.0375, "3.75%", 0.04, "4.00%"},
       {"aP16", "eP16", "P16", 10000.0, "£10,000", 12000.0, "£12,000"},
       {"aP17", "eP17", "P17", 3500.0, "£3,500", 5100.0, "£5,100"},
       {"aP18", "eP18", "P18", 10100.0, "£10,100", 12100.0, "£12,100"},
       {"aP19", "eP19", "P19", 4200.0, "£4,200", 6100.0, "£6,100"},
       {"aPIF5Applies", "ePIF5Applies", "PIF5Applies", true, "Yes", false, "No"},
       {"aPIF6Applies", "ePIF6Applies", "PIF6Applies", false, "No", true, "Yes"},
       {"aYPLP", "eYPLP", "YPLP", 0.5, "0.5000", 0.25, "0.2500"}});
}

// A bonus increase shows only while its own calculator says it applies.
TEST_F(ReportBCSSS, BonusIncreasesAreNaWhereTheyDoNotApply) {
  // Runs the same steps on each calculator. Both increases hold a value from the start, so "na"
  // can come only from the flag.
  for (const auto& calculator : {engine.BCSSSActual(), engine.BCSSSExpected()}) {
    // Comparing the shared pointers tells which side this is, and so which prefix the statement's
    // names take.
    const std::string side = calculator == engine.BCSSSActual() ? "a" : "e";
    setOn(calculator, "PIF5", 0.05);
    setOn(calculator, "PIF6", 0.025);
    setOn(calculator, "PIF5Applies", false);
    setOn(calculator, "PIF6Applies", false);
    EXPECT_EQ(text(side + "PIF5"), "na");
    EXPECT_EQ(text(side + "PIF6"), "na");
    // The flag itself still shows its answer while the increase it guards is hidden.
    EXPECT_EQ(text(side + "PIF5Applies"), "No");
    setOn(calculator, "PIF5Applies", true);
    setOn(calculator, "PIF6Applies", true);
    EXPECT_EQ(text(side + "PIF5"), "5.00%");
    EXPECT_EQ(text(side + "PIF6"), "2.50%");
  }
}

// Membership flags choose the calculator, CMCPS first; the proportion at
// the start of the loss is BCSSS's whatever the scheme.
TEST_F(ReportBCSSS, YearProportionsFollowMembershipExceptAtTheStartOfTheLoss) {
  // The figures tell their source. The last digit is 1 for Actual and 2 for Expected. For YBCP the
  // first decimal is 1 for the main calculators, 2 for BCSSS and 3 for CMCPS; for YMLP it is 4, 5
  // and 6 in the same order.
  setOn(engine.Actual(), "YBCP", 0.11);
  setOn(engine.Expected(), "YBCP", 0.12);
  setOn(engine.BCSSSActual(), "YBCP", 0.21);
  setOn(engine.BCSSSExpected(), "YBCP", 0.22);
  setOn(engine.CMCPSActual(), "YBCP", 0.31);
  setOn(engine.CMCPSExpected(), "YBCP", 0.32);
  setOn(engine.Actual(), "YMLP", 0.41);
  setOn(engine.Expected(), "YMLP", 0.42);
  setOn(engine.BCSSSActual(), "YMLP", 0.51);
  setOn(engine.BCSSSExpected(), "YMLP", 0.52);
  setOn(engine.CMCPSActual(), "YMLP", 0.61);
  setOn(engine.CMCPSExpected(), "YMLP", 0.62);
  setOn(engine.BCSSSActual(), "YPLP", 0.71);
  setOn(engine.BCSSSExpected(), "YPLP", 0.72);
  // These two must never show: they are there so that reading YPLP from the main or the CMCPS
  // calculator would give 0.8100 or 0.9100 in place of 0.7100.
  setOn(engine.Actual(), "YPLP", 0.81);
  setOn(engine.CMCPSActual(), "YPLP", 0.91);
  struct Case {
    bool cmcps, bcsss, mps;
    const char *aYBCP, *eYBCP, *aYMLP, *eYMLP;
  };
  // With all flags on CMCPS wins, giving 0.3100; without it BCSSS gives 0.2100; with neither the
  // main calculators give 0.1100. The last two rows differ only in MMPS and expect the same texts,
  // so that flag does not matter here.
  for (const Case& c : {Case{true, true, true, "0.3100", "0.3200", "0.6100", "0.6200"},
                        Case{true, false, false, "0.3100", "0.3200", "0.6100", "0.6200"},
                        Case{false, true, true, "0.2100", "0.2200", "0.5100", "0.5200"},
                        Case{false, false, true, "0.1100", "0.1200", "0.4100", "0.4200"},
                        Case{false, false, false, "0.1100", "0.1200", "0.4100", "0.4200"}}) {
    set("MCMCPS", c.cmcps);
    set("MBCSSS", c.bcsss);
    set("MMPS", c.mps);
    EXPECT_EQ(text("aYBCP"), c.aYBCP) << c.cmcps << c.bcsss << c.mps;
    EXPECT_EQ(text("eYBCP"), c.eYBCP) << c.cmcps << c.bcsss << c.mps;
    EXPECT_EQ(text("aYMLP"), c.aYMLP) << c.cmcps << c.bcsss << c.mps;
    EXPECT_EQ(text("eYMLP"), c.eYMLP) << c.cmcps << c.bcsss << c.mps;
    // Checked inside the loop because these two must stay the same for every combination of flags.
    EXPECT_EQ(text("aYPLP"), "0.7100");
    EXPECT_EQ(text("eYPLP"), "0.7200");
  }
  // The contractor test that names the scheme plays no part here.
  set("LastEmp", PC_LastEmp_Contractor);
  set("MCMCPS", false);
  // The last row left BCSSS off as well, so the main Actual calculator is still the one read.
  EXPECT_EQ(text("aYBCP"), "0.1100");
}

// The miner's totals always show; the spouse's only for a miner dead by the
// date of calculation with a spouse alive at the death.
TEST_F(ReportBCSSS, SchemeTotalsAndTheSpousesOnlyAfterTheMinersDeath) {
  // Read before this test writes anything: an empty total is £0 and not "na".
  for (const char* miner : {"MTVCLP", "BTVCLP", "CTVCLP"}) EXPECT_EQ(text(miner), "£0") << miner;
  struct Case {
    bool alive, spouseAtDeath;
    const char* spouseTotal;
  };
  for (const Case& c : {Case{true, true, "na"}, Case{true, false, "na"}, Case{false, false, "na"},
                        Case{false, true, "£2,346"}}) {
    set("CA", c.alive);
    set("LSD", c.spouseAtDeath);
    // Each total is written again before each read, so "na" comes from the two flags and not from
    // a missing amount. Only the last row, with CA off and LSD on, lets 2345.6 through as £2,346.
    for (const char* spouse : {"MTVSLP", "BTVSLP", "CTVSLP"}) {
      set(spouse, 2345.6);
      EXPECT_EQ(text(spouse), c.spouseTotal) << spouse << c.alive << c.spouseAtDeath;
    }
  }
  set("BTVCLP", 1234.4);
  // CA is still off from the last row, which shows that the miner's own total does not depend on
  // it.
  EXPECT_EQ(text("BTVCLP"), "£1,234");
}

// MSERPS is on throughout to show that it cannot stand in for SERPS here, although either flag is
// enough for SSP.
TEST_F(ReportBCSSS, SERPSTotalsShowOnlyWhereSERPSApplies) {
  set("STVCLP", 5000.0);
  set("STVSLP", 0.0);
  set("SERPS", false);
  set("MSERPS", true);
  EXPECT_EQ(text("STVCLP"), "na");
  EXPECT_EQ(text("STVSLP"), "na");
  set("SERPS", true);
  EXPECT_EQ(text("STVCLP"), "£5,000");
  // Once the guard is on, a zero total shows as £0.
  EXPECT_EQ(text("STVSLP"), "£0");
}

}  // namespace
}  // namespace pc::engine
