/*
 * Supplies rows for macros to expand and declares nothing itself: a caller passes a macro X, and
 * each row becomes one call of it. PC_PCALC_RESULTS chains the bounds, flags and totals, and
 * PC_PCALC_STATE takes that chain in among the stored members. The factors take a separate path
 * into PC_PCALC_MEMBERS, so they get getters but no stored-member row. In EngineView each row's
 * access word is pasted onto PC_VIEW_GET_, so a word without such a macro there does not compile.
 * A new row with a readable access word also adds a pure virtual getter, which a concrete
 * implementer must define, and its name must not repeat another row's.
 */
#pragma once
// PCalc's results: the loss tables' bounds, the head-of-loss flags and the
// loss totals. One line each:
//   X(name, kind, store rule, access, value after ClearResults, meaning)
// (engine/core/MemberList.h explains the columns).

// The bounds of the three loss tables the engine holds; written with their
// table. A size of -1 means no table. The SERPS tables' bounds are their
// calculators' (PC_PCALC_COMPUTED).
#define PC_PCALC_LOSS_TABLE_BOUNDS(X)                                                          \
  X(MPSArraySize, Integer, Unchanged, None, -1,                                                \
    "size of the MPS loss table: the highest row index, End year minus Start year")            \
  X(MPSArrayStartYear, Integer, Unchanged, None, zero, "first year in the MPS loss table")     \
  X(MPSArrayEndYear, Integer, Unchanged, None, zero, "last year in the MPS loss table")        \
  X(BCSSSArraySize, Integer, Unchanged, None, -1, "size of the BCSSS loss table, as for MPS")  \
  X(BCSSSArrayStartYear, Integer, Unchanged, None, zero, "first year in the BCSSS loss table") \
  X(BCSSSArrayEndYear, Integer, Unchanged, None, zero, "last year in the BCSSS loss table")    \
  X(CMCPSArraySize, Integer, Unchanged, None, -1, "size of the CMCPS loss table, as for MPS")  \
  X(CMCPSArrayStartYear, Integer, Unchanged, None, zero, "first year in the CMCPS loss table") \
  X(CMCPSArrayEndYear, Integer, Unchanged, None, zero, "last year in the CMCPS loss table")

// Which heads of loss apply, and so which parts of the statement are
// written; set by the head-flag phase (CISERPSLYC also by the CI SERPS
// phase).
#define PC_PCALC_HEAD_FLAGS(X)                                                                   \
  X(PIP, Boolean, Unchanged, Private, zero, "a pension is in payment")                           \
  X(LSDeath, Boolean, Unchanged, Private, zero, "the lump sum loss arises on the miner's death") \
  X(PLCP, Boolean, Unchanged, Private, zero, "past loss of the miner's pension applies")         \
  X(PLLS, Boolean, Unchanged, Private, zero, "past loss of the lump sum applies")                \
  X(PLSP, Boolean, Unchanged, Private, zero, "past loss of the spouse's pension applies")        \
  X(FLCP, Boolean, Unchanged, Private, zero, "future loss of the miner's pension applies")       \
  X(FLLS, Boolean, Unchanged, Private, zero, "future loss of the lump sum applies")              \
  X(FLSP, Boolean, Unchanged, Private, zero, "future loss of the spouse's pension applies")      \
  X(LYC, Boolean, Unchanged, Private, zero, "a lost years claim is payable")                     \
  X(DCP, Boolean, Unchanged, Private, zero, "a dependency claim is payable")                     \
  X(PHC, Boolean, Unchanged, Private, zero, "a posthumous claim is payable")                     \
  X(SERPSPLCP, Boolean, Unchanged, Private, zero,                                                \
    "SERPS past loss of the miner's pension applies")                                            \
  X(CISERPSPLCP, Boolean, Unchanged, Private, zero,                                              \
    "CI SERPS past loss of the miner's pension applies")                                         \
  X(SERPSPLSP, Boolean, Unchanged, Private, zero,                                                \
    "SERPS past loss of the spouse's pension applies")                                           \
  X(CISERPSPLSP, Boolean, Unchanged, Private, zero,                                              \
    "CI SERPS past loss of the spouse's pension applies")                                        \
  X(SERPSFLCP, Boolean, Unchanged, Private, zero,                                                \
    "SERPS future loss of the miner's pension applies")                                          \
  X(CISERPSFLCP, Boolean, Unchanged, Private, zero,                                              \
    "CI SERPS future loss of the miner's pension applies")                                       \
  X(SERPSFLSP, Boolean, Unchanged, Private, zero,                                                \
    "SERPS future loss of the spouse's pension applies")                                         \
  X(CISERPSFLSP, Boolean, Unchanged, Private, zero,                                              \
    "CI SERPS future loss of the spouse's pension applies")                                      \
  X(SERPSLYC, Boolean, Unchanged, Private, zero, "a SERPS lost years claim is payable")          \
  X(CISERPSLYC, Boolean, Unchanged, Private, zero, "a CI SERPS lost years claim is payable")     \
  X(SBPLYC, Boolean, Unchanged, Private, zero, "a state pension lost years claim is payable")    \
  X(ASERPSPCP, Boolean, Unchanged, Private, zero,                                                \
    "actual SERPS: past loss of the miner's pension applies")                                    \
  X(ACISERPSPCP, Boolean, Unchanged, Private, zero,                                              \
    "actual CI SERPS: past loss of the miner's pension applies")                                 \
  X(ASERPSPSP, Boolean, Unchanged, Private, zero,                                                \
    "actual SERPS: past loss of the spouse's pension applies")                                   \
  X(ACISERPSPSP, Boolean, Unchanged, Private, zero,                                              \
    "actual CI SERPS: past loss of the spouse's pension applies")                                \
  X(ASERPSFCP, Boolean, Unchanged, Private, zero,                                                \
    "actual SERPS: future loss of the miner's pension applies")                                  \
  X(ACISERPSFCP, Boolean, Unchanged, Private, zero,                                              \
    "actual CI SERPS: future loss of the miner's pension applies")                               \
  X(ASERPSFSP, Boolean, Unchanged, Private, zero,                                                \
    "actual SERPS: future loss of the spouse's pension applies")                                 \
  X(ACISERPSFSP, Boolean, Unchanged, Private, zero,                                              \
    "actual CI SERPS: future loss of the spouse's pension applies")                              \
  X(SBPDCP, Boolean, Unchanged, Private, zero, "a state pension dependency claim is payable")    \
  X(SBPPHC, Boolean, Unchanged, Private, zero, "a state pension posthumous claim is payable")    \
  X(SERPS, Boolean, Unchanged, Private, zero, "SERPS applies")                                   \
  X(CISERPS, Boolean, Unchanged, Private, zero, "CI SERPS applies")

