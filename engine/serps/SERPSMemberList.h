#pragma once
// The members of clsSERPS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Mode is the one way to
// choose what an object calculates: it derives CalcType and CalcMode, whose
// own writes are refused. The loss table's size and years are written with
// the table.
#define PC_SERPS_MEMBERS(X)                                                                        \
  X(CalcType, SERPSCalcTypes, Unchanged, PublicOwn, keep, "actual or lost, derived from Mode")     \
  X(SERPSArraySize, Integer, Unchanged, None, -1,                                                  \
    "upper bound of the loss table (rows 0 to SERPSArraySize)")                                    \
  X(SERPSArrayStartYear, Integer, Unchanged, None, zero,                                           \
    "calendar years of the first and last row")                                                    \
  X(SERPSArrayEndYear, Integer, Unchanged, None, zero, "calendar years of the first and last row") \
  X(SDoL, Date, Unchanged, Private, today, "last day of the period (Date of leaving SERPS)")       \
  X(SDoE, Date, Unchanged, Private, today, "first day of the period (Date of entry to SERPS)")     \
  X(OP, Double, Money, Private, zero, "annual earnings of the period: weekly earnings x 52")       \
  X(LEL, Double, Money, Private, zero, "SERPS lower earnings limit at the earnings date")          \
  X(ABE, Double, Money, Private, zero, "annual band earnings, OP - LEL")                           \
  X(LSS1, Double, Round<2>, Private, zero,                                                         \
    "service in band 1 (before the first shoulder date), years")                                   \
  X(LSS2, Double, Round<2>, Private, zero,                                                         \
    "service in band 2 (between the shoulder dates), years")                                       \
  X(LSS3, Double, Round<2>, Private, zero,                                                         \
    "service in band 3 (from the second shoulder date), years")                                    \
  X(SAP1, Double, Money, Private, zero, "additional pension earned in bands 1, 2, 3")              \
  X(SAP2, Double, Money, Private, zero, "additional pension earned in bands 1, 2, 3")              \
  X(SAP3, Double, Money, Private, zero, "additional pension earned in bands 1, 2, 3")              \
  X(SAPT, Double, Money, Private, zero, "total additional pension at the end of the period")       \
  X(BERF, Double, Round<4>, Private, zero,                                                         \
    "band earnings revaluation factor to the year before pension age, at least 1")                 \
  X(SERPSP, Double, Money, Private, zero, "SERPS pension at the calculation date")                 \
  X(NSERPSP, Double, Money, Private, zero, "the same net of tax")                                  \
  X(NSERPSPP, Double, Money, Private, zero,                                                        \
    "net pension for the period of other loss (mode 1 scaled by OEProp)")                          \
  X(NSPPT, Double, Money, Private, zero, "spouse's share of NSERPSPP")                             \
  X(STVCLP, Double, Money, Private, zero, "total of the loss table's VCLPx (miner)")               \
  X(STVSLP, Double, Money, Private, zero, "total of the loss table's VSLPx (spouse)")              \
  X(SPAdjS, Double, Round<4>, Private, zero,                                                       \
    "adjustment of the spouse's proportion for the S2P band")                                      \
  X(SSPa, Double, Round<4>, Private, zero, "spouse's proportion applied")                          \
  X(CalcMode, SERPSCalcModes, Unchanged, PublicOwn, keep,                                          \
    "standard or coal industry, derived from Mode")                                                \
  X(Mode, SERPSModes, Unchanged, PublicOwn, keep, "what this object calculates")
