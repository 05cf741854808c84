// The checks of other work, the miner's death, the spouse and the 1984
// strike. One row per rule, with exactly the lines it reports.
#include <gtest/gtest.h>

#include "engine/tests/InputValidationTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;

// Prevented from other work over a non-standard period.
auto prevented(Variant start, Variant end) {
  // Answers the proportion and the standard period question, so that only the rules about the two
  // dates are left to report. A null date stands for one not given.
  return [start, end](clsInput& r) {
    r.setOW(true);
    r.setOEProp(0.5);
    r.setSP(false);
    r.setNSEDoJOE(start);
    r.setNSEDoLOE(end);
  };
}

// Outside employment is the only service.
void outsideOnly(clsInput& r) {
  // Takes away the MPS service, and with it the leaving date that a start of other work is
  // compared with. The age rules for other work then come to light. It has to run before the step
  // that sets the period under test.
  r.setMMPS(false);
  r.setMSERPS(true);
  r.setDoES(on(1991, 1, 1));
  r.setDoLSA(on(2001, 1, 1));
}

// Died on the given day, of COPD as the miner left work.
auto died(Variant when) {
  // CD is not written here, yet rows built this way meet the rules for deceased miners, as
  // "deceased, married unknown" shows. A row that needs another cause must write DC after this
  // step.
  return [when](clsInput& r) {
    r.setDoD(when);
    r.setDC(true);
  };
}

// Married, the spouse born in 1952.
void marry(clsInput& r, SpouseAliveOptions alive) {
  // The birth in 1952 is a default for rows that are not about the spouse's age; a later step may
  // replace it.
  r.setMarried(PC_MarriedYes);
  r.setSpouseAlive(alive);
  r.setSpDoB(on(1952, 1, 1));
}

// Chains any number of changes into one. The fold over the comma operator runs them from left to
// right, so a later step overrides what an earlier one wrote. The steps are captured by copy,
// because the returned change outlives this call.
template <class... Steps>
auto both(Steps... steps) {
  return [=](clsInput& r) { (steps(r), ...); };
}

// The limits are tried from both sides. Starting on 31 March 1990, the day of leaving MPS, passes
// and 30 March does not; 15 June 2015 passes and 16 June is too late. An end on the day before the
// start is reported.
TEST_F(InputValidation, OtherWork) {
  // Leaving OW unwritten must give the same two lines as answering it with true, so both rows
  // share them.
  const Lines unanswered = {
      "If prevented from taking other work the proportion of employment must be given",
      "If prevented from taking other work it must be stated if standard period applies"};
  const char* afterMPS = "Start date of other work must be after end of MPS service";
  // The miner turns 16 on 15 June 1966. A start on 14 June gives this line only when outsideOnly
  // has removed the MPS service; with MPS the same period reports afterMPS alone. A start on the
  // day of birth, 15 June 1950, already counts as before birth.
  const char* before16 = "Miner cannot have started other work before turning 16";
  expectRows(
      liveMPSCase,
      {
          {"never answered: taken as prevented", [](clsInput& r) { liveMPSCaseWithout(r, {"OW"}); },
           unanswered},
          {"prevented, nothing more", [](clsInput& r) { r.setOW(true); }, unanswered},
          {"standard period",
           [](clsInput& r) {
             // The standard period needs no dates, so the three answers are enough for a clean
             // result.
             r.setOW(true);
             r.setOEProp(0.5);
             r.setSP(true);
           },
           {}},
          {"non-standard without dates",
           prevented(Variant::null(), Variant::null()),
           {"If non standard period of other work then start date must be given",
            "If non standard period of other work then end date must be given"}},
          {"starting on the MPS leaving date", prevented(on(1990, 3, 31), on(2015, 6, 15)), {}},
          {"starting before leaving MPS", prevented(on(1990, 3, 30), on(2015, 6, 15)), {afterMPS}},
          {"the age rule only without a scheme",
           prevented(on(1966, 6, 14), on(2010, 1, 1)),
           {afterMPS}},
          {"starting the day after the state pension age",
           prevented(on(2015, 6, 16), on(2016, 1, 1)),
           {"Miner must have started other work before turning 65"}},
          {"starting on the state pension age", prevented(on(2015, 6, 15), on(2016, 1, 1)), {}},
          {"no end",
           prevented(on(1995, 1, 1), Variant::null()),
           {"If non standard period of other work then end date must be given"}},
          {"ending before starting",
           prevented(on(1995, 1, 2), on(1995, 1, 1)),
           {"Expected date of ending other work cannot be before starting it"}},
          {"without service, before 16",
           both(outsideOnly, prevented(on(1966, 6, 14), on(2010, 1, 1))),
           {before16}},
          {"without service, before birth",
           both(outsideOnly, prevented(on(1950, 6, 15), on(1950, 6, 15))),
           {before16, "Miner cannot have started other work before before being born",
            "Miner cannot have ended other work before before being born"}},
      });
  // Each kind of service has its own leaving date and its own wording, so the rule is tried once
  // more for the small mine, CMCPS and BCSSS, each with a start that is too early.
  expectRows(smallMineCase, {{"before leaving the small mine",
                              prevented(on(1996, 8, 30), on(2010, 1, 1)),
                              {"Start date of other work must be after date of leaving coal "
                               "industry/small mine"}}});
  expectRows(cmcpsCase, {{"before leaving CMCPS",
                          prevented(on(1995, 6, 29), on(2010, 1, 1)),
                          {"Start date of other work must be after end of CMCPS service"}}});
  expectRows(bcsssCase, {{"before leaving BCSSS",
                          prevented(on(2000, 12, 30), on(2010, 1, 1)),
                          {"Start date of other work must be after end of BCSSS service"}}});
}

