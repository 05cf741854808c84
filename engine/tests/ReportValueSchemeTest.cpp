// The schemes' Actual and Expected values of the statement: each reads its
// own calculator, held since binding, and a service period its own flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tests/ReportBodyValueTestSupport.h"

namespace pc::engine {
namespace {

using ReportSchemeValues = ReportBodyValueTest;

// Each row names a value, the engine properties put in place for it and the text it must show.
// Money is rounded to whole pounds, so 15000.4 gives £15,000 and 999999.6 carries over to
// £1,000,000; a zero shows as £0, not as "na". Rates are held as fractions, so 0.0125 becomes
// 1.25%, while aPS1 is a plain number with two decimals, 3.456 giving 3.46.
TEST_F(ReportSchemeValues, FiguresInTheirFormats) {
  expectTable({
      {"aDPC", {{"Actual.DPC", ymd(2003, 4, 6)}}, "06 Apr 2003"},
      {"eDPC", {{"Expected.DPC", ymd(2005, 1, 2)}}, "02 Jan 2005"},
      {"aDPCC", {{"CMCPSActual.DPCC", ymd(2003, 4, 6)}}, "06 Apr 2003"},
      {"eDPCB", {{"BCSSSExpected.DPCB", ymd(2004, 4, 6)}}, "06 Apr 2004"},
      {"aPP", {{"Actual.PP", 15000.4}}, "£15,000"},
      {"ePPC", {{"CMCPSExpected.PPC", 1234.6}}, "£1,235"},
      {"aP1", {{"Actual.P1", 1234.6}}, "£1,235"},
      {"eP14", {{"Expected.P14", 999999.6}}, "£1,000,000"},
      {"aSP12", {{"Actual.SP12", 0.0}}, "£0"},
      {"eP12C", {{"CMCPSExpected.P12C", 1234.6}}, "£1,235"},
      {"aP14C", {{"CMCPSActual.P14C", 20.0}}, "£20"},
      // Increase factors and accrual rates in the regional percent format.
      {"aDI1", {{"Actual.DI1", 1.05}}, "105.00%"},
      {"eDIx", {{"Expected.DIx", 0.0125}}, "1.25%"},
      {"aAR", {{"Actual.AR", 0.0125}}, "1.25%"},
      {"aDI1C", {{"CMCPSActual.DI1C", 0.2}}, "20.00%"},
      {"ePARC", {{"CMCPSExpected.PARC", 0.0167}}, "1.67%"},
      {"aPS1", {{"Actual.PS1", 3.456}}, "3.46"},
      {"ePS1C", {{"CMCPSExpected.PS1C", 0.5}}, "0.50"},
      // Service periods in the regional number format.
      {"aS9", {{"Actual.S9", 20.5}}, "20.50"},
      {"eS10", {{"Expected.S10", 9.75}}, "9.75"},
      {"aS9C", {{"CMCPSActual.S9C", 12.0}}, "12.00"},
  });
}

TEST_F(ReportSchemeValues, AServicePeriodShowsOnlyWhereItsOwnCalculatorsFlagHolds) {
  struct Flagged {
    const char* value;
    const char* calculator;
    const char* period;
    const char* flag;
  };
  // A row pairs a value with the calculator, period and flag it must read; a value wired to the
  // other side's flag would miss the one set here.
  const Flagged flagged[] = {
      {"aS1", "Actual", "S1", "S1Applies"},           {"eS1", "Expected", "S1", "S1Applies"},
      {"aS2", "Actual", "S2", "S2Applies"},           {"eS2", "Expected", "S2", "S2Applies"},
      {"aS3", "Actual", "S3", "S3Applies"},           {"eS3", "Expected", "S3", "S3Applies"},
      {"aS4", "Actual", "S4", "S4Applies"},           {"eS4", "Expected", "S4", "S4Applies"},
      {"aS5", "Actual", "S5", "S5Applies"},           {"eS5", "Expected", "S5", "S5Applies"},
      {"aS7", "Actual", "S7", "S7Applies"},           {"eS7", "Expected", "S7", "S7Applies"},
      {"aS4C", "CMCPSActual", "S4C", "S4CApplies"},   {"eS4C", "CMCPSExpected", "S4C", "S4CApplies"},
      {"aS5C", "CMCPSActual", "S5C", "S5CApplies"},   {"eS5C", "CMCPSExpected", "S5C", "S5CApplies"},
      {"aS7C", "CMCPSActual", "S7C", "S7CApplies"},   {"eS7C", "CMCPSExpected", "S7C", "S7CApplies"},
      {"aS18C", "CMCPSActual", "S18C", "S18CApplies"}, {"eS18C", "CMCPSExpected", "S18C", "S18CApplies"},
  };
  std::vector<ValueCase> cases;
  std::vector<std::string> names;  // keeps the composed member names alive
  // The reservation is needed for correctness, not speed. The loop holds a reference to the period
  // name while it adds the flag name, and a reallocation in between would leave that reference
  // dangling. Two names for each of the 20 rows make 40; a third composed name per row would need
  // a larger factor.
  names.reserve(2 * std::size(flagged));
  for (const Flagged& f : flagged) {
    const std::string& period = names.emplace_back(std::string(f.calculator) + "." + f.period);
    const std::string& flag = names.emplace_back(std::string(f.calculator) + "." + f.flag);
    // The figure is the same 12.25 in both cases, so only the flag can explain the change from
    // "na" to "12.25".
    cases.push_back({f.value, {{period, 12.25}, {flag, false}}, "na"});
    cases.push_back({f.value, {{period, 12.25}, {flag, true}}, "12.25"});
  }
  expectTable(cases);
}

// One of a pair may show a figure while the other shows "na".
TEST_F(ReportSchemeValues, EachOfAPairFollowsItsOwnCalculator) {
  // The flags are opposed on purpose: if aS1 followed the Expected flag, it would show 5.50
  // instead of "na".
  put({{"Actual.S1", 5.5}, {"Actual.S1Applies", false}, {"Expected.S1", 7.25},
       {"Expected.S1Applies", true}});
  EXPECT_EQ(text("aS1"), "na");
  EXPECT_EQ(text("eS1"), "7.25");
}

// Unlike S5, S7 and S18C, which turn to "na" when their flag is false, the figures S6, S8 and S19C
// ignore that flag. The flags themselves show as Yes or No.
TEST_F(ReportSchemeValues, EnhancementsShowWhetherOrNotTheyApply) {
  expectTable({
      {"aS5Applies", {{"Actual.S5Applies", false}}, "No"},
      {"eS7Applies", {{"Expected.S7Applies", true}}, "Yes"},
      {"aS18CApplies", {{"CMCPSActual.S18CApplies", true}}, "Yes"},
      {"aS6", {{"Actual.S5Applies", false}, {"Actual.S6", 1.5}}, "1.50"},
      {"eS8", {{"Expected.S7Applies", false}, {"Expected.S8", 0.75}}, "0.75"},
      {"aS6C", {{"CMCPSActual.S5CApplies", false}, {"CMCPSActual.S6C", 2.0}}, "2.00"},
      {"eS8C", {{"CMCPSExpected.S7CApplies", false}, {"CMCPSExpected.S8C", 0.5}}, "0.50"},
      {"aS19C", {{"CMCPSActual.S18CApplies", false}, {"CMCPSActual.S19C", 3.0}}, "3.00"},
  });
}

// The calculators are the ones held at binding, even after the engine has
// made new ones, until the value object is bound again.
TEST_F(ReportSchemeValues, HeldCalculatorsAnswerAfterTheEngineRecreatesItsOwn) {
  // Holding the old calculator keeps it alive, so a new one cannot be given the same address and
  // the pointer comparison below is meaningful.
  const std::shared_ptr<clsPension> held = engine.Actual();
  put({{"Actual.S1Applies", true}, {"Actual.S1", 4.5}});
  engine.setPCDataLink(data);
  // Stops the test if the engine kept its calculator, since the 4.50 expected below would then
  // prove nothing about holding the old one.
  ASSERT_NE(engine.Actual(), held);
  // Goes to the engine's new calculator, so the value object, still bound to the old one, shows
  // 4.50 until CalcObject binds it again and it shows 9.00.
  put({{"Actual.S1Applies", true}, {"Actual.S1", 9.0}});
  EXPECT_EQ(text("aS1"), "4.50");
  output->CalcObject(&engine);
  EXPECT_EQ(text("aS1"), "9.00");
}

TEST_F(ReportSchemeValues, AReadAfterReleaseRaises91) {
  // Only the value object is released; the engine and its calculators remain.
  output->ReleaseObjects();
  EXPECT_EQ(raisedBy([&] { text("aP1"); }).number, err::ObjectNotSet);
}

}  // namespace
}  // namespace pc::engine
