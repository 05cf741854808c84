#pragma once
#include "engine/api/EngineErrors.h"
#include "engine/input/InputRules.h"
// The members of clsInput in interface order, one line each:
//   X(name, kind, rule, access, initial)
// (engine/core/MemberList.h explains the columns; engine/input/InputRules.h
// the record's own rules). Plain fields are stored as given (AsGiven);
// Marked ones also set the given mark the validation asks about. Dates are
// DateOrNull: a Variant holding Null or a Date, each with the error a
// refused write raises. Members written by hand (OwnAll) have checks of
// their own, in clsInputChecks.cpp. Clear puts every member back to its
// initial value, except those marked keep.
#define PC_INPUT_MEMBERS(X)                                                                      \
  X(ClaimantName, Text, AsGiven, Public, "")                                                     \
  X(SolicitorRef, Text, AsGiven, Public, "")                                                     \
  X(VORNARef, Text, AsGiven, Public, "")                                                         \
  X(ClaimantExtraLabel, Text, AsGiven, Public, "")                                               \
  X(ClaimantExtra, Text, AsGiven, Public, "")                                                    \
  X(RecoverableQuantum, Double, MarkedElseMinusOne, Public, 0.0)                                 \
  X(DoB, DateOrNull, InputDate<errors::InvalidDateOfBirth>, Public, null)                        \
  X(CSex, Sex, Marked, Public, PC_SexMale)                                                       \
  X(Jurisdiction, Jurisdiction, AsGiven, Public, PC_JurEnglandWales)                             \
  X(CoMorbidPct, Double, MarkedElseMinusOne, Public, 0.0)                                        \
  X(CD, Boolean, Marked, Public, false)                                                          \
  X(DoD, DateOrNull, DeathDate<errors::InvalidDateOfDeath>, Public, null)                        \
  X(DC, Boolean, Marked, Public, false)                                                          \
  X(CM, Boolean, AsGiven, Retired, keep)                                                         \
  X(SpDoB, DateOrNull, InputDate<errors::InvalidSpouseDateOfBirth>, Public, null)                \
  X(SDoD, DateOrNull, InputDate<errors::InvalidSpouseDateOfDeath>, Public, null)                 \
  X(ImpC, Double, Marked, Public, 0.0)                                                           \
  X(ImpO, Double, Marked, Public, 0.0)                                                           \
  X(OgdenVersion, Text, AsGiven, OwnAll, "")                                                     \
  X(MAPLifeExpectancy, Double, AsGiven, Public, 0.0)                                             \
  X(MMPS, Boolean, AsGiven, Public, false)                                                       \
  X(DoEM, DateOrNull, InputDate<errors::InvalidDateEnteredMPS>, Public, null)                    \
  X(DoLMA, DateOrNull, InputDate<errors::InvalidDateLeftMPS>, Public, null)                      \
  X(MBCSSS, Boolean, AsGiven, Public, false)                                                     \
  X(DoEB, DateOrNull, InputDate<errors::InvalidDateEnteredBCSSS>, Public, null)                  \
  X(DoLBA, DateOrNull, InputDate<errors::InvalidDateLeftBCSSS>, Public, null)                    \
  X(RfLBA, LeaveReason, AsGiven, Public, LeaveReason{0})                                         \
  X(MSERPS, Boolean, AsGiven, Public, false)                                                     \
  X(DoES, DateOrNull, InputDate<errors::InvalidDateEnteredSERPS>, Public, null)                  \
  X(DoLSA, DateOrNull, InputDate<errors::InvalidDateLeftSERPS>, Public, null)                    \
  X(Grade, Text, AsGiven, OwnAll, "")                                                            \
  X(LC, Boolean, Marked, Public, false)                                                          \
  X(DoEL, DateOrNull, InputDate<errors::InvalidDateOfEarningsLoss>, Public, null)                \
  X(LW, Boolean, Marked, Public, false)                                                          \
  X(DoMLW, DateOrNull, MarkedDateOrNull<errors::InvalidDateOfLighterWork>, Public, null)         \
  X(GradeMLW, Text, Marked, OwnAll, "")                                                          \
  X(Strike, Boolean, Marked, Public, false)                                                      \
  X(StrikeStart, DateOrNull, MarkedDate<errors::InvalidStrikeStart>, Public, null)               \
  X(StrikeEnd, DateOrNull, MarkedDate<errors::InvalidStrikeEnd>, Public, null)                   \
  X(OW, Boolean, Marked, Public, false)                                                          \
  X(SP, Boolean, Marked, Public, false)                                                          \
  X(OEProp, Double, Marked, Public, 0.0)                                                         \
  X(NSEDoJOE, DateOrNull, InputDate<errors::InvalidDateJoinedOtherWork>, Public, null)           \
  X(NSEDoLOE, DateOrNull, InputDate<errors::InvalidDateLeftOtherWork>, Public, null)             \
  X(DoC, DateOrNull, RequiredDate<errors::InvalidDateOfCalculation>, Public, null)               \
  X(ValidateMsg, Text, AsGiven, EngineSets, "")                                                  \
  X(ValidateWarning, Text, AsGiven, EngineSets, "")                                              \
  X(ValidateMsgSeparator, Text, AsGiven, Public, keep)                                           \
  X(WarningOverride, Boolean, AsGiven, OwnAll, false)                                            \
  X(LastError, Text, AsGiven, Computed, keep)                                                    \
  X(ValidationResult, ValidationResults, AsGiven, EngineSets, PC_ValidationUnchecked)            \
  X(ALLOWALLCALC, Boolean, AsGiven, HostSets, false)                                             \
  X(Married, MarriedOptions, Marked, Public, PC_MarriedNo)                                       \
  X(SpouseAlive, SpouseAliveOptions, Marked, Public, PC_SpAliveYes)                              \
  X(ForceNoExpectedStrike, Boolean, Marked, Public, false)                                       \
  X(LEAdj, Integer, AsGiven, OwnAll, 0)                                                          \
  X(LastEmp, LastEmployerOptions, AsGiven, OwnAll, PC_LastEmp_NotSet)                            \
  X(ERLCI, ERLOptions, AsGiven, Public, PC_SMERL_NotSet)                                         \
  X(InputDoLCIE, DateOrNull, EmptyWhenNullDate<errors::InvalidExpectedDateLeftIndustry>, Public, \
    null)                                                                                        \
  X(DoLCIA, DateOrNull, InputDate<errors::InvalidActualDateLeftIndustry>, Public, null)          \
  X(DoECE, DateOrNull, InputDate<errors::InvalidDateEnteredContractor>, Public, null)            \
  X(MCMCPS, Boolean, AsGiven, Public, false)                                                     \
  X(DoECMC, DateOrNull, InputDate<errors::InvalidDateEnteredCMCPS>, Public, null)                \
  X(DoLCMCA, DateOrNull, InputDate<errors::InvalidDateLeftCMCPS>, Public, null)

