#pragma once
// The state pension side of the case: the SERPS accrual basis, lost SERPS
// service and accrued pension, the lost SERPS pension and the values of its
// past and future loss, the same for CI SERPS, the periods since the
// pensions started or ceased, and the state basic pension with its
// dependency and lost-years claims. A value with several flags reads them
// all, in order, before it decides. The ten values of the lost CI SERPS
// calculator fetch it from the engine at each read, and only once MCIS
// holds. One line each (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_STATE_PENSION_VALUES(X)                                                          \
  /* age at 5th April 1978 */                                                                      \
  X(Aa78, Text, e.SERPS(), PCalc, s.Aa78(), WholeNumber)                                           \
  /* effective age at 5th April 1978 */                                                            \
  X(EAa78, Text, e.SERPS(), PCalc, s.EAa78(), WholeNumber)                                         \
  /* SERPS accrual rate for service prior to 6th April 1988 */                                     \
  X(SAR1, Text, e.SERPS(), PCalc, s.SAR1(), Percent4)                                              \
  /* SERPS accrual rate for service after 5th April 1988 */                                        \
  X(SAR2, Text, e.SERPS(), PCalc, s.SAR2(), Percent4)                                              \
  /* date of State Pension Age */                                                                  \
  X(SPA, Text, true, PCalc, s.SPA(), Date)                                                         \
  /* band earnings revaluation factor to the date of SPA */                                        \
  X(BERF, Text, e.SERPS(), PCalc, s.BERF(), Percent2)                                              \
  /* the same for CI SERPS */                                                                      \
  X(CIBERF, Text, e.MCIS(), CISERPSLost, s.BERF(), Percent2)                                       \
  /* SERPS revaluation in payment, where any SERPS applies (lost, actual or CI) */                 \
  X(SRF, Text, anyFlag({e.SERPS(), e.MSERPS(), e.MCIS()}), PCalc, s.SRF(), Percent2)               \
  /* lost SERPS service prior to 6th April 1988 */                                                 \
  X(LSS1, Text, e.SERPS(), PCalc, s.LSS1(), Number2)                                               \
  /* lost CI SERPS service prior to 6th April 1988 */                                              \
  X(CILSS1, Text, e.MCIS(), CISERPSLost, s.LSS1(), Number2)                                        \
  /* lost SERPS service after 5th April 1988 up to 5 April 2002 */                                 \
  X(LSS2, Text, e.SERPS(), PCalc, s.LSS2(), Number2)                                               \
  /* lost CI SERPS service after 5th April 1988 up to 5 April 2002 */                              \
  X(CILSS2, Text, e.MCIS(), CISERPSLost, s.LSS2(), Number2)                                        \
  /* lost SERPS service after 5th April 2002 up to the date other employment ceased */             \
  X(LSS3, Text, e.SERPS(), PCalc, s.LSS3(), Number2)                                               \
  /* lost CI SERPS service after 5th April 2002 up to the date other employment ceased */          \
  X(CILSS3, Text, e.MCIS(), CISERPSLost, s.LSS3(), Number2)                                        \
  /* accrued SERPS pension for service prior to 6th April 1988 */                                  \
  X(SAP1, Text, e.SERPS(), PCalc, s.SAP1(), Money)                                                 \
  /* accrued CI SERPS pension for service prior to 6th April 1988 */                               \
  X(CISAP1, Text, e.MCIS(), CISERPSLost, s.SAP1(), Money)                                          \
  /* accrued SERPS pension for service after 5th April 1988 to 5 April 2002 */                     \
  X(SAP2, Text, e.SERPS(), PCalc, s.SAP2(), Money)                                                 \
  /* accrued CI SERPS pension for service after 5th April 1988 to 5 April 2002 */                  \
  X(CISAP2, Text, e.MCIS(), CISERPSLost, s.SAP2(), Money)                                          \
  /* accrued SERPS pension for service after 5 April 2002 */                                       \
  X(SAP3, Text, e.SERPS(), PCalc, s.SAP3(), Money)                                                 \
  /* accrued CI SERPS pension for service after 5 April 2002 */                                    \
  X(CISAP3, Text, e.MCIS(), CISERPSLost, s.SAP3(), Money)                                          \
  /* accrued SERPS pension lost at the date other employment ceased */                             \
  X(SAPT, Text, e.SERPS(), PCalc, s.SAPT(), Money)                                                 \
  /* accrued CI SERPS pension lost at the date other employment ceased */                          \
  X(CISAPT, Text, e.MCIS(), CISERPSLost, s.SAPT(), Money)                                          \
  /* lost SERPS pension at the date of calculation */                                              \
  X(LSP, Text, e.SERPS(), PCalc, s.LSP(), Money)                                                   \
  /* lost CI SERPS pension at the date of calculation */                                           \
  X(CILSP, Text, e.MCIS(), CISERPSLost, s.SERPSP(), Money)                                         \
  /* lost SERPS pension net of tax */                                                              \
  X(NLSP, Text, e.SERPS(), PCalc, s.NLSP(), Money)                                                 \
  /* lost CI SERPS pension net of tax */                                                           \
  X(CINLSP, Text, e.MCIS(), CISERPSLost, s.NSERPSP(), Money)                                       \
  /* lost SERPS pension adjusted for the period of other loss */                                   \
  X(NLSPP, Text, e.SERPS(), PCalc, s.NLSPP(), Money)                                               \
  /* lost CI SERPS pension adjusted for the period of other loss */                                \
  X(CINLSPP, Text, e.MCIS(), PCalc, s.CINLSPP(), Money)                                            \
  /* actual CI SERPS pension adjusted for the period of other loss */                              \
  X(CIANLSPP, Text, e.MCIS(), PCalc, s.CIANLSPP(), Money)                                          \
  /* lost-years CI SERPS pension adjusted for the period of other loss */                          \
  X(CILYNLSPP, Text, e.MCIS(), PCalc, s.CILYNLSPP(), Money)                                        \
  /* period since the miner's SERPS pension was expected to have started (lost or actual SERPS) */ \
  X(PSS1, Text, anyFlag({e.SERPS(), e.MSERPS()}), PCalc, s.PSS1(), Number2)                        \
  /* period since the miner's SERPS pension ceased: SERPS (lost or actual), a miner dead at the */ \
  /* date of calculation, and a live spouse at his death */                                        \
  X(PSS2, Text, spouseOutlivedSERPSMember(e), PCalc, s.PSS2(), Number2)                            \
  /* period since the spouse's SERPS pension started, allowing for the offset; as for PSS2 */      \
  X(PSS2O, Text, spouseOutlivedSERPSMember(e), PCalc, s.PSS2O(), Number2)                          \
  /* value of past loss, miner, SERPS */                                                           \
  X(VPSL, Text, e.SERPS(), PCalc, s.VPSL(), Money)                                                 \
  /* value of past loss, miner, CI SERPS */                                                        \
  X(CIVPSL, Text, e.MCIS(), PCalc, s.CIVPSL(), Money)                                              \
  /* value of future loss of the miner's SERPS pension */                                          \
  X(VFSL, Text, e.SERPSFLCP(), PCalc, s.VFSL(), Money)                                             \
  /* value of future loss of the miner's CI SERPS pension */                                       \
  X(CIVFSL, Text, e.CISERPSFLCP(), PCalc, s.CIVFSL(), Money)                                       \
  /* future SERPS value of the spouse's pension */                                                 \
  X(VFCSL, Text, e.SERPSFLSP(), PCalc, s.VFCSL(), Money)                                           \
  /* future CI SERPS value of the spouse's pension */                                              \
  X(CIVFSPL, Text, e.CISERPSFLSP(), PCalc, s.CIVFSPL(), Money)                                     \
  /* impaired mortality loss, SERPS: pension x 50% x multiplier */                                 \
  X(IMSL, Text, e.SERPSLYC(), PCalc, s.IMSL(), Money)                                              \
  /* impaired mortality loss, CI SERPS: pension x 50% x multiplier */                              \
  X(CIIMSL, Text, e.CISERPSLYC(), PCalc, s.CIIMSL(), Money)                                        \
  /* total past SERPS loss due to lost earnings */                                                 \
  X(TSPL, Text, true, PCalc, s.TSPL(), Money)                                                      \
  /* total past CI SERPS loss due to lost earnings */                                              \
  X(CITSPL, Text, true, PCalc, s.CITSPL(), Money)                                                  \
  /* total future SERPS loss due to lost earnings */                                               \
  X(TSFL, Text, e.SERPS(), PCalc, s.TSFL(), Money)                                                 \
  /* total future CI SERPS loss due to lost earnings */                                            \
  X(CITFL, Text, e.MCIS(), PCalc, s.CITFL(), Money)                                                \
  /* total SERPS loss due to lost earnings */                                                      \
  X(TSL, Text, true, PCalc, s.TSL(), Money)                                                        \
  /* total CI SERPS loss due to lost earnings */                                                   \
  X(CITSL, Text, true, PCalc, s.CITSL(), Money)                                                    \
  /* state basic pension at the date of calculation, net of tax */                                 \
  X(SBP, Text, true, PCalc, s.SBP(), Money)                                                        \
  /* estimated state basic pension at the miner's date of death, net of tax */                     \
  X(SBPD, Text, e.SBPDCP(), PCalc, s.SBPD(), Money)                                                \
  /* multiplier for the reduction in life expectancy due to COPD, where either lost-years */       \
  /* claim is payable */                                                                           \
  X(VRLS, Text, anyFlag({e.SBPLYC(), e.SERPSLYC()}), PCalc, s.VRLS(), Number2)                     \
  /* impaired mortality loss on the state basic pension: pension x 50% x multiplier */             \
  X(IMBL, Text, e.SBPLYC(), PCalc, s.IMBL(), Money)                                                \
  /* multiplier for the dependency claim on the state pension */                                   \
  X(VDCSF, Text, e.SBPDCP(), PCalc, s.VDCSF(), Number2)                                            \
  /* value of the state pension dependency claim at the date of death */                           \
  X(VDCSD, Text, e.SBPDCP(), PCalc, s.VDCSD(), Money)                                              \
  /* value of the state pension dependency claim at the date of calculation */                     \
  X(VDCSC, Text, e.SBPDCP(), PCalc, s.VDCSC(), Money)                                              \
  /* multiplier for the dependency claim on the state pension, pre-1983 lost years */              \
  X(VPCSF, Text, e.SBPPHC(), PCalc, s.VPCSF(), Number2)                                            \
  /* value of the state pension 'Lost Years' claim at the date of death */                         \
  X(VLYCSD, Text, e.SBPPHC(), PCalc, s.VLYCSD(), Money)                                            \
  /* value of the state pension 'Lost Years' claim at the date of calculation */                   \
  X(VLYCSC, Text, e.SBPPHC(), PCalc, s.VLYCSC(), Money)
