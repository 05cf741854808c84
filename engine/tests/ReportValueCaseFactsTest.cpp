// The case facts and the miner's loss values of the statement: each value
// in the state it is read in, each guard both ways.
#include <gtest/gtest.h>

#include "engine/tests/ReportBodyValueTestSupport.h"

namespace pc::engine {
namespace {

using ReportCaseFacts = ReportBodyValueTest;

// The tables below name a value of the statement, the facts to write first and the text it must
// then give. Many rows share this date because they test a guard and not a calculation. Its day
// and month differ and are both below 13, so swapping them would give 07 Apr and fail.
const Date kDate = ymd(2001, 7, 4);

TEST_F(ReportCaseFacts, Dates) {
  // A plain name is written on the engine and a dotted one, such as Expected.NRD, on the
  // calculator named before the dot. The two NRD rows use different dates, so the text tells which
  // source was read. SDoD shows when SpouseAlive is No or Assume, and is "na" when it is Yes or
  // not set.
  expectTable({
      // The expected retirement date is the member scheme's, else the 65th birthday.
      {"NRD", {{"MMPS", true}, {"Expected.NRD", kDate}}, "04 Jul 2001"},
      {"NRD", {{"MMPS", false}, {"Do65B", ymd(2005, 1, 9)}}, "09 Jan 2005"},
      {"DoB", {{"DoB", ymd(1940, 1, 9)}}, "09 Jan 1940"},
      {"Do62B", {{"Do62B", kDate}}, "04 Jul 2001"},
      {"Do65B", {{"Do65B", kDate}}, "04 Jul 2001"},
      {"EDoD", {{"EDoD", kDate}}, "04 Jul 2001"},
      {"EDoC", {{"EDoC", kDate}}, "04 Jul 2001"},
      // A miner who died after the date of calculation: his date of death
      // shows, but no applicable date of death and no cause.
      {"DoD", {{"CD", true}, {"CA", true}, {"DoD", kDate}}, "04 Jul 2001"},
      {"ADoD", {{"CD", true}, {"CA", true}, {"ADoD", kDate}}, "na"},
      {"DAADoD", {{"CD", true}, {"CA", true}, {"DAADoD", kDate}}, "na"},
      {"DC", {{"CD", true}, {"CA", true}, {"DC", true}}, "na"},
      {"DoD", {{"CD", false}, {"CA", false}, {"DoD", kDate}}, "na"},
      {"ADoD", {{"CA", false}, {"ADoD", kDate}}, "04 Jul 2001"},
      {"DAADoD", {{"CA", false}, {"DAADoD", ymd(2001, 7, 5)}}, "05 Jul 2001"},
      {"DC", {{"CA", false}, {"DC", true}}, "Yes"},
      {"DC", {{"CA", false}, {"DC", false}}, "No"},
      {"SDoB", {{"CM", false}, {"SDoB", kDate}}, "na"},
      {"SDoB", {{"CM", true}, {"SDoB", kDate}}, "04 Jul 2001"},
      {"ESDoD", {{"CM", false}, {"ESDoD", kDate}}, "na"},
      {"ESDoD", {{"CM", true}, {"ESDoD", kDate}}, "04 Jul 2001"},
      {"SDoD", {{"SpouseAlive", PC_SpAliveNotSet}, {"SDoD", kDate}}, "na"},
      {"SDoD", {{"SpouseAlive", PC_SpAliveYes}, {"SDoD", kDate}}, "na"},
      {"SDoD", {{"SpouseAlive", PC_SpAliveNo}, {"SDoD", kDate}}, "04 Jul 2001"},
      {"SDoD", {{"SpouseAlive", PC_SpAliveAssume}, {"SDoD", kDate}}, "04 Jul 2001"},
  });
}

TEST_F(ReportCaseFacts, SchemeAndWorkDates) {
  // Each value comes twice, with its guard off and then on, and the date is written both times so
  // that "na" can come only from the guard. The expected leaving dates are read from calculators:
  // DoLME from Expected.DoL and DoLCMCE from CMCPSExpected.DoLC.
  expectTable({
      {"DoEM", {{"MMPS", false}, {"DoEM", kDate}}, "na"},
      {"DoEM", {{"MMPS", true}, {"DoEM", kDate}}, "04 Jul 2001"},
      {"DoLMA", {{"MMPS", false}, {"DoLMA", kDate}}, "na"},
      {"DoLMA", {{"MMPS", true}, {"DoLMA", kDate}}, "04 Jul 2001"},
      {"DoLME", {{"MMPS", false}, {"Expected.DoL", kDate}}, "na"},
      {"DoLME", {{"MMPS", true}, {"Expected.DoL", kDate}}, "04 Jul 2001"},
      {"DoECMC", {{"MCMCPS", false}, {"DoECMC", kDate}}, "na"},
      {"DoECMC", {{"MCMCPS", true}, {"DoECMC", kDate}}, "04 Jul 2001"},
      {"DoLCMCA", {{"MCMCPS", false}, {"DoLCMCA", kDate}}, "na"},
      {"DoLCMCA", {{"MCMCPS", true}, {"DoLCMCA", kDate}}, "04 Jul 2001"},
      {"DoLCMCE", {{"MCMCPS", false}, {"CMCPSExpected.DoLC", kDate}}, "na"},
      {"DoLCMCE", {{"MCMCPS", true}, {"CMCPSExpected.DoLC", kDate}}, "04 Jul 2001"},
      {"DoMLW", {{"LW", false}, {"DoMLW", kDate}}, "na"},
      {"DoMLW", {{"LW", true}, {"DoMLW", kDate}}, "04 Jul 2001"},
      {"EDoJOE", {{"OW", false}, {"EDoJOE", kDate}}, "na"},
      {"EDoJOE", {{"OW", true}, {"EDoJOE", kDate}}, "04 Jul 2001"},
      {"EDoLOE", {{"OW", false}, {"EDoLOE", kDate}}, "na"},
      {"EDoLOE", {{"OW", true}, {"EDoLOE", kDate}}, "04 Jul 2001"},
  });
}

TEST_F(ReportCaseFacts, AnswersAndOtherWork) {
  // OW is decided first: with it off SP and both NSE dates are "na", whatever SP says. With OW on,
  // SP swaps either date for the word Standard even though a date is held. The proportion 50.0
  // gives 50.00%, unlike ATR, where 0.22 gives 22.00%.
  expectTable({
      {"LC", {{"LC", true}}, "Yes"},
      {"LW", {{"LW", false}}, "No"},
      {"OW", {{"OW", true}}, "Yes"},
      // The proportion is held as a percentage figure, not multiplied.
      {"SP", {{"OW", false}, {"SP", true}, {"OEProp", 50.0}}, "na"},
      {"SP", {{"OW", true}, {"SP", false}, {"OEProp", 50.0}}, "No"},
      {"SP", {{"OW", true}, {"SP", true}, {"OEProp", 50.0}}, "Yes - 50.00%"},
      {"NSEDoJOE", {{"OW", true}, {"SP", true}, {"NSEDoJOE", kDate}}, "Standard"},
      {"NSEDoJOE", {{"OW", false}, {"SP", true}, {"NSEDoJOE", kDate}}, "na"},
      {"NSEDoJOE", {{"OW", true}, {"SP", false}, {"NSEDoJOE", kDate}}, "04 Jul 2001"},
      {"NSEDoLOE", {{"OW", true}, {"SP", true}, {"NSEDoLOE", kDate}}, "Standard"},
      {"NSEDoLOE", {{"OW", false}, {"SP", false}, {"NSEDoLOE", kDate}}, "na"},
      {"NSEDoLOE", {{"OW", true}, {"SP", false}, {"NSEDoLOE", kDate}}, "04 Jul 2001"},
  });
}

TEST_F(ReportCaseFacts, AgesLifeExpectanciesImpairmentsAndGrade) {
  // The count of decimals depends on the kind of value: ages show three, so 63.5 gives 63.500, and
  // life expectancies show one, so 12.0 keeps its zero. The miner's expectancies need CA, while
  // the spouse's SEL follows FLSP. A Grade that is empty stays empty and does not turn into "na".
  expectTable({
      {"AgeDoC", {{"AgeDoC", 63.5}}, "63.500"},
      {"SAgeDoC", {{"CM", false}, {"SAgeDoC", 60.25}}, "na"},
      {"SAgeDoC", {{"CM", true}, {"SAgeDoC", 60.25}}, "60.250"},
      {"UEL", {{"CA", false}, {"UEL", 13.2}}, "na"},
      {"UEL", {{"CA", true}, {"UEL", 13.2}}, "13.2"},
      {"UELO", {{"CA", false}, {"UELO", 12.0}}, "na"},
      {"UELO", {{"CA", true}, {"UELO", 12.0}}, "12.0"},
      {"IEL", {{"CA", false}, {"IEL", 9.4}}, "na"},
      {"IEL", {{"CA", true}, {"IEL", 9.4}}, "9.4"},
      {"SEL", {{"FLSP", false}, {"SEL", 21.3}}, "na"},
      {"SEL", {{"FLSP", true}, {"SEL", 21.3}}, "21.3"},
      // The locale's default count of decimals.
      {"ImpC", {{"ImpC", 4.0}}, "4.00"},
      {"ImpCA", {{"ImpCA", 3.5}}, "3.50"},
      {"ImpO", {{"ImpO", 1234.5}}, "1,234.50"},
      {"ImpOA", {{"ImpOA", 0.0}}, "0.00"},
      {"Grade", {{"Grade", ""}}, ""},
      {"Grade", {{"Grade", "Face Worker"}}, "Face Worker"},
  });
}

TEST_F(ReportCaseFacts, MinersLossAmounts) {
  // Amounts round to whole pounds, with the minus sign before the currency sign, and a zero shows
  // as £0. Values that could be mistaken for each other get different amounts, such as 500 for
  // VFLSL and 501 for VFLSLadj, or 1 to 5 for the totals from TPL to TLSc. FLLS guards both of the
  // future lump sum values, and OW guards LEL and ABE. EP needs only LYC and shows even with CA
  // off.
  expectTable({
      {"LPO", {{"LPO", 1234.6}}, "£1,235"},
      {"LPN", {{"LPN", 0.0}}, "£0"},
      {"LPT", {{"LPT", -56789.6}}, "-£56,790"},
      {"ATR", {{"ATR", 0.22}}, "22.00%"},
      {"TLP", {{"TLP", 250.0}}, "£250"},
      {"NLP", {{"NLP", 984.0}}, "£984"},
      {"LLS", {{"LLS", 3000.0}}, "£3,000"},
      {"VPPL", {{"VPPL", 10000.0}}, "£10,000"},
      {"VPLSL", {{"VPLSL", 10.0}}, "£10"},
      {"VPLSLadj", {{"VPLSLadj", 11.0}}, "£11"},
      {"VFPL", {{"FLCP", false}, {"VFPL", 500.0}}, "na"},
      {"VFPL", {{"FLCP", true}, {"VFPL", 500.0}}, "£500"},
      {"VFLSL", {{"FLLS", false}, {"VFLSL", 500.0}}, "na"},
      {"VFLSL", {{"FLLS", true}, {"VFLSL", 500.0}}, "£500"},
      {"VFLSLadj", {{"FLLS", false}, {"VFLSLadj", 501.0}}, "na"},
      {"VFLSLadj", {{"FLLS", true}, {"VFLSLadj", 501.0}}, "£501"},
      {"EP", {{"LYC", false}, {"EP", 700.0}}, "na"},
      {"EP", {{"LYC", true}, {"CA", false}, {"EP", 700.0}}, "£700"},
      // The impaired mortality loss needs a living miner as well.
      {"IML", {{"LYC", true}, {"CA", false}, {"IML", 800.0}}, "na"},
      {"IML", {{"LYC", false}, {"CA", true}, {"IML", 800.0}}, "na"},
      {"IML", {{"LYC", true}, {"CA", true}, {"IML", 800.0}}, "£800"},
      {"TPL", {{"TPL", 1.0}}, "£1"},
      {"TPLadj", {{"TPLadj", 2.0}}, "£2"},
      {"TL", {{"TL", 3.0}}, "£3"},
      {"TLadj", {{"TLadj", 4.0}}, "£4"},
      {"TLSc", {{"TLSc", 5.0}}, "£5"},
      {"LEL", {{"OW", false}, {"LEL", 4000.0}}, "na"},
      {"LEL", {{"OW", true}, {"LEL", 4000.0}}, "£4,000"},
      {"ABE", {{"OW", false}, {"ABE", 9000.0}}, "na"},
      {"ABE", {{"OW", true}, {"ABE", 9000.0}}, "£9,000"},
  });
}

TEST_F(ReportCaseFacts, PeriodsFactorsAndMultipliers) {
  // PS2 has no guard in its row, while PS2O and PS3 each get three rows, so that both of their
  // conditions are seen to be needed. The first VMFS row sets neither flag and so relies on both
  // being off to begin with. LSDF is held as a fraction and shown as a percentage, so 0.8 gives
  // 80.00%; the other factors keep two plain decimals.
  expectTable({
      {"PS2", {{"PS2", 3.456}}, "3.46"},
      // Only for a miner dead at the date of calculation who left a live spouse.
      {"PS2O", {{"CA", false}, {"LSD", true}, {"PS2O", 2.5}}, "2.50"},
      {"PS2O", {{"CA", true}, {"LSD", true}, {"PS2O", 2.5}}, "na"},
      {"PS2O", {{"CA", false}, {"LSD", false}, {"PS2O", 2.5}}, "na"},
      {"PS3", {{"CA", false}, {"LSD", true}, {"PS3", 1.25}}, "1.25"},
      {"PS3", {{"CA", true}, {"LSD", true}, {"PS3", 1.25}}, "na"},
      {"PS3", {{"CA", false}, {"LSD", false}, {"PS3", 1.25}}, "na"},
      {"PSDC", {{"DCP", false}, {"PSDC", 6.0}}, "na"},
      {"PSDC", {{"DCP", true}, {"PSDC", 6.0}}, "6.00"},
      {"VMF", {{"FLCP", false}, {"VMF", 12.34}}, "na"},
      {"VMF", {{"FLCP", true}, {"VMF", 12.34}}, "12.34"},
      // Either SERPS flag shows the multiplier.
      {"VMFS", {{"VMFS", 8.5}}, "na"},
      {"VMFS", {{"SERPSFLCP", true}, {"VMFS", 8.5}}, "8.50"},
      {"VMFS", {{"ASERPSFCP", true}, {"VMFS", 8.5}}, "8.50"},
      {"FS", {{"FLLS", false}, {"FS", 4.0}}, "na"},
      {"FS", {{"FLLS", true}, {"FS", 4.0}}, "4.00"},
      {"LSDF", {{"FLLS", false}, {"LSDF", 0.8}}, "na"},
      {"LSDF", {{"FLLS", true}, {"LSDF", 0.8}}, "80.00%"},
      {"VSF", {{"FLSP", false}, {"VSF", 7.0}}, "na"},
      {"VSF", {{"FLSP", true}, {"VSF", 7.0}}, "7.00"},
      {"VSSF", {{"FLSP", false}, {"VSSF", 7.5}}, "na"},
      {"VSSF", {{"FLSP", true}, {"VSSF", 7.5}}, "7.50"},
      {"VSFC", {{"VSFC", 1234.567}}, "1,234.57"},
      {"VSFCS", {{"VSFCS", 0.5}}, "0.50"},
      {"VRL", {{"VRL", 10.0}}, "10.00"},
  });
}

TEST_F(ReportCaseFacts, TheDateOfCalculationPassesTheEnginesErrorOn) {
  // The test sets no date itself, so this one comes from the set-up. Reading it first shows that
  // the value works before the reset.
  EXPECT_EQ(text("DoC"), "01 Mar 2004");
  // Must come after the first read, because it leaves the engine without a usable date of
  // calculation.
  engine.Reset();
  // The read has to raise the error. Formatting an unset date would give 30 Dec 1899, which would
  // look like a real date on the statement.
  EXPECT_EQ(raisedBy([&] { text("DoC"); }).number, err::InvalidPropertyValue);
}

// Nothing is kept: each read takes what the engine holds then.
TEST_F(ReportCaseFacts, EachReadTakesTheEnginesCurrentValue) {
  set("LPO", 100.0);
  // This first read matters: if its text were kept, the second read would still give £100 after
  // the change to 200.
  EXPECT_EQ(text("LPO"), "£100");
  set("LPO", 200.0);
  EXPECT_EQ(text("LPO"), "£200");
}

}  // namespace
}  // namespace pc::engine
