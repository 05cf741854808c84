#pragma once
// PCalc's calculation values: what each phase of a calculation leaves for
// the later phases, the totals and the statement, grouped by the phase that
// writes them. One line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Each value has one
// writing phase; a phase that does not apply leaves the value the clear put
// there, so a value that does not apply reads 0.

// The calculation entry itself, before and between its phases. MCIS is
// cleared with every other value: validation does not always write it, and
// a kept flag would reach the next case.
#define PC_PCALC_VALUES_CALCULATE(X)                                            \
  X(ATR, Double, Round<4>, Private, zero, "average tax rate")                   \
  X(LostPre75, Double, Round<2>, Private, zero, "lost MPS service before 1975") \
  X(LostPost75, Double, Round<2>, Private, zero, "lost MPS service after 1975") \
  X(CMCPSLost, Double, Round<2>, Private, zero, "lost CMCPS service")           \
  X(MCIS, Boolean, Unchanged, Private, zero, "there was CI SERPS service")      \
  X(BCSSSSL, Double, Round<2>, Private, zero, "lost BCSSS actual service")      \
  X(BCSSSEL, Double, Round<2>, Private, zero, "lost BCSSS enhancements to service")

// The transfer from MPS to BCSSS.
#define PC_PCALC_VALUES_MPS_TO_BCSSS(X)                                                          \
  X(TMSA, Double, Round<2>, Private, zero, "total actual MPS service, for the BCSSS transfer")   \
  X(Pre90T, Boolean, Unchanged, Private, zero, "the transfer to BCSSS was made before 1990")     \
  X(PPTM, Double, Money, Private, zero, "earnings on leaving MPS, for the BCSSS transfer value") \
  X(PPTB, Double, Money, Private, zero, "earnings on joining BCSSS, for the transfer value")     \
  X(BCSM, Double, Round<2>, Private, zero, "BCSSS service credit for the MPS transfer")

// The phases that build the year-by-year tables. A client may set SPAdj.
#define PC_PCALC_VALUES_LOSS_TABLES(X)                                                      \
  X(BTVCLP, Double, Money, Private, zero, "total value of the miner's loss at DoC, BCSSS")  \
  X(BTVSLP, Double, Money, Private, zero, "total value of the spouse's loss at DoC, BCSSS") \
  X(MTVCLP, Double, Money, Private, zero, "total value of the miner's loss at DoC, MPS")    \
  X(MTVSLP, Double, Money, Private, zero, "total value of the spouse's loss at DoC, MPS")   \
  X(CTVCLP, Double, Money, Private, zero, "total value of the miner's loss at DoC, CMCPS")  \
  X(CTVSLP, Double, Money, Private, zero, "total value of the spouse's loss at DoC, CMCPS") \
  X(SPAdj, Double, Round<4>, Public, zero,                                                  \
    "adjustment for the spouse's proportion of the MPS pension")

// Benefits at the miner's date of death.
#define PC_PCALC_VALUES_BENEFITS_AT_DOD(X)                                                   \
  X(APOD, Double, Money, Private, zero, "miner's lost pre-1975 pension at ADoD")             \
  X(APND, Double, Money, Private, zero, "miner's lost post-1975 pension at ADoD")            \
  X(APTD, Double, Money, Private, zero, "miner's total lost MPS pension at ADoD")            \
  X(TAPD, Double, Money, Private, zero, "tax adjustment for the total lost pension at ADoD") \
  X(NAPD, Double, Money, Private, zero,                                                      \
    "estimated pension at the miner's date of death, net of tax")

// Lost benefits at the date of calculation.
#define PC_PCALC_VALUES_LOST_BENEFITS_AT_DOC(X)                                                  \
  X(LPO, Double, Money, Private, zero, "lost pre-1975 miner's pension")                          \
  X(LPN, Double, Money, Private, zero, "lost post-1975 miner's pension")                         \
  X(LPT, Double, Money, Private, zero, "total lost miner's pension")                             \
  X(TLP, Double, Money, Private, zero, "adjustment for tax on the lost miner's pension")         \
  X(NLP, Double, Money, Private, zero, "net loss of the miner's pension")                        \
  X(LLS, Double, Money, Private, zero, "lost lump sum at NRD")                                   \
  X(SLPO, Double, Money, Private, zero, "lost pre-1975 spouse's pension")                        \
  X(SLPN, Double, Money, Private, zero, "lost post-1975 spouse's pension")                       \
  X(SLPT, Double, Money, Private, zero, "total lost spouse's pension, before the tax deduction") \
  X(STLP, Double, Money, Private, zero, "adjustment for tax on the lost spouse's pension")       \
  X(SNLP, Double, Money, Private, zero, "net loss of the spouse's pension")

