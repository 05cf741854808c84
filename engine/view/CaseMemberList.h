#pragma once
// PCalc's case properties: the engine's own copy of the case, written by the
// validation, read by the calculation, the report output and the hosts.
// One line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Members with access None
// are written by the validation itself or by the setter of another member.
//
// Setters with side effects (PCalcCaseWrites.cpp): DoC sets YoDoC and YDoCP
// and reloads the index tables; DoB sets SSP; ADoD sets DAADoD and YMDP;
// SDoD sets YSDP. Reading DoC while no calculation date is set raises 380.
#define PC_PCALC_CASE_PROPERTIES(X)                                                                \
  /* The calculation date. */                                                                      \
  X(DoC, Date, Date0, OwnGet, zero, "date of calculation")                                         \
  X(YoDoC, Integer, Unchanged, None, zero, "year of DoC")                                          \
  X(YDoCP, Double, Round<4>, None, zero,                                                           \
    "proportion of the year of DoC that has passed at DoC (4 places)")                             \
  /* The miner. */                                                                                 \
  X(DoB, Date, Date0, Own, zero, "miner's date of birth")                                          \
  X(CSex, Sex, Unchanged, Private, PC_SexMale, "miner's sex")                                      \
  X(Jurisdiction, Jurisdiction, Unchanged, Private, PC_JurEnglandWales,                            \
    "jurisdiction of the claim")                                                                   \
  X(CD, Boolean, Unchanged, None, zero, "the miner is deceased (not necessarily by DoC)")          \
  X(DoD, Date, Date0, Private, zero, "miner's date of death")                                      \
  X(DC, Boolean, Unchanged, Private, zero, "the miner's death was due to COPD")                    \
  X(CA, Boolean, Unchanged, Private, zero, "the miner was alive at DoC")                           \
  X(DB, Boolean, Unchanged, Private, zero, "the miner died before 1 January 1983")                 \
  X(ADoD, Date, Date0, Own, zero,                                                                  \
    "applicable date of death: the date of death only when it lies before DoC")                    \
  X(DAADoD, Date, Date0, None, zero, "day after ADoD")                                             \
  X(YMDP, Double, Round<4>, None, zero,                                                            \
    "proportion of the year in which the miner died, from ADoD")                                   \
  X(AgeDoC, Double, Round<3>, Private, zero, "miner's age at DoC, in years")                       \
  X(AgeDoD, Double, Round<3>, Private, zero, "miner's age at the date of death, in years")         \
  X(Do62B, Date, Date, Private, zero, "miner's 62nd birthday")                                     \
  X(Do65B, Date, Date, Private, zero, "miner's 65th birthday")                                     \
  X(TYEB65B, Date, Date, Private, zero, "end of the tax year before the miner's 65th birthday")    \
  X(SPA, Date, Date, Private, zero, "date the miner reaches state pension age")                    \
  X(LEAdj, Integer, Unchanged, Private, zero,                                                      \
    "life-expectancy adjustment applied by the respiratory specialist")                            \
  X(ImpC, Double, Round<2>, Private, zero, "reduction in life expectancy due to COPD, in years")   \
  X(ImpO, Double, Round<2>, Private, zero,                                                         \
    "reduction in life expectancy due to other conditions, in years")                              \
  X(OgdenVersion, Text, Unchanged, Private, zero,                                                  \
    "version of the Ogden tables used when the impairments were assessed")                         \
  X(CurrentOgdenVersion, Text, Unchanged, Private, zero,                                           \
    "version of the Ogden tables that is current")                                                 \
  X(OgdenAd, Double, Round<2>, Private, zero, "Ogden version adjustment factor")                   \
  X(ImpOA, Double, Round<2>, Private, zero, "impO adjusted for the Ogden version")                 \
  X(ImpCA, Double, Round<2>, Private, zero, "impC adjusted for the Ogden version")                 \
  X(CoMorbidPct, Double, Round<2>, Friend, zero, "co-morbidity percentage")                        \
  X(RecoverableQuantum, Double, Round<2>, Friend, zero,                                            \
    "recoverable quantum percentage from the dust exposure model")                                 \
  X(DustAdjusted, Boolean, Unchanged, Private, zero,                                               \
    "the output has been adjusted for the dust quantum percentage")                                \
  /* Life expectancy. */                                                                           \
  X(UEL, Double, Round<1>, Private, zero,                                                          \
    "miner's life expectancy at DoC without any impairment, after the LEAdj adjustment, in years") \
  X(UELO, Double, Round<1>, Private, zero, "the same before the LEAdj adjustment")                 \
  X(IEL, Double, Round<1>, Private, zero,                                                          \
    "miner's life expectancy at DoC reduced for causes other than COPD")                           \
  X(UELD, Double, Round<1>, Private, zero,                                                         \
    "life expectancy at ADoD without any impairment, after the LEAdj adjustment")                  \
  X(UELDO, Double, Round<1>, Private, zero, "the same before the LEAdj adjustment")                \
  X(IELD, Double, Round<1>, Private, zero,                                                         \
    "life expectancy at ADoD reduced for causes other than COPD")                                  \
  X(EDoD, Date, Date0, Private, zero, "expected date of death")                                    \
  X(EDoC, Date, Date0, Private, zero, "expected date of death less the COPD impairment")           \
  /* The spouse. */                                                                                \
  X(CM, Boolean, Unchanged, Private, zero,                                                         \
    "the miner is or was married (older flag, kept beside Married)")                               \
  X(Married, MarriedOptions, Unchanged, Private, PC_MarriedNo,                                     \
    "whether the miner is or was married")                                                         \
  X(SpouseAlive, SpouseAliveOptions, Unchanged, Private, PC_SpAliveNo,                             \
    "whether the spouse is alive")                                                                 \
  X(SpAssump, Boolean, Unchanged, Private, zero,                                                   \
    "the spouse's date of birth was not given and is assumed")                                     \
  X(SpDoB, Date, Date0, Private, zero, "spouse's date of birth as entered in the case input")      \
  X(SDoB, Date, Date0, Private, zero, "spouse's date of birth as used (estimated when not given)") \
  X(SSex, Sex, Unchanged, Private, PC_SexMale, "spouse's sex")                                     \
  X(SDoD, Date, Date0, Own, zero, "spouse's date of death")                                        \
  X(YSDP, Double, Round<4>, None, zero,                                                            \
    "proportion of the year in which the spouse died, from SDoD")                                  \
  X(SD, Boolean, Unchanged, Private, zero, "the spouse is deceased")                               \
  X(LSD, Boolean, Unchanged, Private, zero,                                                        \
    "there was a live spouse at the miner's date of death")                                        \
  X(LSC, Boolean, Unchanged, Private, zero, "there is a live spouse at DoC")                       \
  X(SAgeDoC, Double, Round<3>, Private, zero, "spouse's age at DoC")                               \
  X(SpAgeADoD, Double, Round<3>, Private, zero,                                                    \
    "spouse's age at the miner's actual date of death")                                            \
  X(SpLEADoD, Double, Round<3>, Private, zero,                                                     \
    "spouse's life expectancy at the miner's actual date of death")                                \
  X(SpEstDoD, Date, Date0, Private, zero,                                                          \
    "estimated date of the spouse's death (when the date is unknown)")                             \
  X(SSP, Double, Unchanged, None, zero, "spouse's SERPS proportion")                               \
  /* Employment, earnings, other work and strike. */                                               \
  X(LastEmp, LastEmployerOptions, Unchanged, Private, zero,                                        \
    "last employer in the mining industry")                                                        \
  X(ERLCI, ERLOptions, Unchanged, Private, zero, "expected reason for leaving the coal industry")  \
  X(InputDoLCIE, Date, Date0, Private, zero,                                                       \
    "expected date of leaving the coal industry, as input")                                        \
  X(DoLCIE, Date, Date0, Private, zero,                                                            \
    "expected date of leaving the coal industry, as calculated")                                   \
  X(DoLCIA, Date, Date0, Private, zero, "actual date of leaving the coal industry")                \
  X(DoECE, Date, Date0, Private, zero,                                                             \
    "date of entry to the final period of employment with a contractor")                           \
  X(Grade, Text, Unchanged, None, zero, "final pay grade")                                         \
  X(GradeMLW, Text, Unchanged, None, zero, "pay grade after the move to lighter work")             \
  X(LW, Boolean, Unchanged, None, zero, "COPD contributed to the miner moving to lighter work")    \
  X(DoMLW, Date, Date0, Private, zero,                                                             \
    "date the miner moved to lighter work because of ill health")                                  \
  X(CheckNeeded, Boolean, Unchanged, Private, zero,                                                \
    "a check is needed because the move to lighter work was more than 10 years before")            \
  X(LC, Boolean, Unchanged, None, zero, "the miner left British Coal because of COPD")             \
  X(DoEL, Date, Date0, Private, zero, "date from which the loss of earnings is counted")           \
  X(OW, Boolean, Unchanged, None, zero, "the miner was prevented from taking other work")          \
  X(SP, Boolean, Unchanged, None, zero,                                                            \
    "the period of other work follows the standard period rules")                                  \
  X(OEProp, Double, Round<2>, Private, zero, "proportion of outside earnings to be used")          \
  X(NSEDoJOE, Date, Date0, Private, zero,                                                          \
    "date assumed other employment began, when not standard")                                      \
  X(NSEDoLOE, Date, Date0, Private, zero,                                                          \
    "date assumed other employment ended, when not standard")                                      \
  X(Strike, Boolean, Unchanged, Private, zero, "the miner was on strike in the 1984 strike")       \
  X(StrikeStart, Date, Date0, Private, zero, "date the strike began for the miner")                \
  X(StrikeEnd, Date, Date0, Private, zero, "date the strike ended for the miner")                  \
  X(ForceNoExpectedStrike, Boolean, Unchanged, Private, zero,                                      \
    "the miner is expected not to have been on strike during the expected service")                \
  /* Scheme membership and scheme dates. */                                                        \
  X(MMPS, Boolean, Unchanged, Private, zero, "the miner was a member of MPS")                      \
  X(DoEM, Date, Date0, Private, zero, "date the miner entered MPS")                                \
  X(DoLMA, Date, Date0, Private, zero, "date the miner actually left MPS")                         \
  X(MBCSSS, Boolean, Unchanged, Private, zero, "the miner was a member of BCSSS")                  \
  X(DoEB, Date, Date0, Private, today, "date the miner entered BCSSS")                             \
  X(DoLBA, Date, Date0, Private, today, "date the miner actually left BCSSS")                      \
  X(RfLBA, LeaveReason, Unchanged, Private, zero, "actual reason for leaving BCSSS")               \
  X(MCMCPS, Boolean, Unchanged, Private, zero, "the miner was a member of CMCPS")                  \
  X(DoECMC, Date, Date0, Private, zero, "date the miner entered CMCPS")                            \
  X(DoLCMCA, Date, Date0, Private, zero, "date the miner actually left CMCPS")                     \
  X(MSERPS, Boolean, Unchanged, Private, zero,                                                     \
    "the miner was a member of SERPS in actual outside work")                                      \
  X(DoES, Date, Date0, Private, today, "date the miner entered SERPS in actual outside work")      \
  X(DoLSA, Date, Date0, Private, today, "date the miner actually left SERPS")                      \
  X(DPSL, Date, Date0, Private, today, "date the scheme pension loss started")                     \
  X(DPNRD, Boolean, Unchanged, Private, zero,                                                      \
    "the expected date of death (EDoD) falls before the normal retirement date that validation "   \
    "uses")

