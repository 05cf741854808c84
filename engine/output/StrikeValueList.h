#pragma once
// The 1984 strike as entered, as the engine modelled it and as each scheme
// calculator used it; lighter work; the dates each scheme's pension loss
// commenced. One line each (engine/output/ReportValueKinds.h explains the
// columns).
#define PC_OUTPUT_STRIKE_VALUES(X)                                                                 \
  /* the entered value for whether the miner was on strike (the model may override) */             \
  X(EnteredStrike, Text, true, Input, s.Strike(), YesNo)                                           \
  /* the entered start of the strike; "Default" where no date was entered */                       \
  X(EnteredStrikeStart, Text, sourceInput().Strike(), Input, s.StrikeStart(), EnteredDate)         \
  /* the entered end of the strike; "Default" where no date was entered */                         \
  X(EnteredStrikeEnd, Text, sourceInput().Strike(), Input, s.StrikeEnd(), EnteredDate)             \
  /* the range of dates entered for the strike: "<start> to <end>", without a condition */         \
  X(EnteredStrikeRange, Text, true, PCalc, enteredStrikeRangeText(), Text)                         \
  /* did the miner strike, as the engine modelled it */                                            \
  X(Strike, Text, true, PCalc, s.Strike(), YesNo)                                                  \
  /* start of the strike as modelled */                                                            \
  X(StrikeStart, Text, e.Strike(), PCalc, s.StrikeStart(), Date)                                   \
  /* end of the strike as modelled */                                                              \
  X(StrikeEnd, Text, e.Strike(), PCalc, s.StrikeEnd(), Date)                                       \
  /* force no expected strike for MPS */                                                           \
  X(ForceNoExpectedStrike, Text, true, PCalc, s.ForceNoExpectedStrike(), YesNo)                    \
  /* the strike affects MPS, actual */                                                             \
  X(aMPSStrike, Text, true, Actual, s.Strike(), YesNo)                                             \
  /* the strike affects MPS, expected */                                                           \
  X(eMPSStrike, Text, true, Expected, s.Strike(), YesNo)                                           \
  /* the strike's start for MPS, actual */                                                         \
  X(aMPSStrikeStart, Text, sourceActual().Strike(), Actual, s.StrikeStart(), Date)                 \
  /* the strike's start for MPS, expected */                                                       \
  X(eMPSStrikeStart, Text, sourceExpected().Strike(), Expected, s.StrikeStart(), Date)             \
  /* the strike's end for MPS, actual */                                                           \
  X(aMPSStrikeEnd, Text, sourceActual().Strike(), Actual, s.StrikeEnd(), Date)                     \
  /* the strike's end for MPS, expected */                                                         \
  X(eMPSStrikeEnd, Text, sourceExpected().Strike(), Expected, s.StrikeEnd(), Date)                 \
  /* the strike affects CMCPS, actual */                                                           \
  X(aCMCPSStrike, Text, true, CMCPSActual, s.Strike(), YesNo)                                      \
  /* the strike affects CMCPS, expected */                                                         \
  X(eCMCPSStrike, Text, true, CMCPSExpected, s.Strike(), YesNo)                                    \
  /* the strike's start for CMCPS, actual */                                                       \
  X(aCMCPSStrikeStart, Text, sourceCMCPSActual().Strike(), CMCPSActual, s.StrikeStart(), Date)     \
  /* the strike's start for CMCPS, expected */                                                     \
  X(eCMCPSStrikeStart, Text, sourceCMCPSExpected().Strike(), CMCPSExpected, s.StrikeStart(), Date) \
  /* the strike's end for CMCPS, actual */                                                         \
  X(aCMCPSStrikeEnd, Text, sourceCMCPSActual().Strike(), CMCPSActual, s.StrikeEnd(), Date)         \
  /* the strike's end for CMCPS, expected */                                                       \
  X(eCMCPSStrikeEnd, Text, sourceCMCPSExpected().Strike(), CMCPSExpected, s.StrikeEnd(), Date)     \
  /* the strike affects BCSSS, actual */                                                           \
  X(aBCSSSStrike, Text, true, BCSSSActual, s.Strike(), YesNo)                                      \
  /* the strike affects BCSSS, expected */                                                         \
  X(eBCSSSStrike, Text, true, BCSSSExpected, s.Strike(), YesNo)                                    \
  /* the strike's start for BCSSS, actual */                                                       \
  X(aBCSSSStrikeStart, Text, sourceBCSSSActual().Strike(), BCSSSActual, s.StrikeStart(), Date)     \
  /* the strike's start for BCSSS, expected */                                                     \
  X(eBCSSSStrikeStart, Text, sourceBCSSSExpected().Strike(), BCSSSExpected, s.StrikeStart(), Date) \
  /* the strike's end for BCSSS, actual */                                                         \
  X(aBCSSSStrikeEnd, Text, sourceBCSSSActual().Strike(), BCSSSActual, s.StrikeEnd(), Date)         \
  /* the strike's end for BCSSS, expected */                                                       \
  X(eBCSSSStrikeEnd, Text, sourceBCSSSExpected().Strike(), BCSSSExpected, s.StrikeEnd(), Date)     \
  /* a check is needed: the move to lighter work was more than 10 years before */                  \
  X(CheckNeeded, Text, true, PCalc, s.CheckNeeded(), YesNo)                                        \
  /* the pay grade after the move to lighter work, where MPS Actual has a lighter-work */          \
  /* parameter */                                                                                  \
  X(GradeMLW, Text, sourceActual().LWParam() != 0, PCalc, s.GradeMLW(), Text)                      \
  /* the lighter work adjustment parameter, actual; "na" when it is 0 */                           \
  X(aLWParam, Text, sourceActual().LWParam() != 0, Actual, s.LWParam(), Number2)                   \
  /* the lighter work adjustment parameter, expected: never shown */                               \
  X(eLWParam, Text, false, Expected, s.LWParam(), Number2)                                         \
  /* MPS pensionable pay adjusted for lighter work, actual */                                      \
  X(aAdjPP, Text, true, Actual, s.AdjPP(), Money)                                                  \
  /* MPS pensionable pay adjusted for lighter work, expected */                                    \
  X(eAdjPP, Text, true, Expected, s.AdjPP(), Money)                                                \
  /* CMCPS pensionable pay adjusted for lighter work, actual */                                    \
  X(aAdjPPC, Text, true, CMCPSActual, s.AdjPPC(), Money)                                           \
  /* CMCPS pensionable pay adjusted for lighter work, expected */                                  \
  X(eAdjPPC, Text, true, CMCPSExpected, s.AdjPPC(), Money)                                         \
  /* the lighter work pay, actual; "na" when it is 0 */                                            \
  X(aLWP, Text, sourceActual().LWP() != 0, Actual, s.LWP(), Money)                                 \
  /* the lighter work pay, expected: never shown */                                                \
  X(eLWP, Text, false, Expected, s.LWP(), Money)                                                   \
  /* the date the MPS pension loss commenced, actual */                                            \
  X(aDPLM, Text, true, Actual, s.DPLM(), Date)                                                     \
  /* the date the MPS pension loss commenced, expected */                                          \
  X(eDPLM, Text, true, Expected, s.DPLM(), Date)                                                   \
  /* the date the CMCPS pension loss commenced, actual */                                          \
  X(aDPLC, Text, true, CMCPSActual, s.DPLC(), Date)                                                \
  /* the date the CMCPS pension loss commenced, expected */                                        \
  X(eDPLC, Text, true, CMCPSExpected, s.DPLC(), Date)
