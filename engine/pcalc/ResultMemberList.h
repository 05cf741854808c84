#pragma once
// PCalc's results: the loss tables' bounds, the head-of-loss flags and the
// loss totals. One line each:
//   X(name, kind, store rule, access, value after ClearResults)
// (engine/core/MemberList.h explains the columns).

// The bounds of the three loss tables the engine holds; written with their
// table. A size of -1 means no table. The SERPS tables' bounds are their
// calculators' (PC_PCALC_COMPUTED).
#define PC_PCALC_LOSS_TABLE_BOUNDS(X)                  \
  X(MPSArraySize, Integer, Unchanged, None, -1)        \
  X(MPSArrayStartYear, Integer, Unchanged, None, zero) \
  X(MPSArrayEndYear, Integer, Unchanged, None, zero)   \
  X(BCSSSArraySize, Integer, Unchanged, None, -1)      \
  X(BCSSSArrayStartYear, Integer, Unchanged, None, zero) \
  X(BCSSSArrayEndYear, Integer, Unchanged, None, zero) \
  X(CMCPSArraySize, Integer, Unchanged, None, -1)      \
  X(CMCPSArrayStartYear, Integer, Unchanged, None, zero) \
  X(CMCPSArrayEndYear, Integer, Unchanged, None, zero)

// Which heads of loss apply, and so which parts of the statement are
// written; set by the head-flag phase (CISERPSLYC also by the CI SERPS
// phase).
#define PC_PCALC_HEAD_FLAGS(X)                       \
  X(PIP, Boolean, Unchanged, Private, zero)          \
  X(LSDeath, Boolean, Unchanged, Private, zero)      \
  X(PLCP, Boolean, Unchanged, Private, zero)         \
  X(PLLS, Boolean, Unchanged, Private, zero)         \
  X(PLSP, Boolean, Unchanged, Private, zero)         \
  X(FLCP, Boolean, Unchanged, Private, zero)         \
  X(FLLS, Boolean, Unchanged, Private, zero)         \
  X(FLSP, Boolean, Unchanged, Private, zero)         \
  X(LYC, Boolean, Unchanged, Private, zero)          \
  X(DCP, Boolean, Unchanged, Private, zero)          \
  X(PHC, Boolean, Unchanged, Private, zero)          \
  X(SERPSPLCP, Boolean, Unchanged, Private, zero)    \
  X(CISERPSPLCP, Boolean, Unchanged, Private, zero)  \
  X(SERPSPLSP, Boolean, Unchanged, Private, zero)    \
  X(CISERPSPLSP, Boolean, Unchanged, Private, zero)  \
  X(SERPSFLCP, Boolean, Unchanged, Private, zero)    \
  X(CISERPSFLCP, Boolean, Unchanged, Private, zero)  \
  X(SERPSFLSP, Boolean, Unchanged, Private, zero)    \
  X(CISERPSFLSP, Boolean, Unchanged, Private, zero)  \
  X(SERPSLYC, Boolean, Unchanged, Private, zero)     \
  X(CISERPSLYC, Boolean, Unchanged, Private, zero)   \
  X(SBPLYC, Boolean, Unchanged, Private, zero)       \
  X(ASERPSPCP, Boolean, Unchanged, Private, zero)    \
  X(ACISERPSPCP, Boolean, Unchanged, Private, zero)  \
  X(ASERPSPSP, Boolean, Unchanged, Private, zero)    \
  X(ACISERPSPSP, Boolean, Unchanged, Private, zero)  \
  X(ASERPSFCP, Boolean, Unchanged, Private, zero)    \
  X(ACISERPSFCP, Boolean, Unchanged, Private, zero)  \
  X(ASERPSFSP, Boolean, Unchanged, Private, zero)    \
  X(ACISERPSFSP, Boolean, Unchanged, Private, zero)  \
  X(SBPDCP, Boolean, Unchanged, Private, zero)       \
  X(SBPPHC, Boolean, Unchanged, Private, zero)       \
  X(SERPS, Boolean, Unchanged, Private, zero)        \
  X(CISERPS, Boolean, Unchanged, Private, zero)

