#pragma once
// PCalc's calculation values: what each phase of a calculation leaves for
// the later phases, the totals and the statement, grouped by the phase that
// writes them. One line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Each value has one
// writing phase; a phase that does not apply leaves the value the clear put
// there, so a value that does not apply reads 0.

// The calculation entry itself, before and between its phases. MCIS is
// cleared with every other value: validation does not always write it, and
// a kept flag would reach the next case.
#define PC_PCALC_VALUES_CALCULATE(X)           \
  X(ATR, Double, Round<4>, Private, zero)      \
  X(LostPre75, Double, Round<2>, Private, zero) \
  X(LostPost75, Double, Round<2>, Private, zero) \
  X(CMCPSLost, Double, Round<2>, Private, zero) \
  X(MCIS, Boolean, Unchanged, Private, zero)   \
  X(BCSSSSL, Double, Round<2>, Private, zero)  \
  X(BCSSSEL, Double, Round<2>, Private, zero)

// The transfer from MPS to BCSSS.
#define PC_PCALC_VALUES_MPS_TO_BCSSS(X)     \
  X(TMSA, Double, Round<2>, Private, zero)  \
  X(Pre90T, Boolean, Unchanged, Private, zero) \
  X(PPTM, Double, Money, Private, zero)     \
  X(PPTB, Double, Money, Private, zero)     \
  X(BCSM, Double, Round<2>, Private, zero)

// The phases that build the year-by-year tables. A client may set SPAdj.
#define PC_PCALC_VALUES_LOSS_TABLES(X)      \
  X(BTVCLP, Double, Money, Private, zero)   \
  X(BTVSLP, Double, Money, Private, zero)   \
  X(MTVCLP, Double, Money, Private, zero)   \
  X(MTVSLP, Double, Money, Private, zero)   \
  X(CTVCLP, Double, Money, Private, zero)   \
  X(CTVSLP, Double, Money, Private, zero)   \
  X(SPAdj, Double, Round<4>, Public, zero)

// Benefits at the miner's date of death.
#define PC_PCALC_VALUES_BENEFITS_AT_DOD(X) \
  X(APOD, Double, Money, Private, zero)    \
  X(APND, Double, Money, Private, zero)    \
  X(APTD, Double, Money, Private, zero)    \
  X(TAPD, Double, Money, Private, zero)    \
  X(NAPD, Double, Money, Private, zero)

// Lost benefits at the date of calculation.
#define PC_PCALC_VALUES_LOST_BENEFITS_AT_DOC(X) \
  X(LPO, Double, Money, Private, zero)          \
  X(LPN, Double, Money, Private, zero)          \
  X(LPT, Double, Money, Private, zero)          \
  X(TLP, Double, Money, Private, zero)          \
  X(NLP, Double, Money, Private, zero)          \
  X(LLS, Double, Money, Private, zero)          \
  X(SLPO, Double, Money, Private, zero)         \
  X(SLPN, Double, Money, Private, zero)         \
  X(SLPT, Double, Money, Private, zero)         \
  X(STLP, Double, Money, Private, zero)         \
  X(SNLP, Double, Money, Private, zero)

// The scheme loss due to lost earnings.
#define PC_PCALC_VALUES_LOST_EARNINGS(X)        \
  X(ESDoD, Date, Date0, Private, zero)          \
  X(Offset, Boolean, Unchanged, Private, zero)  \
  X(SOffset, Boolean, Unchanged, Private, zero) \
  X(PS2, Double, Round<2>, Private, zero)       \
  X(PS2O, Double, Round<2>, Private, zero)      \
  X(VPPL, Double, Money, Private, zero)         \
  X(VPLSL, Double, Money, Private, zero)        \
  X(PS3, Double, Round<2>, Private, zero)       \
  X(VPSPL, Double, Money, Private, zero)        \
  X(VPSPLA, Double, Money, Private, zero)       \
  X(VMF, Double, Round<2>, Private, zero)       \
  X(VFPL, Double, Money, Private, zero)         \
  X(FS, Double, Round<2>, Private, zero)        \
  X(LSDF, Double, Round<4>, Private, zero)      \
  X(VFLSL, Double, Money, Private, zero)        \
  X(SEL, Double, Round<1>, Private, zero)       \
  X(VSFC, Double, Round<2>, Private, zero)      \
  X(VFSPL, Double, Money, Private, zero)        \
  X(VFSPLA, Double, Money, Private, zero)       \
  X(IAD, Double, Round<4>, Private, zero)       \
  X(PSS1, Double, Round<2>, Private, zero)      \
  X(PSS2, Double, Round<2>, Private, zero)      \
  X(PSS2O, Double, Round<2>, Private, zero)     \
  X(VSF, Double, Round<2>, Private, zero)       \
  X(PSDC, Double, Round<2>, Private, zero)

