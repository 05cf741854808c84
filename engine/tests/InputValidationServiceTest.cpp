// The checks of the miner's working life: scheme and outside service,
// small-mine and contractor leaving, the earnings-loss date and the move to
// lighter work. One row per rule, with exactly the lines it reports.
#include <gtest/gtest.h>

#include "engine/tests/InputValidationTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;

// Each row starts from a clean case, lets the lambda change the record, and lists the lines the
// validation must then give; an empty list means the change is still valid. The dates sit on
// either side of a limit. The miner is born on 15 June 1950, so entry on 14 June 1965 is too early
// and entry on the 15th passes. Leaving on the day of joining, 1 September 1966, is allowed, and
// one day earlier is not.
TEST_F(InputValidation, MPSService) {
  const char* noEntry = "Miner's date of entry to MPS not specified but MPS service indicated";
  const char* beforeAge = "Miner cannot have entered MPS before turning 15";
  const char* bornAfterJoining = "Miner cannot join MPS before being born";
  expectRows(
      liveMPSCase,
      {
          {"no entry date", [](clsInput& r) { r.setDoEM(Variant::null()); }, {noEntry}},
          {"before the first date",
           [](clsInput& r) { r.setMinDoE(Date::fromYmd(1970, 1, 1)); },
           {"Miner's date of entry to MPS is earlier than 1 Jan 1970"}},
          {"after the latest date",
           [](clsInput& r) { r.setMaxEDoL(Date::fromYmd(1966, 8, 31)); },
           {"Miner's date of entry to MPS is later than 31 Aug 1966",
            "Miner's date of leaving MPS is later than 31 Aug 1966"}},
          {"leaving after the latest date",
           [](clsInput& r) { r.setMaxEDoL(Date::fromYmd(1989, 12, 31)); },
           {"Miner's date of leaving MPS is later than 31 Dec 1989"}},
          {"the day before the 15th birthday",
           [](clsInput& r) { r.setDoEM(on(1965, 6, 14)); },
           {beforeAge}},
          {"on the 15th birthday", [](clsInput& r) { r.setDoEM(on(1965, 6, 15)); }, {}},
          {"no leaving date",
           [](clsInput& r) { r.setDoLMA(Variant::null()); },
           {"Miner's actual date of leaving MPS not specified but MPS service indicated"}},
          {"leaving before joining",
           [](clsInput& r) { r.setDoLMA(on(1966, 8, 31)); },
           {"Cannot leave MPS before joining"}},
          {"leaving on the day of joining", [](clsInput& r) { r.setDoLMA(on(1966, 9, 1)); }, {}},
          {"joining on the date of birth",
           [](clsInput& r) {
             // The first permitted entry date is moved back to 1900 so that an entry in 1950 does
             // not add the line about being earlier than that date.
             r.setMinDoE(Date::fromYmd(1900, 1, 1));
             // Entry on the day of birth itself counts as joining before being born, so equality
             // fails here. The age rule is checked independently and reports as well, ahead of the
             // birth rule.
             r.setDoEM(on(1950, 6, 15));
           },
           {beforeAge, bornAfterJoining}},
          {"leaving on the date of birth",
           [](clsInput& r) {
             r.setMinDoE(Date::fromYmd(1900, 1, 1));
             // Entry one day after birth keeps the rule about joining before birth quiet, which
             // leaves the leaving date to be judged by itself.
             r.setDoEM(on(1950, 6, 16));
             // Leaving on 15 June 1950 is both the day before the entry and the day of birth, so
             // it breaks two leaving rules on top of the age rule for the entry.
             r.setDoLMA(on(1950, 6, 15));
           },
           {beforeAge, "Cannot leave MPS before joining",
            "Miner cannot leave MPS before being born"}},
          // Without an entry date only its absence is reported for the entry.
          {"no entry date hides the rules of both dates",
           [](clsInput& r) {
             r.setDoEM(Variant::null());
             // This date lies before the birth on 15 June 1950 and would normally be reported. The
             // single expected line shows that the leaving rules are skipped too when there is no
             // entry date.
             r.setDoLMA(on(1950, 6, 1));
           },
           {noEntry}},
      });
  // The small mine was left on 31 August 1996. Leaving MPS on that same day passes, and one day
  // later fails, so the comparison allows equality.
  expectRows(smallMineCase,
             {{"leaving MPS after the small mine",
               [](clsInput& r) { r.setDoLMA(on(1996, 9, 1)); },
               {"The actual date of leaving Coal Industry must be on or after the date of leaving "
                "MPS"}},
              {"leaving both on one day", [](clsInput& r) { r.setDoLMA(on(1996, 8, 31)); }, {}}});
}

