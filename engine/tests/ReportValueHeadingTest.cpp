// The heading, title lines, echo of the case, status texts, case facts and
// flags of the statement's value object.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/tests/OutputTestSupport.h"
#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {
namespace {

class ReportHeading : public ReportValueTest {
 protected:
  ReportHeading() { TestPeer::setDoC(engine, ymd(2004, 3, 1)); }

  void setScheme(bool contractor, bool bcsss, bool mps) {
    set("LastEmp", contractor ? PC_LastEmp_Contractor : PC_LastEmp_BritishCoal);
    set("MBCSSS", bcsss);
    set("MMPS", mps);
  }
};

TEST_F(ReportHeading, PageHeaderNamesTheSchemeAndTheDateOfCalculation) {
  setScheme(false, false, true);
  EXPECT_EQ(text("PageHeader"), "ZORIQ - Calculation of Pension Loss for MPS Member at 01 Mar 2004");
  setScheme(false, false, false);
  EXPECT_EQ(text("PageHeader"),
            "ZORIQ - Calculation of Pension Loss for No MPS/BCSSS/CMCPS Service Member at 01 Mar "
            "2004");
}

// The contractor test comes first, whatever the memberships.
TEST_F(ReportHeading, SchemeTakesTheFirstTestThatHolds) {
  struct Case {
    bool contractor, bcsss, mps;
    const char* scheme;
  };
  for (const Case& c : {Case{true, true, true, "CMCPS"}, Case{true, false, false, "CMCPS"},
                        Case{false, true, true, "BCSSS"}, Case{false, false, true, "MPS"},
                        Case{false, false, false, "No MPS/BCSSS/CMCPS Service"}}) {
    setScheme(c.contractor, c.bcsss, c.mps);
    EXPECT_EQ(text("Scheme"), c.scheme) << c.contractor << c.bcsss << c.mps;
  }
  set("MCMCPS", false);
  setScheme(true, true, false);
  EXPECT_EQ(text("Scheme"), "CMCPS");
}

// An engine error under the heading passes unchanged.
TEST(ReportHeadingErrors, PageHeaderBeforeADateOfCalculationRaisesTheEngines380) {
  TodayIs today{ymd(2024, 5, 17)};
  PCalc engine;
  engine.setPCDataLink(std::make_shared<FakePCData>());
  engine.Reset();
  clsOutput output;
  output.CalcObject(&engine);
  EXPECT_EQ(raisedBy([&] { output.read("PageHeader"); }).number, err::InvalidPropertyValue);
  EXPECT_EQ(raisedBy([&] { output.getProperty("PageHeader"); }).number, err::InvalidPropertyValue);
}

TEST_F(ReportHeading, TitlesAreRowsForTheWriterAndJoinedTextByName) {
  clsInput& in = engine.input();
  in.setClaimantName("J Smith");
  in.setSolicitorRef("R1");
  in.setVORNARef("V-1");
  EXPECT_EQ(output->getProperty("Title1").toString(), "Name: J Smith||Reference: R1");
  EXPECT_EQ(std::get<RowFragment>(output->read("Title1")).cells,
            (std::vector<std::string>{"Name: J Smith", "", "Reference: R1"}));
  // An empty label and extra information leave the bars at the front.
  EXPECT_EQ(output->getProperty("Title2").toString(), "||VORNA Reference: V-1");
  EXPECT_EQ(std::get<RowFragment>(output->read("Title2")).cells,
            (std::vector<std::string>{"", "", "VORNA Reference: V-1"}));
  // The label and the information run together: a separator is the label's.
  // A bar typed in a name stays in its cell.
  in.setClaimantExtraLabel("Works: ");
  in.setClaimantExtra("Kellingley|North");
  EXPECT_EQ(output->getProperty("Title2").toString(),
            "Works: Kellingley|North||VORNA Reference: V-1");
  EXPECT_EQ(std::get<RowFragment>(output->read("Title2")).cells,
            (std::vector<std::string>{"Works: Kellingley|North", "", "VORNA Reference: V-1"}));
}

TEST_F(ReportHeading, TheCaseIsEchoedAsInput) {
  clsInput& in = engine.input();
  in.setClaimantName("J Smith");
  in.setVORNARef("V-1");
  in.setSolicitorRef("R1");
  in.setClaimantExtra("Kellingley");
  in.setClaimantExtraLabel("Works: ");
  EXPECT_EQ(text("ClaimantName"), "J Smith");
  EXPECT_EQ(text("VORNARef"), "V-1");
  EXPECT_EQ(text("SolicitorRef"), "R1");
  EXPECT_EQ(text("ClaimantExtra"), "Kellingley");
  EXPECT_EQ(text("ClaimantExtraLabel"), "Works: ");
}

TEST_F(ReportHeading, ClaimantStatusInWords) {
  struct Case {
    bool alive, inPayment;
    int diedIn;
    bool ofCOPD;
    const char* status;
  };
  for (const Case& c : {Case{true, false, 0, false, "alive, pension in deferment"},
                        Case{true, true, 0, true, "alive, pension in payment"},
                        Case{false, true, 2001, false, "died in 2001 - not due to COPD"},
                        Case{false, false, 1998, true, "died in 1998 - due to COPD"}}) {
    set("CA", c.alive);
    set("PIP", c.inPayment);
    if (c.diedIn) set("DoD", ymd(c.diedIn, 7, 4));
    set("DC", c.ofCOPD);
    EXPECT_EQ(text("ClStatus"), c.status);
  }
}

// The spouse's text reads the miner's pension-in-payment flag.
TEST_F(ReportHeading, SpouseStatusInWords) {
  struct Case {
    bool married, spouseAlive, inPayment;
    const char* status;
    const char* sex;
  };
  set("SDoD", ymd(1999, 2, 1));
  set("SSex", PC_SexFemale);
  for (const Case& c : {Case{false, true, true, "No spouse", "na"},
                        Case{false, false, false, "No spouse", "na"},
                        Case{true, true, true, "alive, spouse's pension in payment", "Female"},
                        Case{true, true, false, "alive, contingent pension", "Female"},
                        Case{true, false, true, "died in 1999", "Female"}}) {
    set("CM", c.married);
    set("LSC", c.spouseAlive);
    set("PIP", c.inPayment);
    EXPECT_EQ(text("SpStatus"), c.status);
    EXPECT_EQ(text("SSex"), c.sex) << c.status;
  }
}

TEST_F(ReportHeading, PercentagesHeldAsPercentagesShowAsTheyAre) {
  set("CoMorbidPct", 100.0);
  EXPECT_EQ(text("CoMorbidPct"), "100.00%");
  set("CoMorbidPct", 12.5);
  EXPECT_EQ(text("CoMorbidPct"), "12.50%");
  set("RecoverableQuantum", 62.5);
  set("DustAdjusted", false);
  EXPECT_EQ(text("RecoverableQuantum"), "Not entered");
  EXPECT_EQ(text("DustAdjusted"), "No");
  EXPECT_FALSE(flag("DustEntered"));
  EXPECT_TRUE(flag("DustNotEntered"));
  set("DustAdjusted", true);
  EXPECT_EQ(text("RecoverableQuantum"), "62.50%");
  EXPECT_TRUE(flag("DustEntered"));
  EXPECT_FALSE(flag("DustNotEntered"));
}

TEST_F(ReportHeading, ReleaseTellsAFailedLookupInWordsAndPassesTheEnginesOwnTexts) {
  // No map beside the tests: the engine's own not-found text.
  EXPECT_EQ(text("Release").rfind("No Release Map ", 0), 0u) << text("Release");
  // Without its parameters the engine cannot name its data version.
  engine.ReleaseObjects();
  EXPECT_EQ(text("Release"), "Unable to determine");
}

// A date that does not apply to the case is held as the zero date; a
// statement to court shows "na" for it, never 30 Dec 1899.
TEST_F(ReportHeading, DatesThatMayNotApplyAreNaForTheZeroDate) {
  struct Case {
    const char* name;
    Date held;
    const char* shown;
  };
  set("MCMCPS", false);  // the contractor's entry date needs a miner outside CMCPS
  for (const Case& c : {Case{"InputDoLCIE", ymd(1993, 10, 8), "08 Oct 1993"},
                        Case{"DoLCIE", ymd(1994, 3, 31), "31 Mar 1994"},
                        Case{"DoLCIA", ymd(1992, 1, 31), "31 Jan 1992"},
                        Case{"DoECE", ymd(1990, 4, 2), "02 Apr 1990"},
                        Case{"DoEL", ymd(1991, 6, 28), "28 Jun 1991"},
                        Case{"DPSL", ymd(1994, 12, 31), "31 Dec 1994"},
                        Case{"SpDoB", ymd(1950, 7, 2), "02 Jul 1950"}}) {
    set(c.name, Date());
    EXPECT_EQ(text(c.name), "na") << c.name;
    set(c.name, c.held);
    EXPECT_EQ(text(c.name), c.shown) << c.name;
  }
  // No scheme, no expected pension loss.
  EXPECT_EQ(text("DPL"), "na");
  // A date every valid case has is shown as it is held.
  set("TYEB65B", Date());
  EXPECT_EQ(text("TYEB65B"), "30 Dec 1899");
}

TEST_F(ReportHeading, GuardedFiguresAreNaWhereTheyDoNotApply) {
  set("DoECE", ymd(1990, 4, 2));
  set("MCMCPS", true);
  EXPECT_EQ(text("DoECE"), "na");
  set("MCMCPS", false);
  EXPECT_EQ(text("DoECE"), "02 Apr 1990");

  set("DPIP", 7.256);
  set("SAL", 3.5);
  set("YMDP", 0.5123);
  set("LSC", true);
  set("SD", true);
  set("CA", true);  // alive, even with a spouse alive
  EXPECT_EQ(text("DPIP"), "na");
  EXPECT_EQ(text("SAL"), "na");
  EXPECT_EQ(text("YMDP"), "na");
  set("CA", false);
  EXPECT_EQ(text("DPIP"), "7.26");
  EXPECT_EQ(text("SAL"), "3.50");
  EXPECT_EQ(text("YMDP"), "0.5123");
  set("LSC", false);
  set("SD", false);
  EXPECT_EQ(text("DPIP"), "na");
  EXPECT_EQ(text("SAL"), "na");

  set("VPSPLS", 1234.6);
  set("SERPSPLSP", false);
  EXPECT_EQ(text("VPSPLS"), "na");
  set("SERPSPLSP", true);
  EXPECT_EQ(text("VPSPLS"), "£1,235");
}

TEST_F(ReportHeading, WarningsAreFlaggedForAnyText) {
  EXPECT_EQ(text("Warnings"), "");
  EXPECT_FALSE(flag("HaveWarnings"));
  set("Warnings", " ");
  EXPECT_TRUE(flag("HaveWarnings"));
  EXPECT_EQ(text("Warnings"), " ");
}

TEST_F(ReportHeading, FactsAndCodesInWords) {
  set("CA", true);
  set("CD", false);
  set("LSD", true);
  set("SD", false);
  set("DCP", true);
  set("SERPS", false);
  set("CSex", PC_SexMale);
  set("Jurisdiction", PC_JurScotland);
  set("OgdenAd", 1.04);
  set("OEProp", 0.25);
  EXPECT_EQ(text("CA"), "Yes");
  EXPECT_EQ(text("CD"), "No");
  EXPECT_EQ(text("LSD"), "Yes");
  EXPECT_EQ(text("SD"), "No");
  EXPECT_EQ(text("DCP"), "Yes");
  EXPECT_EQ(text("SERPS"), "No");
  EXPECT_EQ(text("CSex"), "Male");
  EXPECT_EQ(text("Jurisdiction"), "Scotland");
  EXPECT_EQ(text("OgdenAd"), "1.04");
  EXPECT_EQ(text("OEProp"), "0.25");
  EXPECT_EQ(text("LastEmpText"), engine.LastEmpText());
  EXPECT_EQ(text("EngineVersion"), engine.EngineVersion());
  EXPECT_EQ(text("PensionDataVersion"), engine.PensionDataVersion());
}

TEST_F(ReportHeading, FlagsForDefinitionLines) {
  struct Case {
    bool alive, serps, cis;
    int32_t jurisdiction;
  };
  for (const Case& c : {Case{true, true, true, 1}, Case{false, true, false, 2},
                        Case{true, false, true, 0}, Case{false, false, false, 1}}) {
    set("CA", c.alive);
    set("MSERPS", c.serps);
    set("MCIS", c.cis);
    set("Jurisdiction", c.jurisdiction);
    EXPECT_EQ(flag("Alive"), c.alive);
    EXPECT_EQ(flag("Deceased"), !c.alive);
    EXPECT_EQ(flag("ASERPS"), c.serps);
    EXPECT_EQ(flag("MCIS"), c.cis);
    EXPECT_EQ(flag("NotMCIS"), !c.cis);
    EXPECT_EQ(flag("ACISERPS"), c.serps && c.cis);
    EXPECT_EQ(flag("EngWales"), c.jurisdiction == 1);
  }
  setScheme(false, true, false);
  set("MCMCPS", true);
  EXPECT_FALSE(flag("MPS"));
  EXPECT_TRUE(flag("BCSSS"));
  EXPECT_TRUE(flag("CMCPS"));
  EXPECT_FALSE(flag("OldData"));
  EXPECT_EQ(text("DataAgeWarning"), "");
  // Past the date the data expects to be replaced.
  TodayIs later{ymd(2025, 1, 6)};
  EXPECT_TRUE(flag("OldData"));
  EXPECT_EQ(text("DataAgeWarning"), engine.DataAgeWarning());
  EXPECT_EQ(text("DataAgeWarning").rfind("Old data file", 0), 0u);
}

// Through the writer: the title's bars are its cell breaks.
TEST_F(ReportHeading, TheWriterPutsTheTitlesPartsInCells) {
  engine.input().setClaimantName("J Smith");
  engine.input().setSolicitorRef("R1");
  pc::testing::RecordingMessageBox box;
  ScopedServices services({nullptr, &box});
  clsQVROutput writer;
  writer.setSubstituteObject(output);
  writer.setOutputMode(OM_VSView);
  writer.setOrientation(writer.Orientation());
  writer.StartOutput("title");
  OutputLine line = defLine("%Title1%", "40|20|40");
  EXPECT_EQ(writer.ProcessLine(line), "Name: J Smith||Reference: R1;");
  EXPECT_TRUE(box.shown.empty());
}

}  // namespace
}  // namespace pc::engine
