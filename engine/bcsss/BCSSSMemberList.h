#pragma once
// The members of clsBCSSS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Setting DPLB also sets
// YoDPLB; ClearResults puts today's date in DPLB but 0 in YoDPLB. P17, P18,
// P19, IA and LumpSum are written by the engine after Calculate.
#define PC_BCSSS_MEMBERS(X)                                                                      \
  X(CalcType, BCSSSCalcTypes, Unchanged, Public, keep,                                           \
    "indicate if this is an Actual or Expected calculation object")                              \
  X(PPLB, Double, Money, Private, zero,                                                          \
    "pensionable pay at the date of leaving BCSSS, a year's pay")                                \
  X(SB, Double, Round<2>, Private, zero, "service in BCSSS, years")                              \
  X(DPLB, Date, Unchanged, Own, today, "date the BCSSS pension loss commenced")                  \
  X(YoDPLB, Integer, Unchanged, None, zero, "year BCSSS Pension Loss Commenced")                 \
  X(S11Applies, Boolean, Unchanged, Private, zero, "the first service enhancement applies")      \
  X(S11, Double, Round<2>, Private, zero,                                                        \
    "service from joining to the first enhancement date, years")                                 \
  X(S12, Double, Round<2>, Private, zero, "years of the first enhancement")                      \
  X(S13Applies, Boolean, Unchanged, Private, zero, "the second service enhancement applies")     \
  X(S13, Double, Round<2>, Private, zero,                                                        \
    "service from joining to the second enhancement date, years")                                \
  X(S14, Double, Round<2>, Private, zero, "years of the second enhancement")                     \
  X(S15Applies, Boolean, Unchanged, Private, zero, "the third service enhancement applies")      \
  X(S15, Double, Round<2>, Private, zero,                                                        \
    "service from joining to the third enhancement date, years")                                 \
  X(S16, Double, Round<2>, Private, zero, "years of the third enhancement")                      \
  X(RfLB, LeaveReason, Unchanged, Private, zero, "reason for leaving BCSSS used by this object") \
  X(ERfLB, Double, Round<2>, Private, zero,                                                      \
    "enhancement of service for the reason for leaving, years")                                  \
  X(S17, Double, Round<2>, Private, zero, "total enhanced BCSSS service, years")                 \
  X(PARB, Double, Round<4>, Private, zero,                                                       \
    "pension accrual rate at the date of leaving, as a fraction")                                \
  X(P15, Double, Money, Private, zero, "pension at the date of leaving")                         \
  X(LSARB, Double, Round<4>, Private, zero,                                                      \
    "lump-sum accrual rate at the date of leaving, as a fraction")                               \
  X(P16, Double, Money, Private, zero, "lump sum at the date of leaving")                        \
  X(PIF5Applies, Boolean, Unchanged, Private, zero, "the first bonus pension increase applies")  \
  X(PIF5, Double, Round<4>, Private, zero, "first bonus pension increase factor")                \
  X(PIF6Applies, Boolean, Unchanged, Private, zero, "the second bonus pension increase applies") \
  X(PIF6, Double, Round<4>, Private, zero, "second bonus pension increase factor")               \
  X(YBCP, Double, Round<2>, Private, zero, "proportion of the year left at DPCB")                \
  X(YPLP, Double, Round<2>, Private, zero, "proportion of the year left at DPLB")                \
  X(YMLP, Double, Round<2>, Private, zero, "proportion of the year left at DoLB")                \
  X(P17, Double, Money, Friend, zero, "BCSSS pension at the date the pension commenced")         \
  X(P18, Double, Money, Friend, zero, "lump sum at the date the pension commenced")              \
  X(P19, Double, Money, Friend, zero, "BCSSS pension at the calculation date")                   \
  X(NRD, Date, Date, Private, today, "BCSSS normal retirement date")                             \
  X(DoLB, Date, Date, Private, today, "date of leaving BCSSS")                                   \
  X(YoDoLB, Integer, Unchanged, Private, zero, "year of DoLB")                                   \
  X(AaLB, Integer, Unchanged, Private, zero, "age at leaving BCSSS, whole years")                \
  X(TAPSB, Double, Round<2>, Private, zero, "total actual pensionable service, years")           \
  X(TPPSB, Double, Round<2>, Private, zero, "total potential pensionable service, years")        \
  X(PNRD, Double, Round<2>, Private, zero,                                                       \
    "period from DoLB to the ill-health retirement date, years")                                 \
  X(DPCB, Date, Date, Private, today, "date payment of the BCSSS pension commences")             \
  X(Do55B, Date, Date, Private, today, "the miner's 55th birthday")                              \
  X(RLPF, Date, Date, Private, today, "adjusted leaving date for redundancy")                    \
  X(IA, Double, Round<4>, Friend, zero,                                                          \
    "court interest factor from DPLB to the calculation date, the increase factor of the lost "  \
    "lump sum")                                                                                  \
  X(PS1, Double, Round<2>, Private, zero,                                                        \
    "the years from DPLB to the calculation date over which IA was found")                       \
  X(LumpSum, Double, Money, Friend, zero, "lump sum with interest, IA x P18")                    \
  X(Strike, Boolean, Unchanged, Private, zero,                                                   \
    "a strike falls within this object's BCSSS service")                                         \
  X(StrikeStart, Date, Date, Private, today, "start of the strike, clipped to the service")      \
  X(StrikeEnd, Date, Date, Private, today, "end of the strike, clipped to the service")
