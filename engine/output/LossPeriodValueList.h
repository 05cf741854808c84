#pragma once
// The dates, years and year proportions of the loss period. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_LOSS_PERIOD_VALUES(X)                                                            \
  /* the date the scheme pension loss started; none without a scheme */                            \
  X(DPSL, Text, true, PCalc, s.DPSL(), DateOrNa)                                                   \
  /* the date lost SERPS benefit commenced, where SERPS applies or the miner was ever in it */     \
  X(DLSPC, Text, e.SERPS() || e.MSERPS(), PCalc, s.DLSPC(), Date)                                  \
  /* the year lost SERPS benefit commenced, under the same condition */                            \
  X(YoDLSPC, Text, e.SERPS() || e.MSERPS(), PCalc, s.YoDLSPC(), Decimal)                           \
  /* the proportion of the year left when lost SERPS benefit commenced, under the same */          \
  /* condition */                                                                                  \
  X(YSPCP, Text, e.SERPS() || e.MSERPS(), PCalc, s.YSPCP(), Number4)                               \
  /* the year of the date of calculation: the last year of every loss table */                     \
  X(YoDoC, Text, true, PCalc, s.YoDoC(), Decimal)                                                  \
  /* the proportion of the year passed at the date of calculation */                               \
  X(YDoCP, Text, true, PCalc, s.YDoCP(), Number4)                                                  \
  /* the proportion of the year in which the spouse died, for a spouse who has died */             \
  X(YSDP, Text, e.SD(), PCalc, s.YSDP(), Number4)                                                  \
  /* the spouse's actual date of birth; none for an unmarried miner or where not given */          \
  X(SpDoB, Text, true, PCalc, s.SpDoB(), DateOrNa)
