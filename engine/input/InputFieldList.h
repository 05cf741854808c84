#pragma once
#include "engine/api/EngineErrors.h"
// The members of clsInput in interface order, declared once: the record's
// storage, its accessors, Clear and its by-name table are generated from
// this list. Each line gives a member's whole store rule.
//
//   FIELD(name, kind, initial, mark)   stores the value unchanged
//       mark NoMark:             no given mark
//            Marked:             every write sets the given mark
//            MarkedElseMinusOne: every write sets it; reads -1 while unset
//   DATE(name, errors::error, rule)            date family: Null or a date (no time
//       of day) is stored; anything else stores Null and raises `error`
//       rule Plain:              nothing more
//            NullRejected:       Null is stored, then raises `error` too
//            SetsCD:             a date first sets CD; reads raise 901
//                                while CD is False
//            EmptyWhenNull:      reads an Empty value while Null
//            MarkedByDate:       given mark True after a date only
//            MarkedByDateOrNull: given mark True after a date or Null
//   CHECKED(name, kind, initial)       a check of its own, in clsInputChecks.cpp
//   RETIRED(name, kind, error)         no value: read and write raise `error`
//   (errors are named by engine/api/EngineErrors.h)
//   RESULT(name, kind, initial)        validation's finding; read only to hosts
//   WRITEONLY(name, kind, initial)     set by the host, read by validation
//   KEPT(name, kind, initial)          read and write; Clear keeps it
//   PASSED(name, kind)                 read only, passed on from elsewhere
//
// Kinds: Text, Double, Boolean, Integer (16-bit), DateOrNull (a Variant
// holding Null or a Date), and the enumerations Sex, Jurisdiction,
// LeaveReason, MarriedOptions, SpouseAliveOptions, ERLOptions,
// LastEmployerOptions, ValidationResults (32-bit).
#define PC_INPUT_MEMBERS(FIELD, DATE, CHECKED, RETIRED, RESULT, WRITEONLY, KEPT, PASSED) \
  FIELD(ClaimantName, Text, "", NoMark)                                                  \
  FIELD(SolicitorRef, Text, "", NoMark)                                                  \
  FIELD(VORNARef, Text, "", NoMark)                                                      \
  FIELD(ClaimantExtraLabel, Text, "", NoMark)                                            \
  FIELD(ClaimantExtra, Text, "", NoMark)                                                 \
  FIELD(RecoverableQuantum, Double, 0.0, MarkedElseMinusOne)                             \
  DATE(DoB, errors::InvalidDateOfBirth, Plain)                                                                  \
  FIELD(CSex, Sex, PC_SexMale, Marked)                                                   \
  FIELD(Jurisdiction, Jurisdiction, PC_JurEnglandWales, NoMark)                          \
  FIELD(CoMorbidPct, Double, 0.0, MarkedElseMinusOne)                                    \
  FIELD(CD, Boolean, false, Marked)                                                      \
  DATE(DoD, errors::InvalidDateOfDeath, SetsCD)                                                                 \
  FIELD(DC, Boolean, false, Marked)                                                      \
  RETIRED(CM, Boolean, errors::MarriedSuperseded)                                                              \
  DATE(SpDoB, errors::InvalidSpouseDateOfBirth, Plain)                                                                \
  DATE(SDoD, errors::InvalidSpouseDateOfDeath, Plain)                                                                 \
  FIELD(ImpC, Double, 0.0, Marked)                                                       \
  FIELD(ImpO, Double, 0.0, Marked)                                                       \
  CHECKED(OgdenVersion, Text, "")                                                        \
  FIELD(MAPLifeExpectancy, Double, 0.0, NoMark)                                          \
  FIELD(MMPS, Boolean, false, NoMark)                                                    \
  DATE(DoEM, errors::InvalidDateEnteredMPS, Plain)                                                                 \
  DATE(DoLMA, errors::InvalidDateLeftMPS, Plain)                                                                \
  FIELD(MBCSSS, Boolean, false, NoMark)                                                  \
  DATE(DoEB, errors::InvalidDateEnteredBCSSS, Plain)                                                                 \
  DATE(DoLBA, errors::InvalidDateLeftBCSSS, Plain)                                                                \
  FIELD(RfLBA, LeaveReason, LeaveReason{0}, NoMark)                                  \
  FIELD(MSERPS, Boolean, false, NoMark)                                                  \
  DATE(DoES, errors::InvalidDateEnteredSERPS, Plain)                                                                 \
  DATE(DoLSA, errors::InvalidDateLeftSERPS, Plain)                                                                \
  CHECKED(Grade, Text, "")                                                               \
  FIELD(LC, Boolean, false, Marked)                                                      \
  DATE(DoEL, errors::InvalidDateOfEarningsLoss, Plain)                                                                 \
  FIELD(LW, Boolean, false, Marked)                                                      \
  DATE(DoMLW, errors::InvalidDateOfLighterWork, MarkedByDateOrNull)                                                   \
  CHECKED(GradeMLW, Text, "")                                                            \
  FIELD(Strike, Boolean, false, Marked)                                                  \
  DATE(StrikeStart, errors::InvalidStrikeStart, MarkedByDate)                                                   \
  DATE(StrikeEnd, errors::InvalidStrikeEnd, MarkedByDate)                                                     \
  FIELD(OW, Boolean, false, Marked)                                                      \
  FIELD(SP, Boolean, false, Marked)                                                      \
  FIELD(OEProp, Double, 0.0, Marked)                                                     \
  DATE(NSEDoJOE, errors::InvalidDateJoinedOtherWork, Plain)                                                             \
  DATE(NSEDoLOE, errors::InvalidDateLeftOtherWork, Plain)                                                             \
  DATE(DoC, errors::InvalidDateOfCalculation, NullRejected)                                                           \
  RESULT(ValidateMsg, Text, "")                                                          \
  RESULT(ValidateWarning, Text, "")                                                      \
  KEPT(ValidateMsgSeparator, Text, "\r\n")                                               \
  CHECKED(WarningOverride, Boolean, false)                                               \
  PASSED(LastError, Text)                                                                \
  RESULT(ValidationResult, ValidationResults, PC_ValidationUnchecked)                    \
  WRITEONLY(ALLOWALLCALC, Boolean, false)                                                \
  FIELD(Married, MarriedOptions, PC_MarriedNo, Marked)                                   \
  FIELD(SpouseAlive, SpouseAliveOptions, PC_SpAliveYes, Marked)                          \
  FIELD(ForceNoExpectedStrike, Boolean, false, Marked)                                   \
  CHECKED(LEAdj, Integer, 0)                                                             \
  CHECKED(LastEmp, LastEmployerOptions, PC_LastEmp_NotSet)                               \
  FIELD(ERLCI, ERLOptions, PC_SMERL_NotSet, NoMark)                                      \
  DATE(InputDoLCIE, errors::InvalidExpectedDateLeftIndustry, EmptyWhenNull)                                                  \
  DATE(DoLCIA, errors::InvalidActualDateLeftIndustry, Plain)                                                               \
  DATE(DoECE, errors::InvalidDateEnteredContractor, Plain)                                                                \
  FIELD(MCMCPS, Boolean, false, NoMark)                                                  \
  DATE(DoECMC, errors::InvalidDateEnteredCMCPS, Plain)                                                               \
  DATE(DoLCMCA, errors::InvalidDateLeftCMCPS, Plain)

