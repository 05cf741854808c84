#pragma once
// The year-by-year loss tables that a definition line can be repeated over,
// in the order Repeat tests their names, one line each:
//   X(table, repeat name, column prefix, source of rows and size)
// Rows and size are read afresh at each use: `s.<row>(i)` and `s.<size>()`.
#define PC_OUTPUT_LOSS_TABLES(X)                                   \
  /* BCSSS loss by year */                                          \
  X(BCSSS, "BCSSSARRAY", arBCSSS, PCalc, aBCSSS, BCSSSArraySize)    \
  /* MPS loss by year */                                            \
  X(MPS, "MPSARRAY", arMPS, PCalc, aMPS, MPSArraySize)              \
  /* CMCPS loss by year */                                          \
  X(CMCPS, "CMCPSARRAY", arCMCPS, PCalc, aCMCPS, CMCPSArraySize)    \
  /* lost SERPS by year (the engine's SERPSLost) */                 \
  X(SERPS, "SERPSARRAY", arSERPS, PCalc, ASERPS, SERPSArraySize)    \
  /* actual SERPS by year */                                        \
  X(ASERPS, "ASERPSARRAY", arASERPS, SERPSActual, ASERPS, SERPSArraySize) \
  /* lost CI SERPS by year (the engine's CISERPSLost) */            \
  X(CISERPS, "CISERPSARRAY", arCISERPS, PCalc, ACISERPS, CISERPSArraySize) \
  /* actual CI SERPS by year */                                     \
  X(ACISERPS, "ACISERPSARRAY", arACISERPS, CISERPSActual, ASERPS, SERPSArraySize)

// The columns of a loss table row, column k giving field k:
//   X(k, LossArray field, format)
#define PC_OUTPUT_LOSS_COLUMNS(X)                                               \
  X(1, Year, Decimal)      /* the calendar year */                              \
  X(2, NPIx, Percent2)     /* increase in payment of the year */                \
  X(3, MCIx, Money)        /* BCSSS cash increase of the year */                \
  X(4, MSIx, Money)        /* third BCSSS increase figure */                    \
  X(5, BPIAx, Percent2)    /* extra increase of the year, actual */             \
  X(6, BPIEx, Percent2)    /* extra increase of the year, expected */           \
  X(7, PBAx, Money)        /* BCSSS pension of the year, actual */              \
  X(8, PBEx, Money)        /* BCSSS pension of the year, expected */            \
  X(9, PBPAx, Money)       /* pension in payment in the year, actual */         \
  X(10, PBPEx, Money)      /* pension in payment in the year, expected */       \
  X(11, CLPx, Money)       /* the miner's loss of the year */                   \
  X(12, Interestx, Percent2) /* court interest factor to the date of calculation */ \
  X(13, VCLPx, Money)      /* the miner's loss valued at the date of calculation */ \
  X(14, SLPx, Money)       /* the spouse's loss of the year */                  \
  X(15, VSLPx, Money)      /* the spouse's loss valued at the date of calculation */

// Whether a table has rows, and the first year, last year and size of four
// of them (one line each, in the form of ReportValueKinds.h).
#define PC_OUTPUT_LOSS_TABLE_VALUES(X)                                                   \
  /* Boolean - do we have an MPS array? */                                                \
  X(HaveMPSArray, Flag, true, PCalc, hasRows(LossTable::MPS), Flag)                       \
  /* Boolean - do we have a CMCPS array? */                                               \
  X(HaveCMCPSArray, Flag, true, PCalc, hasRows(LossTable::CMCPS), Flag)                   \
  /* Boolean - do we have a BCSSS array? */                                               \
  X(HaveBCSSSArray, Flag, true, PCalc, hasRows(LossTable::BCSSS), Flag)                   \
  /* Boolean - do we have a SERPS array? */                                               \
  X(HaveSERPSArray, Flag, true, PCalc, hasRows(LossTable::SERPS), Flag)                   \
  /* Boolean - do we have an Actual SERPS array? */                                       \
  X(HaveASERPSArray, Flag, true, PCalc, hasRows(LossTable::ASERPS), Flag)                 \
  /* Boolean - do we have a CI SERPS array? */                                            \
  X(HaveCISERPSArray, Flag, true, PCalc, hasRows(LossTable::CISERPS), Flag)               \
  /* Boolean - do we have an Actual CI SERPS array? */                                    \
  X(HaveACISERPSArray, Flag, true, PCalc, hasRows(LossTable::ACISERPS), Flag)             \
  /* First year in the MPS 'Loss Array' */                                                \
  X(MPSArrayStartYear, Text, true, PCalc, s.MPSArrayStartYear(), Decimal)                 \
  /* Last year in the MPS 'Loss Array' */                                                 \
  X(MPSArrayEndYear, Text, true, PCalc, s.MPSArrayEndYear(), Decimal)                     \
  /* Size of the MPS 'Loss Array' (-1 without one) */                                     \
  X(MPSArraySize, Text, true, PCalc, s.MPSArraySize(), Decimal)                           \
  /* First year in the BCSSS 'Loss Array' */                                              \
  X(BCSSSArrayStartYear, Text, true, PCalc, s.BCSSSArrayStartYear(), Decimal)             \
  /* Last year in the BCSSS 'Loss Array' */                                               \
  X(BCSSSArrayEndYear, Text, true, PCalc, s.BCSSSArrayEndYear(), Decimal)                 \
  /* Size of the BCSSS 'Loss Array' (-1 without one) */                                   \
  X(BCSSSArraySize, Text, true, PCalc, s.BCSSSArraySize(), Decimal)                       \
  /* First year in the SERPS 'Loss Array' (lost SERPS) */                                 \
  X(SERPSArrayStartYear, Text, true, PCalc, s.SERPSArrayStartYear(), Decimal)             \
  /* Last year in the SERPS 'Loss Array' (lost SERPS) */                                  \
  X(SERPSArrayEndYear, Text, true, PCalc, s.SERPSArrayEndYear(), Decimal)                 \
  /* Size of the SERPS 'Loss Array' (lost SERPS) */                                       \
  X(SERPSArraySize, Text, true, PCalc, s.SERPSArraySize(), Decimal)                       \
  /* First year in the actual SERPS 'Loss Array' */                                       \
  X(ASERPSArrayStartYear, Text, true, SERPSActual, s.SERPSArrayStartYear(), Decimal)      \
  /* Last year in the actual SERPS 'Loss Array' */                                        \
  X(ASERPSArrayEndYear, Text, true, SERPSActual, s.SERPSArrayEndYear(), Decimal)          \
  /* Size of the actual SERPS 'Loss Array' */                                             \
  X(ASERPSArraySize, Text, true, SERPSActual, s.SERPSArraySize(), Decimal)
