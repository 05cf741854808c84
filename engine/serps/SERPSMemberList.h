#pragma once
// The members of clsSERPS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Mode is the one way to
// choose what an object calculates: it derives CalcType and CalcMode, whose
// own writes are refused. The loss table's size and years are written with
// the table.
#define PC_SERPS_MEMBERS(X)                                    \
  X(CalcType, SERPSCalcTypes, Unchanged, PublicOwn, keep)      \
  X(SERPSArraySize, Integer, Unchanged, None, -1)              \
  X(SERPSArrayStartYear, Integer, Unchanged, None, zero)       \
  X(SERPSArrayEndYear, Integer, Unchanged, None, zero)         \
  X(SDoL, Date, Unchanged, Private, today)                     \
  X(SDoE, Date, Unchanged, Private, today)                     \
  X(OP, Double, Money, Private, zero)                          \
  X(LEL, Double, Money, Private, zero)                         \
  X(ABE, Double, Money, Private, zero)                         \
  X(LSS1, Double, Round<2>, Private, zero)                     \
  X(LSS2, Double, Round<2>, Private, zero)                     \
  X(LSS3, Double, Round<2>, Private, zero)                     \
  X(SAP1, Double, Money, Private, zero)                        \
  X(SAP2, Double, Money, Private, zero)                        \
  X(SAP3, Double, Money, Private, zero)                        \
  X(SAPT, Double, Money, Private, zero)                        \
  X(BERF, Double, Round<4>, Private, zero)                     \
  X(SERPSP, Double, Money, Private, zero)                      \
  X(NSERPSP, Double, Money, Private, zero)                     \
  X(NSERPSPP, Double, Money, Private, zero)                    \
  X(NSPPT, Double, Money, Private, zero)                       \
  X(STVCLP, Double, Money, Private, zero)                      \
  X(STVSLP, Double, Money, Private, zero)                      \
  X(SPAdjS, Double, Round<4>, Private, zero)                   \
  X(SSPa, Double, Round<4>, Private, zero)                     \
  X(CalcMode, SERPSCalcModes, Unchanged, PublicOwn, keep)      \
  X(Mode, SERPSModes, Unchanged, PublicOwn, keep)