// The loss totals and the marks of a total adjusted for negatives, written
// by the totals phases (store<name>), already in whole pounds. A name
// ending in adj is the total worked out again for the lump sum offset
// issue. CITSL has no writing phase yet and reads 0.
#define PC_PCALC_TOTALS(X)                                                                         \
  X(TPL, Double, Unchanged, None, zero, "total past loss due to lost earnings, MPS/BCSSS")         \
  X(TPLadj, Double, Unchanged, None, zero, "TPL adjusted for the lump sum offset issue")           \
  X(TL, Double, Unchanged, None, zero, "total loss due to lost earnings")                          \
  X(TLSc, Double, Unchanged, None, zero, "total MPS/BCSSS loss due to lost earnings, scheme only") \
  X(TLadj, Double, Unchanged, None, zero,                                                          \
    "total MPS/BCSSS loss due to lost earnings adjusted for the lump sum offset issue")            \
  X(VPLSLadj, Double, Unchanged, None, zero,                                                       \
    "past loss: value of the lost lump sum adjusted for the lump sum offset issue")                \
  X(VFLSLadj, Double, Unchanged, None, zero,                                                       \
    "future loss of the miner: value of the future lump sum adjusted for the lump sum offset "     \
    "issue")                                                                                       \
  X(TPLC, Double, Unchanged, None, zero,                                                           \
    "miner's total past loss before adjustment for negatives")                                     \
  X(CITPLC, Double, Unchanged, None, zero,                                                         \
    "miner's total CI SERPS past loss before adjustment for negatives")                            \
  X(TPLCadj, Double, Unchanged, None, zero, "TPLC adjusted for the lump sum offset issue")         \
  X(TPLCA, Double, Unchanged, None, zero, "miner's total past loss adjusted for negatives")        \
  X(CITPLCA, Double, Unchanged, None, zero,                                                        \
    "miner's total CI SERPS past loss adjusted for negatives")                                     \
  X(TPLCAadj, Double, Unchanged, None, zero, "TPLCA adjusted for the lump sum offset issue")       \
  X(PLADJUSTED, Boolean, Unchanged, None, zero,                                                    \
    "the miner's past loss was adjusted for negatives")                                            \
  X(PLADJUSTEDadj, Boolean, Unchanged, None, zero, "the same for the lump-sum-adjusted totals")    \
  X(CIPLADJUSTED, Boolean, Unchanged, None, zero,                                                  \
    "the miner's past CI SERPS loss was adjusted for negatives")                                   \
  X(SPLADJUSTED, Boolean, Unchanged, None, zero,                                                   \
    "the spouse's past loss was adjusted for negatives")                                           \
  X(CISPLADJUSTED, Boolean, Unchanged, None, zero,                                                 \
    "the spouse's past CI SERPS loss was adjusted for negatives")                                  \
  X(TLPAST, Double, Unchanged, None, zero,                                                         \
    "overall total of the miner's past loss (scheme, state basic pension and SERPS)")              \
  X(TLPASTadj, Double, Unchanged, None, zero, "TLPAST adjusted for the lump sum offset issue")     \
  X(TLSP, Double, Unchanged, None, zero, "total loss for the spouse from the scheme")              \
  X(CITLSP, Double, Unchanged, None, zero, "total loss for the spouse from CI SERPS")              \
  X(TLSPS, Double, Unchanged, None, zero, "total loss for the spouse from SERPS")                  \
  X(TLSPOUSE, Double, Unchanged, None, zero, "total overall loss for the spouse")                  \
  X(TPLS, Double, Unchanged, None, zero, "total past loss for the spouse")                         \
  X(TFLS, Double, Unchanged, None, zero, "total future loss for the spouse")                       \
  X(TLO, Double, Unchanged, None, zero, "total other loss from the scheme pension")                \
  X(TLOB, Double, Unchanged, None, zero, "total other loss from the state basic pension")          \
  X(TLOTHER, Double, Unchanged, None, zero, "total other loss")                                    \
  X(TLDEPEND, Double, Unchanged, None, zero, "total loss due to the dependency claim")             \
  X(TLPRE1983, Double, Unchanged, None, zero,                                                      \
    "total loss due to the claim for a death before 1983")                                         \
  X(TFL, Double, Unchanged, None, zero, "miner's total future loss")                               \
  X(TFLSc, Double, Unchanged, None, zero, "miner's total future loss from the scheme only")        \
  X(TFLadj, Double, Unchanged, None, zero, "TFL adjusted for the lump sum offset issue")           \
  X(TFLA, Double, Unchanged, None, zero, "miner's total future loss adjusted for negatives")       \
  X(TFLAadj, Double, Unchanged, None, zero, "TFLA adjusted for the lump sum offset issue")         \
  X(FLADJUSTED, Boolean, Unchanged, None, zero,                                                    \
    "the miner's future loss was adjusted for negatives")                                          \
  X(FLADJUSTEDadj, Boolean, Unchanged, None, zero, "the same for the lump-sum-adjusted totals")    \
  X(SFLADJUSTED, Boolean, Unchanged, None, zero,                                                   \
    "the spouse's future loss was adjusted for negatives")                                         \
  X(CITFL, Double, Unchanged, None, zero, "miner's total future CI SERPS loss")                    \
  X(CITFLSc, Double, Unchanged, None, zero,                                                        \
    "miner's total future CI SERPS loss from the scheme only")                                     \
  X(CITFLA, Double, Unchanged, None, zero,                                                         \
    "miner's total future CI SERPS loss adjusted for negatives")                                   \
  X(CIFLADJUSTED, Boolean, Unchanged, None, zero,                                                  \
    "the CI SERPS future loss was adjusted for negatives")                                         \
  X(CISFLADJUSTED, Boolean, Unchanged, None, zero,                                                 \
    "the spouse's CI SERPS future loss was adjusted for negatives")                                \
  X(TSFL, Double, Unchanged, None, zero, "total future SERPS loss due to lost earnings")           \
  X(TSPL, Double, Unchanged, None, zero, "total past SERPS loss due to lost earnings")             \
  X(TSL, Double, Unchanged, None, zero,                                                            \
    "total SERPS loss due to lost earnings: TSPL plus TSFL, rounded to whole pounds")              \
  X(CITSPL, Double, Unchanged, None, zero, "total past CI SERPS loss due to lost earnings")        \
  X(CITSL, Double, Unchanged, None, zero, "total CI SERPS loss due to lost earnings")              \
  X(ASTSF, Double, Unchanged, None, zero, "total future actual SERPS")                             \
  X(ASTSP, Double, Unchanged, None, zero, "total past actual SERPS")                               \
  X(ASTS, Double, Unchanged, None, zero, "total actual SERPS")                                     \
  X(CIASTSF, Double, Unchanged, None, zero, "total future actual CI SERPS")                        \
  X(CIASTSP, Double, Unchanged, None, zero, "total past actual CI SERPS")                          \
  X(CIASTS, Double, Unchanged, None, zero, "total actual CI SERPS")                                \
  X(TLFUTURE, Double, Unchanged, None, zero, "miner's total future loss")                          \
  X(TLFUTUREadj, Double, Unchanged, None, zero, "TLFUTURE adjusted for the lump sum offset issue") \
  X(TLIMPAIR, Double, Unchanged, None, zero,                                                       \
    "total loss due to the lost years claim for impaired mortality")                               \
  X(PASTLOSS, Double, Unchanged, None, zero,                                                       \
    "total past loss (for the miner, or the estate when deceased) adjusted for recoverable "       \
    "quantum and co-morbidity")                                                                    \
  X(PASTLOSSadj, Double, Unchanged, None, zero, "PASTLOSS adjusted for the lump sum offset issue") \
  X(PASTLOSSSPOUSE, Double, Unchanged, None, zero,                                                 \
    "total past loss for the spouse adjusted for recoverable quantum and co-morbidity")            \
  X(POSTLOSS, Double, Unchanged, None, zero, "loss due to a death before 1983")                    \
  X(DEPLOSS, Double, Unchanged, None, zero, "loss due to dependency")                              \
  X(FUTURELOSS, Double, Unchanged, None, zero,                                                     \
    "total future pension loss adjusted for recoverable quantum and co-morbidity")                 \
  X(FUTURELOSSadj, Double, Unchanged, None, zero,                                                  \
    "FUTURELOSS adjusted for the lump sum offset issue")                                           \
  X(TOTALLOSS, Double, Unchanged, None, zero,                                                      \
    "total pension loss before adjustment for recoverable quantum or co-morbidity")                \
  X(TOTALLOSSadj, Double, Unchanged, None, zero,                                                   \
    "TOTALLOSS adjusted for the lump sum offset issue")                                            \
  X(TOTALLOSSA, Double, Unchanged, None, zero,                                                     \
    "total loss adjusted for recoverable quantum and co-morbidity")                                \
  X(TOTALLOSSAadj, Double, Unchanged, None, zero,                                                  \
    "TOTALLOSSA adjusted for the lump sum offset issue")