// BCSSS has to start on the day after MPS ends. With MPS left on 31 March 1990 only 1 April
// passes: 31 March is reported as overlapping and 2 April as leaving a gap, each with its own
// message. The age and date limits are changed on the record instead of moving the entry, because
// moving it would break this adjacency rule as well.
TEST_F(InputValidation, BCSSSService) {
  // The bracketed names come from the BCSSS grades set on the record, so this text must change
  // together with the grades in the test limits. The sample pension data, with four grades, gives
  // a longer list.
  const char* gradeList = "Grade for BCSSS must be in this list: [Clerical][Technical Staff]";
  expectRows(
      bcsssCase,
      {
          {"entry the day after leaving MPS", [](clsInput& r) { r.setDoEB(on(1990, 4, 1)); }, {}},
          {"entry on the MPS leaving date",
           [](clsInput& r) { r.setDoEB(on(1990, 3, 31)); },
           {"BCSSS service must come after MPS service has completed"}},
          {"entry two days after",
           [](clsInput& r) { r.setDoEB(on(1990, 4, 2)); },
           {"The model only caters for BCSSS service that starts immediately after MPS service"}},
          {"only with MPS",
           [](clsInput& r) {
             // Without MPS service there is nothing for BCSSS to follow on from. The 1980 entry,
             // ten years before the usual MPS leaving date, therefore brings no line.
             r.setMMPS(false);
             r.setDoEB(on(1980, 1, 1));
           },
           {}},
          {"no entry date, whatever the dates",
           [](clsInput& r) {
             // A missing entry date silences the rules that compare it, but the grade does not
             // depend on any date and is still checked, after the entry line.
             r.setDoEB(Variant::null());
             r.setGrade("Face Worker");
           },
           {"Miner's date of entry to BCSSS not specified but BCSSS service indicated", gradeList}},
          {"no leaving date",
           [](clsInput& r) { r.setDoLBA(Variant::null()); },
           {"Miner's actual date of leaving BCSSS not specified but BCSSS service indicated"}},
          {"before the first date",
           [](clsInput& r) { r.setMinDoEB(Date::fromYmd(1990, 4, 2)); },
           {"Miner's date of entry to BCSSS is earlier than 2 Apr 1990"}},
          {"before the minimum age",
           [](clsInput& r) { r.setMinBCSSSAge(40); },
           {"Miner cannot have entered BCSSS before turning 40"}},
          {"leaving after the latest date",
           [](clsInput& r) { r.setMaxEDoL(Date::fromYmd(1999, 12, 31)); },
           {"Miner's date of leaving BCSSS is later than 31 Dec 1999"}},
          {"leaving before joining",
           [](clsInput& r) { r.setDoLBA(on(1990, 3, 31)); },
           {"Cannot leave BCSSS before joining"}},
          {"grade not a BCSSS grade", [](clsInput& r) { r.setGrade("Deputy"); }, {gradeList}},
          {"grade after lighter work not a BCSSS grade",
           [](clsInput& r) {
             r.setLW(true);
             // The move needs a date, since lighter work without one is reported on its own and
             // would add a second line to this row.
             r.setDoMLW(on(1995, 1, 1));
             // The grade after the move is checked separately from the main grade, which stays
             // valid here, so only the message for the later grade appears.
             r.setGradeMLW("Deputy");
           },
           {"Grade after move to lighter work for BCSSS must be in this list: "
            "[Clerical][Technical Staff]"}},
          {"a BCSSS grade after lighter work",
           [](clsInput& r) {
             r.setLW(true);
             r.setDoMLW(on(1995, 1, 1));
             // The lower-case spelling is deliberate: it must be accepted as the listed grade
             // "Clerical".
             r.setGradeMLW("clerical");
           },
           {}},
      });
}

