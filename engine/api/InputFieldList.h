#pragma once
// The members of the case input record in interface order, the engine's own
// list, kept here so that its hosts can take the field names from it
// (engine/api/InputNames.h) and a misspelt name does not compile. Hosts use
// the name column only: the other columns mean something inside the engine
// alone, which expands the list with its rules in view
// (engine/input/InputFieldList.h).
// One line each:
//   X(name, kind, rule, access, initial, meaning)
// (engine/core/MemberList.h explains the columns; engine/input/InputRules.h
// the record's own rules). Plain fields are stored as given (AsGiven);
// Marked ones also set the given mark the validation asks about. Dates are
// DateOrNull: a Variant holding Null or a Date, each with the error a
// refused write raises. Members written by hand (OwnAll) have checks of
// their own, in clsInputChecks.cpp. Clear puts every member back to its
// initial value, except those marked keep.
#define PC_INPUT_MEMBERS(X)                                                                        \
  X(ClaimantName, Text, AsGiven, Public, "", "the claimant's full names")                          \
  X(SolicitorRef, Text, AsGiven, Public, "", "the solicitor's reference for the case")             \
  X(VORNARef, Text, AsGiven, Public, "", "the claims handler VORNA's reference for the case")      \
  X(ClaimantExtraLabel, Text, AsGiven, Public, "", "label that says what ClaimantExtra holds")     \
  X(ClaimantExtra, Text, AsGiven, Public, "",                                                      \
    "extra information about the claimant, for example an address")                                \
  X(RecoverableQuantum, Double, MarkedElseMinusOne, Public, 0.0,                                   \
    "percentage recoverable quantum, as worked out by the dust exposure calculator")               \
  X(DoB, DateOrNull, InputDate<errors::InvalidDateOfBirth>, Public, null, "miner's date of birth") \
  X(CSex, Sex, Marked, Public, PC_SexMale, "miner's sex")                                          \
  X(Jurisdiction, Jurisdiction, AsGiven, Public, PC_JurEnglandWales, "jurisdiction of the claim")  \
  X(CoMorbidPct, Double, MarkedElseMinusOne, Public, 0.0, "percentage co-morbidity")               \
  X(CD, Boolean, Marked, Public, false, "is the miner deceased")                                   \
  X(DoD, DateOrNull, DeathDate<errors::InvalidDateOfDeath>, Public, null, "miner's date of death") \
  X(DC, Boolean, Marked, Public, false, "was the miner's death due to COPD")                       \
  X(CM, Boolean, AsGiven, Retired, keep,                                                           \
    "former married flag, superseded by Married and kept in the interface")                        \
  X(SpDoB, DateOrNull, InputDate<errors::InvalidSpouseDateOfBirth>, Public, null,                  \
    "spouse's date of birth, when known")                                                          \
  X(SDoD, DateOrNull, InputDate<errors::InvalidSpouseDateOfDeath>, Public, null,                   \
    "spouse's date of death")                                                                      \
  X(ImpC, Double, Marked, Public, 0.0, "reduction in life expectancy due to COPD")                 \
  X(ImpO, Double, Marked, Public, 0.0, "reduction in life expectancy due to other conditions")     \
  X(OgdenVersion, Text, AsGiven, OwnAll, "",                                                       \
    "version of the Ogden tables used to assess the life expectancy impairments (at the MAP)")     \
  X(MAPLifeExpectancy, Double, AsGiven, Public, 0.0,                                               \
    "life expectancy as listed in the MAP, a cross-check of OgdenVersion")                         \
  X(MMPS, Boolean, AsGiven, Public, false, "was the miner ever a member of MPS")                   \
  X(DoEM, DateOrNull, InputDate<errors::InvalidDateEnteredMPS>, Public, null,                      \
    "date the miner entered MPS")                                                                  \
  X(DoLMA, DateOrNull, InputDate<errors::InvalidDateLeftMPS>, Public, null,                        \
    "date the miner actually left MPS")                                                            \
  X(MBCSSS, Boolean, AsGiven, Public, false, "was the miner ever a member of BCSSS")               \
  X(DoEB, DateOrNull, InputDate<errors::InvalidDateEnteredBCSSS>, Public, null,                    \
    "date the miner entered BCSSS")                                                                \
  X(DoLBA, DateOrNull, InputDate<errors::InvalidDateLeftBCSSS>, Public, null,                      \
    "date the miner actually left BCSSS")                                                          \
  X(RfLBA, LeaveReason, AsGiven, Public, LeaveReason{0}, "actual reason for leaving BCSSS")        \
  X(MSERPS, Boolean, AsGiven, Public, false,                                                       \
    "was the miner ever a member of SERPS (actual outside work)")                                  \
  X(DoES, DateOrNull, InputDate<errors::InvalidDateEnteredSERPS>, Public, null,                    \
    "date the miner entered SERPS (actual outside work)")                                          \
  X(DoLSA, DateOrNull, InputDate<errors::InvalidDateLeftSERPS>, Public, null,                      \
    "date the miner actually left SERPS (actual outside work)")                                    \
  X(Grade, Text, AsGiven, OwnAll, "", "grade used to calculate the loss of earnings")              \
  X(LC, Boolean, Marked, Public, false, "did the miner leave British Coal because of COPD")        \
  X(DoEL, DateOrNull, InputDate<errors::InvalidDateOfEarningsLoss>, Public, null,                  \
    "date from which the earnings loss is calculated, when it differs from the date of leaving "   \
    "the last scheme")                                                                             \
  X(LW, Boolean, Marked, Public, false, "did COPD contribute to the miner's move to lighter work") \
  X(DoMLW, DateOrNull, MarkedDateOrNull<errors::InvalidDateOfLighterWork>, Public, null,           \
    "date of the move to lighter work because of COPD-related ill health")                         \
  X(GradeMLW, Text, Marked, OwnAll, "", "grade after the move to lighter work")                    \
  X(Strike, Boolean, Marked, Public, false, "did the miner actually strike")                       \
  X(StrikeStart, DateOrNull, MarkedDate<errors::InvalidStrikeStart>, Public, null,                 \
    "date the miner started the strike, when not the default date")                                \
  X(StrikeEnd, DateOrNull, MarkedDate<errors::InvalidStrikeEnd>, Public, null,                     \
    "date the miner ended the strike, when not the default date")                                  \
  X(OW, Boolean, Marked, Public, false, "was the miner prevented from taking other work")          \
  X(SP, Boolean, Marked, Public, false,                                                            \
    "was the period of other work based on the 'standard period' rules")                           \
  X(OEProp, Double, Marked, Public, 0.0, "proportion of the outside earnings to be used")          \
  X(NSEDoJOE, DateOrNull, InputDate<errors::InvalidDateJoinedOtherWork>, Public, null,             \
    "date other employment would have begun, when the standard period rules do not apply")         \
  X(NSEDoLOE, DateOrNull, InputDate<errors::InvalidDateLeftOtherWork>, Public, null,               \
    "date other employment would have ended, when the standard period rules do not apply")         \
  X(DoC, DateOrNull, RequiredDate<errors::InvalidDateOfCalculation>, Public, null,                 \
    "date of calculation")                                                                         \
  X(ValidateMsg, Text, AsGiven, EngineSets, "",                                                    \
    "the error lines of the last Validate, each placed after the separator")                       \
  X(ValidateWarning, Text, AsGiven, EngineSets, "", "the warning lines of the last Validate")      \
  X(ValidateMsgSeparator, Text, AsGiven, Public, keep,                                             \
    "text that validation places before each line of ValidateMsg and ValidateWarning")             \
  X(WarningOverride, Boolean, AsGiven, OwnAll, false,                                              \
    "the caller accepts the warnings of the last validation")                                      \
  X(LastError, Text, AsGiven, Computed, keep,                                                      \
    "the engine error handler's LastError, the text it keeps of the last error it handled")        \
  X(ValidationResult, ValidationResults, AsGiven, EngineSets, PC_ValidationUnchecked,              \
    "outcome of the last Validate")                                                                \
  X(ALLOWALLCALC, Boolean, AsGiven, HostSets, false,                                               \
    "forces the model to allow every calculation type, also those not yet ratified by testing "    \
    "(the limits MPSLive to BCSSSDeceased below)")                                                 \
  X(Married, MarriedOptions, Marked, Public, PC_MarriedNo, "is or was the miner married")          \
  X(SpouseAlive, SpouseAliveOptions, Marked, Public, PC_SpAliveYes, "is the spouse alive")         \
  X(ForceNoExpectedStrike, Boolean, Marked, Public, false,                                         \
    "is the miner taken not to have been on strike in the expected service")                       \
  X(LEAdj, Integer, AsGiven, OwnAll, 0,                                                            \
    "life expectancy adjustment applied by the respiratory specialist, in years")                  \
  X(LastEmp, LastEmployerOptions, AsGiven, OwnAll, PC_LastEmp_NotSet,                              \
    "last employer in the mining industry")                                                        \
  X(ERLCI, ERLOptions, AsGiven, Public, PC_SMERL_NotSet,                                           \
    "expected reason for leaving the coal industry")                                               \
  X(InputDoLCIE, DateOrNull, EmptyWhenNullDate<errors::InvalidExpectedDateLeftIndustry>, Public,   \
    null)                                                                                          \
  X(DoLCIA, DateOrNull, InputDate<errors::InvalidActualDateLeftIndustry>, Public, null,            \
    "date the miner actually left the coal industry")                                              \
  X(DoECE, DateOrNull, InputDate<errors::InvalidDateEnteredContractor>, Public, null,              \
    "date of entry to the final period of employment with a contractor")                           \
  X(MCMCPS, Boolean, AsGiven, Public, false, "was the miner ever a member of CMCPS")               \
  X(DoECMC, DateOrNull, InputDate<errors::InvalidDateEnteredCMCPS>, Public, null,                  \
    "date the miner entered CMCPS")                                                                \
  X(DoLCMCA, DateOrNull, InputDate<errors::InvalidDateLeftCMCPS>, Public, null,                    \
    "date the miner actually left CMCPS")
