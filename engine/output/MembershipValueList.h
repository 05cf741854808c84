#pragma once
// Scheme membership, the heads of loss the calculation found, and the lump
// sum part of the scheme pension. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_MEMBERSHIP_VALUES(X)                                                             \
  /* was miner a member of the MPS scheme */                                                       \
  X(MMPS, Text, true, PCalc, s.MMPS(), YesNo)                                                      \
  /* was miner a member of the BCSSS scheme */                                                     \
  X(MBCSSS, Text, true, PCalc, s.MBCSSS(), YesNo)                                                  \
  /* was miner a member of the CMCPS scheme */                                                     \
  X(MCMCPS, Text, true, PCalc, s.MCMCPS(), YesNo)                                                  \
  /* are scheme values offset? */                                                                  \
  X(Offset, Text, true, PCalc, s.Offset(), YesNo)                                                  \
  /* are SERPS values offset? Where SERPS applies or the miner was ever in it */                   \
  X(SOffset, Text, e.SERPS() || e.MSERPS(), PCalc, s.SOffset(), YesNo)                             \
  /* pension in payment */                                                                         \
  X(PIP, Text, true, PCalc, s.PIP(), YesNo)                                                        \
  /* past loss of the miner's pension applies */                                                   \
  X(PLCP, Text, true, PCalc, s.PLCP(), YesNo)                                                      \
  /* past loss of the lump sum applies */                                                          \
  X(PLLS, Text, true, PCalc, s.PLLS(), YesNo)                                                      \
  /* past loss of the spouse's pension applies */                                                  \
  X(PLSP, Text, true, PCalc, s.PLSP(), YesNo)                                                      \
  /* future loss of the miner's pension applies */                                                 \
  X(FLCP, Text, true, PCalc, s.FLCP(), YesNo)                                                      \
  /* future loss of the lump sum applies */                                                        \
  X(FLLS, Text, true, PCalc, s.FLLS(), YesNo)                                                      \
  /* future loss of the spouse's pension applies */                                                \
  X(FLSP, Text, true, PCalc, s.FLSP(), YesNo)                                                      \
  /* a lost years claim is payable */                                                              \
  X(LYC, Text, true, PCalc, s.LYC(), YesNo)                                                        \
  /* a posthumous claim is payable */                                                              \
  X(PHC, Text, true, PCalc, s.PHC(), YesNo)                                                        \
  /* SERPS past loss of the miner's pension applies */                                             \
  X(SERPSPLCP, Text, true, PCalc, s.SERPSPLCP(), YesNo)                                            \
  /* SERPS past loss of the spouse's pension applies */                                            \
  X(SERPSPLSP, Text, true, PCalc, s.SERPSPLSP(), YesNo)                                            \
  /* SERPS future loss of the miner's pension applies */                                           \
  X(SERPSFLCP, Text, true, PCalc, s.SERPSFLCP(), YesNo)                                            \
  /* SERPS future loss of the spouse's pension applies */                                          \
  X(SERPSFLSP, Text, true, PCalc, s.SERPSFLSP(), YesNo)                                            \
  /* a SERPS lost years claim is payable */                                                        \
  X(SERPSLYC, Text, true, PCalc, s.SERPSLYC(), YesNo)                                              \
  /* actual SERPS past loss of the miner's pension applies */                                      \
  X(ASERPSPCP, Text, true, PCalc, s.ASERPSPCP(), YesNo)                                            \
  /* actual SERPS past loss of the spouse's pension applies */                                     \
  X(ASERPSPSP, Text, true, PCalc, s.ASERPSPSP(), YesNo)                                            \
  /* actual SERPS future loss of the miner's pension applies */                                    \
  X(ASERPSFCP, Text, true, PCalc, s.ASERPSFCP(), YesNo)                                            \
  /* actual SERPS future loss of the spouse's pension applies */                                   \
  X(ASERPSFSP, Text, true, PCalc, s.ASERPSFSP(), YesNo)                                            \
  /* a state pension lost years claim is payable */                                                \
  X(SBPLYC, Text, true, PCalc, s.SBPLYC(), YesNo)                                                  \
  /* a state pension dependency claim is payable */                                                \
  X(SBPDCP, Text, true, PCalc, s.SBPDCP(), YesNo)                                                  \
  /* a state pension posthumous claim is payable */                                                \
  X(SBPPHC, Text, true, PCalc, s.SBPPHC(), YesNo)                                                  \
  /* the lump sum part of the pension, actual, of the scheme chosen by membership (CMCPS, */       \
  /* then BCSSS, then MPS); "na" in none */                                                        \
  X(aLumpSum, Text, e.memberScheme().any(), PCalc, lumpSum(SchemeSide::Actual), Money)             \
  /* the lump sum part of the pension, expected, chosen as for aLumpSum */                         \
  X(eLumpSum, Text, e.memberScheme().any(), PCalc, lumpSum(SchemeSide::Expected), Money)