// A death date is checked against the birth, the age limits and each date of leaving, so one wrong
// date can report several lines. Death on 14 June 1950, the day before birth, gives three; on the
// day of birth the line about being born after death drops out and two remain.
TEST_F(InputValidation, Death) {
  const char* leftMPSAfterDeath = "Miner cannot have left MPS after death";
  const char* atLeast16 = "Miner should have been at least 16 at the date of death";
  // The least age counts full years, unlike the maximum: with a minimum of 45 and a birth on 15
  // June 1950, death on 14 June 1995 is reported and on 15 June passes. Leaving MPS on the day of
  // death, 31 March 1990, is allowed; a death one day earlier is not.
  expectRows(
      liveMPSCase,
      {
          {"not answered",
           [](clsInput& r) { liveMPSCaseWithout(r, {"CD"}); },
           {"Whether or not the miner is deceased must be specified"}},
          {"deceased without date or cause",
           [](clsInput& r) { r.setCD(true); },
           {"For deceased miners date of death must be specified",
            "For deceased miners whether or nor death was due to COPD must be specified"}},
          {"deceased without a date",
           [](clsInput& r) {
             // With the cause answered, the missing date is the only line left of the two in the
             // row above.
             r.setCD(true);
             r.setDC(false);
           },
           {"For deceased miners date of death must be specified"}},
          {"death in the future",
           died(on(2024, 6, 2)),
           {"Miner's date of death cannot be in the future"}},
          {"death before birth",
           died(on(1950, 6, 14)),
           {"Miner cannot be born after they died!", atLeast16, leftMPSAfterDeath}},
          {"death on the day of birth", died(on(1950, 6, 15)), {atLeast16, leftMPSAfterDeath}},
          // The calendar years count, not the age: 100 years and a day is 101.
          {"older than the maximum",
           both(died(on(2001, 1, 1)),
                [](clsInput& r) {
                  // 2001 - 1900 = 101 is over the limit of 100. The birth date is moved as well,
                  // since the limit is tested by the difference of the year numbers.
                  r.setMaxAge(100);
                  r.setDoB(on(1900, 12, 31));
                }),
           {"Miner is older than the maximum allowed by the calculation parameters - 100"}},
          {"as old as the maximum",
           both(died(on(2000, 12, 31)),
                [](clsInput& r) {
                  // 2000 - 1900 = 100 equals the limit and passes, though the death is just one
                  // day earlier than in the row above.
                  r.setMaxAge(100);
                  r.setDoB(on(1900, 12, 31));
                }),
           {}},
          {"younger than the least age at death",
           both(died(on(1995, 6, 14)), [](clsInput& r) { r.setMinDeathAge(45); }),
           {"Miner should have been at least 45 at the date of death"}},
          {"the least age at death",
           both(died(on(1995, 6, 15)), [](clsInput& r) { r.setMinDeathAge(45); }),
           {}},
          {"leaving MPS after death", died(on(1990, 3, 30)), {leftMPSAfterDeath}},
          {"leaving MPS on the day of death", died(on(1990, 3, 31)), {}},
          {"moving to lighter work after death",
           both(died(on(1994, 12, 31)),
                [](clsInput& r) {
                  // The move on 1 January 1995 is one day after the death on 31 December 1994, the
                  // smallest gap that breaks the rule.
                  r.setLW(true);
                  r.setDoMLW(on(1995, 1, 1));
                }),
           {"Miner cannot have moved to lighter work after death"}},
      });
  // The leaving dates of the small mine, CMCPS and outside employment are each held against the
  // death too. Every row puts the death before the leaving date its own case already has.
  expectRows(smallMineCase,
             {{"leaving the small mine after death",
               died(on(1996, 8, 30)),
               {"Miner cannot have actually left the coal industry/small mine after death"}}});
  expectRows(cmcpsCase, {{"leaving CMCPS after death",
                          died(on(1995, 6, 29)),
                          {"Miner cannot have left CMCPS after death"}}});
  expectRows(outsideCase, {{"leaving outside employment after death",
                            died(on(2009, 12, 31)),
                            {"Miner cannot have left Outside Employment after death"}}});
  // Leaving BCSSS by death is accepted only if three things agree: the miner is deceased, the
  // death falls on the leaving date, 31 December 2000, and the two causes match. The rows break
  // one at a time and end with the case where all hold. In the row with differing causes DC is set
  // to false after died, which had written true.
  const auto leftByDeath = [](clsInput& r) { r.setRfLBA(PC_LeaveDeath); };
  expectRows(
      bcsssCase,
      {
          {"living, left BCSSS by death",
           leftByDeath,
           {"Miner can't have left BCSSS due to death if not deceased"}},
          {"leaving BCSSS after death",
           died(on(2000, 12, 30)),
           {"Miner cannot have left BCSSS after death"}},
          {"left BCSSS by death on another day",
           both(leftByDeath, died(on(2001, 1, 1))),
           {"If the miner left BCSSS due to death then date of leaving and date of death should "
            "match"}},
          {"left BCSSS by death, causes differ",
           both(leftByDeath, died(on(2000, 12, 31)), [](clsInput& r) { r.setDC(false); }),
           {"If the miner left BCSSS due to death then 'Death due to COPD' and 'Left mining due "
            "to COPD' should match"}},
          {"left BCSSS by death", both(leftByDeath, died(on(2000, 12, 31))), {}},
      });
}

