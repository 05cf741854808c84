#pragma once
// The totals of the case and how they were adjusted: the miner's past and
// future loss before and after the adjustment for negatives, the spouse's
// totals, the other, dependency and pre-1983 losses, the claim totals, their
// twins adjusted for the lump sum offset issue (adj), the flags that say a
// loss was adjusted and the markers beside an adjusted total. A marker reads
// only its own flag, never the CI SERPS one, so a loss adjusted only in its
// CI SERPS part shows a True flag beside an empty marker. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_LOSS_TOTAL_VALUES(X)                                                             \
  /* miner's total past loss before adjustment for negatives */                                    \
  X(TPLC, Text, true, PCalc, s.TPLC(), Money)                                                      \
  /* miner's CI SERPS past loss before adjustment for negatives */                                 \
  X(CITPLC, Text, true, PCalc, s.CITPLC(), Money)                                                  \
  /* miner's total past loss before adjustment for negatives, adjusted for the lump sum */         \
  /* offset issue */                                                                               \
  X(TPLCadj, Text, true, PCalc, s.TPLCadj(), Money)                                                \
  /* miner's total past loss adjusted for negatives */                                             \
  X(TPLCA, Text, true, PCalc, s.TPLCA(), Money)                                                    \
  /* miner's CI SERPS past loss adjusted for negatives */                                          \
  X(CITPLCA, Text, true, PCalc, s.CITPLCA(), Money)                                                \
  /* miner's total past loss adjusted for negatives, adjusted for the lump sum offset issue */     \
  X(TPLCAadj, Text, true, PCalc, s.TPLCAadj(), Money)                                              \
  /* overall total miner's past loss (from scheme, SBP and SERPS) */                               \
  X(TLPAST, Text, true, PCalc, s.TLPAST(), Money)                                                  \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(TLPASTadj, Text, true, PCalc, s.TLPASTadj(), Money)                                            \
  /* total loss for the spouse from the scheme */                                                  \
  X(TLSP, Text, true, PCalc, s.TLSP(), Money)                                                      \
  /* total loss for the spouse from the CI SERPS scheme */                                         \
  X(CITLSP, Text, true, PCalc, s.CITLSP(), Money)                                                  \
  /* total loss for the spouse from SERPS */                                                       \
  X(TLSPS, Text, true, PCalc, s.TLSPS(), Money)                                                    \
  /* total overall loss for the spouse */                                                          \
  X(TLSPOUSE, Text, true, PCalc, s.TLSPOUSE(), Money)                                              \
  /* total past loss for the spouse */                                                             \
  X(TPLS, Text, true, PCalc, s.TPLS(), Money)                                                      \
  /* total future loss for the spouse */                                                           \
  X(TFLS, Text, true, PCalc, s.TFLS(), Money)                                                      \
  /* total other loss from the scheme pension */                                                   \
  X(TLO, Text, true, PCalc, s.TLO(), Money)                                                        \
  /* total other loss from the state basic pension */                                              \
  X(TLOB, Text, true, PCalc, s.TLOB(), Money)                                                      \
  /* total 'other' loss */                                                                         \
  X(TLOTHER, Text, true, PCalc, s.TLOTHER(), Money)                                                \
  /* total loss due to the dependency claim */                                                     \
  X(TLDEPEND, Text, true, PCalc, s.TLDEPEND(), Money)                                              \
  /* total loss due to the pre-1983 deceased claim */                                              \
  X(TLPRE1983, Text, true, PCalc, s.TLPRE1983(), Money)                                            \
  /* miner's total future loss */                                                                  \
  X(TFL, Text, true, PCalc, s.TFL(), Money)                                                        \
  /* miner's total future loss, scheme only */                                                     \
  X(TFLSc, Text, true, PCalc, s.TFLSc(), Money)                                                    \
  /* miner's total future loss adjusted for the lump sum offset issue */                           \
  X(TFLadj, Text, true, PCalc, s.TFLadj(), Money)                                                  \
  /* miner's total future loss adjusted for negatives */                                           \
  X(TFLA, Text, true, PCalc, s.TFLA(), Money)                                                      \
  /* miner's CI SERPS future loss adjusted for negatives */                                        \
  X(CITFLA, Text, true, PCalc, s.CITFLA(), Money)                                                  \
  /* miner's total future loss adjusted for negatives, adjusted for the lump sum offset issue */   \
  X(TFLAadj, Text, true, PCalc, s.TFLAadj(), Money)                                                \
  /* miner's total future loss */                                                                  \
  X(TLFUTURE, Text, true, PCalc, s.TLFUTURE(), Money)                                              \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(TLFUTUREadj, Text, true, PCalc, s.TLFUTUREadj(), Money)                                        \
  /* total loss due to the lost-years claim for impaired mortality */                              \
  X(TLIMPAIR, Text, true, PCalc, s.TLIMPAIR(), Money)                                              \
  /* total past loss (of the miner, or the estate) after recoverable quantum and co-morbidity */   \
  X(PASTLOSS, Text, true, PCalc, s.PASTLOSS(), Money)                                              \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(PASTLOSSadj, Text, true, PCalc, s.PASTLOSSadj(), Money)                                        \
  /* total past loss of the spouse after recoverable quantum and co-morbidity */                   \
  X(PASTLOSSSPOUSE, Text, true, PCalc, s.PASTLOSSSPOUSE(), Money)                                  \
  /* total future pension loss after recoverable quantum and co-morbidity */                       \
  X(FUTURELOSS, Text, true, PCalc, s.FUTURELOSS(), Money)                                          \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(FUTURELOSSadj, Text, true, PCalc, s.FUTURELOSSadj(), Money)                                    \
  /* loss due to dependency */                                                                     \
  X(DEPLOSS, Text, true, PCalc, s.DEPLOSS(), Money)                                                \
  /* loss due to a pre-1983 death */                                                               \
  X(POSTLOSS, Text, true, PCalc, s.POSTLOSS(), Money)                                              \
  /* total pension loss before recoverable quantum or co-morbidity */                              \
  X(TOTALLOSS, Text, true, PCalc, s.TOTALLOSS(), Money)                                            \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(TOTALLOSSadj, Text, true, PCalc, s.TOTALLOSSadj(), Money)                                      \
  /* total loss after recoverable quantum and co-morbidity */                                      \
  X(TOTALLOSSA, Text, true, PCalc, s.TOTALLOSSA(), Money)                                          \
  /* the same, adjusted for the lump sum offset issue */                                           \
  X(TOTALLOSSAadj, Text, true, PCalc, s.TOTALLOSSAadj(), Money)                                    \
  /* flag: was the miner's past loss adjusted for negatives (CI SERPS part included) */            \
  X(PLADJUSTED, Flag, true, PCalc, withCIPart(s, &EngineView::PLADJUSTED, &EngineView::CIPLADJUSTED), Flag)  \
  /* flag: was the spouse's past loss adjusted for negatives (CI SERPS part included) */           \
  X(SPLADJUSTED, Flag, true, PCalc, withCIPart(s, &EngineView::SPLADJUSTED, &EngineView::CISPLADJUSTED), Flag)\
  /* flag: is the future loss adjusted for negatives (CI SERPS part included) */                   \
  X(FLADJUSTED, Flag, true, PCalc, withCIPart(s, &EngineView::FLADJUSTED, &EngineView::CIFLADJUSTED), Flag)  \
  /* flag: is the spouse's future loss adjusted for negatives (CI SERPS part included) */          \
  X(SFLADJUSTED, Flag, true, PCalc, withCIPart(s, &EngineView::SFLADJUSTED, &EngineView::CISFLADJUSTED), Flag)\
  /* flag: was the miner's past loss adjusted for negatives, in the lump-sum-adjusted figures */   \
  X(PLADJUSTEDadj, Flag, true, PCalc, s.PLADJUSTEDadj(), Flag)                                     \
  /* flag: is the future loss adjusted for negatives, in the lump-sum-adjusted figures */          \
  X(FLADJUSTEDadj, Flag, true, PCalc, s.FLADJUSTEDadj(), Flag)                                     \
  /* flag: the case is affected by the lump sum offset issue */                                    \
  X(LumpSumIssue, Flag, true, PCalc, s.LumpSumWarning(), Flag)                                     \
  /* marker for the adjusted miner's past loss */                                                  \
  X(PLADJUSTEDTEXT, Text, true, PCalc, adjustedMarker(s.PLADJUSTED()), Text)                       \
  /* marker for the adjusted spouse's past loss */                                                 \
  X(SPLADJUSTEDTEXT, Text, true, PCalc, adjustedMarker(s.SPLADJUSTED()), Text)                     \
  /* marker for the adjusted future loss */                                                        \
  X(FLADJUSTEDTEXT, Text, true, PCalc, adjustedMarker(s.FLADJUSTED()), Text)                       \
  /* marker for the adjusted spouse's future loss */                                               \
  X(SFLADJUSTEDTEXT, Text, true, PCalc, adjustedMarker(s.SFLADJUSTED()), Text)                     \
  /* marker for the adjusted miner's past loss in the lump-sum-adjusted figures */                 \
  X(PLADJUSTEDTEXTadj, Text, true, PCalc, adjustedMarker(s.PLADJUSTEDadj()), Text)                 \
  /* marker for the adjusted future loss in the lump-sum-adjusted figures */                       \
  X(FLADJUSTEDTEXTadj, Text, true, PCalc, adjustedMarker(s.FLADJUSTEDadj()), Text)
