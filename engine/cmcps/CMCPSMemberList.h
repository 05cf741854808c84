#pragma once
// The members of clsCMCPS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns). Setting DPLC also sets
// YoDPLC and YPLP; NRD sets DBNRD, NRDYear and DBNRDYear; DPCC sets DBDPCC
// and YBCP; DoLC sets YMLP. The proportions are taken against PCalc.DoC.
#define PC_CMCPS_MEMBERS(X)                                                                        \
  X(DPLC, Date, Date, Own, today, "date the CMCPS pension loss commences")                         \
  X(YPLP, Double, Round<4>, None, zero,                                                            \
    "proportion of DPLC's year left up to the calculation date: PeriodLeftProportion(DPLC, "       \
    "PCalc.DoC)")                                                                                  \
  X(YoDPLC, Integer, Unchanged, None, zero, "calendar year of DPLC")                               \
  X(NRD, Date, Date, Own, today,                                                                   \
    "CMCPS normal retirement date: the miner's 65th birthday PCalc.Do65B")                         \
  X(DBNRD, Date, Unchanged, None, today, "the day before NRD")                                     \
  X(NRDYear, Integer, Unchanged, None, zero, "calendar year of NRD")                               \
  X(DBNRDYear, Integer, Unchanged, None, zero, "calendar year of DBNRD")                           \
  X(DPCC, Date, Date, Own, today, "date payment of the CMCPS pension commences")                   \
  X(DBDPCC, Date, Unchanged, None, today, "the day before DPCC")                                   \
  X(YBCP, Double, Round<4>, None, zero,                                                            \
    "proportion of the year left at the date payment commences: PeriodLeftProportion(DPCC, "       \
    "PCalc.DoC)")                                                                                  \
  X(DoLC, Date, Date, Own, today,                                                                  \
    "date of leaving CMCPS (actual, or expected in the Expected case)")                            \
  X(YMLP, Double, Round<4>, None, zero,                                                            \
    "proportion of the year left at the date of leaving: PeriodLeftProportion(DoLC, PCalc.DoC)")   \
  X(PPC, Double, Money, Private, zero,                                                             \
    "CMCPS pensionable pay: 52 weeks of the grade's weekly earnings at DoLC")                      \
  X(LWP, Double, Money, Private, zero,                                                             \
    "pensionable pay after a move to lighter work; always 0 in this scheme")                       \
  X(LWParam, Double, Unchanged, Public, zero, "lighter-work parameter (0 to 1)")                   \
  X(LumpSumC, Double, Money, Private, zero, "CMCPS lump sum: IA x P14C")                           \
  X(AdjPPC, Double, Money, Private, zero, "pensionable pay used for the pension: equal to PPC")    \
  X(S4CApplies, Boolean, Unchanged, Private, zero,                                                 \
    "whether CMCPS service from the service start date (6 April 1978) applies")                    \
  X(S4C, Double, Round<2>, Private, zero,                                                          \
    "CMCPS service in years from the later of the date of entry and 6 April 1978 to DoLC, strike " \
    "days excluded")                                                                               \
  X(S5CApplies, Boolean, Unchanged, Private, zero,                                                 \
    "whether the service enhancement at 31 December 1985 applies")                                 \
  X(S5C, Double, Round<2>, Private, zero,                                                          \
    "CMCPS service at the enhancement date of 31 December 1985")                                   \
  X(S6C, Double, Round<2>, Private, zero, "service enhancement at 31 December 1985 (0.2 x S5C)")   \
  X(S7CApplies, Boolean, Unchanged, Private, zero,                                                 \
    "whether the service enhancement at 31 December 1988 applies")                                 \
  X(S7C, Double, Round<2>, Private, zero,                                                          \
    "CMCPS service at the enhancement date of 31 December 1988 (including S6C)")                   \
  X(S8C, Double, Round<2>, Private, zero, "service enhancement at 31 December 1988 (0.1 x S7C)")   \
  X(S9C, Double, Round<2>, Private, zero, "total enhanced CMCPS service, at most 40 years")        \
  X(S18CApplies, Boolean, Unchanged, Private, zero,                                                \
    "whether the service enhancement at 31 December 1994 applies")                                 \
  X(S18C, Double, Round<2>, Private, zero,                                                         \
    "CMCPS service at the enhancement date of 31 December 1994 (including S6C and S8C)")           \
  X(S19C, Double, Round<2>, Private, zero,                                                         \
    "service enhancement at 31 December 1994 (0.115 x S18C)")                                      \
  X(P1C, Double, Money, Private, zero, "CMCPS pension at the date of leaving")                     \
  X(PARC, Double, Round<4>, Public, zero, "CMCPS pension accrual rate")                            \
  X(DI1C, Double, Round<4>, Public, zero,                                                          \
    "deferred special increase at 31 December 1985 (0.2 or 0)")                                    \
  X(DI2C, Double, Round<4>, Public, zero,                                                          \
    "deferred special increase at 31 December 1988 (0.1 or 0)")                                    \
  X(DI3C, Double, Round<4>, Public, zero,                                                          \
    "deferred special increase at 31 December 1994 (0.115 or 0)")                                  \
  X(P8C, Double, Money, Private, zero, "pension with the deferred special increases")              \
  X(PIF9, Double, Round<4>, Private, zero, "pension increase factor applied to P8C")               \
  X(PIF10, Double, Round<4>, Private, zero,                                                        \
    "second pension increase factor (the same formula and dates as PIF9, so always equal to it)")  \
  X(P12C, Double, Money, Private, zero, "CMCPS pension with increases: PIF9 x P8C")                \
  X(SP12C, Double, Money, Private, zero, "spouse's part of P12C")                                  \
  X(LSARC, Double, Round<4>, Private, zero, "CMCPS lump-sum accrual rate")                         \
  X(P14C, Double, Money, Private, zero, "lump-sum base")                                           \
  X(CalcType, CMCPSCalcTypes, Unchanged, Public, keep,                                             \
    "which case this object values: CalcCMCPSActual 0 or CalcCMCPSExpected 1")                     \
  X(IA, Double, Round<4>, Friend, zero,                                                            \
    "increase factor for the lost lump sum since the pension commenced: the court interest "       \
    "factor from DPCC to the calculation date")                                                    \
  X(PS1C, Double, Round<2>, Private, zero,                                                         \
    "years from DPCC to the calculation date, both days counted (negative when DPCC is the later " \
    "date, 0 when the two are the same day)")                                                      \
  X(Strike, Boolean, Unchanged, Private, zero,                                                     \
    "whether a strike is taken out of this object's service")                                      \
  X(StrikeStart, Date, Date0, Private, today, "first day of the strike used")                      \
  X(StrikeEnd, Date, Date0, Private, today, "last day of the strike used")
