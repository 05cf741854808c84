#pragma once
// The members of clsPension in interface order, one line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns). Setting DPLM also sets
// YoDPLM and YPLP; NRD sets DBNRD, NRDYear and DBNRDYear; DPC sets DBDPC and
// YBCP; DoL sets YMLP. The proportions are taken against PCalc.DoC.
#define PC_PENSION_MEMBERS(X)                      \
  X(YPLP, Double, Round<4>, None, zero)            \
  X(YBCP, Double, Round<4>, None, zero)            \
  X(YMLP, Double, Round<4>, None, zero)            \
  X(DPLM, Date, Date, Own, today)                  \
  X(YoDPLM, Integer, Unchanged, None, zero)        \
  X(NRD, Date, Date, Own, today)                   \
  X(DBNRD, Date, Date, None, today)                \
  X(DPC, Date, Date, Own, today)                   \
  X(DBDPC, Date, Date, None, today)                \
  X(NRDYear, Integer, Unchanged, None, zero)       \
  X(DBNRDYear, Integer, Unchanged, None, zero)     \
  X(DoL, Date, Date, Own, today)                   \
  X(PP, Double, Money, Private, zero)              \
  X(LWP, Double, Money, Private, zero)             \
  X(AdjPP, Double, Money, Private, zero)           \
  X(S1Applies, Boolean, Unchanged, Private, zero)  \
  X(S1, Double, Round<2>, Private, zero)           \
  X(S2Applies, Boolean, Unchanged, Private, zero)  \
  X(S2, Double, Round<2>, Private, zero)           \
  X(S3Applies, Boolean, Unchanged, Private, zero)  \
  X(S3, Double, Round<2>, Private, zero)           \
  X(S4Applies, Boolean, Unchanged, Private, zero)  \
  X(S4, Double, Round<2>, Private, zero)           \
  X(S5Applies, Boolean, Unchanged, Private, zero)  \
  X(S5, Double, Round<2>, Private, zero)           \
  X(S6, Double, Round<2>, Private, zero)           \
  X(S7Applies, Boolean, Unchanged, Private, zero)  \
  X(S7, Double, Round<2>, Private, zero)           \
  X(S8, Double, Round<2>, Private, zero)           \
  X(S9Applies, Boolean, Unchanged, Private, zero)  \
  X(S9, Double, Round<2>, Private, zero)           \
  X(S10Applies, Boolean, Unchanged, Private, zero) \
  X(S10, Double, Round<2>, Private, zero)          \
  X(P1, Double, Money, Private, zero)              \
  X(P2, Double, Money, Private, zero)              \
  X(P3, Double, Money, Private, zero)              \
  X(P4, Double, Money, Private, zero)              \
  X(DI1, Double, Round<4>, Public, zero)           \
  X(P5, Double, Money, Private, zero)              \
  X(SP5, Double, Money, Private, zero)             \
  X(AR, Double, Round<4>, Public, zero)            \
  X(P6, Double, Money, Private, zero)              \
  X(P7, Double, Money, Private, zero)              \
  X(DI2, Double, Round<4>, Public, zero)           \
  X(DI3, Double, Round<4>, Public, zero)           \
  X(DIx, Double, Round<4>, Public, zero)           \
  X(P8, Double, Money, Private, zero)              \
  X(P9, Double, Money, Private, zero)              \
  X(P10, Double, Money, Private, zero)             \
  X(PIF1, Double, Round<4>, Private, zero)         \
  X(PIF2, Double, Round<4>, Private, zero)         \
  X(PIF3, Double, Round<4>, Private, zero)         \
  X(PIF4, Double, Round<4>, Private, zero)         \
  X(P12, Double, Money, Private, zero)             \
  X(SP12, Double, Money, Private, zero)            \
  X(LSAR, Double, Round<4>, Private, zero)         \
  X(P14, Double, Money, Private, zero)             \
  X(LWParam, Double, Unchanged, Public, zero)      \
  X(LumpSum, Double, Money, Private, zero)         \
  X(CalcType, CalcTypes, Unchanged, Public, keep)  \
  X(IA, Double, Round<4>, Friend, zero)            \
  X(PS1, Double, Round<2>, Private, zero)          \
  X(Strike, Boolean, Unchanged, Private, zero)     \
  X(StrikeStart, Date, Date0, Private, today)      \
  X(StrikeEnd, Date, Date0, Private, today)