// The scheme loss due to lost earnings.
#define PC_PCALC_VALUES_LOST_EARNINGS(X)                                                           \
  X(ESDoD, Date, Date0, Private, zero, "spouse's expected date of death")                          \
  X(Offset, Boolean, Unchanged, Private, zero, "scheme values are offset")                         \
  X(SOffset, Boolean, Unchanged, Private, zero, "SERPS values are offset")                         \
  X(PS2, Double, Round<2>, Private, zero, "period since the miner's pension ceased")               \
  X(PS2O, Double, Round<2>, Private, zero, "the same, adjusted for the offset")                    \
  X(VPPL, Double, Money, Private, zero, "value of the past loss of the miner's pension")           \
  X(VPLSL, Double, Money, Private, zero, "past loss: value of the lost lump sum")                  \
  X(PS3, Double, Round<2>, Private, zero, "period since the spouse's pension ceased")              \
  X(VPSPL, Double, Money, Private, zero, "value of the past loss of the spouse's pension")         \
  X(VPSPLA, Double, Money, Private, zero, "the same, adjusted")                                    \
  X(VMF, Double, Round<2>, Private, zero, "factor for the future loss of the miner's pension")     \
  X(VFPL, Double, Money, Private, zero, "value of the future loss of the miner's pension")         \
  X(FS, Double, Round<2>, Private, zero, "period to NRD for the future loss of the lump sum")      \
  X(LSDF, Double, Round<4>, Private, zero,                                                         \
    "future loss of the miner: factor that discounts the expected lump sum")                       \
  X(VFLSL, Double, Money, Private, zero, "future loss of the miner: value of the future lump sum") \
  X(SEL, Double, Round<1>, Private, zero, "spouse's expected lifetime")                            \
  X(VSFC, Double, Round<2>, Private, zero,                                                         \
    "factor for the future loss of the contingent spouse's pension")                               \
  X(VFSPL, Double, Money, Private, zero, "value of the future loss of the spouse's pension")       \
  X(VFSPLA, Double, Money, Private, zero, "the same, adjusted")                                    \
  X(IAD, Double, Round<4>, Private, zero, "increase for interest at the judgement rate")           \
  X(PSS1, Double, Round<2>, Private, zero,                                                         \
    "period since the miner's pension was expected to start (SERPS)")                              \
  X(PSS2, Double, Round<2>, Private, zero, "period since the miner's pension ceased (SERPS)")      \
  X(PSS2O, Double, Round<2>, Private, zero,                                                        \
    "period since the spouse's SERPS pension started, allowing for the offset")                    \
  X(VSF, Double, Round<2>, Private, zero,                                                          \
    "factor for the future loss of the spouse's pension (scheme MPS or BCSSS)")                    \
  X(PSDC, Double, Round<2>, Private, zero,                                                         \
    "period the pension would have been in payment, for dependency claims")

// The lost years claim.
#define PC_PCALC_VALUES_LOST_YEARS(X)                                                   \
  X(EP, Double, Money, Private, zero, "expected pension in payment at DoC, net of tax") \
  X(VRL, Double, Round<2>, Private, zero,                                               \
    "multiplier for the reduction in life expectancy due to COPD")                      \
  X(IML, Double, Money, Private, zero, "impaired mortality loss")

// The dependency and lost years claims.
#define PC_PCALC_VALUES_DEPENDENCY(X)                                                          \
  X(VDCF, Double, Round<2>, Private, zero, "multiplier for the dependency claim")              \
  X(VPCF, Double, Round<2>, Private, zero,                                                     \
    "multiplier for the dependency claim, loss before 1983")                                   \
  X(VDCD, Double, Money, Private, zero, "value of the dependency claim at the date of death")  \
  X(VDCC, Double, Money, Private, zero, "value of the dependency claim at DoC")                \
  X(VLYCD, Double, Money, Private, zero, "value of the lost years claim at the date of death") \
  X(VLYCC, Double, Money, Private, zero, "value of the lost years claim at DoC")               \
  X(DPIP, Double, Round<2>, Private, zero, "period for dependency claims")                     \
  X(SAL, Double, Round<2>, Private, zero,                                                      \
    "spouse's actual lifetime after the miner's death, where the spouse has died")

