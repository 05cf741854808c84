#pragma once
// What each occupational scheme's Actual and Expected calculation produced:
// payment dates, pensionable pay, service periods and their enhancements,
// pensions and lump sums, increase factors and accrual rates. A leading a
// reads the Actual calculator held since binding, a leading e the Expected
// one; a service period's flag is read from the same calculator first. The
// enhancements themselves (S6, S8, S6C, S8C, S19C) show whether or not they
// apply. One line each (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_SCHEME_VALUES(X)                                                                 \
  /* date payment of the MPS pension commences: actual */                                          \
  X(aDPC, Text, true, Actual, s.DPC(), Date)                                                       \
  /* date payment of the MPS pension commences: expected */                                        \
  X(eDPC, Text, true, Expected, s.DPC(), Date)                                                     \
  /* date payment of the CMCPS pension commences: actual */                                        \
  X(aDPCC, Text, true, CMCPSActual, s.DPCC(), Date)                                                \
  /* date payment of the CMCPS pension commences: expected */                                      \
  X(eDPCC, Text, true, CMCPSExpected, s.DPCC(), Date)                                              \
  /* day payment of the BCSSS pension commences: actual */                                         \
  X(aDPCB, Text, true, BCSSSActual, s.DPCB(), Date)                                                \
  /* day payment of the BCSSS pension commences: expected */                                       \
  X(eDPCB, Text, true, BCSSSExpected, s.DPCB(), Date)                                              \
  /* pensionable pay for MPS: actual */                                                            \
  X(aPP, Text, true, Actual, s.PP(), Money)                                                        \
  /* pensionable pay for MPS: expected */                                                          \
  X(ePP, Text, true, Expected, s.PP(), Money)                                                      \
  /* CMCPS pensionable pay: actual */                                                              \
  X(aPPC, Text, true, CMCPSActual, s.PPC(), Money)                                                 \
  /* CMCPS pensionable pay: expected */                                                            \
  X(ePPC, Text, true, CMCPSExpected, s.PPC(), Money)                                               \
  /* MPS service period 1, in years: actual */                                                     \
  X(aS1, Text, sourceActual().S1Applies(), Actual, s.S1(), Regional)                               \
  /* MPS service period 1, in years: expected */                                                   \
  X(eS1, Text, sourceExpected().S1Applies(), Expected, s.S1(), Regional)                           \
  /* MPS service period 2, in years: actual */                                                     \
  X(aS2, Text, sourceActual().S2Applies(), Actual, s.S2(), Regional)                               \
  /* MPS service period 2, in years: expected */                                                   \
  X(eS2, Text, sourceExpected().S2Applies(), Expected, s.S2(), Regional)                           \
  /* MPS service period 3, in years: actual */                                                     \
  X(aS3, Text, sourceActual().S3Applies(), Actual, s.S3(), Regional)                               \
  /* MPS service period 3, in years: expected */                                                   \
  X(eS3, Text, sourceExpected().S3Applies(), Expected, s.S3(), Regional)                           \
  /* MPS service period 4, in years: actual */                                                     \
  X(aS4, Text, sourceActual().S4Applies(), Actual, s.S4(), Regional)                               \
  /* MPS service period 4, in years: expected */                                                   \
  X(eS4, Text, sourceExpected().S4Applies(), Expected, s.S4(), Regional)                           \
  /* does the MPS service enhancement at 1 Mar 1992 apply: actual */                               \
  X(aS5Applies, Text, true, Actual, s.S5Applies(), YesNo)                                          \
  /* does the MPS service enhancement at 1 Mar 1992 apply: expected */                             \
  X(eS5Applies, Text, true, Expected, s.S5Applies(), YesNo)                                        \
  /* MPS service at the enhancement date of 1 Mar 1992: actual */                                  \
  X(aS5, Text, sourceActual().S5Applies(), Actual, s.S5(), Regional)                               \
  /* MPS service at the enhancement date of 1 Mar 1992: expected */                                \
  X(eS5, Text, sourceExpected().S5Applies(), Expected, s.S5(), Regional)                           \
  /* MPS service enhancement at 1 Mar 1992, shown whether or not it applies: actual */             \
  X(aS6, Text, true, Actual, s.S6(), Regional)                                                     \
  /* MPS service enhancement at 1 Mar 1992, shown whether or not it applies: expected */           \
  X(eS6, Text, true, Expected, s.S6(), Regional)                                                   \
  /* does the MPS service enhancement at 2 Jun 1994 apply: actual */                               \
  X(aS7Applies, Text, true, Actual, s.S7Applies(), YesNo)                                          \
  /* does the MPS service enhancement at 2 Jun 1994 apply: expected */                             \
  X(eS7Applies, Text, true, Expected, s.S7Applies(), YesNo)                                        \
  /* MPS service at the enhancement date of 2 Jun 1994: actual */                                  \
  X(aS7, Text, sourceActual().S7Applies(), Actual, s.S7(), Regional)                               \
  /* MPS service at the enhancement date of 2 Jun 1994: expected */                                \
  X(eS7, Text, sourceExpected().S7Applies(), Expected, s.S7(), Regional)                           \
  /* MPS service enhancement at 2 Jun 1994, shown whether or not it applies: actual */             \
  X(aS8, Text, true, Actual, s.S8(), Regional)                                                     \
  /* MPS service enhancement at 2 Jun 1994, shown whether or not it applies: expected */           \
  X(eS8, Text, true, Expected, s.S8(), Regional)                                                   \
  /* total enhanced post-1975 MPS service: actual */                                               \
  X(aS9, Text, true, Actual, s.S9(), Regional)                                                     \
  /* total enhanced post-1975 MPS service: expected */                                             \
  X(eS9, Text, true, Expected, s.S9(), Regional)                                                   \
  /* MPS service after 4 Apr 1975 and before 1 Jan 1985: actual */                                 \
  X(aS10, Text, true, Actual, s.S10(), Regional)                                                   \
  /* MPS service after 4 Apr 1975 and before 1 Jan 1985: expected */                               \
  X(eS10, Text, true, Expected, s.S10(), Regional)                                                 \
  /* CMCPS service, in years: actual */                                                            \
  X(aS4C, Text, sourceCMCPSActual().S4CApplies(), CMCPSActual, s.S4C(), Regional)                  \
  /* CMCPS service, in years: expected */                                                          \
  X(eS4C, Text, sourceCMCPSExpected().S4CApplies(), CMCPSExpected, s.S4C(), Regional)              \
  /* does the CMCPS service enhancement at 31 Dec 1985 apply: actual */                            \
  X(aS5CApplies, Text, true, CMCPSActual, s.S5CApplies(), YesNo)                                   \
  /* does the CMCPS service enhancement at 31 Dec 1985 apply: expected */                          \
  X(eS5CApplies, Text, true, CMCPSExpected, s.S5CApplies(), YesNo)                                 \
  /* CMCPS service at the enhancement date of 31 Dec 1985: actual */                               \
  X(aS5C, Text, sourceCMCPSActual().S5CApplies(), CMCPSActual, s.S5C(), Regional)                  \
  /* CMCPS service at the enhancement date of 31 Dec 1985: expected */                             \
  X(eS5C, Text, sourceCMCPSExpected().S5CApplies(), CMCPSExpected, s.S5C(), Regional)              \
  /* CMCPS service enhancement at 31 Dec 1985, shown whether or not it applies: actual */          \
  X(aS6C, Text, true, CMCPSActual, s.S6C(), Regional)                                              \
  /* CMCPS service enhancement at 31 Dec 1985, shown whether or not it applies: expected */        \
  X(eS6C, Text, true, CMCPSExpected, s.S6C(), Regional)                                            \
  /* does the CMCPS service enhancement at 31 Dec 1988 apply: actual */                            \
  X(aS7CApplies, Text, true, CMCPSActual, s.S7CApplies(), YesNo)                                   \
  /* does the CMCPS service enhancement at 31 Dec 1988 apply: expected */                          \
  X(eS7CApplies, Text, true, CMCPSExpected, s.S7CApplies(), YesNo)                                 \
  /* CMCPS service at the enhancement date of 31 Dec 1988: actual */                               \
  X(aS7C, Text, sourceCMCPSActual().S7CApplies(), CMCPSActual, s.S7C(), Regional)                  \
  /* CMCPS service at the enhancement date of 31 Dec 1988: expected */                             \
  X(eS7C, Text, sourceCMCPSExpected().S7CApplies(), CMCPSExpected, s.S7C(), Regional)              \
  /* CMCPS service enhancement at 31 Dec 1988, shown whether or not it applies: actual */          \
  X(aS8C, Text, true, CMCPSActual, s.S8C(), Regional)                                              \
  /* CMCPS service enhancement at 31 Dec 1988, shown whether or not it applies: expected */        \
  X(eS8C, Text, true, CMCPSExpected, s.S8C(), Regional)                                            \
  /* does the CMCPS service enhancement at 31 Dec 1994 apply: actual */                            \
  X(aS18CApplies, Text, true, CMCPSActual, s.S18CApplies(), YesNo)                                 \
  /* does the CMCPS service enhancement at 31 Dec 1994 apply: expected */                          \
  X(eS18CApplies, Text, true, CMCPSExpected, s.S18CApplies(), YesNo)                               \
  /* CMCPS service at the enhancement date of 31 Dec 1994: actual */                               \
  X(aS18C, Text, sourceCMCPSActual().S18CApplies(), CMCPSActual, s.S18C(), Regional)               \
  /* CMCPS service at the enhancement date of 31 Dec 1994: expected */                             \
  X(eS18C, Text, sourceCMCPSExpected().S18CApplies(), CMCPSExpected, s.S18C(), Regional)           \
  /* CMCPS service enhancement at 31 Dec 1994, shown whether or not it applies: actual */          \
  X(aS19C, Text, true, CMCPSActual, s.S19C(), Regional)                                            \
  /* CMCPS service enhancement at 31 Dec 1994, shown whether or not it applies: expected */        \
  X(eS19C, Text, true, CMCPSExpected, s.S19C(), Regional)                                          \
  /* total enhanced CMCPS service: actual */                                                       \
  X(aS9C, Text, true, CMCPSActual, s.S9C(), Regional)                                              \
  /* total enhanced CMCPS service: expected */                                                     \
  X(eS9C, Text, true, CMCPSExpected, s.S9C(), Regional)                                            \
  /* MPS pension prior to 3 Apr 1961: actual */                                                    \
  X(aP1, Text, true, Actual, s.P1(), Money)                                                        \
  /* MPS pension prior to 3 Apr 1961: expected */                                                  \
  X(eP1, Text, true, Expected, s.P1(), Money)                                                      \
  /* MPS pension between 4 Apr 1961 and 6 Jan 1964: actual */                                      \
  X(aP2, Text, true, Actual, s.P2(), Money)                                                        \
  /* MPS pension between 4 Apr 1961 and 6 Jan 1964: expected */                                    \
  X(eP2, Text, true, Expected, s.P2(), Money)                                                      \
  /* MPS pension between 7 Jan 1964 and 5 Apr 1975: actual */                                      \
  X(aP3, Text, true, Actual, s.P3(), Money)                                                        \
  /* MPS pension between 7 Jan 1964 and 5 Apr 1975: expected */                                    \
  X(eP3, Text, true, Expected, s.P3(), Money)                                                      \
  /* total pre-1975 MPS pension: actual */                                                         \
  X(aP4, Text, true, Actual, s.P4(), Money)                                                        \
  /* total pre-1975 MPS pension: expected */                                                       \
  X(eP4, Text, true, Expected, s.P4(), Money)                                                      \
  /* value of the miner's pre-1975 pension at the date of calculation: actual */                   \
  X(aP5, Text, true, Actual, s.P5(), Money)                                                        \
  /* value of the miner's pre-1975 pension at the date of calculation: expected */                 \
  X(eP5, Text, true, Expected, s.P5(), Money)                                                      \
  /* value of the spouse's pre-1975 pension at the date of calculation: actual */                  \
  X(aSP5, Text, true, Actual, s.SP5(), Money)                                                      \
  /* value of the spouse's pre-1975 pension at the date of calculation: expected */                \
  X(eSP5, Text, true, Expected, s.SP5(), Money)                                                    \
  /* post-1975, pre 1 Jan 1985 pension at leaving service, or at death if earlier: actual */       \
  X(aP6, Text, true, Actual, s.P6(), Money)                                                        \
  /* post-1975, pre 1 Jan 1985 pension at leaving service, or at death if earlier: expected */     \
  X(eP6, Text, true, Expected, s.P6(), Money)                                                      \
  /* post-1975, post 31 Dec 1984 pension at leaving service, or at death if earlier: actual */     \
  X(aP7, Text, true, Actual, s.P7(), Money)                                                        \
  /* post-1975, post 31 Dec 1984 pension at leaving service, or at death if earlier: expected */   \
  X(eP7, Text, true, Expected, s.P7(), Money)                                                      \
  /* value at the normal retirement date of the post-1975, pre 1 Jan 1985 pension: actual */       \
  X(aP8, Text, true, Actual, s.P8(), Money)                                                        \
  /* value at the normal retirement date of the post-1975, pre 1 Jan 1985 pension: expected */     \
  X(eP8, Text, true, Expected, s.P8(), Money)                                                      \
  /* value at the normal retirement date of the post-1975, post 31 Dec 1984 pension: actual */     \
  X(aP9, Text, true, Actual, s.P9(), Money)                                                        \
  /* value at the normal retirement date of the post-1975, post 31 Dec 1984 pension: expected */   \
  X(eP9, Text, true, Expected, s.P9(), Money)                                                      \
  /* total value of the post-1975 pension at the normal retirement date: actual */                 \
  X(aP10, Text, true, Actual, s.P10(), Money)                                                      \
  /* total value of the post-1975 pension at the normal retirement date: expected */               \
  X(eP10, Text, true, Expected, s.P10(), Money)                                                    \
  /* value of the post-1975 pension at the date of calculation, miner: actual */                   \
  X(aP12, Text, true, Actual, s.P12(), Money)                                                      \
  /* value of the post-1975 pension at the date of calculation, miner: expected */                 \
  X(eP12, Text, true, Expected, s.P12(), Money)                                                    \
  /* value of the post-1975 pension at the date of calculation, spouse: actual */                  \
  X(aSP12, Text, true, Actual, s.SP12(), Money)                                                    \
  /* value of the post-1975 pension at the date of calculation, spouse: expected */                \
  X(eSP12, Text, true, Expected, s.SP12(), Money)                                                  \
  /* value of the lump sum at the normal retirement date: actual */                                \
  X(aP14, Text, true, Actual, s.P14(), Money)                                                      \
  /* value of the lump sum at the normal retirement date: expected */                              \
  X(eP14, Text, true, Expected, s.P14(), Money)                                                    \
  /* CMCPS pension: actual */                                                                      \
  X(aP1C, Text, true, CMCPSActual, s.P1C(), Money)                                                 \
  /* CMCPS pension: expected */                                                                    \
  X(eP1C, Text, true, CMCPSExpected, s.P1C(), Money)                                               \
  /* CMCPS pension with the special increases applied: actual */                                   \
  X(aP8C, Text, true, CMCPSActual, s.P8C(), Money)                                                 \
  /* CMCPS pension with the special increases applied: expected */                                 \
  X(eP8C, Text, true, CMCPSExpected, s.P8C(), Money)                                               \
  /* value of the CMCPS pension at the date of calculation, miner: actual */                       \
  X(aP12C, Text, true, CMCPSActual, s.P12C(), Money)                                               \
  /* value of the CMCPS pension at the date of calculation, miner: expected */                     \
  X(eP12C, Text, true, CMCPSExpected, s.P12C(), Money)                                             \
  /* spouse's part of the CMCPS pension at the date of calculation: actual */                      \
  X(aSP12C, Text, true, CMCPSActual, s.SP12C(), Money)                                             \
  /* spouse's part of the CMCPS pension at the date of calculation: expected */                    \
  X(eSP12C, Text, true, CMCPSExpected, s.SP12C(), Money)                                           \
  /* value of the CMCPS lump sum: actual */                                                        \
  X(aP14C, Text, true, CMCPSActual, s.P14C(), Money)                                               \
  /* value of the CMCPS lump sum: expected */                                                      \
  X(eP14C, Text, true, CMCPSExpected, s.P14C(), Money)                                             \
  /* MPS pension-in-deferment increase factor 1: actual */                                         \
  X(aDI1, Text, true, Actual, s.DI1(), RegionalPercent)                                            \
  /* MPS pension-in-deferment increase factor 1: expected */                                       \
  X(eDI1, Text, true, Expected, s.DI1(), RegionalPercent)                                          \
  /* MPS pension-in-deferment increase factor 2, for the pension before 1 Jan 1985: actual */      \
  X(aDI2, Text, true, Actual, s.DI2(), RegionalPercent)                                            \
  /* MPS pension-in-deferment increase factor 2, for the pension before 1 Jan 1985: expected */    \
  X(eDI2, Text, true, Expected, s.DI2(), RegionalPercent)                                          \
  /* MPS pension-in-deferment increase factor 3, for the pension after 31 Dec 1984: actual */      \
  X(aDI3, Text, true, Actual, s.DI3(), RegionalPercent)                                            \
  /* MPS pension-in-deferment increase factor 3, for the pension after 31 Dec 1984: expected */    \
  X(eDI3, Text, true, Expected, s.DI3(), RegionalPercent)                                          \
  /* extra deferred increases, MPS: actual */                                                      \
  X(aDIx, Text, true, Actual, s.DIx(), RegionalPercent)                                            \
  /* extra deferred increases, MPS: expected */                                                    \
  X(eDIx, Text, true, Expected, s.DIx(), RegionalPercent)                                          \
  /* MPS pension accrual rate: actual */                                                           \
  X(aAR, Text, true, Actual, s.AR(), RegionalPercent)                                              \
  /* MPS pension accrual rate: expected */                                                         \
  X(eAR, Text, true, Expected, s.AR(), RegionalPercent)                                            \
  /* CMCPS special increase factor 1: actual */                                                    \
  X(aDI1C, Text, true, CMCPSActual, s.DI1C(), RegionalPercent)                                     \
  /* CMCPS special increase factor 1: expected */                                                  \
  X(eDI1C, Text, true, CMCPSExpected, s.DI1C(), RegionalPercent)                                   \
  /* CMCPS special increase factor 2: actual */                                                    \
  X(aDI2C, Text, true, CMCPSActual, s.DI2C(), RegionalPercent)                                     \
  /* CMCPS special increase factor 2: expected */                                                  \
  X(eDI2C, Text, true, CMCPSExpected, s.DI2C(), RegionalPercent)                                   \
  /* CMCPS special increase factor 3: actual */                                                    \
  X(aDI3C, Text, true, CMCPSActual, s.DI3C(), RegionalPercent)                                     \
  /* CMCPS special increase factor 3: expected */                                                  \
  X(eDI3C, Text, true, CMCPSExpected, s.DI3C(), RegionalPercent)                                   \
  /* CMCPS pension accrual rate: actual */                                                         \
  X(aPARC, Text, true, CMCPSActual, s.PARC(), RegionalPercent)                                     \
  /* CMCPS pension accrual rate: expected */                                                       \
  X(ePARC, Text, true, CMCPSExpected, s.PARC(), RegionalPercent)                                   \
  /* period since the miner's MPS pension was expected to have started: actual */                  \
  X(aPS1, Text, true, Actual, s.PS1(), Number2)                                                    \
  /* period since the miner's MPS pension was expected to have started: expected */                \
  X(ePS1, Text, true, Expected, s.PS1(), Number2)                                                  \
  /* period since the miner's CMCPS pension was expected to have started: actual */                \
  X(aPS1C, Text, true, CMCPSActual, s.PS1C(), Number2)                                             \
  /* period since the miner's CMCPS pension was expected to have started: expected */              \
  X(ePS1C, Text, true, CMCPSExpected, s.PS1C(), Number2)
