#pragma once
// PCalc's case properties: the engine's own copy of the case, written by the
// validation, read by the calculation, the report output and the hosts.
// One line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Members with access None
// are written by the validation itself or by the setter of another member.
//
// Setters with side effects (PCalcCaseWrites.cpp): DoC sets YoDoC and YDoCP
// and reloads the index tables; DoB sets SSP; ADoD sets DAADoD and YMDP;
// SDoD sets YSDP. Reading DoC while no calculation date is set raises 380.
#define PC_PCALC_CASE_PROPERTIES(X)                                      \
  /* The calculation date. */                                            \
  X(DoC, Date, Date0, OwnGet, zero)                                      \
  X(YoDoC, Integer, Unchanged, None, zero)                               \
  X(YDoCP, Double, Round<4>, None, zero)                                 \
  /* The miner. */                                                       \
  X(DoB, Date, Date0, Own, zero)                                         \
  X(CSex, Sex, Unchanged, Private, PC_SexMale)                           \
  X(Jurisdiction, Jurisdiction, Unchanged, Private, PC_JurEnglandWales)  \
  X(CD, Boolean, Unchanged, None, zero)                                  \
  X(DoD, Date, Date0, Private, zero)                                     \
  X(DC, Boolean, Unchanged, Private, zero)                               \
  X(CA, Boolean, Unchanged, Private, zero)                               \
  X(DB, Boolean, Unchanged, Private, zero)                               \
  X(ADoD, Date, Date0, Own, zero)                                        \
  X(DAADoD, Date, Date0, None, zero)                                     \
  X(YMDP, Double, Round<4>, None, zero)                                  \
  X(AgeDoC, Double, Round<3>, Private, zero)                             \
  X(AgeDoD, Double, Round<3>, Private, zero)                             \
  X(Do62B, Date, Date, Private, zero)                                    \
  X(Do65B, Date, Date, Private, zero)                                    \
  X(TYEB65B, Date, Date, Private, zero)                                  \
  X(SPA, Date, Date, Private, zero)                                      \
  X(LEAdj, Integer, Unchanged, Private, zero)                            \
  X(ImpC, Double, Round<2>, Private, zero)                                \
  X(ImpO, Double, Round<2>, Private, zero)                                \
  X(OgdenVersion, Text, Unchanged, Private, zero)                        \
  X(CurrentOgdenVersion, Text, Unchanged, Private, zero)                 \
  X(OgdenAd, Double, Round<2>, Private, zero)                            \
  X(ImpOA, Double, Round<2>, Private, zero)                              \
  X(ImpCA, Double, Round<2>, Private, zero)                              \
  X(CoMorbidPct, Double, Round<2>, Friend, zero)                         \
  X(RecoverableQuantum, Double, Round<2>, Friend, zero)                  \
  X(DustAdjusted, Boolean, Unchanged, Private, zero)                     \
  /* Life expectancy. */                                                 \
  X(UEL, Double, Round<1>, Private, zero)                                \
  X(UELO, Double, Round<1>, Private, zero)                               \
  X(IEL, Double, Round<1>, Private, zero)                                \
  X(UELD, Double, Round<1>, Private, zero)                               \
  X(UELDO, Double, Round<1>, Private, zero)                              \
  X(IELD, Double, Round<1>, Private, zero)                               \
  X(EDoD, Date, Date0, Private, zero)                                    \
  X(EDoC, Date, Date0, Private, zero)                                    \
  /* The spouse. */                                                      \
  X(CM, Boolean, Unchanged, Private, zero)                               \
  X(Married, MarriedOptions, Unchanged, Private, PC_MarriedNo)           \
  X(SpouseAlive, SpouseAliveOptions, Unchanged, Private, PC_SpAliveNo)   \
  X(SpAssump, Boolean, Unchanged, Private, zero)                         \
  X(SpDoB, Date, Date0, Private, zero)                                   \
  X(SDoB, Date, Date0, Private, zero)                                    \
  X(SSex, Sex, Unchanged, Private, PC_SexMale)                           \
  X(SDoD, Date, Date0, Own, zero)                                        \
  X(YSDP, Double, Round<4>, None, zero)                                  \
  X(SD, Boolean, Unchanged, Private, zero)                               \
  X(LSD, Boolean, Unchanged, Private, zero)                              \
  X(LSC, Boolean, Unchanged, Private, zero)                              \
  X(SAgeDoC, Double, Round<3>, Private, zero)                            \
  X(SpAgeADoD, Double, Round<3>, Private, zero)                          \
  X(SpLEADoD, Double, Round<3>, Private, zero)                           \
  X(SpEstDoD, Date, Date0, Private, zero)                                \
  X(SSP, Double, Unchanged, None, zero)                                  \
  /* Employment, earnings, other work and strike. */                     \
  X(LastEmp, LastEmployerOptions, Unchanged, Private, zero)              \
  X(ERLCI, ERLOptions, Unchanged, Private, zero)                         \
  X(InputDoLCIE, Date, Date0, Private, zero)                             \
  X(DoLCIE, Date, Date0, Private, zero)                                  \
  X(DoLCIA, Date, Date0, Private, zero)                                  \
  X(DoECE, Date, Date0, Private, zero)                                   \
  X(Grade, Text, Unchanged, None, zero)                                  \
  X(GradeMLW, Text, Unchanged, None, zero)                               \
  X(LW, Boolean, Unchanged, None, zero)                                  \
  X(DoMLW, Date, Date0, Private, zero)                                   \
  X(CheckNeeded, Boolean, Unchanged, Private, zero)                      \
  X(LC, Boolean, Unchanged, None, zero)                                  \
  X(DoEL, Date, Date0, Private, zero)                                    \
  X(OW, Boolean, Unchanged, None, zero)                                  \
  X(SP, Boolean, Unchanged, None, zero)                                  \
  X(OEProp, Double, Round<2>, Private, zero)                             \
  X(NSEDoJOE, Date, Date0, Private, zero)                                \
  X(NSEDoLOE, Date, Date0, Private, zero)                                \
  X(Strike, Boolean, Unchanged, Private, zero)                           \
  X(StrikeStart, Date, Date0, Private, zero)                             \
  X(StrikeEnd, Date, Date0, Private, zero)                               \
  X(ForceNoExpectedStrike, Boolean, Unchanged, Private, zero)            \
  /* Scheme membership and scheme dates. */                              \
  X(MMPS, Boolean, Unchanged, Private, zero)                             \
  X(DoEM, Date, Date0, Private, zero)                                    \
  X(DoLMA, Date, Date0, Private, zero)                                   \
  X(MBCSSS, Boolean, Unchanged, Private, zero)                           \
  X(DoEB, Date, Date0, Private, today)                                   \
  X(DoLBA, Date, Date0, Private, today)                                   \
  X(RfLBA, LeaveReason, Unchanged, Private, zero)                        \
  X(MCMCPS, Boolean, Unchanged, Private, zero)                           \
  X(DoECMC, Date, Date0, Private, zero)                                  \
  X(DoLCMCA, Date, Date0, Private, zero)                                 \
  X(MSERPS, Boolean, Unchanged, Private, zero)                           \
  X(DoES, Date, Date0, Private, today)                                   \
  X(DoLSA, Date, Date0, Private, today)                                  \
  X(DPSL, Date, Date0, Private, today)                                   \
  X(DPNRD, Boolean, Unchanged, Private, zero)

