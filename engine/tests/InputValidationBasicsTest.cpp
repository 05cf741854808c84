// The case basics and the warnings. One row per rule, with exactly the
// lines it reports.
#include <gtest/gtest.h>

#include "engine/tests/InputValidationTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;

TEST_F(InputValidation, Basics) {
  // Turns the name of one answer into a row's change, so the rows differ only in what they leave
  // out. The name is kept as a view and not copied, which holds because the rows pass string
  // literals.
  const auto without = [](std::string_view name) {
    return [name](clsInput& r) { liveMPSCaseWithout(r, {name}); };
  };
  // A date of birth after the MPS dates and the strike breaks their rules too.
  const Lines bornTooLate = {"Miner cannot have entered MPS before turning 15",
                             "Miner cannot join MPS before being born",
                             "Miner cannot leave MPS before being born",
                             "Miner cannot have started striking before before being born",
                             "Miner cannot have ended striking before before being born"};
  // Takes the first lines by value, so the append works on a copy and bornTooLate stays whole for
  // the next row. The lines about the date of birth itself come ahead of those it causes in other
  // rules.
  const auto plus = [](Lines first, const Lines& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  // The births move one day at a time: on 1 May 2024, the date of calculation, only the
  // bornTooLate lines come, and from 2 May the rule against the date of calculation joins them. A
  // row must list every line its change sets off, not just the one it is named after.
  expectRows(
      liveMPSCase,
      {
          {"no grade", [](clsInput& r) { r.setGrade(""); }, {"No Grade specified"}},
          {"left due to COPD", without("LC"), {"Whether miner left due to COPD not specified"}},
          {"reduction due to COPD",
           without("ImpC"),
           {"Miner's reduction in life expectancy due to COPD not specified"}},
          {"reduction due to other conditions",
           without("ImpO"),
           {"Miner's reduction in life expectancy due to other conditions not specified"}},
          {"recoverable quantum",
           without("RecoverableQuantum"),
           {"You must give the % recoverable quantum as calculated by the dust exposure "
            "calculator"}},
          {"no date of birth",
           [](clsInput& r) { r.setDoB(Variant::null()); },
           {"Miner's date of birth not specified"}},
          {"born on the date of calculation", [](clsInput& r) { r.setDoB(on(2024, 5, 1)); },
           bornTooLate},
          {"born the day after", [](clsInput& r) { r.setDoB(on(2024, 5, 2)); },
           plus({"Miner's date of birth must be before date of calculation"}, bornTooLate)},
          {"born after today",
           [](clsInput& r) {
             // The date of calculation moves to 1 June, so a birth on 2 June is one day past it
             // and past today as well. Both date of birth lines are then due.
             r.setDoC(on(2024, 6, 1));
             r.setDoB(on(2024, 6, 2));
           },
           plus({"Miner's date of birth must be before date of calculation",
                 "Miner's date of birth cannot be a future date"},
                bornTooLate)},
      });
}

// Each row on a clean case must give exactly these warnings and no error.
struct WarningCase {
  const char* rule;
  // A function pointer is enough for the ready-made cases, which capture nothing; arrange needs
  // std::function because many changes carry dates or flags.
  void (*clean)(clsInput&);
  std::function<void(clsInput&)> arrange;
  // Empty when the change must pass without a warning; the loop derives the expected return value
  // and result code from that.
  Lines lines;
};

TEST_F(InputValidation, Warnings) {
  // Dying on the very day of leaving a scheme brings in the matching rules: 31 December 2000 for
  // BCSSS, 31 March 1990 for MPS. The flag lets the MPS row give a cause of death that differs
  // from the cause of leaving.
  const auto died = [](Variant when, bool dueToCOPD) {
    return [when, dueToCOPD](clsInput& r) {
      r.setDoD(when);
      r.setDC(dueToCOPD);
    };
  };
  // The miner's birth on 31 December 1940 and the limit of 1 make the year numbers decide: 1942 -
  // 1940 = 2 warns, 1941 - 1940 = 1 does not. The difference counts both ways, so a spouse born in
  // 1938 warns too.
  const auto spouseBorn = [](Variant when) {
    return [when](clsInput& r) {
      r.setDoB(on(1940, 12, 31));
      r.setMaxSpouseAgeDiff(1);
      r.setMarried(PC_MarriedYes);
      r.setSpouseAlive(PC_SpAliveYes);
      r.setSpDoB(when);
    };
  };
  const char* spouseAge =
      "Difference in age of miner and spouse is more than the maximum of 1 years";
  // The actual and the expected date are checked separately. With 16 June 2015 in both, two
  // warnings come, the actual date's first; an actual date of 29 October 1999 leaves only the
  // other.
  const auto contractorLeaving = [](Variant actual, Variant expected) {
    return [actual, expected](clsInput& r) {
      r.setERLCI(PC_SMERL_Other);
      r.setDoLCIA(actual);
      r.setInputDoLCIE(expected);
    };
  };
  // The year 2005 has no 29 February, so the 65th birthday falls on the 28th: leaving that day
  // passes and 1 March warns. The expected date is cleared so that only the actual one can report.
  const auto smallMineBornOn29Feb = [](Variant left) {
    return [left](clsInput& r) {
      r.setDoB(on(1940, 2, 29));
      r.setERLCI(PC_SMERL_Age62);
      r.setInputDoLCIE(Variant::null());
      r.setDoLCIA(left);
    };
  };
  const char* contractorLeft =
      "The date of leaving the coal industry should not normally be later than the miner's 65th "
      "birthday";
  const char* contractorExpected =
      "The expected date of leaving the coal industry should not normally be later than the "
      "miner's 65th birthday";
  const WarningCase rows[] = {
      {"BCSSS grade without BCSSS",
       &liveMPSCase,
       [](clsInput& r) { r.setGrade("Clerical"); },
       {"No BCSSS service but a BCSSS grade (Clerical) selected"}},
      {"reductions of 30.5 years",
       &liveMPSCase,
       [](clsInput& r) {
         // 20.0 + 10.5 = 30.5 is over the limit of 30; the next row's 20.0 + 10.0 is exactly 30
         // and passes.
         r.setImpC(20.0);
         r.setImpO(10.5);
       },
       {"Total reduction in life expectancy is greater than 30 years - this needs confirmation"}},
      {"reductions of 30 years",
       &liveMPSCase,
       [](clsInput& r) {
         r.setImpC(20.0);
         r.setImpO(10.0);
       },
       {}},
      {"born before the minimum",
       &liveMPSCase,
       [](clsInput& r) { r.setDoB(on(1899, 12, 31)); },
       {"Miner's date of birth is earlier than the minimum of 1 Jan 1900"}},
      {"born after the maximum",
       &liveMPSCase,
       [](clsInput& r) { r.setMaxBirthDate(Date::fromYmd(1949, 12, 31)); },
       {"Miner's date of birth is later than the maximum of 31 Dec 1949"}},
      // Calendar years count: one year and a day apart is two years.
      {"spouse a year younger", &liveMPSCase, spouseBorn(on(1941, 12, 31)), {}},
      {"spouse a year and a day younger", &liveMPSCase, spouseBorn(on(1942, 1, 1)), {spouseAge}},
      {"spouse older", &liveMPSCase, spouseBorn(on(1938, 12, 31)), {spouseAge}},
      {"not married",
       &liveMPSCase,
       [&](clsInput& r) {
         // spouseBorn writes PC_MarriedYes itself, so the answer No must come after it. The 20
         // years between the births would warn if the miner were married.
         spouseBorn(on(1960, 1, 1))(r);
         r.setMarried(PC_MarriedNo);
       },
       {}},
      {"death before the minimum",
       &liveMPSCase,
       [&](clsInput& r) {
         r.setMinDeathDate(Date::fromYmd(2000, 1, 1));
         died(on(1995, 5, 5), true)(r);
       },
       {"Miner's date of death is earlier than the minimum of 1 Jan 2000"}},
      {"died leaving BCSSS for another reason",
       &bcsssCase,
       died(on(2000, 12, 31), true),
       {"Normally the reason for leaving BCSSS whould be 'Death' if the miner's date of death is "
        "the same as date of leaving BCSSS"}},
      {"died leaving MPS, causes differ",
       &liveMPSCase,
       died(on(1990, 3, 31), false),
       {"If the miner's date of death is the same as date of leaving MPS then normally 'Death due "
        "to COPD' and 'Left mining due to COPD' should match"}},
      {"contractor left after 65",
       &contractorCase,
       contractorLeaving(on(2015, 6, 16), on(2015, 6, 16)),
       {contractorLeft, contractorExpected}},
      {"contractor expected to leave after 65",
       &contractorCase,
       contractorLeaving(on(1999, 10, 29), on(2015, 6, 16)),
       {contractorExpected}},
      {"small mine left on the 65th birthday (28 Feb)",
       &smallMineCase,
       smallMineBornOn29Feb(on(2005, 2, 28)),
       {}},
      {"small mine left the day after",
       &smallMineCase,
       smallMineBornOn29Feb(on(2005, 3, 1)),
       {"The date of leaving the small mine should not normally be later than the miner's 65th "
        "birthday"}},
      {"small mine expected to close after 65",
       &smallMineCase,
       [](clsInput& r) { r.setInputDoLCIE(on(2015, 6, 16)); },
       {"The expected date of leaving the small mine should not normally be later than the "
        "miner's 65th birthday"}},
      {"not at age 62",
       &smallMineCase,
       [](clsInput& r) {
         // The date that warns in the row above gives nothing once ERLCI is PC_SMERL_Age62.
         r.setERLCI(PC_SMERL_Age62);
         r.setInputDoLCIE(on(2015, 6, 16));
       },
       {}},
  };
  for (const WarningCase& row : rows) {
    SCOPED_TRACE(row.rule);
    // The rows share one record and some move a limit, such as the maximum birth date, so the
    // limits are set again before each case.
    setLimits(record);
    row.clean(record);
    row.arrange(record);
    // Validate returns false for warnings alone. The empty ValidateMsg then shows that no error
    // caused it, and the result code tells warnings from a clean pass.
    EXPECT_EQ(record.Validate(), row.lines.empty());
    EXPECT_EQ(record.ValidateMsg(), "");
    EXPECT_EQ(linesOf(record.ValidateWarning()), row.lines);
    EXPECT_EQ(record.ValidationResult(),
              row.lines.empty() ? PC_ValidationOkay : PC_ValidationWarnings);
  }
}

}  // namespace
}  // namespace pc::engine