// Case properties worked out on each read from the scheme calculators, the
// model parameters and the data source (PCalcCaseDerived.cpp; the last
// three PCalcLookups.cpp); none stores anything but CurrentInterest, which
// leaves its basis in RateBasis.
#define PC_PCALC_CASE_DERIVED(X)                                                                \
  X(CurrentInterest, Double, Unchanged, Computed, keep,                                         \
    "the equivalent court interest rate applied to bring losses up to DoC, as a fraction")      \
  X(RateBasis, Text, Unchanged, Computed, keep,                                                 \
    "text that describes the basis of CurrentInterest")                                         \
  X(DiscountFactor, Double, Unchanged, Computed, keep, "discount rate applied to losses")       \
  X(IsBritishCoal, Boolean, Unchanged, Computed, keep, "the calculation is a British Coal one") \
  X(IsSmallMine, Boolean, Unchanged, Computed, keep, "the calculation is a small mine one")     \
  X(IsContractor, Boolean, Unchanged, Computed, keep, "the calculation is for a contractor")    \
  X(DoLME, Date, Unchanged, Computed, keep, "expected date of leaving MPS")                     \
  X(DoLBE, Date, Unchanged, Computed, keep, "expected date of leaving BCSSS")                   \
  X(DoLCMCE, Date, Unchanged, Computed, keep, "expected date of leaving CMCPS")                 \
  X(NRD, Date, Unchanged, Computed, keep, "normal retirement date (expected)")                  \
  X(DPL, Date, Unchanged, Computed, keep, "date the expected pension loss began")               \
  X(Scheme, Scheme, Unchanged, Computed, keep, "the scheme the miner belonged to")              \
  X(LumpSumWarning, Boolean, Unchanged, Computed, keep,                                         \
    "whether the claim is affected by the lump sum offset issue")                               \
  X(DataAgeWarning, Text, Unchanged, Computed, keep,                                            \
    "a warning that the pension data are older than their next expected release; empty text "   \
    "otherwise")                                                                                \
  X(LastEmpText, Text, Unchanged, Computed, keep, "the last employer in words, for the statement")
