#pragma once
// The miner's own SERPS membership, the service dates each SERPS calculator
// used, the actual SERPS and actual CI SERPS figures, the engine's actual
// SERPS losses and totals and the spouse's proportions. The SERPS
// calculators are fetched from the engine at each read. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_ACTUAL_SERPS_VALUES(X)                                                           \
  /* the date of entry to SERPS through outside work */                                            \
  X(DoES, Text, e.MSERPS(), PCalc, s.DoES(), Date)                                                 \
  /* the date of leaving SERPS through outside work */                                             \
  X(DoLSA, Text, e.MSERPS(), PCalc, s.DoLSA(), Date)                                               \
  /* the date of entry to SERPS the actual SERPS calculation used */                               \
  X(ASSDoE, Text, e.MSERPS(), SERPSActual, s.SDoE(), Date)                                         \
  /* the date of leaving SERPS the actual SERPS calculation used */                                \
  X(ASSDoL, Text, e.MSERPS(), SERPSActual, s.SDoL(), Date)                                         \
  /* the date of entry to SERPS the lost SERPS calculation used */                                 \
  X(SDoE, Text, e.SERPS(), SERPSLost, s.SDoE(), Date)                                              \
  /* the date of leaving SERPS the lost SERPS calculation used */                                  \
  X(SDoL, Text, e.SERPS(), SERPSLost, s.SDoL(), Date)                                              \
  /* the date of entry to SERPS the actual CI SERPS calculation used */                            \
  X(CIASSDoE, Text, e.MSERPS(), CISERPSActual, s.SDoE(), Date)                                     \
  /* the date of leaving SERPS the actual CI SERPS calculation used */                             \
  X(CIASSDoL, Text, e.MSERPS(), CISERPSActual, s.SDoL(), Date)                                     \
  /* the date of entry to SERPS the lost CI SERPS calculation used */                              \
  X(CISDoE, Text, e.MCIS(), CISERPSLost, s.SDoE(), Date)                                           \
  /* the date of leaving SERPS the lost CI SERPS calculation used */                               \
  X(CISDoL, Text, e.MCIS(), CISERPSLost, s.SDoL(), Date)                                           \
  /* the date of entry to SERPS the CI SERPS lost years calculation used */                        \
  X(CILYSDoE, Text, e.MCIS(), CISERPSLostYears, s.SDoE(), Date)                                    \
  /* the date of leaving SERPS the CI SERPS lost years calculation used */                         \
  X(CILYSDoL, Text, e.MCIS(), CISERPSLostYears, s.SDoL(), Date)                                    \
  /* actual SERPS: service before 6 April 1988, years */                                           \
  X(ASLSS1, Text, e.MSERPS(), SERPSActual, s.LSS1(), Number2)                                      \
  /* actual CI SERPS: service before 6 April 1988, years; under the miner's SERPS */               \
  /* membership too */                                                                             \
  X(CIASLSS1, Text, e.MSERPS(), CISERPSActual, s.LSS1(), Number2)                                  \
  /* actual SERPS: service from 6 April 1988 to 5 April 2002, years */                             \
  X(ASLSS2, Text, e.MSERPS(), SERPSActual, s.LSS2(), Number2)                                      \
  /* actual CI SERPS: service from 6 April 1988 to 5 April 2002, years; under the miner's */       \
  /* SERPS membership too */                                                                       \
  X(CIASLSS2, Text, e.MSERPS(), CISERPSActual, s.LSS2(), Number2)                                  \
  /* actual SERPS: service after 5 April 2002 to the end of other employment, years */             \
  X(ASLSS3, Text, e.MSERPS(), SERPSActual, s.LSS3(), Number2)                                      \
  /* actual CI SERPS: service after 5 April 2002 to the end of other employment, years; */         \
  /* under the miner's SERPS membership too */                                                     \
  X(CIASLSS3, Text, e.MSERPS(), CISERPSActual, s.LSS3(), Number2)                                  \
  /* actual SERPS: accrued pension at the end of other employment */                               \
  X(ASSAPT, Text, e.MSERPS(), SERPSActual, s.SAPT(), Money)                                        \
  /* actual CI SERPS: accrued pension at the end of other employment; under the miner's */         \
  /* SERPS membership too */                                                                       \
  X(CIASSAPT, Text, e.MSERPS(), CISERPSActual, s.SAPT(), Money)                                    \
  /* actual SERPS: accrued pension for service before 6 April 1988 */                              \
  X(ASSAP1, Text, e.MSERPS(), SERPSActual, s.SAP1(), Money)                                        \
  /* actual CI SERPS: accrued pension for service before 6 April 1988; under the miner's */        \
  /* SERPS membership too */                                                                       \
  X(CIASSAP1, Text, e.MSERPS(), CISERPSActual, s.SAP1(), Money)                                    \
  /* actual SERPS: accrued pension for service from 6 April 1988 to 5 April 2002 */                \
  X(ASSAP2, Text, e.MSERPS(), SERPSActual, s.SAP2(), Money)                                        \
  /* actual CI SERPS: accrued pension for service from 6 April 1988 to 5 April 2002; under */      \
  /* the miner's SERPS membership too */                                                           \
  X(CIASSAP2, Text, e.MSERPS(), CISERPSActual, s.SAP2(), Money)                                    \
  /* actual SERPS: accrued pension for service after 5 April 2002 */                               \
  X(ASSAP3, Text, e.MSERPS(), SERPSActual, s.SAP3(), Money)                                        \
  /* actual CI SERPS: accrued pension for service after 5 April 2002; under the miner's */         \
  /* SERPS membership too */                                                                       \
  X(CIASSAP3, Text, e.MSERPS(), CISERPSActual, s.SAP3(), Money)                                    \
  /* actual SERPS: band earnings revaluation factor to state pension age */                        \
  X(ASBERF, Text, e.MSERPS(), SERPSActual, s.BERF(), Percent2)                                     \
  /* actual CI SERPS: band earnings revaluation factor to state pension age; under the */          \
  /* miner's SERPS membership too */                                                               \
  X(CIASBERF, Text, e.MSERPS(), CISERPSActual, s.BERF(), Percent2)                                 \
  /* actual SERPS: SERPS pension at the date of calculation */                                     \
  X(ASSERPSP, Text, e.MSERPS(), SERPSActual, s.SERPSP(), Money)                                    \
  /* actual CI SERPS: SERPS pension at the date of calculation; under the miner's SERPS */         \
  /* membership too */                                                                             \
  X(CIASSERPSP, Text, e.MSERPS(), CISERPSActual, s.SERPSP(), Money)                                \
  /* actual SERPS: SERPS pension net of tax */                                                     \
  X(ASNSERPSP, Text, e.MSERPS(), SERPSActual, s.NSERPSP(), Money)                                  \
  /* actual CI SERPS: SERPS pension net of tax; under the miner's SERPS membership too */          \
  X(CIASNSERPSP, Text, e.MSERPS(), CISERPSActual, s.NSERPSP(), Money)                              \
  /* actual SERPS: SERPS pension adjusted for the period of other loss */                          \
  X(ASNSERPSPP, Text, e.MSERPS(), SERPSActual, s.NSERPSPP(), Money)                                \
  /* actual CI SERPS: SERPS pension adjusted for the period of other loss; under the */            \
  /* miner's SERPS membership too */                                                               \
  X(CIASNSERPSPP, Text, e.MSERPS(), CISERPSActual, s.NSERPSPP(), Money)                            \
  /* actual SERPS: total value of the miner's pension at the date of calculation */                \
  X(ASSTVCLP, Text, e.MSERPS(), SERPSActual, s.STVCLP(), Money)                                    \
  /* actual CI SERPS: total value of the miner's pension at the date of calculation; under */      \
  /* the miner's SERPS membership too */                                                           \
  X(CIASSTVCLP, Text, e.MSERPS(), CISERPSActual, s.STVCLP(), Money)                                \
  /* actual SERPS: total value of the spouse's pension at the date of calculation */               \
  X(ASSTVSLP, Text, e.MSERPS(), SERPSActual, s.STVSLP(), Money)                                    \
  /* actual CI SERPS: total value of the spouse's pension at the date of calculation; under */     \
  /* the miner's SERPS membership too */                                                           \
  X(CIASSTVSLP, Text, e.MSERPS(), CISERPSActual, s.STVSLP(), Money)                                \
  /* actual SERPS: transfer value of the SERPS/S2P pension */                                      \
  X(ASNSPPT, Text, e.MSERPS(), SERPSActual, s.NSPPT(), Money)                                      \
  /* actual CI SERPS: transfer value of the SERPS/S2P pension; under the miner's SERPS */          \
  /* membership too */                                                                             \
  X(CIASNSPPT, Text, e.MSERPS(), CISERPSActual, s.NSPPT(), Money)                                  \
  /* actual SERPS: adjustment to the spouse's proportion for S2P */                                \
  X(ASSPAdjS, Text, e.MSERPS(), SERPSActual, s.SPAdjS(), Percent2)                                 \
  /* actual CI SERPS: adjustment to the spouse's proportion for S2P; under the miner's */          \
  /* SERPS membership too */                                                                       \
  X(CIASSPAdjS, Text, e.MSERPS(), CISERPSActual, s.SPAdjS(), Percent2)                             \
  /* actual SERPS: proportion of SERPS adjusted for S2P */                                         \
  X(ASSSPa, Text, e.MSERPS(), SERPSActual, s.SSPa(), Percent2)                                     \
  /* actual CI SERPS: proportion of SERPS adjusted for S2P; under the miner's SERPS */             \
  /* membership too */                                                                             \
  X(CIASSSPa, Text, e.MSERPS(), CISERPSActual, s.SSPa(), Percent2)                                 \
  /* lost SERPS: transfer value of the SERPS/S2P pension */                                        \
  X(NSPPT, Text, e.SERPS(), SERPSLost, s.NSPPT(), Money)                                           \
  /* lost CI SERPS: transfer value of the CI SERPS/S2P pension */                                  \
  X(CINSPPT, Text, e.MCIS(), CISERPSLost, s.NSPPT(), Money)                                        \
  /* lost SERPS: adjustment to the spouse's proportion for S2P */                                  \
  X(SPAdjS, Text, e.SERPS(), SERPSLost, s.SPAdjS(), Percent2)                                      \
  /* lost SERPS: proportion of SERPS adjusted for S2P */                                           \
  X(SSPa, Text, e.SERPS(), SERPSLost, s.SSPa(), Percent2)                                          \
  /* value of past loss, miner (actual SERPS) */                                                   \
  X(ASVPSL, Text, e.MSERPS(), PCalc, s.ASVPSL(), Money)                                            \
  /* value of past loss, miner (actual CI SERPS) */                                                \
  X(CIASVPSL, Text, e.MSERPS(), PCalc, s.CIASVPSL(), Money)                                        \
  /* value of the future miner's pension (actual SERPS) */                                         \
  X(ASVFSL, Text, e.ASERPSFCP(), PCalc, s.ASVFSL(), Money)                                         \
  /* value of the future miner's pension (actual CI SERPS) */                                      \
  X(CIASVFSL, Text, e.ACISERPSFCP(), PCalc, s.CIASVFSL(), Money)                                   \
  /* future actual SERPS value of the spouse's pension */                                          \
  X(ASVFCSL, Text, e.ASERPSFSP(), PCalc, s.ASVFCSL(), Money)                                       \
  /* future actual CI SERPS value of the spouse's pension */                                       \
  X(CIASVFCSL, Text, e.ACISERPSFSP(), PCalc, s.CIASVFCSL(), Money)                                 \
  /* value of the actual past spouse's pension (SERPS) */                                          \
  X(ASVPSPLS, Text, e.ASERPSPSP(), PCalc, s.ASVPSPLS(), Money)                                     \
  /* value of the actual past spouse's pension (CI SERPS) */                                       \
  X(CIASVPSPLS, Text, e.ACISERPSPSP(), PCalc, s.CIASVPSPLS(), Money)                               \
  /* total past actual SERPS */                                                                    \
  X(ASTSP, Text, true, PCalc, s.ASTSP(), Money)                                                    \
  /* total past actual CI SERPS */                                                                 \
  X(CIASTSP, Text, true, PCalc, s.CIASTSP(), Money)                                                \
  /* total future actual SERPS */                                                                  \
  X(ASTSF, Text, e.MSERPS(), PCalc, s.ASTSF(), Money)                                              \
  /* total future actual CI SERPS; the guard reads both flags */                                   \
  X(CIASTSF, Text, e.MSERPS() & e.MCIS(), PCalc, s.CIASTSF(), Money)                               \
  /* total actual SERPS */                                                                         \
  X(ASTS, Text, true, PCalc, s.ASTS(), Money)                                                      \
  /* total actual CI SERPS */                                                                      \
  X(CIASTS, Text, true, PCalc, s.CIASTS(), Money)                                                  \
  /* actual CI SERPS past loss of the miner's pension applies */                                   \
  X(ACISERPSPCP, Text, true, PCalc, s.ACISERPSPCP(), YesNo)                                        \
  /* actual CI SERPS past loss of the spouse's pension applies */                                  \
  X(ACISERPSPSP, Text, true, PCalc, s.ACISERPSPSP(), YesNo)                                        \
  /* actual CI SERPS future loss of the miner's pension applies */                                 \
  X(ACISERPSFCP, Text, true, PCalc, s.ACISERPSFCP(), YesNo)                                        \
  /* actual CI SERPS future loss of the spouse's pension applies */                                \
  X(ACISERPSFSP, Text, true, PCalc, s.ACISERPSFSP(), YesNo)                                        \
  /* adjustment for the spouse's proportion of MPS pension, for an MPS member */                   \
  X(SPAdj, Text, e.MMPS(), PCalc, s.SPAdj(), Percent2)                                             \
  /* the spouse's proportion of SERPS; the guard reads both flags */                               \
  X(SSP, Text, e.SERPS() | e.MSERPS(), PCalc, s.SSP(), Percent2)