// Case properties worked out on each read from the scheme calculators, the
// model parameters and the data source (PCalcCaseDerived.cpp; the last
// three PCalcLookups.cpp); none stores anything but CurrentInterest, which
// leaves its basis in RateBasis.
#define PC_PCALC_CASE_DERIVED(X) \
  X(CurrentInterest, Double, Unchanged, Computed, keep) \
  X(RateBasis, Text, Unchanged, Computed, keep) \
  X(DiscountFactor, Double, Unchanged, Computed, keep) \
  X(IsBritishCoal, Boolean, Unchanged, Computed, keep) \
  X(IsSmallMine, Boolean, Unchanged, Computed, keep) \
  X(IsContractor, Boolean, Unchanged, Computed, keep) \
  X(DoLME, Date, Unchanged, Computed, keep) \
  X(DoLBE, Date, Unchanged, Computed, keep) \
  X(DoLCMCE, Date, Unchanged, Computed, keep) \
  X(NRD, Date, Unchanged, Computed, keep) \
  X(DPL, Date, Unchanged, Computed, keep) \
  X(Scheme, Scheme, Unchanged, Computed, keep) \
  X(LumpSumWarning, Boolean, Unchanged, Computed, keep) \
  X(DataAgeWarning, Text, Unchanged, Computed, keep) \
  X(LastEmpText, Text, Unchanged, Computed, keep)
