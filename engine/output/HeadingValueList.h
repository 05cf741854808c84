#pragma once
// The statement's heading, title lines, echo of the case, status texts,
// versions, case-level facts and the flags that definition lines name.
// One line each (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_HEADING_VALUES(X)                                                                \
  /* page header: "ZORIQ - Calculation of Pension Loss for <Scheme> Member at <DoC>" */            \
  X(PageHeader, Text, true, PCalc, pageHeaderText(), Text)                                         \
  /* title line 1: "Name: " and the claimant's name, an empty cell, "Reference: " and the */      \
  /* solicitor's reference */                                                                      \
  X(Title1, Row, true, Input, title1Cells(s), Cells)                                               \
  /* title line 2: the extra label and information run together, an empty cell, */                \
  /* "VORNA Reference: " and the VORNA reference */                                                \
  X(Title2, Row, true, Input, title2Cells(s), Cells)                                               \
  /* the claimant's name as input; also the statement's document title */                          \
  X(ClaimantName, Text, true, Input, s.ClaimantName(), Text)                                       \
  /* the case's VORNA reference as input */                                                        \
  X(VORNARef, Text, true, Input, s.VORNARef(), Text)                                               \
  /* the solicitor's reference as input */                                                         \
  X(SolicitorRef, Text, true, Input, s.SolicitorRef(), Text)                                       \
  /* extra information about the claimant as input */                                              \
  X(ClaimantExtra, Text, true, Input, s.ClaimantExtra(), Text)                                     \
  /* the label of the extra information as input */                                                \
  X(ClaimantExtraLabel, Text, true, Input, s.ClaimantExtraLabel(), Text)                           \
  /* the miner's pension status: alive and in payment or deferment, or the year and cause of death */ \
  X(ClStatus, Text, true, PCalc, claimantStatusText(), Text)                                       \
  /* the spouse's pension status: none, alive (in payment or contingent) or the year of death */   \
  X(SpStatus, Text, true, PCalc, spouseStatusText(), Text)                                         \
  /* the calculation engine's version */                                                           \
  X(EngineVersion, Text, true, PCalc, s.EngineVersion(), Text)                                     \
  /* the version of the pension data in use */                                                     \
  X(PensionDataVersion, Text, true, PCalc, s.PensionDataVersion(), Text)                           \
  /* the release of engine, data and front end; "Unable to determine" when its lookup fails */     \
  X(Release, Text, true, PCalc, releaseText(), Text)                                               \
  /* every warning the statement has to show */                                                    \
  X(Warnings, Text, true, PCalc, s.Warnings(), Text)                                               \
  /* there are warnings to show: any text, blanks included */                                      \
  X(HaveWarnings, Flag, true, PCalc, !s.Warnings().empty(), Flag)                                  \
  /* the warning that the pension data is old */                                                   \
  X(DataAgeWarning, Text, true, PCalc, s.DataAgeWarning(), Text)                                   \
  /* the data is old, so its warning is shown */                                                   \
  X(OldData, Flag, true, PCalc, !s.DataAgeWarning().empty(), Flag)                                 \
  /* the miner was alive at the date of calculation */                                             \
  X(CA, Text, true, PCalc, s.CA(), YesNo)                                                          \
  /* the miner has died, not necessarily by the date of calculation */                             \
  X(CD, Text, true, PCalc, s.CD(), YesNo)                                                          \
  /* a spouse was alive at the miner's death */                                                    \
  X(LSD, Text, true, PCalc, s.LSD(), YesNo)                                                        \
  /* the spouse has died */                                                                        \
  X(SD, Text, true, PCalc, s.SD(), YesNo)                                                          \
  /* a dependency claim is payable */                                                              \
  X(DCP, Text, true, PCalc, s.DCP(), YesNo)                                                        \
  /* SERPS applies */                                                                              \
  X(SERPS, Text, true, PCalc, s.SERPS(), YesNo)                                                    \
  /* the figures are adjusted by the dust recoverable quantum */                                   \
  X(DustAdjusted, Text, true, PCalc, s.DustAdjusted(), YesNo)                                      \
  /* the miner's sex */                                                                            \
  X(CSex, Text, true, PCalc, s.CSex(), Sex)                                                        \
  /* the spouse's sex, for a married miner */                                                      \
  X(SSex, Text, e.CM(), PCalc, s.SSex(), Sex)                                                      \
  /* the jurisdiction of the claim */                                                              \
  X(Jurisdiction, Text, true, PCalc, s.Jurisdiction(), Jurisdiction)                               \
  /* the co-morbidity percentage, held as a percentage */                                          \
  X(CoMorbidPct, Text, true, PCalc, s.CoMorbidPct() / 100, Percent2)                               \
  /* the discount factor applied to losses, held as a fraction */                                  \
  X(DiscountFactor, Text, true, PCalc, s.DiscountFactor(), Percent2)                               \
  /* the interest rate that brings losses up to the date of calculation */                         \
  X(CurrentInterest, Text, true, PCalc, s.CurrentInterest(), Percent2)                             \
  /* the basis of the current interest */                                                          \
  X(RateBasis, Text, true, PCalc, s.RateBasis(), Text)                                             \
  /* the Ogden tables now current */                                                               \
  X(CurrentOgdenVersion, Text, true, PCalc, "Ogden " + s.CurrentOgdenVersion(), Text)              \
  /* the Ogden tables used for the multiplier */                                                   \
  X(OgdenVersion, Text, true, PCalc, "Ogden " + s.OgdenVersion(), Text)                            \
  /* the Ogden version adjustment factor */                                                        \
  X(OgdenAd, Text, true, PCalc, s.OgdenAd(), Number2)                                              \
  /* the dust model's recoverable quantum, held as a percentage; "Not entered" without one */      \
  X(RecoverableQuantum, Text, true, PCalc,                                                         \
    s.DustAdjusted() ? asPercent2(s.RecoverableQuantum() / 100) : std::string("Not entered"),      \
    Text)                                                                                          \
  /* flag: a dust recoverable quantum was entered */                                               \
  X(DustEntered, Flag, true, PCalc, s.DustAdjusted(), Flag)                                        \
  /* flag: no dust recoverable quantum was entered */                                              \
  X(DustNotEntered, Flag, true, PCalc, !s.DustAdjusted(), Flag)                                    \
  /* the value of the lost past spouse's pension (SERPS) */                                        \
  X(VPSPLS, Text, e.SERPSPLSP(), PCalc, s.VPSPLS(), Money)                                         \
  /* the period of dependency claims, after the death of a miner survived by a spouse */           \
  X(DPIP, Text, e.LSC() && !e.CA(), PCalc, s.DPIP(), Number2)                                      \
  /* the spouse's lifetime after the miner's death, where both have died */                        \
  X(SAL, Text, e.SD() && !e.CA(), PCalc, s.SAL(), Number2)                                         \
  /* the share of the year in which the miner died */                                              \
  X(YMDP, Text, !e.CA(), PCalc, s.YMDP(), Number4)                                                 \
  /* the text of the last coal-mining employment */                                                \
  X(LastEmpText, Text, true, PCalc, s.LastEmpText(), Text)                                         \
  /* the expected date of leaving the coal industry, as input */                                   \
  X(InputDoLCIE, Text, true, PCalc, s.InputDoLCIE(), DateOrNa)                                     \
  /* the expected date of leaving the coal industry, as worked out */                              \
  X(DoLCIE, Text, true, PCalc, s.DoLCIE(), DateOrNa)                                               \
  /* the actual date of leaving the coal industry */                                               \
  X(DoLCIA, Text, true, PCalc, s.DoLCIA(), DateOrNa)                                               \
  /* entry to the final employment with a contractor, for a miner outside CMCPS; only a */         \
  /* contractor's man has one */                                                                   \
  X(DoECE, Text, !e.MCMCPS(), PCalc, s.DoECE(), DateOrNa)                                          \
  /* the date from which loss of earnings is paid; none unless entered or taken from leaving */    \
  /* MPS, BCSSS or a contractor (a CMCPS man of British Coal has none) */                          \
  X(DoEL, Text, true, PCalc, s.DoEL(), DateOrNa)                                                   \
  /* the end of the tax year before the miner's 65th birthday */                                   \
  X(TYEB65B, Text, true, PCalc, s.TYEB65B(), Date)                                                 \
  /* the assumed outside employment proportion */                                                  \
  X(OEProp, Text, true, PCalc, s.OEProp(), Number2)                                                \
  /* the miner's scheme: a contractor's CMCPS first, then BCSSS, then MPS */                       \
  X(Scheme, Text, true, PCalc, schemeText(), Text)                                                 \
  /* flag: the miner was alive at the date of calculation */                                       \
  X(Alive, Flag, true, PCalc, s.CA(), Flag)                                                        \
  /* flag: the miner was not alive at the date of calculation */                                   \
  X(Deceased, Flag, true, PCalc, !s.CA(), Flag)                                                    \
  /* flag: the claim is under the law of England and Wales */                                      \
  X(EngWales, Flag, true, PCalc, s.Jurisdiction() == PC_JurEnglandWales, Flag)                     \
  /* flag: there was MPS service */                                                                \
  X(MPS, Flag, true, PCalc, s.MMPS(), Flag)                                                        \
  /* flag: there was BCSSS service */                                                              \
  X(BCSSS, Flag, true, PCalc, s.MBCSSS(), Flag)                                                    \
  /* flag: there was CMCPS service */                                                              \
  X(CMCPS, Flag, true, PCalc, s.MCMCPS(), Flag)                                                    \
  /* flag: there was actual SERPS service */                                                       \
  X(ASERPS, Flag, true, PCalc, s.MSERPS(), Flag)                                                   \
  /* flag: there was actual CI SERPS service */                                                    \
  X(ACISERPS, Flag, true, PCalc, s.MSERPS() && s.MCIS(), Flag)                                     \
  /* flag: there was CI SERPS service */                                                           \
  X(MCIS, Flag, true, PCalc, s.MCIS(), Flag)                                                       \
  /* flag: there was no CI SERPS service */                                                        \
  X(NotMCIS, Flag, true, PCalc, !s.MCIS(), Flag)
