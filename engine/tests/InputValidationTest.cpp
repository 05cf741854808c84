// clsInput::Validate as a whole: the values it fills in, how findings and
// the result are built, the warnings' place, and the ratification rule.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "common/core/Error.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "engine/input/validation/LastEmployerText.h"
#include "engine/tests/InputValidationTestSupport.h"

namespace pc::engine {
namespace {

using namespace testing;
using pc::testing::errorRaisedBy;

// The record refuses Null for the date of calculation but is left without
// one: the way a host's case arrives without it.
void dropDoC(clsInput& r) {
  ASSERT_TRUE(errorRaisedBy([&] { r.setDoC(Variant::null()); }));
}

TEST_F(InputValidation, CleanCasesOfEveryKindValidateWithoutFindings) {
  for (auto clean : {&liveMPSCase, &bcsssCase, &cmcpsCase, &smallMineCase, &contractorCase}) {
    clean(record);
    // Hosts validate through the record's interface.
    InputRecord& host = record;
    EXPECT_TRUE(host.Validate());
    EXPECT_EQ(host.ValidationResult(), PC_ValidationOkay);
    EXPECT_EQ(host.ValidateMsg(), "");
    EXPECT_EQ(host.ValidateWarning(), "");
  }
}

TEST_F(InputValidation, MissingDateOfCalculationIsReportedAndBecomesToday) {
  liveMPSCase(record);
  dropDoC(record);
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidateMsg(), "\r\nNo Date of Calculation specified");
  EXPECT_EQ(record.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(record.DoC(), Variant(today()));
  // The filled-in date stays, so a second validation finds nothing.
  EXPECT_TRUE(record.Validate());
  EXPECT_EQ(record.ValidateMsg(), "");
}

TEST_F(InputValidation, TodayStandsInForTheMissingDateInLaterRules) {
  liveMPSCase(record);
  dropDoC(record);
  // Outside employment may not end after the date of calculation.
  record.setMSERPS(true);
  record.setDoES(on(2000, 1, 1));
  record.setDoLSA(on(2024, 6, 2));
  EXPECT_EQ(errors(), (Lines{"No Date of Calculation specified",
                             "Miner's actual date of leaving Outside Employment cannot be a "
                             "future date"}));
}

TEST_F(InputValidation, EveryLineFollowsTheRecordsSeparator) {
  liveMPSCase(record);
  record.setGrade("");
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidateMsg(), "\r\nNo Grade specified");

  record.setValidateMsgSeparator(" | ");
  record.setImpC(40.0);  // a warning, hidden by the error
  record.setDoEM(Variant::null());
  record.Validate();
  EXPECT_EQ(record.ValidateMsg(),
            " | No Grade specified | Miner's date of entry to MPS not specified but MPS service "
            "indicated");
  EXPECT_EQ(record.ValidateWarning(), "");
}

TEST_F(InputValidation, EachRunStartsAfresh) {
  liveMPSCase(record);
  record.setImpC(25.0);
  record.setImpO(6.0);
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationWarnings);
  record.setImpO(5.0);
  EXPECT_TRUE(record.Validate());
  EXPECT_EQ(record.ValidateWarning(), "");
  EXPECT_EQ(record.ValidationResult(), PC_ValidationOkay);
}

TEST_F(InputValidation, WarningsAreLookedForOnlyWhenThereIsNoError) {
  liveMPSCase(record);
  record.setImpC(20.0);
  record.setImpO(10.5);
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationWarnings);
  EXPECT_EQ(linesOf(record.ValidateWarning()),
            (Lines{"Total reduction in life expectancy is greater than 30 years - this needs "
                   "confirmation"}));
  EXPECT_EQ(record.ValidateMsg(), "");
  // Warnings only: the host may now accept them.
  record.setWarningOverride(true);
  EXPECT_TRUE(record.WarningOverride());

  // Any error, and a BCSSS grade without BCSSS service as well: no warning.
  record.setGrade("Clerical");
  record.setDoLMA(Variant::null());
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(errors(), (Lines{"Miner's actual date of leaving MPS not specified but MPS service "
                             "indicated"}));
  EXPECT_EQ(record.ValidateWarning(), "");
}

