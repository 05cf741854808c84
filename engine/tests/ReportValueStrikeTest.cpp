// The strike as entered, as modelled and as each scheme used it; lighter
// work; the dates the scheme pension losses commenced.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/clsInput.h"
#include "engine/tests/ReportDetailTestSupport.h"

namespace pc::engine {
namespace {

// Checks the strike, lighter work, adjusted pay and loss dates as text, with the same value name
// often backed by different sources. The entered strike comes from the input record, the modelled
// one from the engine, and each scheme's own from its actual or expected object. A test writes to
// one of these sources and then reads the names through the value object, so a value taken from
// the wrong source shows up as a wrong text. Dates are left in place while the strike flag is off,
// which proves that the flag decides what is shown.
class ReportStrike : public ReportDetailTest {};

TEST_F(ReportStrike, AStrikeNotEnteredIsNoWithNaDates) {
  engine.input().setStrike(false);
  // A start date is entered even though there is no strike, so "na" below must come from the
  // strike flag and not from a missing date.
  engine.input().setStrikeStart(Variant(ymd(1984, 3, 12)));
  EXPECT_EQ(text("EnteredStrike"), "No");
  EXPECT_EQ(text("EnteredStrikeStart"), "na");
  EXPECT_EQ(text("EnteredStrikeEnd"), "na");
  EXPECT_EQ(text("EnteredStrikeRange"), "na to na");
}

// A date left empty is Null in the record: the model's default date.
TEST_F(ReportStrike, AnEnteredStrikeShowsItsDatesOrDefault) {
  // The dates are Variants because an entry can be Null as well as a date.
  struct Case {
    Variant start, end;
    const char *startText, *endText, *range;
  };
  engine.input().setStrike(true);
  // The four cases cover each mix of empty and entered dates. The range is built from the two
  // texts, so one side can be "Default" while the other is a date.
  for (const Case& c :
       {Case{Variant::null(), Variant::null(), "Default", "Default", "Default to Default"},
        Case{ymd(1984, 3, 12), Variant::null(), "12 Mar 1984", "Default", "12 Mar 1984 to Default"},
        Case{Variant::null(), ymd(1985, 3, 3), "Default", "03 Mar 1985", "Default to 03 Mar 1985"},
        Case{ymd(1984, 4, 2), ymd(1985, 1, 7), "02 Apr 1984", "07 Jan 1985",
             "02 Apr 1984 to 07 Jan 1985"}}) {
    // Both dates are written on each pass, Null included, so nothing is left over from the case
    // before.
    engine.input().setStrikeStart(c.start);
    engine.input().setStrikeEnd(c.end);
    EXPECT_EQ(text("EnteredStrike"), "Yes");
    EXPECT_EQ(text("EnteredStrikeStart"), c.startText);
    EXPECT_EQ(text("EnteredStrikeEnd"), c.endText);
    EXPECT_EQ(text("EnteredStrikeRange"), c.range);
  }
}

// The entered values and the modelled ones are read apart: the engine's
// dates show whatever the record left empty.
TEST_F(ReportStrike, TheModelledStrikeShowsTheEnginesDates) {
  engine.input().setStrike(true);
  set("Strike", true);
  set("StrikeStart", ymd(1984, 3, 12));
  set("StrikeEnd", ymd(1985, 3, 3));
  // The record's dates are still Null although the engine has both, so the entered range must not
  // borrow them.
  EXPECT_EQ(text("EnteredStrikeRange"), "Default to Default");
  EXPECT_EQ(text("Strike"), "Yes");
  EXPECT_EQ(text("StrikeStart"), "12 Mar 1984");
  EXPECT_EQ(text("StrikeEnd"), "03 Mar 1985");
  set("Strike", false);
  // The engine's dates have not been cleared; they are hidden because Strike is now false.
  EXPECT_EQ(text("Strike"), "No");
  EXPECT_EQ(text("StrikeStart"), "na");
  EXPECT_EQ(text("StrikeEnd"), "na");
  set("ForceNoExpectedStrike", true);
  EXPECT_EQ(text("ForceNoExpectedStrike"), "Yes");
  set("ForceNoExpectedStrike", false);
  EXPECT_EQ(text("ForceNoExpectedStrike"), "No");
}

// Each scheme object's dates show only while that object's own Strike holds.
TEST_F(ReportStrike, EachSchemeObjectShowsItsOwnStrike) {
  // Pairs the prefix used in the value names with a function that writes to the matching scheme
  // object, so one loop can test them all.
  struct Case {
    const char* prefix;
    std::function<void(std::string_view, const Variant&)> write;
  };
  // Each function asks the engine for its object when it is called, and does not keep a copy of
  // it.
  const Case cases[] = {
      {"aMPS", [&](auto m, const Variant& v) { setOn(engine.Actual(), m, v); }},
      {"eMPS", [&](auto m, const Variant& v) { setOn(engine.Expected(), m, v); }},
      {"aCMCPS", [&](auto m, const Variant& v) { setOn(engine.CMCPSActual(), m, v); }},
      {"eCMCPS", [&](auto m, const Variant& v) { setOn(engine.CMCPSExpected(), m, v); }},
      {"aBCSSS", [&](auto m, const Variant& v) { setOn(engine.BCSSSActual(), m, v); }},
      {"eBCSSS", [&](auto m, const Variant& v) { setOn(engine.BCSSSExpected(), m, v); }},
  };
  for (const Case& c : cases) {
    const std::string p = c.prefix;
    // The dates go in first and the strike is then switched off, so "na" is checked against dates
    // that are really there.
    c.write("StrikeStart", ymd(1984, 3, 12));
    c.write("StrikeEnd", ymd(1985, 3, 3));
    c.write("Strike", false);
    EXPECT_EQ(text(p + "Strike"), "No") << p;
    EXPECT_EQ(text(p + "StrikeStart"), "na") << p;
    EXPECT_EQ(text(p + "StrikeEnd"), "na") << p;
    c.write("Strike", true);
    EXPECT_EQ(text(p + "Strike"), "Yes") << p;
    EXPECT_EQ(text(p + "StrikeStart"), "12 Mar 1984") << p;
    EXPECT_EQ(text(p + "StrikeEnd"), "03 Mar 1985") << p;
    // The others still have no strike.
    c.write("Strike", false);
  }
}

TEST_F(ReportStrike, LighterWorkShowsWhereTheActualMPSParameterIsNotZero) {
  set("GradeMLW", "Surface Worker");
  // The grade is already set, so it is the zero parameter that turns it into "na".
  setOn(engine.Actual(), "LWParam", 0.0);
  setOn(engine.Actual(), "LWP", 0.0);
  EXPECT_EQ(text("GradeMLW"), "na");
  EXPECT_EQ(text("aLWParam"), "na");
  EXPECT_EQ(text("aLWP"), "na");
  setOn(engine.Actual(), "LWParam", 0.755);
  setOn(engine.Actual(), "LWP", 15234.4);
  EXPECT_EQ(text("GradeMLW"), "Surface Worker");
  EXPECT_EQ(text("aLWParam"), "0.76");
  EXPECT_EQ(text("aLWP"), "£15,234");
  // The pay's own test: a parameter without pay shows no pay.
  setOn(engine.Actual(), "LWP", 0.0);
  // LWParam is still 0.755 here, so the pay is hidden by its own zero.
  EXPECT_EQ(text("aLWP"), "na");
}

TEST_F(ReportStrike, TheExpectedLighterWorkValuesAreNeverShown) {
  setOn(engine.Expected(), "LWParam", 0.8);
  setOn(engine.Expected(), "LWP", 9000.0);
  // The actual object gets the same figures, which would make its own values show. The expected
  // ones must stay "na" even then.
  setOn(engine.Actual(), "LWParam", 0.8);
  setOn(engine.Actual(), "LWP", 9000.0);
  EXPECT_EQ(text("eLWParam"), "na");
  EXPECT_EQ(text("eLWP"), "na");
}

TEST_F(ReportStrike, AdjustedPayAndLossDatesHaveNoNaCase) {
  // Nothing has been written yet: an adjusted pay of zero shows as "£0", unlike the lighter work
  // pay, which shows "na".
  for (const char* name : {"aAdjPP", "eAdjPP", "aAdjPPC", "eAdjPPC"})
    EXPECT_EQ(text(name), "£0") << name;
  // A row holds the actual name, the expected name, the member they share, and then a value and
  // its text for each side. The two sides differ, so swapped objects would be caught.
  expectPairs(engine.Actual(), engine.Expected(),
              {{"aAdjPP", "eAdjPP", "AdjPP", 18250.6, "£18,251", 21000.0, "£21,000"},
               {"aDPLM", "eDPLM", "DPLM", ymd(1994, 12, 31), "31 Dec 1994", ymd(2017, 5, 10),
                "10 May 2017"}});
  // The CMCPS values have members of their own, AdjPPC and DPLC, on the CMCPS objects. 14999.5
  // checks that a half rounds up, to "£15,000".
  expectPairs(engine.CMCPSActual(), engine.CMCPSExpected(),
              {{"aAdjPPC", "eAdjPPC", "AdjPPC", 12000.0, "£12,000", 14999.5, "£15,000"},
               {"aDPLC", "eDPLC", "DPLC", ymd(2001, 9, 30), "30 Sep 2001", ymd(2014, 5, 10),
                "10 May 2014"}});
  set("CheckNeeded", true);
  EXPECT_EQ(text("CheckNeeded"), "Yes");
}

}  // namespace
}  // namespace pc::engine
