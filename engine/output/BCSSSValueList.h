#pragma once
// The transfer between MPS and BCSSS, the BCSSS dates and lost service, the
// two BCSSS calculators side by side, the year proportions and the schemes'
// totals at the date of calculation. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_BCSSS_VALUES(X)                                                                  \
  /* total actual MPS service, for the BCSSS transfer */                                           \
  X(TMSA, Text, true, PCalc, s.TMSA(), Number2)                                                    \
  /* the basis of the transfer to BCSSS */                                                         \
  X(Pre90T, Text, true, PCalc, s.Pre90T() ? "Pre 1990 basis" : "Post 1990 basis", Text)            \
  /* earnings on leaving MPS, for the BCSSS transfer value */                                      \
  X(PPTM, Text, true, PCalc, s.PPTM(), Money)                                                      \
  /* earnings on joining BCSSS, for the transfer value */                                          \
  X(PPTB, Text, true, PCalc, s.PPTB(), Money)                                                      \
  /* BCSSS service credit, for the MPS transfer */                                                 \
  X(BCSM, Text, true, PCalc, s.BCSM(), Number2)                                                    \
  /* the date the miner entered BCSSS */                                                           \
  X(DoEB, Text, true, PCalc, s.DoEB(), Date)                                                       \
  /* the date the miner actually left BCSSS */                                                     \
  X(DoLBA, Text, true, PCalc, s.DoLBA(), Date)                                                     \
  /* the actual reason for leaving BCSSS, cut to 12 characters */                                  \
  X(RfLBA, Text, true, PCalc, s.RfLBA(), LeaveReason)                                              \
  /* the expected date of leaving BCSSS */                                                         \
  X(DoLBE, Text, true, PCalc, s.DoLBE(), Date)                                                     \
  /* lost BCSSS actual service */                                                                  \
  X(BCSSSSL, Text, true, PCalc, s.BCSSSSL(), Number2)                                              \
  /* lost BCSSS enhancements to service */                                                         \
  X(BCSSSEL, Text, true, PCalc, s.BCSSSEL(), Number2)                                              \
  /* pensionable pay at the date of leaving BCSSS, actual */                                       \
  X(aPPLB, Text, true, BCSSSActual, s.PPLB(), Money)                                               \
  /* pensionable pay at the date of leaving BCSSS, expected */                                     \
  X(ePPLB, Text, true, BCSSSExpected, s.PPLB(), Money)                                             \
  /* service in BCSSS, actual */                                                                   \
  X(aSB, Text, true, BCSSSActual, s.SB(), Number2)                                                 \
  /* service in BCSSS, expected */                                                                 \
  X(eSB, Text, true, BCSSSExpected, s.SB(), Number2)                                               \
  /* the date the BCSSS pension loss commenced, actual */                                          \
  X(aDPLB, Text, true, BCSSSActual, s.DPLB(), Date)                                                \
  /* the date the BCSSS pension loss commenced, expected */                                        \
  X(eDPLB, Text, true, BCSSSExpected, s.DPLB(), Date)                                              \
  /* the year the BCSSS pension loss commenced, actual */                                          \
  X(aYoDPLB, Text, true, BCSSSActual, s.YoDPLB(), Decimal)                                         \
  /* the year the BCSSS pension loss commenced, expected */                                        \
  X(eYoDPLB, Text, true, BCSSSExpected, s.YoDPLB(), Decimal)                                       \
  /* the enhancement at 19 June 1987 applies, actual */                                            \
  X(aS11Applies, Text, true, BCSSSActual, s.S11Applies(), YesNo)                                   \
  /* the enhancement at 19 June 1987 applies, expected */                                          \
  X(eS11Applies, Text, true, BCSSSExpected, s.S11Applies(), YesNo)                                 \
  /* the BCSSS enhancement at 19 June 1987, actual */                                              \
  X(aS11, Text, true, BCSSSActual, s.S11(), Number2)                                               \
  /* the BCSSS enhancement at 19 June 1987, expected */                                            \
  X(eS11, Text, true, BCSSSExpected, s.S11(), Number2)                                             \
  /* years of enhancement at 19 June 1987, actual */                                               \
  X(aS12, Text, true, BCSSSActual, s.S12(), Number2)                                               \
  /* years of enhancement at 19 June 1987, expected */                                             \
  X(eS12, Text, true, BCSSSExpected, s.S12(), Number2)                                             \
  /* the enhancement at 2 June 1990 applies, actual */                                             \
  X(aS13Applies, Text, true, BCSSSActual, s.S13Applies(), YesNo)                                   \
  /* the enhancement at 2 June 1990 applies, expected */                                           \
  X(eS13Applies, Text, true, BCSSSExpected, s.S13Applies(), YesNo)                                 \
  /* the BCSSS enhancement at 2 June 1990, actual */                                               \
  X(aS13, Text, true, BCSSSActual, s.S13(), Number2)                                               \
  /* the BCSSS enhancement at 2 June 1990, expected */                                             \
  X(eS13, Text, true, BCSSSExpected, s.S13(), Number2)                                             \
  /* years of enhancement at 2 June 1990, actual */                                                \
  X(aS14, Text, true, BCSSSActual, s.S14(), Number2)                                               \
  /* years of enhancement at 2 June 1990, expected */                                              \
  X(eS14, Text, true, BCSSSExpected, s.S14(), Number2)                                             \
  /* the enhancement at 5 April 1992 applies, actual */                                            \
  X(aS15Applies, Text, true, BCSSSActual, s.S15Applies(), YesNo)                                   \
  /* the enhancement at 5 April 1992 applies, expected */                                          \
  X(eS15Applies, Text, true, BCSSSExpected, s.S15Applies(), YesNo)                                 \
  /* the BCSSS enhancement at 5 April 1992, actual */                                              \
  X(aS15, Text, true, BCSSSActual, s.S15(), Number2)                                               \
  /* the BCSSS enhancement at 5 April 1992, expected */                                            \
  X(eS15, Text, true, BCSSSExpected, s.S15(), Number2)                                             \
  /* years of enhancement at 5 April 1992, actual */                                               \
  X(aS16, Text, true, BCSSSActual, s.S16(), Number2)                                               \
  /* years of enhancement at 5 April 1992, expected */                                             \
  X(eS16, Text, true, BCSSSExpected, s.S16(), Number2)                                             \
  /* the reason for leaving BCSSS, cut to 12 characters (the Expected one is ERfLB), actual */     \
  X(aRfLB, Text, true, BCSSSActual, s.RfLB(), LeaveReason)                                         \
  /* the reason for leaving BCSSS, cut to 12 characters (the Expected one is ERfLB), */            \
  /* expected */                                                                                   \
  X(ERfLB, Text, true, BCSSSExpected, s.RfLB(), LeaveReason)                                       \
  /* the enhancement of service the reason for leaving gives, actual */                            \
  X(aERfLB, Text, true, BCSSSActual, s.ERfLB(), Number2)                                           \
  /* the enhancement of service the reason for leaving gives, expected */                          \
  X(eERfLB, Text, true, BCSSSExpected, s.ERfLB(), Number2)                                         \
  /* total enhanced BCSSS service, actual */                                                       \
  X(aS17, Text, true, BCSSSActual, s.S17(), Number2)                                               \
  /* total enhanced BCSSS service, expected */                                                     \
  X(eS17, Text, true, BCSSSExpected, s.S17(), Number2)                                             \
  /* pension accrual rate at the date of leaving BCSSS, actual */                                  \
  X(aPARB, Text, true, BCSSSActual, s.PARB(), Percent2)                                            \
  /* pension accrual rate at the date of leaving BCSSS, expected */                                \
  X(ePARB, Text, true, BCSSSExpected, s.PARB(), Percent2)                                          \
  /* pension at the date of leaving BCSSS, actual */                                               \
  X(aP15, Text, true, BCSSSActual, s.P15(), Money)                                                 \
  /* pension at the date of leaving BCSSS, expected */                                             \
  X(eP15, Text, true, BCSSSExpected, s.P15(), Money)                                               \
  /* lump sum accrual rate at the date of leaving BCSSS, actual */                                 \
  X(aLSARB, Text, true, BCSSSActual, s.LSARB(), Percent2)                                          \
  /* lump sum accrual rate at the date of leaving BCSSS, expected */                               \
  X(eLSARB, Text, true, BCSSSExpected, s.LSARB(), Percent2)                                        \
  /* lump sum at the date of leaving BCSSS, actual */                                              \
  X(aP16, Text, true, BCSSSActual, s.P16(), Money)                                                 \
  /* lump sum at the date of leaving BCSSS, expected */                                            \
  X(eP16, Text, true, BCSSSExpected, s.P16(), Money)                                               \
  /* BCSSS pension at the date the pension benefit commenced, actual */                            \
  X(aP17, Text, true, BCSSSActual, s.P17(), Money)                                                 \
  /* BCSSS pension at the date the pension benefit commenced, expected */                          \
  X(eP17, Text, true, BCSSSExpected, s.P17(), Money)                                               \
  /* lump sum at the date the pension benefit commenced, actual */                                 \
  X(aP18, Text, true, BCSSSActual, s.P18(), Money)                                                 \
  /* lump sum at the date the pension benefit commenced, expected */                               \
  X(eP18, Text, true, BCSSSExpected, s.P18(), Money)                                               \
  /* BCSSS pension at the date of calculation, actual */                                           \
  X(aP19, Text, true, BCSSSActual, s.P19(), Money)                                                 \
  /* BCSSS pension at the date of calculation, expected */                                         \
  X(eP19, Text, true, BCSSSExpected, s.P19(), Money)                                               \
  /* the bonus pension increase of 20 June 1990 applies, actual */                                 \
  X(aPIF5Applies, Text, true, BCSSSActual, s.PIF5Applies(), YesNo)                                 \
  /* the bonus pension increase of 20 June 1990 applies, expected */                               \
  X(ePIF5Applies, Text, true, BCSSSExpected, s.PIF5Applies(), YesNo)                               \
  /* the bonus pension increase of 20 June 1990, where it applies, actual */                       \
  X(aPIF5, Text, sourceBCSSSActual().PIF5Applies(), BCSSSActual, s.PIF5(), Percent2)               \
  /* the bonus pension increase of 20 June 1990, where it applies, expected */                     \
  X(ePIF5, Text, sourceBCSSSExpected().PIF5Applies(), BCSSSExpected, s.PIF5(), Percent2)           \
  /* the bonus pension increase of 5 April 1992 applies, actual */                                 \
  X(aPIF6Applies, Text, true, BCSSSActual, s.PIF6Applies(), YesNo)                                 \
  /* the bonus pension increase of 5 April 1992 applies, expected */                               \
  X(ePIF6Applies, Text, true, BCSSSExpected, s.PIF6Applies(), YesNo)                               \
  /* the bonus pension increase of 5 April 1992, where it applies, actual */                       \
  X(aPIF6, Text, sourceBCSSSActual().PIF6Applies(), BCSSSActual, s.PIF6(), Percent2)               \
  /* the bonus pension increase of 5 April 1992, where it applies, expected */                     \
  X(ePIF6, Text, sourceBCSSSExpected().PIF6Applies(), BCSSSExpected, s.PIF6(), Percent2)           \
  /* proportion of the year left at the date payment commences, actual, of the scheme */           \
  /* chosen by membership (CMCPS, then BCSSS, then MPS) */                                         \
  X(aYBCP, Text, true, PCalc, yearShareAtPayment(SchemeSide::Actual), Number4)                     \
  /* proportion of the year left at the date payment commences, expected, chosen as for */         \
  /* aYBCP */                                                                                      \
  X(eYBCP, Text, true, PCalc, yearShareAtPayment(SchemeSide::Expected), Number4)                   \
  /* proportion of the year left at the date of leaving, actual, chosen as for aYBCP */            \
  X(aYMLP, Text, true, PCalc, yearShareAtLeaving(SchemeSide::Actual), Number4)                     \
  /* proportion of the year left at the date of leaving, expected, chosen as for aYBCP */          \
  X(eYMLP, Text, true, PCalc, yearShareAtLeaving(SchemeSide::Expected), Number4)                   \
  /* proportion of the year left at the date the pension loss commenced, actual: BCSSS */          \
  /* whatever the scheme */                                                                        \
  X(aYPLP, Text, true, BCSSSActual, s.YPLP(), Number4)                                             \
  /* proportion of the year left at the date the pension loss commenced, expected: BCSSS */        \
  /* whatever the scheme */                                                                        \
  X(eYPLP, Text, true, BCSSSExpected, s.YPLP(), Number4)                                           \
  /* total value of the miner's loss at the date of calculation for MPS */                         \
  X(MTVCLP, Text, true, PCalc, s.MTVCLP(), Money)                                                  \
  /* total value of the spouse's loss at the date of calculation for MPS, for a miner dead */      \
  /* by then and survived by a spouse */                                                           \
  X(MTVSLP, Text, !e.CA() && e.LSD(), PCalc, s.MTVSLP(), Money)                                    \
  /* total value of the miner's loss at the date of calculation for BCSSS */                       \
  X(BTVCLP, Text, true, PCalc, s.BTVCLP(), Money)                                                  \
  /* total value of the spouse's loss at the date of calculation for BCSSS, for a miner */         \
  /* dead by then and survived by a spouse */                                                      \
  X(BTVSLP, Text, !e.CA() && e.LSD(), PCalc, s.BTVSLP(), Money)                                    \
  /* total value of the miner's loss at the date of calculation for CMCPS */                       \
  X(CTVCLP, Text, true, PCalc, s.CTVCLP(), Money)                                                  \
  /* total value of the spouse's loss at the date of calculation for CMCPS, for a miner */         \
  /* dead by then and survived by a spouse */                                                      \
  X(CTVSLP, Text, !e.CA() && e.LSD(), PCalc, s.CTVSLP(), Money)                                    \
  /* total value of the miner's loss at the date of calculation for SERPS, where SERPS */          \
  /* applies */                                                                                    \
  X(STVCLP, Text, e.SERPS(), PCalc, s.STVCLP(), Money)                                             \
  /* total value of the spouse's loss at the date of calculation for SERPS, where SERPS */         \
  /* applies */                                                                                    \
  X(STVSLP, Text, e.SERPS(), PCalc, s.STVSLP(), Money)
