#pragma once
#include "engine/api/EngineErrors.h"
#include "engine/input/InputRules.h"
// The members of clsInput in interface order: engine/api/InputFieldList.h,
// read with the rules above in view.
#include "engine/api/InputFieldList.h"

// The engine's limits and lists, copied from the model parameters by the
// engine right after it makes the record. Only the engine sets them; Clear
// keeps them; each holds its kind's zero value until set; none is reached
// by name.
#define PC_INPUT_LIMITS(X)                                                                 \
  X(ValidGrades, Text, AsGiven, Unlisted, keep,                                            \
    "the grades the pension data know, each between two NULs")                             \
  X(OgdenList, Text, AsGiven, Unlisted, keep,                                              \
    "the Ogden life-expectancy tables available, separated by ':'")                        \
  X(MaxAge, Integer, AsGiven, Unlisted, keep, "greatest age anybody is expected to reach") \
  X(MinDoE, Date, AsGiven, Unlisted, keep, "first date of MPS")                            \
  X(MinBirthDate, Date, AsGiven, Unlisted, keep, "earliest allowed date of birth")         \
  X(MaxBirthDate, Date, AsGiven, Unlisted, keep, "latest allowed date of birth")           \
  X(MinDeathDate, Date, AsGiven, Unlisted, keep, "earliest allowed date of death")         \
  X(MinDeathAge, Integer, AsGiven, Unlisted, keep, "least age at the date of death")       \
  X(MinMPSAge, Integer, AsGiven, Unlisted, keep, "least age at entry to MPS")              \
  X(MinDoEB, Date, AsGiven, Unlisted, keep, "first date of BCSSS")                         \
  X(MinBCSSSAge, Integer, AsGiven, Unlisted, keep, "least age at entry to BCSSS")          \
  X(MinSERPSAge, Integer, AsGiven, Unlisted, keep, "least age at entry to SERPS service")  \
  X(MaxSpouseAgeDiff, Integer, AsGiven, Unlisted, keep,                                    \
    "greatest number of years between the spouse's age and the miner's")                   \
  X(MinSpouseAge, Integer, AsGiven, Unlisted, keep, "least age of a spouse")               \
  X(MaxEDoL, Date, AsGiven, Unlisted, keep, "latest allowed expected date of leaving")     \
  X(StatePensionAgeLimit, Integer, AsGiven, Unlisted, keep, "state pension age")           \
  X(BCSSSGrade, Text, AsGiven, Unlisted, keep, "the grade that marks BCSSS service")       \
  X(BCSSSGrades, Text, AsGiven, Unlisted, keep, "the grades allowed for BCSSS service")    \
  X(ExpectStrikeText, Text, AsGiven, Unlisted, keep,                                       \
    "question put to the user about strike participation in the expected case")            \
  X(SpouseDoDAssume, Boolean, AsGiven, Unlisted, keep,                                     \
    "whether the spouse's date of death is estimated")                                     \
  X(MPSLive, Boolean, AsGiven, Unlisted, keep,                                             \
    "whether MPS cases of living claimants may be calculated")                             \
  X(MPSDeceased, Boolean, AsGiven, Unlisted, keep,                                         \
    "whether MPS cases of deceased claimants may be calculated")                           \
  X(BCSSSLive, Boolean, AsGiven, Unlisted, keep,                                           \
    "whether BCSSS cases of living claimants may be calculated")                           \
  X(BCSSSDeceased, Boolean, AsGiven, Unlisted, keep,                                       \
    "whether BCSSS cases of deceased claimants may be calculated")                         \
  X(SPList, Text, AsGiven, Unlisted, keep,                                                 \
    "the allowed proportions of outside work, separated by ':'")                           \
  X(DefaultLastEmployer, Integer, AsGiven, Unlisted, keep,                                 \
    "default last employer of a new case (a LastEmployerOptions value)")

// Every member of the record.
#define PC_INPUT_ALL_MEMBERS(X) \
  PC_INPUT_MEMBERS(X)           \
  PC_INPUT_LIMITS(X)