// The lost years claim.
#define PC_PCALC_VALUES_LOST_YEARS(X)    \
  X(EP, Double, Money, Private, zero)    \
  X(VRL, Double, Round<2>, Private, zero) \
  X(IML, Double, Money, Private, zero)

// The dependency and lost years claims.
#define PC_PCALC_VALUES_DEPENDENCY(X)     \
  X(VDCF, Double, Round<2>, Private, zero) \
  X(VPCF, Double, Round<2>, Private, zero) \
  X(VDCD, Double, Money, Private, zero)   \
  X(VDCC, Double, Money, Private, zero)   \
  X(VLYCD, Double, Money, Private, zero)  \
  X(VLYCC, Double, Money, Private, zero)  \
  X(DPIP, Double, Round<2>, Private, zero) \
  X(SAL, Double, Round<2>, Private, zero)

// Values shared by the SERPS calculations. Writing DLSPC also sets its
// year and the share of that year left (PCalcCalcValues.cpp); the clear
// puts today's date there without them.
#define PC_PCALC_VALUES_SERPS_COMMON(X)         \
  X(DLSPC, Date, Date0, Own, today)             \
  X(YoDLSPC, Integer, Unchanged, None, zero)    \
  X(YSPCP, Double, Round<4>, None, zero)        \
  X(VMFS, Double, Round<2>, Private, zero)      \
  X(VSFCS, Double, Round<2>, Private, zero)     \
  X(EAa78, Double, Round<0>, Private, zero)     \
  X(Aa78, Double, Round<0>, Private, zero)      \
  X(SAR1, Double, Round<6>, Private, zero)      \
  X(SAR2, Double, Round<6>, Private, zero)      \
  X(SRF, Double, Round<4>, Private, zero)       \
  X(VSSF, Double, Round<2>, Private, zero)      \
  X(VRLS, Double, Round<2>, Private, zero)

// Other employment.
#define PC_PCALC_VALUES_SERPS(X)          \
  X(EDoJOE, Date, Date, Private, zero)    \
  X(EDoLOE, Date, Date, Private, zero)

// Lost SERPS.
#define PC_PCALC_VALUES_SERPS_LOSS(X)        \
  X(OP, Double, Money, Private, zero)        \
  X(LEL, Double, Money, Private, zero)       \
  X(ABE, Double, Money, Private, zero)       \
  X(LSS1, Double, Round<2>, Private, zero)   \
  X(LSS2, Double, Round<2>, Private, zero)   \
  X(LSS3, Double, Round<2>, Private, zero)   \
  X(SAP1, Double, Money, Private, zero)      \
  X(SAP2, Double, Money, Private, zero)      \
  X(SAP3, Double, Money, Private, zero)      \
  X(SAPT, Double, Money, Private, zero)      \
  X(BERF, Double, Round<4>, Private, zero)   \
  X(LSP, Double, Money, Private, zero)       \
  X(NLSP, Double, Money, Private, zero)      \
  X(NLSPP, Double, Money, Private, zero)     \
  X(VPSL, Double, Money, Private, zero)      \
  X(VPSPLS, Double, Money, Private, zero)    \
  X(VFSL, Double, Money, Private, zero)      \
  X(VFCSL, Double, Money, Private, zero)     \
  X(IMSL, Double, Money, Private, zero)      \
  X(LostSERPS, Double, Round<2>, Private, zero) \
  X(STVCLP, Double, Money, Private, zero)    \
  X(STVSLP, Double, Money, Private, zero)