// The engine's limits and lists, copied from the model parameters by the
// engine right after it makes the record. Only the engine sets them; Clear
// keeps them; each holds its kind's zero value until set; none is reached
// by name.
#define PC_INPUT_LIMITS(X)                                  \
  X(ValidGrades, Text, AsGiven, Unlisted, keep)             \
  X(OgdenList, Text, AsGiven, Unlisted, keep)               \
  X(MaxAge, Integer, AsGiven, Unlisted, keep)               \
  X(MinDoE, Date, AsGiven, Unlisted, keep)                  \
  X(MinBirthDate, Date, AsGiven, Unlisted, keep)            \
  X(MaxBirthDate, Date, AsGiven, Unlisted, keep)            \
  X(MinDeathDate, Date, AsGiven, Unlisted, keep)            \
  X(MinDeathAge, Integer, AsGiven, Unlisted, keep)          \
  X(MinMPSAge, Integer, AsGiven, Unlisted, keep)            \
  X(MinDoEB, Date, AsGiven, Unlisted, keep)                 \
  X(MinBCSSSAge, Integer, AsGiven, Unlisted, keep)          \
  X(MinSERPSAge, Integer, AsGiven, Unlisted, keep)          \
  X(MaxSpouseAgeDiff, Integer, AsGiven, Unlisted, keep)     \
  X(MinSpouseAge, Integer, AsGiven, Unlisted, keep)         \
  X(MaxEDoL, Date, AsGiven, Unlisted, keep)                 \
  X(StatePensionAgeLimit, Integer, AsGiven, Unlisted, keep) \
  X(BCSSSGrade, Text, AsGiven, Unlisted, keep)              \
  X(BCSSSGrades, Text, AsGiven, Unlisted, keep)             \
  X(ExpectStrikeText, Text, AsGiven, Unlisted, keep)        \
  X(SpouseDoDAssume, Boolean, AsGiven, Unlisted, keep)      \
  X(MPSLive, Boolean, AsGiven, Unlisted, keep)              \
  X(MPSDeceased, Boolean, AsGiven, Unlisted, keep)          \
  X(BCSSSLive, Boolean, AsGiven, Unlisted, keep)            \
  X(BCSSSDeceased, Boolean, AsGiven, Unlisted, keep)        \
  X(SPList, Text, AsGiven, Unlisted, keep)                  \
  X(DefaultLastEmployer, Integer, AsGiven, Unlisted, keep)

// Every member of the record.
#define PC_INPUT_ALL_MEMBERS(X) \
  PC_INPUT_MEMBERS(X)           \
  PC_INPUT_LIMITS(X)