// Values shared by the SERPS calculations. Writing DLSPC also sets its
// year and the share of that year left (PCalcCalcValues.cpp); the clear
// puts today's date there without them.
#define PC_PCALC_VALUES_SERPS_COMMON(X)                                                          \
  X(DLSPC, Date, Date0, Own, today, "date the lost SERPS benefit began")                         \
  X(YoDLSPC, Integer, Unchanged, None, zero, "year of DLSPC")                                    \
  X(YSPCP, Double, Round<4>, None, zero, "proportion of the year left at DLSPC")                 \
  X(VMFS, Double, Round<2>, Private, zero,                                                       \
    "multiplier for the future loss of the miner's pension (SERPS)")                             \
  X(VSFCS, Double, Round<2>, Private, zero,                                                      \
    "factor for the future loss of the contingent spouse's pension (SERPS)")                     \
  X(EAa78, Double, Round<0>, Private, zero, "effective age at 5 April 1978")                     \
  X(Aa78, Double, Round<0>, Private, zero, "age at 5 April 1978")                                \
  X(SAR1, Double, Round<6>, Private, zero, "SERPS accrual rate for service before 6 April 1988") \
  X(SAR2, Double, Round<6>, Private, zero, "SERPS accrual rate for service after 5 April 1988")  \
  X(SRF, Double, Round<4>, Private, zero, "SERPS revaluation in payment")                        \
  X(VSSF, Double, Round<2>, Private, zero,                                                       \
    "factor for the future loss of the spouse's pension (SERPS)")                                \
  X(VRLS, Double, Round<2>, Private, zero,                                                       \
    "multiplier for the reduction in life expectancy due to COPD (SERPS)")

// Other employment.
#define PC_PCALC_VALUES_SERPS(X)                                                             \
  X(EDoJOE, Date, Date, Private, zero, "date the miner would have entered other employment") \
  X(EDoLOE, Date, Date, Private, zero, "date the other employment would have ceased")

// Lost SERPS.
#define PC_PCALC_VALUES_SERPS_LOSS(X)                                                              \
  X(OP, Double, Money, Private, zero,                                                              \
    "assumed earnings at the date the other employment would have ceased")                         \
  X(LEL, Double, Money, Private, zero, "lower earnings limit at that date")                        \
  X(ABE, Double, Money, Private, zero, "annual band earnings")                                     \
  X(LSS1, Double, Round<2>, Private, zero, "lost SERPS service before 6 April 1988")               \
  X(LSS2, Double, Round<2>, Private, zero,                                                         \
    "lost SERPS service from 6 April 1988 up to 5 April 2002")                                     \
  X(LSS3, Double, Round<2>, Private, zero,                                                         \
    "lost SERPS service after 5 April 2002 up to the date the other employment ceased")            \
  X(SAP1, Double, Money, Private, zero, "accrued pension for service before 6 April 1988")         \
  X(SAP2, Double, Money, Private, zero,                                                            \
    "accrued pension for service from 6 April 1988 to 5 April 2002")                               \
  X(SAP3, Double, Money, Private, zero, "accrued pension for service after 5 April 2002")          \
  X(SAPT, Double, Money, Private, zero,                                                            \
    "lost accrued pension at the date the other employment ceased")                                \
  X(BERF, Double, Round<4>, Private, zero,                                                         \
    "band earnings revaluation factor to the date of state pension age")                           \
  X(LSP, Double, Money, Private, zero, "lost SERPS pension at DoC")                                \
  X(NLSP, Double, Money, Private, zero, "lost SERPS pension net of tax")                           \
  X(NLSPP, Double, Money, Private, zero,                                                           \
    "lost SERPS pension adjusted for the period of other loss")                                    \
  X(VPSL, Double, Money, Private, zero, "value of the miner's past loss (SERPS)")                  \
  X(VPSPLS, Double, Money, Private, zero,                                                          \
    "value of the past loss of the spouse's pension (SERPS)")                                      \
  X(VFSL, Double, Money, Private, zero, "value of the future loss of the miner's pension (SERPS)") \
  X(VFCSL, Double, Money, Private, zero, "future SERPS value of the spouse's pension")             \
  X(IMSL, Double, Money, Private, zero,                                                            \
    "impaired mortality loss (pension times 50% times multiplier)")                                \
  X(LostSERPS, Double, Round<2>, Private, zero, "lost SERPS service")                              \
  X(STVCLP, Double, Money, Private, zero, "total value of the miner's loss at DoC, SERPS")         \
  X(STVSLP, Double, Money, Private, zero, "total value of the spouse's loss at DoC, SERPS")

// Actual SERPS of outside work.
#define PC_PCALC_VALUES_SERPS_ACTUAL(X)                                                        \
  X(ASVPSL, Double, Money, Private, zero, "value of the miner's actual past SERPS")            \
  X(ASVPSPLS, Double, Money, Private, zero, "value of the spouse's actual past SERPS pension") \
  X(ASVFSL, Double, Money, Private, zero, "value of the miner's actual future SERPS pension")  \
  X(ASVFCSL, Double, Money, Private, zero, "future actual SERPS value of the spouse's pension")

