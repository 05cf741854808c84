#pragma once
// The members of clsCMCPS in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Setting DPLC also sets
// YoDPLC and YPLP; NRD sets DBNRD, NRDYear and DBNRDYear; DPCC sets DBDPCC
// and YBCP; DoLC sets YMLP. The proportions are taken against PCalc.DoC.
#define PC_CMCPS_MEMBERS(X)                               \
  X(DPLC, Date, Date, Own, today)                         \
  X(YPLP, Double, Round<4>, None, zero)                   \
  X(YoDPLC, Integer, Unchanged, None, zero)               \
  X(NRD, Date, Date, Own, today)                          \
  X(DBNRD, Date, Unchanged, None, today)                  \
  X(NRDYear, Integer, Unchanged, None, zero)              \
  X(DBNRDYear, Integer, Unchanged, None, zero)            \
  X(DPCC, Date, Date, Own, today)                         \
  X(DBDPCC, Date, Unchanged, None, today)                 \
  X(YBCP, Double, Round<4>, None, zero)                   \
  X(DoLC, Date, Date, Own, today)                         \
  X(YMLP, Double, Round<4>, None, zero)                   \
  X(PPC, Double, Money, Private, zero)                    \
  X(LWP, Double, Money, Private, zero)                    \
  X(LWParam, Double, Unchanged, Public, zero)             \
  X(LumpSumC, Double, Money, Private, zero)               \
  X(AdjPPC, Double, Money, Private, zero)                 \
  X(S4CApplies, Boolean, Unchanged, Private, zero)        \
  X(S4C, Double, Round<2>, Private, zero)                 \
  X(S5CApplies, Boolean, Unchanged, Private, zero)        \
  X(S5C, Double, Round<2>, Private, zero)                 \
  X(S6C, Double, Round<2>, Private, zero)                 \
  X(S7CApplies, Boolean, Unchanged, Private, zero)        \
  X(S7C, Double, Round<2>, Private, zero)                 \
  X(S8C, Double, Round<2>, Private, zero)                 \
  X(S9C, Double, Round<2>, Private, zero)                 \
  X(S18CApplies, Boolean, Unchanged, Private, zero)       \
  X(S18C, Double, Round<2>, Private, zero)                \
  X(S19C, Double, Round<2>, Private, zero)                \
  X(P1C, Double, Money, Private, zero)                    \
  X(PARC, Double, Round<4>, Public, zero)                 \
  X(DI1C, Double, Round<4>, Public, zero)                 \
  X(DI2C, Double, Round<4>, Public, zero)                 \
  X(DI3C, Double, Round<4>, Public, zero)                 \
  X(P8C, Double, Money, Private, zero)                    \
  X(PIF9, Double, Round<4>, Private, zero)                \
  X(PIF10, Double, Round<4>, Private, zero)               \
  X(P12C, Double, Money, Private, zero)                   \
  X(SP12C, Double, Money, Private, zero)                  \
  X(LSARC, Double, Round<4>, Private, zero)               \
  X(P14C, Double, Money, Private, zero)                   \
  X(CalcType, CMCPSCalcTypes, Unchanged, Public, keep)    \
  X(IA, Double, Round<4>, Friend, zero)                   \
  X(PS1C, Double, Round<2>, Private, zero)                \
  X(Strike, Boolean, Unchanged, Private, zero)            \
  X(StrikeStart, Date, Date0, Private, today)             \
  X(StrikeEnd, Date, Date0, Private, today)