// Actual SERPS of outside work.
#define PC_PCALC_VALUES_SERPS_ACTUAL(X)   \
  X(ASVPSL, Double, Money, Private, zero) \
  X(ASVPSPLS, Double, Money, Private, zero) \
  X(ASVFSL, Double, Money, Private, zero) \
  X(ASVFCSL, Double, Money, Private, zero)

// Lost coal-industry SERPS.
#define PC_PCALC_VALUES_CI_SERPS_LOSS(X)    \
  X(CIVPSPL, Double, Money, Private, zero)  \
  X(CIVPSPLA, Double, Money, Private, zero) \
  X(CINLSPP, Double, Money, Private, zero)  \
  X(CIVPSL, Double, Money, Private, zero)   \
  X(CIVFSL, Double, Money, Private, zero)   \
  X(CIVFSPL, Double, Money, Private, zero)  \
  X(CIVFSPLA, Double, Money, Private, zero)

// Coal-industry SERPS lost years.
#define PC_PCALC_VALUES_CI_SERPS_LOST_YEARS(X) \
  X(CILYNLSPP, Double, Money, Private, zero)   \
  X(CIIMSL, Double, Money, Private, zero)

// Actual SERPS during coal-industry SERPS.
#define PC_PCALC_VALUES_CI_SERPS_ACTUAL(X)    \
  X(CIANLSPP, Double, Money, Private, zero)   \
  X(CIASVPSL, Double, Money, Private, zero)   \
  X(CIASVPSPLS, Double, Money, Private, zero) \
  X(CIASVFSL, Double, Money, Private, zero)   \
  X(CIASVFCSL, Double, Money, Private, zero)

// The state basic pension.
#define PC_PCALC_VALUES_SBP_LOSS(X)        \
  X(SBP, Double, Money, Private, zero)     \
  X(IMBL, Double, Money, Private, zero)    \
  X(SBPD, Double, Money, Private, zero)    \
  X(VDCSF, Double, Round<2>, Private, zero) \
  X(VPCSF, Double, Round<2>, Private, zero) \
  X(VDCSD, Double, Money, Private, zero)   \
  X(VDCSC, Double, Money, Private, zero)   \
  X(VLYCSD, Double, Money, Private, zero)  \
  X(VLYCSC, Double, Money, Private, zero)

// Every calculation value, in the order of the phases.
#define PC_PCALC_CALC_VALUES(X)             \
  PC_PCALC_VALUES_CALCULATE(X)              \
  PC_PCALC_VALUES_MPS_TO_BCSSS(X)           \
  PC_PCALC_VALUES_LOSS_TABLES(X)            \
  PC_PCALC_VALUES_BENEFITS_AT_DOD(X)        \
  PC_PCALC_VALUES_LOST_BENEFITS_AT_DOC(X)   \
  PC_PCALC_VALUES_LOST_EARNINGS(X)          \
  PC_PCALC_VALUES_LOST_YEARS(X)             \
  PC_PCALC_VALUES_DEPENDENCY(X)             \
  PC_PCALC_VALUES_SERPS_COMMON(X)           \
  PC_PCALC_VALUES_SERPS(X)                  \
  PC_PCALC_VALUES_SERPS_LOSS(X)             \
  PC_PCALC_VALUES_SERPS_ACTUAL(X)           \
  PC_PCALC_VALUES_CI_SERPS_LOSS(X)          \
  PC_PCALC_VALUES_CI_SERPS_LOST_YEARS(X)    \
  PC_PCALC_VALUES_CI_SERPS_ACTUAL(X)        \
  PC_PCALC_VALUES_SBP_LOSS(X)
