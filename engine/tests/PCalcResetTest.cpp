/*
 * Checks what PCalc holds after Reset and which names it declares. The reset tests share one
 * pattern: fill the engine, its calculators or its input record with values unlike the initial
 * ones, call Reset, then read them back. Reads go through the property table where a member has a
 * name there, and through TestPeer or a typed getter otherwise. The last test needs no fixture, as
 * it looks at the property table and at how reads and writes by name fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

// Several dates clear to today rather than to no date, so the fixture's clock and the expected
// values must use this same day.
const Date kToday = ymd(2024, 5, 17);

class PCalcReset : public ::testing::Test {
 protected:
  void SetUp() override { engine.setPCDataLink(data); }
  // Declared before the engine because members are built in order: the clock is already fixed when
  // PCalc is constructed, and stays so until it is destroyed.
  TodayIs today{kToday};
  // The default parameters hold no DISCOUNTRATE; this one is what DiscountFactor is expected to
  // read after Reset.
  std::shared_ptr<FakePCData> data = fakeDataWith("DISCOUNTRATE", 0.025);
  PCalc engine;
};

// After Reset every member reads its initial value: the few listed here,
// and the zero of its kind for every other. A member that kept a value of
// the previous case would carry it into the next case's figures.
TEST_F(PCalcReset, EveryMemberReadsItsInitialValueAfterReset) {
  // Without this the test would prove little, since a new engine could read its initial values
  // even if Reset did nothing.
  TestPeer::dirty(engine);
  for (const auto& calculator : {engine.Actual(), engine.Expected()}) TestPeer::dirty(*calculator);
  TestPeer::dirty(*engine.SERPSLost());
  engine.Reset();

  const std::map<std::string, Variant, text::LessNoCase> initial = {
      {"CSex", int32_t{-1}},
      {"SSex", int32_t{-1}},
      {"Jurisdiction", int32_t{1}},
      {"Married", int32_t{2}},
      {"SpouseAlive", int32_t{2}},
      {"MPSArraySize", int16_t{-1}},
      {"BCSSSArraySize", int16_t{-1}},
      {"CMCPSArraySize", int16_t{-1}},
      {"SERPSArraySize", int16_t{-1}},
      {"CISERPSArraySize", int16_t{-1}},
      {"DoEB", kToday},
      {"DoLBA", kToday},
      {"DoES", kToday},
      {"DoLSA", kToday},
      {"DLSPC", kToday},
      {"DPSL", kToday},
      // Read from the expected calculators, whose dates clear to today.
      {"DoLME", kToday},
      {"DoLBE", kToday},
      {"DoLCMCE", kToday},
      // A last employer not set counts as British Coal.
      {"IsBritishCoal", true},
      {"LastEmpText", "Invalid last employer option entered"},
      // Not case values.
      {"DiscountFactor", 0.025},
      {"EngineVersion", "2.2.0 - FAKE 1.0"},
      {"PensionDataVersion", "51.5(01 Mar 2024)"},
      {"MinimumPensionDataVersion", int16_t{51}},
      {"Release", "No Release Map 2.2.0 - FAKE 1.0/51.5(01 MAR 2024)"},
  };
  // Walks the declared table rather than a fixed list, so a newly declared readable member is
  // checked too, and fails here if it starts at something other than zero without being listed
  // above.
  for (const auto& entry : PCalc::properties().entries()) {
    const std::string name(entry.name);
    if (!entry.get) continue;  // write only
    if (name == "DoC" || name == "CurrentInterest") {
      EXPECT_EQ(raisedBy([&] { engine.getProperty(name); }).number, err::InvalidPropertyValue);
    } else if (name.starts_with("Factor")) {
      // Dirtying marked every factor as set, so error 340 shows that the marks were cleared and
      // not just the values. For FactorQ, substr(6) leaves the Q that the message must name.
      const Raised e = raisedBy([&] { engine.getProperty(name); });
      EXPECT_EQ(e.number, 340) << name;
      EXPECT_EQ(e.description, "0x80040154(340): Unexpected error - Factor " + name.substr(6) +
                                   " has not been set");
    } else if (initial.count(name)) {
      EXPECT_EQ(engine.getProperty(name), initial.at(name)) << name;
    } else {
      const Variant value = engine.getProperty(name);
      EXPECT_TRUE(isZero(value)) << name << " = " << value.toString();
    }
  }
}

TEST_F(PCalcReset, ResetClearsWhatIsNotReadByName) {
  TestPeer::dirty(engine);
  engine.Reset();
  EXPECT_FALSE(TestPeer::validated(engine));
  EXPECT_EQ(TestPeer::discountBase(engine), 0.0);
  // Dirtying left one row in each of three index tables and offsets of 1990 and 1978, so both sums
  // were above zero before Reset.
  EXPECT_EQ(TestPeer::indexRows(engine), 0u);
  EXPECT_EQ(TestPeer::indexOffsets(engine), 0);
  // Row 0 existed before Reset, as dirtying gives this table and the next two two rows each.
  EXPECT_EQ(raisedBy([&] { engine.aMPS(0); }).number, err::Subscript);
  EXPECT_EQ(raisedBy([&] { engine.aBCSSS(0); }).number, err::Subscript);
  EXPECT_EQ(raisedBy([&] { engine.aCMCPS(0); }).number, err::Subscript);
  EXPECT_EQ(raisedBy([&] { engine.ASERPS(0); }).number, err::Subscript);
}

// The dates of leaving the coal industry, the CI SERPS flag and the spouse's
// SERPS proportion are cleared too: validation sets them only for some
// cases, so a kept value would reach a later case's figures.
TEST_F(PCalcReset, NoCoalIndustryValueOfThePreviousCaseSurvives) {
  TestPeer::dirty(engine);
  engine.Reset();
  for (const char* name : {"DoLCIA", "DoLCIE", "InputDoLCIE"})
    EXPECT_EQ(engine.getProperty(name), Variant(Date())) << name;
  EXPECT_EQ(engine.getProperty("MCIS"), Variant(false));
  EXPECT_EQ(engine.getProperty("SSP"), Variant(0.0));
}

TEST_F(PCalcReset, ResetClearsTheRecordAndEveryCalculator) {
  const auto record = engine.DataInput();
  record->setProperty("ClaimantName", "A Miner");
  engine.Actual()->setDI3(0.5);
  engine.CMCPSExpected()->setLWParam(0.5);
  TestPeer::dirty(*engine.CISERPSActual());
  engine.Reset();
  // The same record object must survive, emptied in place, so that a holder of the pointer keeps
  // seeing the engine's record.
  EXPECT_EQ(engine.DataInput(), record);
  EXPECT_EQ(record->getProperty("ClaimantName"), Variant(""));
  EXPECT_EQ(engine.Actual()->DI3(), 0.0);
  EXPECT_EQ(engine.Actual()->DoL(), kToday);
  EXPECT_EQ(engine.CMCPSExpected()->LWParam(), 0.0);
  // Dirtying stored 3, the last index of four rows; -1 is the last index of an empty table.
  EXPECT_EQ(engine.CISERPSActual()->SERPSArraySize(), -1);
  // The role of each calculator is not case data.
  EXPECT_EQ(engine.CISERPSActual()->Mode(), 3);
}

TEST_F(PCalcReset, AFactorReadsOnceItIsSetAgain) {
  engine.Reset();
  // Sets factor A alone, so FactorB must still fail.
  TestPeer::setFactor(engine, 2.75);
  EXPECT_DOUBLE_EQ(engine.FactorA(), 2.75);
  EXPECT_EQ(raisedBy([&] { engine.FactorB(); }).number, 340);
  // Writes the date and its set mark directly, so no index series is loaded.
  TestPeer::setDoC(engine, ymd(2010, 6, 30));
  EXPECT_EQ(engine.DoC(), ymd(2010, 6, 30));
}

TEST_F(PCalcReset, WarningsAreJoinedBySemicolonsUntilTheNextReset) {
  TestPeer::addWarning(engine, "First");
  EXPECT_EQ(engine.Warnings(), "First");
  TestPeer::addWarning(engine, "Second");
  EXPECT_EQ(engine.Warnings(), "First; Second");
  TestPeer::addWarning(engine, "Third");
  // The lower-case name also shows that lookup ignores case.
  EXPECT_EQ(engine.getProperty("warnings"), Variant("First; Second; Third"));
  engine.Reset();
  EXPECT_EQ(engine.Warnings(), "");
}

TEST(PCalcByName, EveryDeclaredNameResolvesOnce) {
  // The set ignores case, so two names differing only in case count as a duplicate.
  std::set<std::string, text::LessNoCase> seen;
  for (const auto& entry : PCalc::properties().entries())
    EXPECT_TRUE(seen.emplace(entry.name).second) << entry.name;
  for (const char* name :
       {"ValidationResult", "ValidateMsg", "ValidateWarning", "Warnings", "EngineVersion",
        "PensionDataVersion", "MinimumPensionDataVersion", "Release", "PensionDatabase",
        "PASTLOSS", "PASTLOSSSPOUSE", "FUTURELOSS", "TOTALLOSS", "TOTALLOSSA", "FactorA",
        "FactorS", "DoLCIE", "MCIS"})
    EXPECT_TRUE(PCalc::properties().contains(name)) << name;
  EXPECT_FALSE(PCalc::properties().contains("FactorI"));
  PCalc engine;
  EXPECT_EQ(raisedBy([&] { engine.getProperty("NoSuchMember"); }).number, err::NoSuchMember);
  // A declared name without a writer fails with the same error as an unknown one.
  EXPECT_EQ(raisedBy([&] { engine.setProperty("Warnings", "x"); }).number, err::NoSuchMember);
  // The reverse case: this name can be written but not read, which is why the walk over the table
  // skips entries without a getter.
  engine.setProperty("DataEntryVersion", "3.1.4");
  EXPECT_EQ(raisedBy([&] { engine.getProperty("DataEntryVersion"); }).number, err::NoSuchMember);
}

}  // namespace
}  // namespace pc::engine
