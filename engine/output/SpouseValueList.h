#pragma once
// What was assumed about the marriage and the spouse's death, the spouse's
// age and life expectancy at the miner's death, and case flags. One line
// each (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_SPOUSE_VALUES(X)                                                                 \
  /* the assumption made about whether the miner is married */                                     \
  X(MarriedAssump, Text, true, PCalc, marriedAssumptionText(s.Married()), Text)                    \
  /* the assumption made about the spouse's date of death */                                       \
  X(SpDoDAssump, Text, true, PCalc, spouseDeathAssumptionText(), Text)                             \
  /* the spouse's age at the miner's death, for a married miner dead by then whose spouse */       \
  /* has died */                                                                                   \
  X(SpAgeADoD, Text, spouseOutlivedMiner(), PCalc, s.SpAgeADoD(), Regional3)                       \
  /* the spouse's life expectancy at the miner's death, under the same condition */                \
  X(SpLEADoD, Text, spouseOutlivedMiner(), PCalc, s.SpLEADoD(), Regional)                          \
  /* the estimated date of the spouse's death, under the same condition where the data */          \
  /* estimates it */                                                                               \
  X(SpEstDoD, Text, spouseOutlivedMiner() && spouseDeathEstimated(), PCalc, s.SpEstDoD(), Date)    \
  /* the data estimates the spouse's date of death, whatever the case */                           \
  X(EstimateSpouseDoD, Text, true, PCalc, spouseDeathEstimated(), YesNo)                           \
  /* the date the expected pension loss commenced; none without a scheme */                        \
  X(DPL, Text, true, PCalc, s.DPL(), DateOrNa)                                                     \
  /* the expected reason for leaving the coal industry in words */                                 \
  X(ERLCIText, Text, true, PCalc, expectedLeavingText(s.ERLCI()), Text)                            \
  /* flag: the spouse's date of death was estimated */                                             \
  X(SDoDEst, Flag, true, PCalc, spouseDeathWasEstimated(), Flag)                                   \
  /* flag: the lump sum loss arises on the miner's death */                                        \
  X(LSDeath, Flag, true, PCalc, s.LSDeath(), Flag)                                                 \
  /* flag: the lump sum loss does not arise on the miner's death */                                \
  X(NotLSDeath, Flag, true, PCalc, !s.LSDeath(), Flag)                                             \
  /* flag: force no expected strike for MPS */                                                     \
  X(SetForceNoStrike, Flag, true, PCalc, s.ForceNoExpectedStrike(), Flag)                          \
  /* flag: a British Coal calculation (a last employer never set counts as British Coal) */        \
  X(IsBritishCoal, Flag, true, PCalc, isBritishCoal(s.LastEmp()), Flag)                            \
  /* flag: not a British Coal calculation */                                                       \
  X(IsNotBritishCoal, Flag, true, PCalc, !IsBritishCoal(), Flag)                                   \
  /* flag: a small mine calculation */                                                             \
  X(IsSmallMine, Flag, true, PCalc, s.LastEmp() == PC_LastEmp_SmallMine, Flag)
