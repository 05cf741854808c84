// Scheme membership, heads of loss and the lump sums.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

// Adds nothing to its base; the separate type gives these tests a suite name of their own.
class ReportMembership : public ReportDetailTest {};

// Each reads its own engine flag: one set at a time, the others stay No.
TEST_F(ReportMembership, EveryFlagReadsItsOwnEngineFlag) {
  const char* flags[] = {"MMPS",      "MBCSSS",    "MCMCPS",    "Offset",    "PIP",
                         "PLCP",      "PLLS",      "PLSP",      "FLCP",      "FLLS",
                         "FLSP",      "LYC",       "PHC",       "SERPSPLCP", "SERPSPLSP",
                         "SERPSFLCP", "SERPSFLSP", "SERPSLYC",  "ASERPSPCP", "ASERPSPSP",
                         "ASERPSFCP", "ASERPSFSP", "SBPLYC",    "SBPDCP",    "SBPPHC"};
  // Every flag starts from a known No, so the checks do not lean on the engine's defaults.
  for (const char* flag : flags) set(flag, false);
  for (const char* flag : flags) {
    set(flag, true);
    // The comparison is of pointers, not characters. That works because both loops take their
    // names from the same array, where each name stands once.
    for (const char* other : flags) EXPECT_EQ(text(other), other == flag ? "Yes" : "No") << flag;
    set(flag, false);
  }
}

// Either SERPS or MSERPS is enough for the offset to show as Yes or No. With neither, the offset
// is ignored: the first two rows differ in it alone and both give "na".
TEST_F(ReportMembership, SERPSOffsetIsNaWhereNoSERPSApplies) {
  struct Case {
    bool serps, member, offset;
    const char* shown;
  };
  for (const Case& c : {Case{false, false, true, "na"}, Case{false, false, false, "na"},
                        Case{true, false, true, "Yes"}, Case{false, true, false, "No"},
                        Case{true, true, true, "Yes"}}) {
    set("SERPS", c.serps);
    set("MSERPS", c.member);
    set("SOffset", c.offset);
    EXPECT_EQ(text("SOffset"), c.shown) << c.serps << c.member << c.offset;
  }
}

// The first scheme that matches gives the lump sum, each side from its own
// calculators.
TEST_F(ReportMembership, LumpSumsComeFromTheFirstSchemeOfMembership) {
  // Six different figures, so the text shown identifies the calculator it came from. They stay in
  // place for all rows; only the membership flags change.
  setOn(engine.CMCPSActual(), "LumpSumC", 3000.0);
  setOn(engine.CMCPSExpected(), "LumpSumC", 3500.0);
  setOn(engine.BCSSSActual(), "LumpSum", 2000.0);
  setOn(engine.BCSSSExpected(), "LumpSum", 2500.0);
  setOn(engine.Actual(), "LumpSum", 1000.0);
  setOn(engine.Expected(), "LumpSum", 1500.0);
  struct Case {
    bool cmcps, bcsss, mps;
    const char *actual, *expected;
  };
  // The order is MCMCPS, MBCSSS, MMPS: with all three set, the second row shows £3,000 and £3,500.
  // With none set the result is "na", although the calculators still hold their figures.
  for (const Case& c : {Case{true, false, true, "£3,000", "£3,500"},
                        Case{true, true, true, "£3,000", "£3,500"},
                        Case{false, true, true, "£2,000", "£2,500"},
                        Case{false, false, true, "£1,000", "£1,500"},
                        Case{false, false, false, "na", "na"}}) {
    set("MCMCPS", c.cmcps);
    set("MBCSSS", c.bcsss);
    set("MMPS", c.mps);
    EXPECT_EQ(text("aLumpSum"), c.actual) << c.cmcps << c.bcsss << c.mps;
    EXPECT_EQ(text("eLumpSum"), c.expected) << c.cmcps << c.bcsss << c.mps;
  }
}

}  // namespace
}  // namespace pc::engine