// The engine's limits and lists, copied from the model parameters by the
// engine right after it makes the record. Only the engine can set them;
// Clear keeps them; each holds its kind's zero value until set.
//   LIMIT(name, kind)
#define PC_INPUT_LIMITS(LIMIT)         \
  LIMIT(ValidGrades, Text)             \
  LIMIT(OgdenList, Text)               \
  LIMIT(MaxAge, Integer)               \
  LIMIT(MinDoE, Date)                  \
  LIMIT(MinBirthDate, Date)            \
  LIMIT(MaxBirthDate, Date)            \
  LIMIT(MinDeathDate, Date)            \
  LIMIT(MinDeathAge, Integer)          \
  LIMIT(MinMPSAge, Integer)            \
  LIMIT(MinDoEB, Date)                 \
  LIMIT(MinBCSSSAge, Integer)          \
  LIMIT(MinSERPSAge, Integer)          \
  LIMIT(MaxSpouseAgeDiff, Integer)     \
  LIMIT(MinSpouseAge, Integer)         \
  LIMIT(MaxEDoL, Date)                 \
  LIMIT(StatePensionAgeLimit, Integer) \
  LIMIT(BCSSSGrade, Text)              \
  LIMIT(BCSSSGrades, Text)             \
  LIMIT(ExpectStrikeText, Text)        \
  LIMIT(SpouseDoDAssume, Boolean)      \
  LIMIT(MPSLive, Boolean)              \
  LIMIT(MPSDeceased, Boolean)          \
  LIMIT(BCSSSLive, Boolean)            \
  LIMIT(BCSSSDeceased, Boolean)        \
  LIMIT(SPList, Text)                  \
  LIMIT(DefaultLastEmployer, Integer)