// The loss totals and the marks of a total adjusted for negatives, written
// by the totals phases (store<name>), already in whole pounds. A name
// ending in adj is the total worked out again for the lump sum offset
// issue. CITSL has no writing phase yet and reads 0.
#define PC_PCALC_TOTALS(X)                              \
  X(TPL, Double, Unchanged, None, zero)                 \
  X(TPLadj, Double, Unchanged, None, zero)              \
  X(TL, Double, Unchanged, None, zero)                  \
  X(TLSc, Double, Unchanged, None, zero)                \
  X(TLadj, Double, Unchanged, None, zero)               \
  X(VPLSLadj, Double, Unchanged, None, zero)            \
  X(VFLSLadj, Double, Unchanged, None, zero)            \
  X(TPLC, Double, Unchanged, None, zero)                \
  X(CITPLC, Double, Unchanged, None, zero)              \
  X(TPLCadj, Double, Unchanged, None, zero)             \
  X(TPLCA, Double, Unchanged, None, zero)               \
  X(CITPLCA, Double, Unchanged, None, zero)             \
  X(TPLCAadj, Double, Unchanged, None, zero)            \
  X(PLADJUSTED, Boolean, Unchanged, None, zero)         \
  X(PLADJUSTEDadj, Boolean, Unchanged, None, zero)      \
  X(CIPLADJUSTED, Boolean, Unchanged, None, zero)       \
  X(SPLADJUSTED, Boolean, Unchanged, None, zero)        \
  X(CISPLADJUSTED, Boolean, Unchanged, None, zero)      \
  X(TLPAST, Double, Unchanged, None, zero)              \
  X(TLPASTadj, Double, Unchanged, None, zero)           \
  X(TLSP, Double, Unchanged, None, zero)                \
  X(CITLSP, Double, Unchanged, None, zero)              \
  X(TLSPS, Double, Unchanged, None, zero)               \
  X(TLSPOUSE, Double, Unchanged, None, zero)            \
  X(TPLS, Double, Unchanged, None, zero)                \
  X(TFLS, Double, Unchanged, None, zero)                \
  X(TLO, Double, Unchanged, None, zero)                 \
  X(TLOB, Double, Unchanged, None, zero)                \
  X(TLOTHER, Double, Unchanged, None, zero)             \
  X(TLDEPEND, Double, Unchanged, None, zero)            \
  X(TLPRE1983, Double, Unchanged, None, zero)           \
  X(TFL, Double, Unchanged, None, zero)                 \
  X(TFLSc, Double, Unchanged, None, zero)               \
  X(TFLadj, Double, Unchanged, None, zero)              \
  X(TFLA, Double, Unchanged, None, zero)                \
  X(TFLAadj, Double, Unchanged, None, zero)             \
  X(FLADJUSTED, Boolean, Unchanged, None, zero)         \
  X(FLADJUSTEDadj, Boolean, Unchanged, None, zero)      \
  X(SFLADJUSTED, Boolean, Unchanged, None, zero)        \
  X(CITFL, Double, Unchanged, None, zero)               \
  X(CITFLSc, Double, Unchanged, None, zero)             \
  X(CITFLA, Double, Unchanged, None, zero)              \
  X(CIFLADJUSTED, Boolean, Unchanged, None, zero)       \
  X(CISFLADJUSTED, Boolean, Unchanged, None, zero)      \
  X(TSFL, Double, Unchanged, None, zero)                \
  X(TSPL, Double, Unchanged, None, zero)                \
  X(TSL, Double, Unchanged, None, zero)                 \
  X(CITSPL, Double, Unchanged, None, zero)              \
  X(CITSL, Double, Unchanged, None, zero)               \
  X(ASTSF, Double, Unchanged, None, zero)               \
  X(ASTSP, Double, Unchanged, None, zero)               \
  X(ASTS, Double, Unchanged, None, zero)                \
  X(CIASTSF, Double, Unchanged, None, zero)             \
  X(CIASTSP, Double, Unchanged, None, zero)             \
  X(CIASTS, Double, Unchanged, None, zero)              \
  X(TLFUTURE, Double, Unchanged, None, zero)            \
  X(TLFUTUREadj, Double, Unchanged, None, zero)         \
  X(TLIMPAIR, Double, Unchanged, None, zero)            \
  X(PASTLOSS, Double, Unchanged, None, zero)            \
  X(PASTLOSSadj, Double, Unchanged, None, zero)         \
  X(PASTLOSSSPOUSE, Double, Unchanged, None, zero)      \
  X(POSTLOSS, Double, Unchanged, None, zero)            \
  X(DEPLOSS, Double, Unchanged, None, zero)             \
  X(FUTURELOSS, Double, Unchanged, None, zero)          \
  X(FUTURELOSSadj, Double, Unchanged, None, zero)       \
  X(TOTALLOSS, Double, Unchanged, None, zero)           \
  X(TOTALLOSSadj, Double, Unchanged, None, zero)        \
  X(TOTALLOSSA, Double, Unchanged, None, zero)          \
  X(TOTALLOSSAadj, Double, Unchanged, None, zero)

// Every stored result.
#define PC_PCALC_RESULTS(X)     \
  PC_PCALC_LOSS_TABLE_BOUNDS(X) \
  PC_PCALC_HEAD_FLAGS(X)        \
  PC_PCALC_TOTALS(X)

// The factor family, in the order of its two arrays (values and set
// marks); no I and no O. Held unrounded, written by the calculation phases
// through setFactor; a factor read before it is set raises 340. One line
// each: EACH(ARG, letter), where EACH makes of the letter what is wanted:
// the member FactorA for the member lists, the index A for the arrays.
#define PC_PCALC_FACTORS(EACH, ARG) \
  EACH(ARG, A) \
  EACH(ARG, B) \
  EACH(ARG, C) \
  EACH(ARG, D) \
  EACH(ARG, E) \
  EACH(ARG, F) \
  EACH(ARG, G) \
  EACH(ARG, H) \
  EACH(ARG, J) \
  EACH(ARG, K) \
  EACH(ARG, L) \
  EACH(ARG, M) \
  EACH(ARG, N) \
  EACH(ARG, P) \
  EACH(ARG, Q) \
  EACH(ARG, R) \
  EACH(ARG, S)

// The factors as members: read by name, worked out by factor().
#define PC_PCALC_FACTOR_MEMBER(X, letter) X(Factor##letter, Double, Unchanged, Computed, keep)
#define PC_PCALC_FACTOR_MEMBERS(X) PC_PCALC_FACTORS(PC_PCALC_FACTOR_MEMBER, X)