// Lost coal-industry SERPS.
#define PC_PCALC_VALUES_CI_SERPS_LOSS(X)                                                    \
  X(CIVPSPL, Double, Money, Private, zero,                                                  \
    "value of the past loss of the spouse's CI SERPS pension")                              \
  X(CIVPSPLA, Double, Money, Private, zero, "the same, adjusted")                           \
  X(CINLSPP, Double, Money, Private, zero,                                                  \
    "lost CI SERPS pension adjusted for the period of other loss")                          \
  X(CIVPSL, Double, Money, Private, zero, "value of the miner's past loss (CI SERPS)")      \
  X(CIVFSL, Double, Money, Private, zero,                                                   \
    "value of the future loss of the miner's pension (CI SERPS)")                           \
  X(CIVFSPL, Double, Money, Private, zero, "future CI SERPS value of the spouse's pension") \
  X(CIVFSPLA, Double, Money, Private, zero,                                                 \
    "value of the future loss of the spouse's CI SERPS pension, adjusted")

// Coal-industry SERPS lost years.
#define PC_PCALC_VALUES_CI_SERPS_LOST_YEARS(X)                           \
  X(CILYNLSPP, Double, Money, Private, zero,                             \
    "lost years CI SERPS pension adjusted for the period of other loss") \
  X(CIIMSL, Double, Money, Private, zero,                                \
    "CI SERPS impaired mortality loss (pension times 50% times multiplier)")

// Actual SERPS during coal-industry SERPS.
#define PC_PCALC_VALUES_CI_SERPS_ACTUAL(X)                                                         \
  X(CIANLSPP, Double, Money, Private, zero,                                                        \
    "actual CI SERPS pension adjusted for the period of other loss")                               \
  X(CIASVPSL, Double, Money, Private, zero, "value of the miner's actual past CI SERPS")           \
  X(CIASVPSPLS, Double, Money, Private, zero,                                                      \
    "value of the spouse's actual past CI SERPS pension")                                          \
  X(CIASVFSL, Double, Money, Private, zero, "value of the miner's actual future CI SERPS pension") \
  X(CIASVFCSL, Double, Money, Private, zero, "future actual CI SERPS value of the spouse's pension")

// The state basic pension.
#define PC_PCALC_VALUES_SBP_LOSS(X)                                                             \
  X(SBP, Double, Money, Private, zero, "state basic pension at DoC, net of tax")                \
  X(IMBL, Double, Money, Private, zero,                                                         \
    "impaired mortality loss on the state basic pension (pension times 50% times multiplier)")  \
  X(SBPD, Double, Money, Private, zero,                                                         \
    "estimated state basic pension at the miner's date of death, net of tax")                   \
  X(VDCSF, Double, Round<2>, Private, zero,                                                     \
    "multiplier for the dependency claim on the state pension")                                 \
  X(VPCSF, Double, Round<2>, Private, zero,                                                     \
    "multiplier for the dependency claim on the state pension, lost years before 1983")         \
  X(VDCSD, Double, Money, Private, zero, "value of the dependency claim at the date of death")  \
  X(VDCSC, Double, Money, Private, zero, "value of the dependency claim at DoC")                \
  X(VLYCSD, Double, Money, Private, zero, "value of the lost years claim at the date of death") \
  X(VLYCSC, Double, Money, Private, zero, "value of the lost years claim at DoC")

// Every calculation value, in the order of the phases.
#define PC_PCALC_CALC_VALUES(X)           \
  PC_PCALC_VALUES_CALCULATE(X)            \
  PC_PCALC_VALUES_MPS_TO_BCSSS(X)         \
  PC_PCALC_VALUES_LOSS_TABLES(X)          \
  PC_PCALC_VALUES_BENEFITS_AT_DOD(X)      \
  PC_PCALC_VALUES_LOST_BENEFITS_AT_DOC(X) \
  PC_PCALC_VALUES_LOST_EARNINGS(X)        \
  PC_PCALC_VALUES_LOST_YEARS(X)           \
  PC_PCALC_VALUES_DEPENDENCY(X)           \
  PC_PCALC_VALUES_SERPS_COMMON(X)         \
  PC_PCALC_VALUES_SERPS(X)                \
  PC_PCALC_VALUES_SERPS_LOSS(X)           \
  PC_PCALC_VALUES_SERPS_ACTUAL(X)         \
  PC_PCALC_VALUES_CI_SERPS_LOSS(X)        \
  PC_PCALC_VALUES_CI_SERPS_LOST_YEARS(X)  \
  PC_PCALC_VALUES_CI_SERPS_ACTUAL(X)      \
  PC_PCALC_VALUES_SBP_LOSS(X)
