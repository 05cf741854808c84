#pragma once
// The members of clsPension in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Setting DPLM also sets
// YoDPLM and YPLP; NRD sets DBNRD, NRDYear and DBNRDYear; DPC sets DBDPC and
// YBCP; DoL sets YMLP. The proportions are taken against PCalc.DoC.
#define PC_PENSION_MEMBERS(X)                                                                      \
  X(YPLP, Double, Round<4>, None, zero,                                                            \
    "proportion of year left at Date MPS pension loss commenced (DPLM)")                           \
  X(YBCP, Double, Round<4>, None, zero,                                                            \
    "proportion of year left at date payment of MPS pension commences (DPC)")                      \
  X(YMLP, Double, Round<4>, None, zero, "proportion of year left at date of leaving (DoL)")        \
  X(DPLM, Date, Date, Own, today, "date MPS pension loss commenced")                               \
  X(YoDPLM, Integer, Unchanged, None, zero, "year of Date MPS pension loss commenced (DPLM)")      \
  X(NRD, Date, Date, Own, today, "MPS normal retirement date")                                     \
  X(DBNRD, Date, Date, None, today, "day before MPS normal retirement date (NRD)")                 \
  X(DPC, Date, Date, Own, today, "date payment of the MPS pension commences")                      \
  X(DBDPC, Date, Date, None, today, "day before date payment of MPS pension commences (DPC)")      \
  X(NRDYear, Integer, Unchanged, None, zero, "year of NRD")                                        \
  X(DBNRDYear, Integer, Unchanged, None, zero, "year of day before NRD (DBNRD)")                   \
  X(DoL, Date, Date, Own, today, "date of leaving MPS")                                            \
  X(PP, Double, Money, Private, zero, "pensionable pay: annual earnings at the date of leaving")   \
  X(LWP, Double, Money, Private, zero,                                                             \
    "lighter-work pay: annual earnings of the grade after a move to lighter work")                 \
  X(AdjPP, Double, Money, Private, zero, "pensionable pay adjusted for lighter work")              \
  X(S1Applies, Boolean, Unchanged, Private, zero, "service period 1 applies")                      \
  X(S1, Double, Round<2>, Private, zero, "service period 1 (service up to SERVICEPERIOD1END)")     \
  X(S2Applies, Boolean, Unchanged, Private, zero, "service period 2 applies")                      \
  X(S2, Double, Round<2>, Private, zero, "service period 2")                                       \
  X(S3Applies, Boolean, Unchanged, Private, zero, "service period 3 applies")                      \
  X(S3, Double, Round<2>, Private, zero, "service period 3")                                       \
  X(S4Applies, Boolean, Unchanged, Private, zero, "service period 4 applies")                      \
  X(S4, Double, Round<2>, Private, zero, "service period 4 (service from SERVICEPERIOD4START)")    \
  X(S5Applies, Boolean, Unchanged, Private, zero, "the first service enhancement applies")         \
  X(S5, Double, Round<2>, Private, zero, "service at the first enhancement date")                  \
  X(S6, Double, Round<2>, Private, zero, "the first service enhancement")                          \
  X(S7Applies, Boolean, Unchanged, Private, zero, "the second service enhancement applies")        \
  X(S7, Double, Round<2>, Private, zero, "service at the second enhancement date")                 \
  X(S8, Double, Round<2>, Private, zero, "the second service enhancement")                         \
  X(S9Applies, Boolean, Unchanged, Private, zero, "post-1975 service applies")                     \
  X(S9, Double, Round<2>, Private, zero, "total enhanced post-1975 service")                       \
  X(S10Applies, Boolean, Unchanged, Private, zero,                                                 \
    "post-1975 service before the 1985 boundary applies")                                          \
  X(S10, Double, Round<2>, Private, zero, "post-1975 service before the 1985 boundary")            \
  X(P1, Double, Money, Private, zero, "pension for service period 1")                              \
  X(P2, Double, Money, Private, zero, "pension for service period 2")                              \
  X(P3, Double, Money, Private, zero, "pension for service period 3")                              \
  X(P4, Double, Money, Private, zero, "total pre-1975 pension")                                    \
  X(DI1, Double, Round<4>, Public, zero, "pension in deferment increase factor 1")                 \
  X(P5, Double, Money, Private, zero,                                                              \
    "value of the miner's pre-1975 pension at the calculation date")                               \
  X(SP5, Double, Money, Private, zero,                                                             \
    "value of the spouse's pre-1975 pension at the calculation date")                              \
  X(AR, Double, Round<4>, Public, zero, "MPS Pension accrual rate")                                \
  X(P6, Double, Money, Private, zero,                                                              \
    "post-1975 pension for service before the 1985 boundary, at the date of leaving")              \
  X(P7, Double, Money, Private, zero,                                                              \
    "post-1975 pension for service after the 1985 boundary, at the date of leaving")               \
  X(DI2, Double, Round<4>, Public, zero,                                                           \
    "pension in deferment increase factor 2 for pre 1 Jan 1985 pension")                           \
  X(DI3, Double, Round<4>, Public, zero,                                                           \
    "pension in deferment increase factor 3 for post 31 Dec 1984 pension")                         \
  X(DIx, Double, Round<4>, Public, zero, "extra deferred increases")                               \
  X(P8, Double, Money, Private, zero, "value of P6 at normal retirement")                          \
  X(P9, Double, Money, Private, zero, "value of P7 at normal retirement")                          \
  X(P10, Double, Money, Private, zero,                                                             \
    "total value of the post-1975 pension at normal retirement")                                   \
  X(PIF1, Double, Round<4>, Private, zero, "payment increase factor 1")                            \
  X(PIF2, Double, Round<4>, Private, zero, "payment increase factor 2")                            \
  X(PIF3, Double, Round<4>, Private, zero, "payment increase factor 3")                            \
  X(PIF4, Double, Round<4>, Private, zero, "payment increase factor 4")                            \
  X(P12, Double, Money, Private, zero,                                                             \
    "value of the miner's post-1975 pension at the calculation date")                              \
  X(SP12, Double, Money, Private, zero,                                                            \
    "value of the spouse's post-1975 pension at the calculation date")                             \
  X(LSAR, Double, Round<4>, Private, zero, "lump-sum accrual rate")                                \
  X(P14, Double, Money, Private, zero, "value of the lump sum at normal retirement")               \
  X(LWParam, Double, Unchanged, Public, zero, "lighter work adjustment parameter")                 \
  X(LumpSum, Double, Money, Private, zero,                                                         \
    "lump-sum part of the MPS pension: P14 increased by the court-interest factor IA")             \
  X(CalcType, CalcTypes, Unchanged, Public, keep,                                                  \
    "set the calculation type (Actual, Expected or MPS to BCSSS transfer)")                        \
  X(IA, Double, Round<4>, Friend, zero,                                                            \
    "increase factor for the lost lump sum: court interest from the pension commencement date to " \
    "the calculation date")                                                                        \
  X(PS1, Double, Round<2>, Private, zero,                                                          \
    "period in years from the pension commencement date to the calculation date")                  \
  X(Strike, Boolean, Unchanged, Private, zero, "the 1984 strike affects this MPS calculation")     \
  X(StrikeStart, Date, Date0, Private, today, "strike start used for this calculation")            \
  X(StrikeEnd, Date, Date0, Private, today, "strike end used for this calculation")