// Which lines come depends on three things together: whether the miner is deceased, the answer
// about the spouse being alive, and whether a date of the spouse's death is given. A change to one
// of these rules can therefore alter rows named after another.
TEST_F(InputValidation, Spouse) {
  // An answer never written reports this line even for a living miner. One written as
  // PC_SpAliveNotSet reports it for the deceased miner, while the living miner with a date gets
  // only the line about how that date is derived.
  const char* aliveUnanswered =
      "You must indicate if the spouse is alive if the claimant is married and deceased";
  const auto married = [](SpouseAliveOptions alive) {
    return [alive](clsInput& r) { marry(r, alive); };
  };
  const auto spouseDied = [](Variant when) { return [when](clsInput& r) { r.setSDoD(when); }; };
  // Must follow married in a chain, because marry writes the 1952 birth date and would undo this
  // one.
  const auto spouseBorn = [](Variant when) { return [when](clsInput& r) { r.setSpDoB(when); }; };
  // Selects where an assumed date of death comes from. With false the date has to be entered; the
  // rows that leave the setting alone expect it to be calculated, which is refused for living
  // miners and accepted for deceased ones.
  const auto assumeEstimated = [](bool estimated) {
    return [estimated](clsInput& r) { r.setSpouseDoDAssume(estimated); };
  };
  // Any birth close to the date of calculation breaks this rule, so it accompanies the other birth
  // lines: on 1 May 2024 it comes alone, on 2 May bornAfterDoC joins it, and on 2 June the line
  // about a future date as well.
  const char* minimumAge = "At the date of calculation spouse must be at least 16";
  const char* bornAfterDoC = "Spouse's date of birth must be before date of calculation";
  // The spouse's greatest age goes by year numbers: 2011 - 1900 = 111 is over 110. For the miner
  // born after the spouse's death, the spouse's birth moves back to 1940; with the usual 1952 the
  // spouse would also have died before being born.
  expectRows(
      liveMPSCase,
      {
          {"married not set",
           [](clsInput& r) { r.setMarried(PC_MarriedNotSet); },
           {"You must indicate whether or not the miner is married"}},
          {"married never written",
           [](clsInput& r) { liveMPSCaseWithout(r, {"Married"}); },
           {"You must indicate whether or not the miner is married"}},
          {"married, spouse alive", married(PC_SpAliveYes), {}},
          {"married, alive never written",
           [](clsInput& r) { r.setMarried(PC_MarriedYes); },
           {aliveUnanswered}},
          {"deceased, alive not set",
           both(died(on(2020, 1, 1)), married(PC_SpAliveNotSet)),
           {aliveUnanswered}},
          {"deceased, married unknown",
           both(died(on(2020, 1, 1)), married(PC_SpAliveYes),
                [](clsInput& r) { r.setMarried(PC_MarriedUnknown); }),
           {"You cannot choose unknown for the married status for a deceased case"}},
          {"living, married unknown",
           both(married(PC_SpAliveYes), [](clsInput& r) { r.setMarried(PC_MarriedUnknown); }),
           {}},
          {"living, assumed death to be estimated",
           married(PC_SpAliveAssume),
           {"The model is set to calculate spouse's date of death but cannot do this for live "
            "miners so you cannot choose the assumed option"}},
          {"living, assumed death to be estimated, with a date",
           both(married(PC_SpAliveAssume), spouseDied(on(2010, 1, 1))),
           {"The model is set to calculate spouse's date of death but cannot do this for live "
            "miners so you cannot choose the assumed option",
            "The model is set to calculate the spouse's date of death if assumed so please do not "
            "enter a date for this"}},
          {"deceased, assumed death to be estimated",
           both(died(on(2020, 1, 1)), married(PC_SpAliveAssume)),
           {}},
          {"living, alive not set, with a date",
           both(married(PC_SpAliveNotSet), spouseDied(on(2010, 1, 1))),
           {"If you are giving a date for the spouse's death you must indicate how it is derived "
            "in the spouse alive field"}},
          {"spouse dead without a date",
           married(PC_SpAliveNo),
           {"You must give the spouse's date of death if date known"}},
          {"assumed death to be entered, without a date",
           both(married(PC_SpAliveAssume), assumeEstimated(false)),
           {"The model is set to require the assumed spoue's date of death to be input rather "
            "than calculated so spouse's date of death needed"}},
          {"spouse died before birth",
           both(married(PC_SpAliveNo), spouseDied(on(1951, 12, 31))),
           {"Spouse cannot be born after they died!"}},
          {"spouse older than the maximum",
           both(married(PC_SpAliveNo), spouseBorn(on(1900, 12, 31)), spouseDied(on(2011, 1, 1))),
           {"Spouse is older than the maximum allowed by the calculation parameters - 110"}},
          {"spouse born on the date of calculation",
           both(married(PC_SpAliveYes), spouseBorn(on(2024, 5, 1))),
           {minimumAge}},
          {"spouse born after the date of calculation",
           both(married(PC_SpAliveYes), spouseBorn(on(2024, 5, 2))),
           {bornAfterDoC, minimumAge}},
          {"spouse born after today",
           both(married(PC_SpAliveYes), spouseBorn(on(2024, 6, 2))),
           {bornAfterDoC, "Spouse's date of birth cannot be a future date", minimumAge}},
          {"spouse's death after today",
           both(married(PC_SpAliveNo), spouseDied(on(2024, 6, 2))),
           {"Spouse's date of death cannot be a future date"}},
          {"miner born after the spouse's death",
           both(married(PC_SpAliveNo), spouseBorn(on(1940, 1, 1)), spouseDied(on(1950, 6, 14))),
           {"Miner cannot have been born after spouse's death"}},
          {"spouse alive, with a date",
           both(married(PC_SpAliveYes), spouseDied(on(2010, 1, 1))),
           {}},
      });
}