// Every stored result.
#define PC_PCALC_RESULTS(X)     \
  PC_PCALC_LOSS_TABLE_BOUNDS(X) \
  PC_PCALC_HEAD_FLAGS(X)        \
  PC_PCALC_TOTALS(X)

// The factor family, in the order of its two arrays (values and set
// marks); no I and no O. Each is a number of years between two dates of
// the case, held unrounded and written by the calculation phases through
// setFactor; a factor read before it is set raises 340. One line each:
// EACH(ARG, letter, meaning), where EACH makes of the letter what is
// wanted: the member FactorA for the member lists, the index A for the
// arrays.
#define PC_PCALC_FACTORS(EACH, ARG)                                                              \
  EACH(ARG, A, "years from DoC to DPL")                                                          \
  EACH(ARG, B, "years from the later of DPL and DoC to EDoC")                                    \
  EACH(ARG, C, "years from the later of DPL and EDoC to EDoD")                                   \
  EACH(ARG, D,                                                                                   \
       "years to the spouse's expected death, from EDoD (or the later of DPL and EDoD where no " \
       "spouse's loss applies)")                                                                 \
  EACH(ARG, E, "years from ADoD to DPL")                                                         \
  EACH(ARG, F, "years from the later of DPL and ADoD to the earlier of ESDoD and EDoD")          \
  EACH(ARG, G, "years from ADoD to SPA")                                                         \
  EACH(ARG, H, "years from the state basic pension start to the earlier of EDoD and ESDoD")      \
  EACH(ARG, J, "years from DoC to SPA")                                                          \
  EACH(ARG, K, "years from the later of SPA and DoC to EDoC")                                    \
  EACH(ARG, L, "years from the later of DPL and ADoD to EDoD")                                   \
  EACH(ARG, M, "years from the state basic pension start to EDoD")                               \
  EACH(ARG, N, "years from the later of SPA and EDoC to EDoD")                                   \
  EACH(ARG, P, "years from EDoD to ESDoD")                                                       \
  EACH(ARG, Q, "years from the latest of DPL, ADoD and DoC to ESDoD")                            \
  EACH(ARG, R, "years from the latest of SPA, ADoD and DoC to ESDoD")                            \
  EACH(ARG, S, "years from DoC to EDoD")

// The factors as members: read by name, worked out by factor().
#define PC_PCALC_FACTOR_MEMBER(X, letter, meaning) \
  X(Factor##letter, Double, Unchanged, Computed, keep, meaning)
// Adapts the factor list to the column layout of the other member lists. X travels through
// PC_PCALC_FACTORS as ARG because a macro body can use only its own parameters, and
// PC_PCALC_FACTOR_MEMBER gets it back as its first argument. For letter A, EACH(ARG, A, ...)
// becomes X(FactorA, Double, Unchanged, Computed, keep, "years from DoC to DPL"). EngineView's
// PC_VIEW_GETTER then picks PC_VIEW_GET_Computed and declares a pure virtual FactorA() const. A
// letter added to PC_PCALC_FACTORS therefore gains a getter here with no further edit, and also
// shifts the order for whatever else expands that list.
#define PC_PCALC_FACTOR_MEMBERS(X) PC_PCALC_FACTORS(PC_PCALC_FACTOR_MEMBER, X)
