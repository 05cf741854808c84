#pragma once
// The members of clsBCSSS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Setting DPLB also sets
// YoDPLB; ClearResults puts today's date in DPLB but 0 in YoDPLB. P17, P18,
// P19, IA and LumpSum are written by the engine after Calculate.
#define PC_BCSSS_MEMBERS(X)                               \
  X(CalcType, BCSSSCalcTypes, Unchanged, Public, keep)    \
  X(PPLB, Double, Money, Private, zero)                   \
  X(SB, Double, Round<2>, Private, zero)                  \
  X(DPLB, Date, Unchanged, Own, today)                    \
  X(YoDPLB, Integer, Unchanged, None, zero)               \
  X(S11Applies, Boolean, Unchanged, Private, zero)        \
  X(S11, Double, Round<2>, Private, zero)                 \
  X(S12, Double, Round<2>, Private, zero)                 \
  X(S13Applies, Boolean, Unchanged, Private, zero)        \
  X(S13, Double, Round<2>, Private, zero)                 \
  X(S14, Double, Round<2>, Private, zero)                 \
  X(S15Applies, Boolean, Unchanged, Private, zero)        \
  X(S15, Double, Round<2>, Private, zero)                 \
  X(S16, Double, Round<2>, Private, zero)                 \
  X(RfLB, LeaveReason, Unchanged, Private, zero)          \
  X(ERfLB, Double, Round<2>, Private, zero)               \
  X(S17, Double, Round<2>, Private, zero)                 \
  X(PARB, Double, Round<4>, Private, zero)                \
  X(P15, Double, Money, Private, zero)                    \
  X(LSARB, Double, Round<4>, Private, zero)               \
  X(P16, Double, Money, Private, zero)                    \
  X(PIF5Applies, Boolean, Unchanged, Private, zero)       \
  X(PIF5, Double, Round<4>, Private, zero)                \
  X(PIF6Applies, Boolean, Unchanged, Private, zero)       \
  X(PIF6, Double, Round<4>, Private, zero)                \
  X(YBCP, Double, Round<2>, Private, zero)                \
  X(YPLP, Double, Round<2>, Private, zero)                \
  X(YMLP, Double, Round<2>, Private, zero)                \
  X(P17, Double, Money, Friend, zero)                     \
  X(P18, Double, Money, Friend, zero)                     \
  X(P19, Double, Money, Friend, zero)                     \
  X(NRD, Date, Date, Private, today)                      \
  X(DoLB, Date, Date, Private, today)                     \
  X(YoDoLB, Integer, Unchanged, Private, zero)            \
  X(AaLB, Integer, Unchanged, Private, zero)              \
  X(TAPSB, Double, Round<2>, Private, zero)               \
  X(TPPSB, Double, Round<2>, Private, zero)               \
  X(PNRD, Double, Round<2>, Private, zero)                \
  X(DPCB, Date, Date, Private, today)                     \
  X(Do55B, Date, Date, Private, today)                    \
  X(RLPF, Date, Date, Private, today)                     \
  X(IA, Double, Round<4>, Friend, zero)                   \
  X(PS1, Double, Round<2>, Private, zero)                 \
  X(LumpSum, Double, Money, Friend, zero)                 \
  X(Strike, Boolean, Unchanged, Private, zero)            \
  X(StrikeStart, Date, Date, Private, today)              \
  X(StrikeEnd, Date, Date, Private, today)