// CMCPS has a fixed first day, 6 April 1978, which is itself allowed. It has no minimum age of its
// own here: raising the MPS minimum to 28 is enough to bring the CMCPS age line. The rule against
// leaving after the coal industry also applies to this case, not just to small mines and
// contractors.
TEST_F(InputValidation, CMCPSService) {
  const char* leftAfterCoalIndustry =
      "The actual date of leaving Coal Industry must be on or after the date of leaving CMCPS";
  expectRows(cmcpsCase,
             {
                 {"the day before the scheme began",
                  [](clsInput& r) { r.setDoECMC(on(1978, 4, 5)); },
                  {"Miner's date of entry to CMCPS is earlier than 6 Apr 1978"}},
                 {"the day the scheme began", [](clsInput& r) { r.setDoECMC(on(1978, 4, 6)); }, {}},
                 {"no entry date",
                  [](clsInput& r) { r.setDoECMC(Variant::null()); },
                  {"Miner's date of entry to CMCPS not specified but CMCPS service indicated"}},
                 {"uses the MPS minimum age",
                  [](clsInput& r) { r.setMinMPSAge(28); },
                  {"Miner cannot have entered CMCPS before turning 28"}},
                 {"whatever the last employer",
                  [](clsInput& r) { r.setDoLCIA(on(1995, 6, 29)); },
                  {leftAfterCoalIndustry}},
             });
  // A contractor hears it twice: from CMCPS and from the contractor rules.
  expectRows(contractorCase, {{"a contractor leaving CMCPS after the industry",
                               [](clsInput& r) {
                                 // The contractor left the industry on 29 October 1999, so leaving
                                 // CMCPS on 1 January 2000 is too late. Both sets of rules add
                                 // their own line and equal lines are not merged, which is why the
                                 // text is expected twice.
                                 r.setMCMCPS(true);
                                 r.setDoECMC(on(1978, 4, 6));
                                 r.setDoLCMCA(on(2000, 1, 1));
                               },
                               {leftAfterCoalIndustry, leftAfterCoalIndustry}}});
}

// Outside employment must start after every other service the case has, and starting on the day
// that service ends is already too early. Its end is measured against the date of calculation, 1
// May 2024: that day passes and 2 May fails. The entry on 14 June 1966 is one day short of the
// 16th birthday and also precedes the end of MPS, which fixes the order of the two lines.
TEST_F(InputValidation, OutsideEmployment) {
  const char* afterMPS =
      "Actual Outside Employment service must come after MPS service has completed";
  expectRows(
      outsideCase,
      {
          {"no entry date",
           [](clsInput& r) { r.setDoES(Variant::null()); },
           {"Miner's date of entry to Outside Employment not specified but Outside Employment "
            "service indicated"}},
          {"no leaving date",
           [](clsInput& r) { r.setDoLSA(Variant::null()); },
           {"Miner's actual date of leaving Outside Employment not specified but Outside "
            "Employment service indicated"}},
          {"after the small mine",
           [](clsInput& r) {
             r.setLastEmp(PC_LastEmp_SmallMine);
             // Age 62 is the small-mine reason that needs no expected leaving date, so the row
             // does not pick up a line about a missing one.
             r.setERLCI(PC_SMERL_Age62);
             r.setDoLCIA(on(1996, 8, 31));
             // Starting on the very day the small mine was left breaks the rule; the outside
             // employment would have to begin on 1 September 1996 at the earliest.
             r.setDoES(on(1996, 8, 31));
           },
           {"Actual Outside Employment service must come after date of leaving coal "
            "industry/small mine"}},
          {"after CMCPS",
           [](clsInput& r) {
             r.setMCMCPS(true);
             r.setDoECMC(on(1978, 4, 6));
             // The outside entry is left as the case has it. Ending CMCPS on 1 April 1990 is
             // enough to make that entry too early, while it still comes after the end of MPS.
             r.setDoLCMCA(on(1990, 4, 1));
           },
           {"Actual Outside Employment service must come after CMCPS service has completed"}},
          {"after MPS", [](clsInput& r) { r.setDoES(on(1990, 3, 31)); }, {afterMPS}},
          {"after BCSSS",
           [](clsInput& r) {
             r.setGrade("Clerical");
             r.setMBCSSS(true);
             // BCSSS is made valid in itself, with a listed grade and an entry on the day after
             // MPS ends, so that the clash with the outside employment is the only thing left to
             // report.
             r.setDoEB(on(1990, 4, 1));
             r.setDoLBA(on(1995, 1, 1));
             r.setRfLBA(PC_LeaveVoluntary);
           },
           {"Actual Outside Employment service must come after BCSSS service has completed"}},
          // The service rules come before the age rule.
          {"after MPS, then too young",
           [](clsInput& r) { r.setDoES(on(1966, 6, 14)); },
           {afterMPS, "Miner cannot have entered Outside Employment before turning 16"}},
          // Measured against the date of calculation, not today.
          {"after the date of calculation",
           [](clsInput& r) { r.setDoLSA(on(2024, 5, 2)); },
           {"Miner's actual date of leaving Outside Employment cannot be a future date"}},
          {"on the date of calculation", [](clsInput& r) { r.setDoLSA(on(2024, 5, 1)); }, {}},
          {"no latest date", [](clsInput& r) { r.setMaxEDoL(Date::fromYmd(2005, 12, 31)); }, {}},
      });
}