TEST_F(InputValidation, FillsInWhatTheCaseLeftOpenAndKeepsIt) {
  record.Clear();
  // Only what the basics need; last employer, sex, lighter work, other
  // work and the strike are left open.
  record.setDoC(on(2024, 5, 1));
  record.setGrade("Face Worker");
  record.setLC(false);
  record.setImpC(0.0);
  record.setImpO(0.0);
  record.setRecoverableQuantum(0.0);
  record.setDoB(on(1950, 6, 15));
  record.setCD(false);
  record.setMarried(PC_MarriedNo);
  record.setOEProp(0.5);
  record.setSP(true);
  record.setMMPS(true);
  record.setDoEM(on(1966, 9, 1));
  record.setDoLMA(on(1983, 3, 31));
  ASSERT_FALSE(record.CSexGiven());

  EXPECT_TRUE(record.Validate()) << record.ValidateMsg();
  EXPECT_EQ(record.LastEmp(), PC_LastEmp_BritishCoal);
  EXPECT_EQ(record.CSex(), PC_SexMale);
  EXPECT_TRUE(record.CSexGiven());
  EXPECT_FALSE(record.LW());
  EXPECT_TRUE(record.LWGiven());
  EXPECT_TRUE(record.OW());
  EXPECT_TRUE(record.OWGiven());
  EXPECT_EQ(record.StrikeStart(), on(1984, 3, 12));
  EXPECT_EQ(record.StrikeEnd(), on(1985, 3, 3));
  EXPECT_TRUE(record.StrikeStartGiven());
  // Left MPS before the strike began.
  EXPECT_FALSE(record.Strike());
  EXPECT_TRUE(record.StrikeGiven());
  EXPECT_FALSE(record.SmallMineFlag());
  EXPECT_FALSE(record.ContractorFlag());
}

TEST_F(InputValidation, SmallMineAndContractorCasesLoseBCSSSAndLighterWork) {
  struct Row {
    void (*clean)(clsInput&);
    const char* grade;
    bool smallMine;
  };
  for (const Row& row :
       {Row{&smallMineCase, "Small Mine", true}, Row{&contractorCase, "Contractor", false}}) {
    SCOPED_TRACE(row.grade);
    row.clean(record);
    record.setMBCSSS(true);
    record.setLW(true);
    record.setGrade("Deputy");
    EXPECT_TRUE(record.Validate()) << record.ValidateMsg();
    EXPECT_EQ(record.Grade(), row.grade);
    EXPECT_FALSE(record.MBCSSS());
    EXPECT_FALSE(record.LW());
    EXPECT_EQ(record.SmallMineFlag(), row.smallMine);
    EXPECT_EQ(record.ContractorFlag(), !row.smallMine);
  }
  // The flags describe the last run.
  liveMPSCase(record);
  record.Validate();
  EXPECT_FALSE(record.SmallMineFlag());
  EXPECT_FALSE(record.ContractorFlag());
}