// The strike is compared with the miner's birth and with the end of MPS or CMCPS service. Leaving
// on 11 March 1984, the day before the strike starts, rules out having been on strike but allows
// an answer about whether the miner would have struck.
TEST_F(InputValidation, Strike) {
  const auto struck = [](clsInput& r) { r.setStrike(true); };
  // True and false both count as an answer, and either conflicts with having worked beyond the
  // start of the strike.
  const auto expectedAnswer = [](bool noStrike) {
    return [noStrike](clsInput& r) { r.setForceNoExpectedStrike(noStrike); };
  };
  // No row using this text gives a start date, so it names the one filled in, 12 March 1984. The
  // MPS row that sets 5 March gets that day in its message instead.
  const char* workedBeyond =
      "The miner worked beyond the strike date of 12 Mar 1984 so you must choose N/A for 'Would "
      "the miner have struck?'";
  expectRows(
      liveMPSCase,
      {
          {"striking before birth",
           both(struck,
                [](clsInput& r) {
                  // A strike on the day of birth itself already counts as before it, so both the
                  // start and the end are reported.
                  r.setStrikeStart(on(1950, 6, 15));
                  r.setStrikeEnd(on(1950, 6, 15));
                }),
           {"Miner cannot have started striking before before being born",
            "Miner cannot have ended striking before before being born"}},
          {"on strike after leaving MPS",
           both(struck, [](clsInput& r) { r.setDoLMA(on(1984, 3, 11)); }),
           {"Miner cannot have actually been on strike as MPS service ends before the strike"}},
          {"strike left open after leaving MPS",
           [](clsInput& r) { r.setDoLMA(on(1984, 3, 11)); },
           {}},
          {"expected strike answered, worked beyond it",
           both(expectedAnswer(true), [](clsInput& r) { r.setStrikeStart(on(1984, 3, 5)); }),
           {"The miner worked beyond the strike date of 05 Mar 1984 so you must choose N/A for "
            "'Would the miner have struck?'"}},
          {"expected strike answered, left before it",
           both(expectedAnswer(true), [](clsInput& r) { r.setDoLMA(on(1984, 3, 11)); }),
           {}},
      });
  expectRows(
      cmcpsCase,
      {{"on strike after leaving CMCPS",
        both(struck, [](clsInput& r) { r.setDoLCMCA(on(1984, 3, 11)); }),
        {"Miner cannot have actually been on strike as CMCPS service ends before the "
         "strike"}},
       {"expected strike answered, worked beyond it", expectedAnswer(true), {workedBeyond}}});
  // False draws a second line because BCSSS service rules out an expected strike; True draws only
  // the one about having worked beyond the date.
  expectRows(bcsssCase, {{"expected strike answered False",
                          expectedAnswer(false),
                          {workedBeyond,
                           "Miner's with BCSSS service cannot be expected to have been on "
                           "strike in 'Would the miner have struck?'"}},
                         {"expected strike answered True", expectedAnswer(true), {workedBeyond}}});
}