// The expected reason decides what else is needed: age 62 stands alone, age 65 is refused, and
// other reasons require an expected date that is not before the actual one. The mine was left on
// 31 August 1996, so an expected date of 30 August fails by one day. Removing MPS gives two lines,
// because the small-mine rule and the general rule that a case needs some service both apply.
TEST_F(InputValidation, SmallMine) {
  expectRows(
      smallMineCase,
      {
          {"no leaving date",
           [](clsInput& r) { r.setDoLCIA(Variant::null()); },
           {"For Small Mine calculations you must give the actual date of leaving the Small "
            "Mine"}},
          {"no expected reason",
           [](clsInput& r) { r.setERLCI(PC_SMERL_NotSet); },
           {"You must give an expected reason for leaving if the last coal employer was a Small "
            "Mine"}},
          {"age 65",
           [](clsInput& r) { r.setERLCI(PC_SMERL_Age65); },
           {"Age 65 is not a valid expected reason for leaving for Small Mines"}},
          {"age 62 needs no expected date",
           [](clsInput& r) {
             r.setERLCI(PC_SMERL_Age62);
             // The expected date is cleared explicitly so that the row cannot pass thanks to a
             // date set by the clean case.
             r.setInputDoLCIE(Variant::null());
           },
           {}},
          {"S4a other reason without an expected date",
           [](clsInput& r) {
             r.setERLCI(PC_SMERL_Other);
             r.setInputDoLCIE(Variant::null());
           },
           {"If Small Mine expected reason for leaving is anything other Age 62 then you must "
            "give the expected date of leaving"}},
          {"S4b leaving after the expected date",
           [](clsInput& r) { r.setInputDoLCIE(on(1996, 8, 30)); },
           {"The date of leaving the small mine must be on or before the expected date of "
            "leaving the small mine"}},
          {"no MPS service",
           [](clsInput& r) { r.setMMPS(false); },
           {"You must have MPS service to do a Small Mines calculation",
            "Miner must have MPS, BCSSS, CMCPS or Outside Employment pensionable service or "
            "must be a contractor or there is nothing to calculate"}},
      });
}

// Contractors follow different reasons from small mines: age 62 and closure are refused, and Other
// demands an expected date. Entry to the last employment must be strictly before leaving, so 29
// October 1999 for both is an error, although joining and leaving MPS on one day is allowed.
TEST_F(InputValidation, Contractor) {
  const char* invalidReason =
      "An invalid expected reason for leaving the coal industry has been entered";
  expectRows(
      contractorCase,
      {
          {"no expected reason",
           [](clsInput& r) { r.setERLCI(PC_SMERL_NotSet); },
           {"You must give an expected reason for leaving for contractors"}},
          {"age 62", [](clsInput& r) { r.setERLCI(PC_SMERL_Age62); }, {invalidReason}},
          {"closure", [](clsInput& r) { r.setERLCI(PC_SMERL_Closure); }, {invalidReason}},
          {"other without an expected date",
           [](clsInput& r) { r.setERLCI(PC_SMERL_Other); },
           {"If expected reason for leaving is Other then you must give the expected date of "
            "leaving"}},
          {"no leaving date",
           [](clsInput& r) { r.setDoLCIA(Variant::null()); },
           {"For Contractors you must give the actual date of leaving Coal Industry"}},
          {"leaving after the expected date",
           [](clsInput& r) {
             r.setERLCI(PC_SMERL_Other);
             // The contractor's actual leaving date is 29 October 1999, so this expected date is
             // one day too early. Equal dates would pass.
             r.setInputDoLCIE(on(1999, 10, 28));
           },
           {"The date of leaving the coal industry must be on or before the expected date of "
            "leaving the coal industry"}},
          {"no entry to the last employment",
           [](clsInput& r) { r.setDoECE(Variant::null()); },
           {"For Contractors with no CMCPS you must give the date of entry to last period of "
            "employment with the Contractor"}},
          {"leaving on the day of entry",
           [](clsInput& r) { r.setDoECE(on(1999, 10, 29)); },
           {"The actual date of leaving Coal Industry must be after the date of entry to last "
            "period of employment"}},
      });
}