TEST_F(InputValidation, AFillInTheRecordRefusesReachesTheCaller) {
  smallMineCase(record);
  ASSERT_TRUE(record.Validate());
  // A grade list without "Small Mine": the grade cannot be filled in.
  record.setValidGrades("\0Face Worker\0Contractor\0"s);
  const auto raised = errorRaisedBy([&] { record.Validate(); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(realErrorNumber(raised->number()), 900);
  // The result of the run before stays; the refused grade does not.
  EXPECT_EQ(record.ValidationResult(), PC_ValidationOkay);
  EXPECT_EQ(record.ValidateMsg(), "");
  EXPECT_EQ(record.Grade(), "");
}

TEST_F(InputValidation, ACaseNeedsServiceOrAContractor) {
  const Lines nothing = {
      "Miner must have MPS, BCSSS, CMCPS or Outside Employment pensionable service or must be a "
      "contractor or there is nothing to calculate"};
  expectRows(liveMPSCase, {
                              {"no service", [](clsInput& r) { r.setMMPS(false); }, nothing},
                              {"outside employment only",
                               [](clsInput& r) {
                                 r.setMMPS(false);
                                 r.setMSERPS(true);
                                 r.setDoES(on(1991, 1, 1));
                                 r.setDoLSA(on(2001, 1, 1));
                               },
                               {}},
                          });
  // A contractor without any scheme is a case of its own.
  expectRows(contractorCase, {{"contractor", [](clsInput&) {}, {}}});
}

// The ratification of each case type, as an error and, when every
// calculation is allowed, as a warning line that leaves the result alone.
TEST_F(InputValidation, UnratifiedCaseTypesAreErrorsUnlessEveryCalculationIsAllowed) {
  struct Row {
    const char* type;
    void (*clean)(clsInput&);
    bool deceased;
    void (clsInput::*unratify)(bool);
    const char* text;
  };
  const Row rows[] = {
      {"MPS live", &liveMPSCase, false, &clsInput::setMPSLive,
       "The model has not yet been ratified for MPS Live cases - you can save results and recalc "
       "when a newer version is released"},
      {"MPS deceased", &liveMPSCase, true, &clsInput::setMPSDeceased,
       "The model has not yet been ratified for MPS Deceased cases - you can save results and "
       "recalc when a newer version is released"},
      {"BCSSS live", &bcsssCase, false, &clsInput::setBCSSSLive,
       "The model has not yet been ratified for BCSSS Live cases - you can save results and "
       "recalc when a newer version is released"},
      {"BCSSS deceased", &bcsssCase, true, &clsInput::setBCSSSDeceased,
       "The model has not yet been ratified for BCSSS Deceased cases - you can save results and "
       "recalc when a newer version is released"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type);
    for (const bool allowAll : {false, true}) {
      setLimits(record);
      row.clean(record);
      if (row.deceased) {
        record.setDoD(on(2020, 2, 2));
        record.setDC(true);
      }
      (record.*row.unratify)(false);
      record.setALLOWALLCALC(allowAll);
      EXPECT_EQ(record.Validate(), allowAll);
      if (allowAll) {
        EXPECT_EQ(record.ValidationResult(), PC_ValidationOkay);
        EXPECT_EQ(record.ValidateMsg(), "");
        EXPECT_EQ(linesOf(record.ValidateWarning()), Lines{row.text});
      } else {
        EXPECT_EQ(record.ValidationResult(), PC_ValidationErrors);
        EXPECT_EQ(linesOf(record.ValidateMsg()), Lines{row.text});
        EXPECT_EQ(record.ValidateWarning(), "");
      }
    }
  }
}

TEST_F(InputValidation, RatificationFollowsTheSchemesOfTheCase) {
  // MPS with BCSSS is judged by the BCSSS flags alone.
  bcsssCase(record);
  record.setMPSLive(false);
  EXPECT_TRUE(record.Validate()) << record.ValidateMsg();
  // A CMCPS case by none.
  for (auto unratify : {&clsInput::setMPSLive, &clsInput::setMPSDeceased, &clsInput::setBCSSSLive,
                        &clsInput::setBCSSSDeceased})
    (record.*unratify)(false);
  cmcpsCase(record);
  EXPECT_TRUE(record.Validate()) << record.ValidateMsg();
}

TEST_F(InputValidation, AllowedRatificationLineFollowsTheWarnings) {
  liveMPSCase(record);
  record.setMPSLive(false);
  record.setALLOWALLCALC(true);
  record.setImpC(31.0);
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationWarnings);
  EXPECT_EQ(linesOf(record.ValidateWarning()),
            (Lines{"Total reduction in life expectancy is greater than 30 years - this needs "
                   "confirmation",
                   "The model has not yet been ratified for MPS Live cases - you can save results "
                   "and recalc when a newer version is released"}));

  // With an error the ratification line is still given, as a warning line.
  record.setGrade("");
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationErrors);
  EXPECT_EQ(linesOf(record.ValidateWarning()),
            (Lines{"The model has not yet been ratified for MPS Live cases - you can save results "
                   "and recalc when a newer version is released"}));
  // Clear forgets the permission.
  liveMPSCase(record);
  EXPECT_FALSE(record.Validate());
  EXPECT_EQ(record.ValidationResult(), PC_ValidationErrors);
}

