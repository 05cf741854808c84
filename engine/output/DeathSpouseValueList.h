#pragma once
// The MPS and CMCPS factors of the Actual and Expected cases, marriage,
// spouse, death and life expectancy, the scheme pension at the miner's
// death, the lost service, the spouse's scheme pension, the dependency and
// lost-years claims on it, and the assumed earnings of other work. One
// line each (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_DEATH_SPOUSE_VALUES(X)                                                           \
  /* payment increase factor 1 (MPS): actual */                                                    \
  X(aPIF1, Text, true, Actual, s.PIF1(), Percent2)                                                 \
  /* payment increase factor 1 (MPS): expected */                                                  \
  X(ePIF1, Text, true, Expected, s.PIF1(), Percent2)                                               \
  /* payment increase factor 2 (MPS): actual */                                                    \
  X(aPIF2, Text, true, Actual, s.PIF2(), Percent2)                                                 \
  /* payment increase factor 2 (MPS): expected */                                                  \
  X(ePIF2, Text, true, Expected, s.PIF2(), Percent2)                                               \
  /* CMCPS payment increase factor 9: actual */                                                    \
  X(aPIF9, Text, true, CMCPSActual, s.PIF9(), Percent2)                                            \
  /* CMCPS payment increase factor 9: expected */                                                  \
  X(ePIF9, Text, true, CMCPSExpected, s.PIF9(), Percent2)                                          \
  /* CMCPS payment increase factor 10: actual */                                                   \
  X(aPIF10, Text, true, CMCPSActual, s.PIF10(), Percent2)                                          \
  /* CMCPS payment increase factor 10: expected */                                                 \
  X(ePIF10, Text, true, CMCPSExpected, s.PIF10(), Percent2)                                        \
  /* normal retirement date for MPS: actual */                                                     \
  X(aNRD, Text, true, Actual, s.NRD(), Date)                                                       \
  /* normal retirement date for MPS: expected */                                                   \
  X(eNRD, Text, true, Expected, s.NRD(), Date)                                                     \
  /* normal retirement date for CMCPS: actual */                                                   \
  X(aCMCPSNRD, Text, true, CMCPSActual, s.NRD(), Date)                                             \
  /* normal retirement date for CMCPS: expected */                                                 \
  X(eCMCPSNRD, Text, true, CMCPSExpected, s.NRD(), Date)                                           \
  /* lump sum accrual rate (MPS): actual */                                                        \
  X(aLSAR, Text, true, Actual, s.LSAR(), Percent2)                                                 \
  /* lump sum accrual rate (MPS): expected */                                                      \
  X(eLSAR, Text, true, Expected, s.LSAR(), Percent2)                                               \
  /* CMCPS lump sum accrual rate: actual */                                                        \
  X(aLSARC, Text, true, CMCPSActual, s.LSARC(), Percent2)                                          \
  /* CMCPS lump sum accrual rate: expected */                                                      \
  X(eLSARC, Text, true, CMCPSExpected, s.LSARC(), Percent2)                                        \
  /* increase factor for the lost lump sum since the pension commenced: actual; from */            \
  /* CMCPS for a CMCPS member, else BCSSS for a BCSSS member, else MPS */                          \
  X(aIA, Text, true, PCalc,                                                                        \
    e.MCMCPS()   ? sourceCMCPSActual().IA()                                                        \
    : e.MBCSSS() ? sourceBCSSSActual().IA()                                                        \
                 : sourceActual().IA(),                                                            \
    Percent2)                                                                                      \
  /* increase factor for the lost lump sum since the pension commenced: expected; from */          \
  /* CMCPS for a CMCPS member, else BCSSS for a BCSSS member, else MPS */                          \
  X(eIA, Text, true, PCalc,                                                                        \
    e.MCMCPS()   ? sourceCMCPSExpected().IA()                                                      \
    : e.MBCSSS() ? sourceBCSSSExpected().IA()                                                      \
                 : sourceExpected().IA(),                                                          \
    Percent2)                                                                                      \
  /* was or is the miner married */                                                                \
  X(CM, Text, true, PCalc, s.CM(), YesNo)                                                          \
  /* is there a live spouse at the date of calculation */                                          \
  X(LSC, Text, true, PCalc, s.LSC(), YesNo)                                                        \
  /* did the miner die before 1 Jan 1983 */                                                        \
  X(DB, Text, true, PCalc, s.DB(), YesNo)                                                          \
  /* did the spouse's date of birth have to be assumed: empty for a miner never married; the */    \
  /* wording names three years whatever age difference the engine assumed */                       \
  X(SpouseAssump, Text, true, PCalc,                                                               \
    !s.CM()         ? std::string()                                                                \
    : !s.SpAssump() ? std::string(" (as entered)")                                                 \
    : s.CSex() == PC_SexMale ? std::string(" (assumed 3 years younger than miner)")                \
                             : std::string(" (assumed 3 years older than miner)"),                 \
    Text)                                                                                          \
  /* miner's age at the date of death */                                                           \
  X(AgeDoD, Text, !e.CA(), PCalc, s.AgeDoD(), Regional3)                                           \
  /* life expectancy at the applicable date of death without any impairment, after the */          \
  /* specialist's adjustment */                                                                    \
  X(UELD, Text, !e.CA(), PCalc, s.UELD(), Regional1)                                               \
  /* the same before the specialist's adjustment */                                                \
  X(UELDO, Text, !e.CA(), PCalc, s.UELDO(), Regional1)                                             \
  /* life expectancy at the applicable date of death reduced for non-COPD causes */                \
  X(IELD, Text, !e.CA(), PCalc, s.IELD(), Regional1)                                               \
  /* respiratory specialist's life expectancy adjustment due to smoking: -1, 0 or 1 */             \
  X(LEAdj, Text, true, PCalc, s.LEAdj(), Regional0)                                                \
  /* lost pre-1975 pension of the miner at the applicable date of death */                         \
  X(APOD, Text, !e.CA(), PCalc, s.APOD(), Money)                                                   \
  /* lost post-1975 pension of the miner at the applicable date of death */                        \
  X(APND, Text, !e.CA(), PCalc, s.APND(), Money)                                                   \
  /* miner's total lost MPS pension at the applicable date of death */                             \
  X(APTD, Text, !e.CA(), PCalc, s.APTD(), Money)                                                   \
  /* tax adjustment for the total lost pension at the applicable date of death */                  \
  X(TAPD, Text, !e.CA(), PCalc, s.TAPD(), Money)                                                   \
  /* estimated pension at the miner's date of death, net of tax */                                 \
  X(NAPD, Text, !e.CA(), PCalc, s.NAPD(), Money)                                                   \
  /* lost MPS service pre 1975 */                                                                  \
  X(LostPre75, Text, true, PCalc, s.LostPre75(), Number2)                                          \
  /* lost MPS service post 1975 */                                                                 \
  X(LostPost75, Text, true, PCalc, s.LostPost75(), Number2)                                        \
  /* lost CMCPS service */                                                                         \
  X(CMCPSLost, Text, true, PCalc, s.CMCPSLost(), Number2)                                          \
  /* lost SERPS service */                                                                         \
  X(LostSERPS, Text, true, PCalc, s.LostSERPS(), Number2)                                          \
  /* lost pre-1975 spouse's pension */                                                             \
  X(SLPO, Text, true, PCalc, s.SLPO(), Money)                                                      \
  /* lost post-1975 spouse's pension */                                                            \
  X(SLPN, Text, true, PCalc, s.SLPN(), Money)                                                      \
  /* total lost spouse's pension before the tax deduction */                                       \
  X(SLPT, Text, true, PCalc, s.SLPT(), Money)                                                      \
  /* adjustment for tax on the lost spouse's pension */                                            \
  X(STLP, Text, true, PCalc, s.STLP(), Money)                                                      \
  /* net loss of the spouse's pension */                                                           \
  X(SNLP, Text, true, PCalc, s.SNLP(), Money)                                                      \
  /* value of the loss of past spouse's pension */                                                 \
  X(VPSPL, Text, e.PLSP(), PCalc, s.VPSPL(), Money)                                                \
  /* the same, adjusted */                                                                         \
  X(VPSPLA, Text, e.PLSP(), PCalc, s.VPSPLA(), Money)                                              \
  /* value of the loss of past CI SERPS spouse's pension */                                        \
  X(CIVPSPL, Text, e.CISERPSPLSP(), PCalc, s.CIVPSPL(), Money)                                     \
  /* the same, adjusted */                                                                         \
  X(CIVPSPLA, Text, e.CISERPSPLSP(), PCalc, s.CIVPSPLA(), Money)                                   \
  /* value of future loss, spouse's pension */                                                     \
  X(VFSPL, Text, true, PCalc, s.VFSPL(), Money)                                                    \
  /* the same, adjusted */                                                                         \
  X(VFSPLA, Text, true, PCalc, s.VFSPLA(), Money)                                                  \
  /* value of future loss, spouse's CI SERPS pension, adjusted */                                  \
  X(CIVFSPLA, Text, true, PCalc, s.CIVFSPLA(), Money)                                              \
  /* multiplier for the dependency claim */                                                        \
  X(VDCF, Text, e.DCP(), PCalc, s.VDCF(), Number2)                                                 \
  /* value of the dependency claim at the date of death */                                         \
  X(VDCD, Text, e.DCP(), PCalc, s.VDCD(), Money)                                                   \
  /* value of the dependency claim at the date of calculation */                                   \
  X(VDCC, Text, e.DCP(), PCalc, s.VDCC(), Money)                                                   \
  /* multiplier for the dependency claim, pre-1983 loss */                                         \
  X(VPCF, Text, e.PHC(), PCalc, s.VPCF(), Number2)                                                 \
  /* value of the 'Lost Years' claim at the date of death */                                       \
  X(VLYCD, Text, e.PHC(), PCalc, s.VLYCD(), Money)                                                 \
  /* value of the 'Lost Years' claim at the date of calculation */                                 \
  X(VLYCC, Text, e.PHC(), PCalc, s.VLYCC(), Money)                                                 \
  /* increase for interest at the judgement rate, for a miner dead at the date of calculation */   \
  /* who left a live spouse */                                                                     \
  X(IAD, Text, diedLeavingSpouse(e), PCalc, s.IAD(), Percent2)                                     \
  /* assumed earnings at the date the other employment would have ceased */                        \
  X(OP, Text, e.OW(), PCalc, s.OP(), Money)