// With a birth date of 15 June 1950 the 65th birthday is 15 June 2015. Validation works out this
// date and writes it into the record's expected leaving date, so the last check holds only after
// Validate has run.
TEST_F(InputValidation, ContractorLeavingAt65IsExpectedToLeaveOnThe65thBirthday) {
  contractorCase(record);
  // Leaving on the birthday itself is the latest day that still passes, because the actual date
  // must be on or before the expected one.
  record.setDoLCIA(on(2015, 6, 15));
  EXPECT_TRUE(record.Validate()) << record.ValidateMsg() << record.ValidateWarning();
  EXPECT_EQ(record.InputDoLCIE(), on(2015, 6, 15));
}

// A loss before entry to a scheme is necessarily before leaving it too, so it gives two lines,
// entry first. A loss between the two gives only the leaving line: 30 March 1990 is reported,
// while 31 March, the leaving date itself, is accepted.
TEST_F(InputValidation, EarningsLossDate) {
  const char* beforeLeavingMPS =
      "Date of earnings loss should normally be after date of leaving MPS";
  expectRows(liveMPSCase,
             {
                 {"after the latest date",
                  [](clsInput& r) { r.setDoEL(on(2036, 1, 1)); },
                  {"Date of earnings loss is later than 31 Dec 2035"}},
                 {"before entering MPS",
                  [](clsInput& r) { r.setDoEL(on(1966, 8, 31)); },
                  {"Date of earnings loss must be after date of entry to MPS", beforeLeavingMPS}},
                 {"before leaving MPS",
                  [](clsInput& r) { r.setDoEL(on(1990, 3, 30)); },
                  {beforeLeavingMPS}},
                 {"on the leaving date", [](clsInput& r) { r.setDoEL(on(1990, 3, 31)); }, {}},
             });
  expectRows(cmcpsCase,
             {{"before entering CMCPS",
               [](clsInput& r) { r.setDoEL(on(1978, 4, 5)); },
               {"Date of earnings loss must be after date of entry to CMCPS",
                "Date of earnings loss should normally be after date of leaving CMCPS"}}});
  // 31 March 1990 is the day MPS was left and the day before BCSSS began. The MPS rules would
  // accept it, so both lines come from BCSSS.
  expectRows(bcsssCase,
             {{"before entering BCSSS",
               [](clsInput& r) { r.setDoEL(on(1990, 3, 31)); },
               {"Date of earnings loss must be after date of entry to BCSSS",
                "Date of earnings loss should normally be after date of leaving to BCSSS"}}});
  // The same date, 1 January 2036, is reported for the live MPS case as later than the latest
  // date. No line here shows that the earnings-loss rules are passed over for small mines.
  expectRows(smallMineCase,
             {{"not for a small mine", [](clsInput& r) { r.setDoEL(on(2036, 1, 1)); }, {}}});
}

TEST_F(InputValidation, LighterWork) {
  // Builds the change for a row from a date alone. The date is captured by value because the
  // returned lambda runs after this call has ended, when a reference to the parameter would
  // dangle.
  const auto moved = [](Variant when) {
    return [when](clsInput& r) {
      r.setLW(true);
      r.setDoMLW(when);
    };
  };
  // The limits run from the birth on 15 June 1950 to 31 December 2035. A move on 14 June 1950
  // breaks both the birth and the age rule, one on 14 June 1965 only the age rule, and one on the
  // 15th birthday neither.
  expectRows(liveMPSCase, {
                              {"no date",
                               moved(Variant::null()),
                               {"If there is a move to lighter work the date must be given"}},
                              {"after the latest date",
                               moved(on(2036, 1, 1)),
                               {"Miner's date of move to lighter work is later than 31 Dec 2035"}},
                              {"before birth",
                               moved(on(1950, 6, 14)),
                               {"Miner cannot have moved to lighter work before they were born",
                                "Miner cannot have moved to lighter work before turning 15"}},
                              {"the day before the 15th birthday",
                               moved(on(1965, 6, 14)),
                               {"Miner cannot have moved to lighter work before turning 15"}},
                              {"on the 15th birthday", moved(on(1965, 6, 15)), {}},
                              {"without a date of birth only the latest date",
                               [](clsInput& r) {
                                 // The birth and age rules have nothing to compare with once the
                                 // date of birth is gone, so they must stay silent. The
                                 // latest-date rule does not need it and still reports 1 January
                                 // 2036.
                                 r.setDoB(Variant::null());
                                 r.setLW(true);
                                 r.setDoMLW(on(2036, 1, 1));
                               },
                               {"Miner's date of birth not specified",
                                "Miner's date of move to lighter work is later than 31 Dec 2035"}},
                          });
}

}  // namespace
}  // namespace pc::engine