// Whatever the fields hold, validation reports lines and never raises.
TEST_F(InputValidation, OddValuesAreReportedNeverRaised) {
  struct Row {
    const char* what;
    void (*clean)(clsInput&);
    std::function<void(clsInput&)> arrange;
  };
  const Row rows[] = {
      // Birthdays beyond the last day of the calendar.
      {"born in 9999", &liveMPSCase, [](clsInput& r) { r.setDoB(on(9999, 12, 31)); }},
      {"contractor born in 9990 leaving at 65", &contractorCase,
       [](clsInput& r) { r.setDoB(on(9990, 1, 1)); }},
      {"extreme age limits", &outsideCase,
       [](clsInput& r) {
         r.setMinMPSAge(32767);
         r.setMinSERPSAge(-32768);
         r.setStatePensionAgeLimit(-32768);
         r.setDoD(on(100, 1, 1));
         r.setMinDeathAge(32767);
         r.setOW(true);
         r.setOEProp(1.0);
         r.setSP(false);
         r.setNSEDoJOE(on(100, 1, 1));
         r.setNSEDoLOE(on(9999, 12, 31));
       }},
      {"impairments not a number", &liveMPSCase,
       [](clsInput& r) { r.setImpC(std::numeric_limits<double>::quiet_NaN()); }},
      {"options outside their lists", &bcsssCase,
       [](clsInput& r) {
         r.setMarried(MarriedOptions{9});
         r.setSpouseAlive(SpouseAliveOptions{-3});
         r.setERLCI(ERLOptions{12});
         r.setRfLBA(LeaveReason{77});
       }},
      {"limits never given", &liveMPSCase,
       [](clsInput& r) {
         clsInput fresh;
         r = fresh;
         liveMPSCase(r);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    setLimits(record);
    row.clean(record);
    row.arrange(record);
    EXPECT_FALSE(errorRaisedBy([&] { record.Validate(); }));
    EXPECT_NE(record.ValidationResult(), PC_ValidationUnchecked);
  }
  // No birthday to expect the contractor to leave on: the date stays open.
  contractorCase(record);
  record.setDoB(on(9990, 1, 1));
  record.Validate();
  EXPECT_TRUE(record.InputDoLCIE().isEmpty());
  EXPECT_EQ(errors(), (Lines{"Miner's date of birth must be before date of calculation",
                             "Miner's date of birth cannot be a future date"}));
}

TEST(FormatLastEmployer, NamesTheThreeEmployers) {
  EXPECT_EQ(FormatLastEmployer(PC_LastEmp_BritishCoal), "British Coal");
  EXPECT_EQ(FormatLastEmployer(PC_LastEmp_SmallMine), "Small Mine");
  EXPECT_EQ(FormatLastEmployer(PC_LastEmp_Contractor), "Contractor");
  EXPECT_EQ(FormatLastEmployer(PC_LastEmp_NotSet), "Invalid last employer option entered");
  EXPECT_EQ(FormatLastEmployer(LastEmployerOptions{7}), "Invalid last employer option entered");
}

}  // namespace
}  // namespace pc::engine
