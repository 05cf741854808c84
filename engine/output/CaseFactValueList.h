#pragma once
// The facts of the case as the engine settled them (dates, answers, other
// work, ages, life expectancies, impairments, grade) and the lines of the
// miner's pension loss. One line each (engine/output/ReportValueKinds.h
// explains the columns).
#define PC_OUTPUT_CASE_FACT_VALUES(X)                                                            \
  /* date of calculation */                                                                      \
  X(DoC, Text, true, PCalc, s.DoC(), Date)                                                       \
  /* normal retirement date (expected) */                                                        \
  X(NRD, Text, true, PCalc, s.NRD(), Date)                                                       \
  /* miner's date of birth */                                                                    \
  X(DoB, Text, true, PCalc, s.DoB(), Date)                                                       \
  /* date of the miner's 62nd birthday */                                                        \
  X(Do62B, Text, true, PCalc, s.Do62B(), Date)                                                   \
  /* date of the miner's 65th birthday */                                                        \
  X(Do65B, Text, true, PCalc, s.Do65B(), Date)                                                   \
  /* expected date of death */                                                                   \
  X(EDoD, Text, true, PCalc, s.EDoD(), Date)                                                     \
  /* expected date of death less the COPD impairment */                                          \
  X(EDoC, Text, true, PCalc, s.EDoC(), Date)                                                     \
  /* miner's date of death, once he has died (not necessarily by the date of calculation) */     \
  X(DoD, Text, e.CD(), PCalc, s.DoD(), Date)                                                     \
  /* applicable date of death: only for a miner who died before the date of calculation */       \
  X(ADoD, Text, !e.CA(), PCalc, s.ADoD(), Date)                                                  \
  /* the day after the applicable date of death */                                               \
  X(DAADoD, Text, !e.CA(), PCalc, s.DAADoD(), Date)                                              \
  /* spouse's date of birth, estimated when not given */                                         \
  X(SDoB, Text, e.CM(), PCalc, s.SDoB(), Date)                                                   \
  /* spouse's expected date of death */                                                          \
  X(ESDoD, Text, e.CM(), PCalc, s.ESDoD(), Date)                                                 \
  /* spouse's date of death: known or assumed dead, not for a spouse alive or not set */         \
  X(SDoD, Text, e.SpouseAlive() != PC_SpAliveNotSet && e.SpouseAlive() != PC_SpAliveYes, PCalc,  \
    s.SDoD(), Date)                                                                              \
  /* date the miner entered MPS */                                                               \
  X(DoEM, Text, e.MMPS(), PCalc, s.DoEM(), Date)                                                 \
  /* date the miner actually left MPS */                                                         \
  X(DoLMA, Text, e.MMPS(), PCalc, s.DoLMA(), Date)                                               \
  /* expected date of leaving MPS */                                                             \
  X(DoLME, Text, e.MMPS(), PCalc, s.DoLME(), Date)                                               \
  /* date the miner entered CMCPS */                                                             \
  X(DoECMC, Text, e.MCMCPS(), PCalc, s.DoECMC(), Date)                                           \
  /* date the miner actually left CMCPS */                                                       \
  X(DoLCMCA, Text, e.MCMCPS(), PCalc, s.DoLCMCA(), Date)                                         \
  /* expected date of leaving CMCPS */                                                           \
  X(DoLCMCE, Text, e.MCMCPS(), PCalc, s.DoLCMCE(), Date)                                         \
  /* date the miner moved to lighter work because of ill health */                               \
  X(DoMLW, Text, e.LW(), PCalc, s.DoMLW(), Date)                                                 \
  /* date the miner would have entered other employment */                                       \
  X(EDoJOE, Text, e.OW(), PCalc, s.EDoJOE(), Date)                                               \
  /* date other employment would have ceased */                                                  \
  X(EDoLOE, Text, e.OW(), PCalc, s.EDoLOE(), Date)                                               \
  /* did the miner leave British Coal because of COPD */                                         \
  X(LC, Text, true, PCalc, s.LC(), YesNo)                                                        \
  /* did COPD contribute to the miner's move to lighter work */                                  \
  X(LW, Text, true, PCalc, s.LW(), YesNo)                                                        \
  /* was the miner prevented from taking other work */                                           \
  X(OW, Text, true, PCalc, s.OW(), YesNo)                                                        \
  /* was the miner's death due to COPD */                                                        \
  X(DC, Text, !e.CA(), PCalc, s.DC(), YesNo)                                                     \
  /* other work by the standard rules, with the share of that period used (held as a */          \
  /* percentage figure): "No", or "Yes - 50.00%" */                                              \
  X(SP, Text, e.OW(), PCalc,                                                                     \
    s.SP() ? asYesNo(true) + " - " + asNumber2(s.OEProp()) + "%" : asYesNo(false), Text)         \
  /* assumed start of other employment when not by the standard rules */                         \
  X(NSEDoJOE, Text, e.OW(), PCalc, s.SP() ? std::string("Standard") : asDate(s.NSEDoJOE()),      \
    Text)                                                                                        \
  /* assumed end of other employment when not by the standard rules */                           \
  X(NSEDoLOE, Text, e.OW(), PCalc, s.SP() ? std::string("Standard") : asDate(s.NSEDoLOE()),      \
    Text)                                                                                        \
  /* miner's age at the date of calculation */                                                   \
  X(AgeDoC, Text, true, PCalc, s.AgeDoC(), Regional3)                                            \
  /* spouse's age at the date of calculation */                                                  \
  X(SAgeDoC, Text, e.CM(), PCalc, s.SAgeDoC(), Regional3)                                        \
  /* miner's life expectancy at the date of calculation without any impairment, after the */     \
  /* specialist's adjustment */                                                                  \
  X(UEL, Text, e.CA(), PCalc, s.UEL(), Regional1)                                                \
  /* the same before the specialist's adjustment */                                              \
  X(UELO, Text, e.CA(), PCalc, s.UELO(), Regional1)                                              \
  /* miner's life expectancy at the date of calculation reduced for causes other than COPD */    \
  X(IEL, Text, e.CA(), PCalc, s.IEL(), Regional1)                                                \
  /* spouse's expected lifetime */                                                               \
  X(SEL, Text, e.FLSP(), PCalc, s.SEL(), Regional1)                                              \
  /* reduction in life expectancy due to COPD */                                                 \
  X(ImpC, Text, true, PCalc, s.ImpC(), Regional)                                                 \
  /* COPD impairment adjusted for the Ogden version */                                           \
  X(ImpCA, Text, true, PCalc, s.ImpCA(), Regional)                                               \
  /* reduction in life expectancy due to other conditions */                                     \
  X(ImpO, Text, true, PCalc, s.ImpO(), Regional)                                                 \
  /* impairment from other conditions adjusted for the Ogden version */                          \
  X(ImpOA, Text, true, PCalc, s.ImpOA(), Regional)                                               \
  /* final pay grade, as stored */                                                               \
  X(Grade, Text, true, PCalc, s.Grade(), Text)                                                   \
  /* lost pre-1975 miner's pension */                                                            \
  X(LPO, Text, true, PCalc, s.LPO(), Money)                                                      \
  /* lost post-1975 miner's pension */                                                           \
  X(LPN, Text, true, PCalc, s.LPN(), Money)                                                      \
  /* total lost miner's pension */                                                               \
  X(LPT, Text, true, PCalc, s.LPT(), Money)                                                      \
  /* average tax rate */                                                                         \
  X(ATR, Text, true, PCalc, s.ATR(), Percent2)                                                   \
  /* adjustment for tax on the lost miner's pension */                                           \
  X(TLP, Text, true, PCalc, s.TLP(), Money)                                                      \
  /* net loss of miner's pension */                                                              \
  X(NLP, Text, true, PCalc, s.NLP(), Money)                                                      \
  /* lost lump sum at the normal retirement date */                                              \
  X(LLS, Text, true, PCalc, s.LLS(), Money)                                                      \
  /* value of the past loss of miner's pension */                                                \
  X(VPPL, Text, true, PCalc, s.VPPL(), Money)                                                    \
  /* past loss: value of the lost lump sum */                                                    \
  X(VPLSL, Text, true, PCalc, s.VPLSL(), Money)                                                  \
  /* past loss: value of the lost lump sum adjusted for the lump sum offset issue */             \
  X(VPLSLadj, Text, true, PCalc, s.VPLSLadj(), Money)                                            \
  /* value of the future loss of miner's pension */                                              \
  X(VFPL, Text, e.FLCP(), PCalc, s.VFPL(), Money)                                                \
  /* future loss: value of the future lump sum */                                                \
  X(VFLSL, Text, e.FLLS(), PCalc, s.VFLSL(), Money)                                              \
  /* future loss: value of the future lump sum adjusted for the lump sum offset issue */         \
  X(VFLSLadj, Text, e.FLLS(), PCalc, s.VFLSLadj(), Money)                                        \
  /* expected pension in payment at the date of calculation, net of tax */                       \
  X(EP, Text, e.LYC(), PCalc, s.EP(), Money)                                                     \
  /* impaired mortality loss, for a living miner with a lost-years claim */                      \
  X(IML, Text, e.LYC() && e.CA(), PCalc, s.IML(), Money)                                         \
  /* total past loss due to lost earnings, MPS or BCSSS */                                       \
  X(TPL, Text, true, PCalc, s.TPL(), Money)                                                      \
  /* the same adjusted for the lump sum offset issue */                                          \
  X(TPLadj, Text, true, PCalc, s.TPLadj(), Money)                                                \
  /* total loss due to lost earnings */                                                          \
  X(TL, Text, true, PCalc, s.TL(), Money)                                                        \
  /* total MPS or BCSSS loss due to lost earnings adjusted for the lump sum offset issue */      \
  X(TLadj, Text, true, PCalc, s.TLadj(), Money)                                                  \
  /* total MPS or BCSSS loss due to lost earnings, scheme only */                                \
  X(TLSc, Text, true, PCalc, s.TLSc(), Money)                                                    \
  /* lower earnings limit at the date other employment would have ceased */                      \
  X(LEL, Text, e.OW(), PCalc, s.LEL(), Money)                                                    \
  /* annual band earnings */                                                                     \
  X(ABE, Text, e.OW(), PCalc, s.ABE(), Money)                                                    \
  /* period since the miner's pension ceased */                                                  \
  X(PS2, Text, true, PCalc, s.PS2(), Number2)                                                    \
  /* period since the miner's pension ceased, adjusted for offset; for a miner dead at the */    \
  /* date of calculation who left a live spouse */                                               \
  X(PS2O, Text, diedLeavingSpouse(e), PCalc, s.PS2O(), Number2)                                  \
  /* period since the spouse's pension ceased, as for PS2O */                                    \
  X(PS3, Text, diedLeavingSpouse(e), PCalc, s.PS3(), Number2)                                    \
  /* period the pension would have been in payment, for dependency claims */                     \
  X(PSDC, Text, e.DCP(), PCalc, s.PSDC(), Number2)                                               \
  /* factor for the future loss of miner's pension */                                            \
  X(VMF, Text, e.FLCP(), PCalc, s.VMF(), Number2)                                                \
  /* multiplier for the future loss of miner's pension, SERPS (lost or actual) */                \
  X(VMFS, Text, e.SERPSFLCP() || e.ASERPSFCP(), PCalc, s.VMFS(), Number2)                        \
  /* period to the normal retirement date, for the future loss of the lump sum */                \
  X(FS, Text, e.FLLS(), PCalc, s.FS(), Number2)                                                  \
  /* factor that discounts the expected lump sum */                                              \
  X(LSDF, Text, e.FLLS(), PCalc, s.LSDF(), Percent2)                                             \
  /* factor for the future loss of the spouse's pension, scheme MPS or BCSSS */                  \
  X(VSF, Text, e.FLSP(), PCalc, s.VSF(), Number2)                                                \
  /* factor for the future loss of the spouse's pension, SERPS */                                \
  X(VSSF, Text, e.FLSP(), PCalc, s.VSSF(), Number2)                                              \
  /* factor for the future loss of a contingent spouse's pension */                              \
  X(VSFC, Text, true, PCalc, s.VSFC(), Number2)                                                  \
  /* factor for the future loss of a contingent spouse's pension, SERPS */                       \
  X(VSFCS, Text, true, PCalc, s.VSFCS(), Number2)                                                \
  /* multiplier for the reduction in life expectancy due to COPD */                              \
  X(VRL, Text, true, PCalc, s.VRL(), Number2)