// Validate does more than check: it writes the missing strike dates and the missing flag into the
// record. The flag comes from the MPS or CMCPS leaving date, and callers can read it back
// afterwards.
TEST_F(InputValidation, StrikeDatesAndFlagLeftOpenAreFilledIn) {
  struct Row {
    const char* rule;
    void (*clean)(clsInput&);
    std::function<void(clsInput&)> arrange;
    // The flag Validate must fill in, not one the row sets.
    bool strike;
  };
  // Service has to run past the first day of the strike: leaving on 12 March 1984 still gives
  // false. MPS service without a leaving date counts as going on and gives true; without MPS or
  // CMCPS the flag is false.
  const Row rows[] = {
      {"MPS past the strike start", &liveMPSCase, [](clsInput&) {}, true},
      {"MPS left the day before it", &liveMPSCase, [](clsInput& r) { r.setDoLMA(on(1984, 3, 11)); },
       false},
      {"MPS left on its first day", &liveMPSCase, [](clsInput& r) { r.setDoLMA(on(1984, 3, 12)); },
       false},
      {"MPS without a leaving date", &liveMPSCase, [](clsInput& r) { r.setDoLMA(Variant::null()); },
       true},
      {"CMCPS past the strike start", &cmcpsCase, [](clsInput&) {}, true},
      {"CMCPS left before it", &cmcpsCase, [](clsInput& r) { r.setDoLCMCA(on(1984, 1, 1)); },
       false},
      {"no MPS or CMCPS", &contractorCase, [](clsInput&) {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rule);
    row.clean(record);
    // A date set to no date is not given either.
    record.setStrikeStart(Variant::null());
    // Runs after the start is cleared, so a row could still set a strike date of its own.
    row.arrange(record);
    // The return value is not looked at, since a row such as the one without a leaving date is
    // here only for what gets filled in.
    record.Validate();
    EXPECT_EQ(record.StrikeStart(), on(1984, 3, 12));
    EXPECT_EQ(record.StrikeEnd(), on(1985, 3, 3));
    EXPECT_EQ(record.Strike(), row.strike);
    // A filled in flag counts as given even when its value is false.
    EXPECT_TRUE(record.StrikeGiven());
  }
  // Given dates and answers stay.
  liveMPSCase(record);
  // These values differ from what would be filled in, 12 March 1984, 3 March 1985 and true for
  // this MPS case, so an overwritten answer would show.
  record.setStrikeStart(on(1984, 4, 2));
  record.setStrikeEnd(on(1984, 12, 24));
  record.setStrike(false);
  EXPECT_TRUE(record.Validate()) << record.ValidateMsg();
  EXPECT_EQ(record.StrikeStart(), on(1984, 4, 2));
  EXPECT_EQ(record.StrikeEnd(), on(1984, 12, 24));
  EXPECT_FALSE(record.Strike());
}

}  // namespace
}  // namespace pc::engine
