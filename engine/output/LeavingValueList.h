#pragma once
// When and how the miner left each scheme: dates, years, factors and the
// service periods that apply. Every value but the payment increase factors
// 3 and 4 asks the engine for its calculator at each read; those two read
// the calculators held since binding. One line each
// (engine/output/ReportValueKinds.h explains the columns).
#define PC_OUTPUT_LEAVING_VALUES(X)                                                                \
  /* the day before MPS pension payment commences, actual */                                       \
  X(aDBDPC, Text, true, EngineActual, s.DBDPC(), Date)                                             \
  /* the day before MPS pension payment commences, expected */                                     \
  X(eDBDPC, Text, true, EngineExpected, s.DBDPC(), Date)                                           \
  /* the day before the MPS normal retirement date, actual */                                      \
  X(aDBNRD, Text, true, EngineActual, s.DBNRD(), Date)                                             \
  /* the day before the MPS normal retirement date, expected */                                    \
  X(eDBNRD, Text, true, EngineExpected, s.DBNRD(), Date)                                           \
  /* the year of the day before the MPS normal retirement date, actual */                          \
  X(aDBNRDYear, Text, true, EngineActual, s.DBNRDYear(), Decimal)                                  \
  /* the year of the day before the MPS normal retirement date, expected */                        \
  X(eDBNRDYear, Text, true, EngineExpected, s.DBNRDYear(), Decimal)                                \
  /* the date of leaving MPS, actual */                                                            \
  X(aDoL, Text, true, EngineActual, s.DoL(), Date)                                                 \
  /* the date of leaving MPS, expected */                                                          \
  X(eDoL, Text, true, EngineExpected, s.DoL(), Date)                                               \
  /* the year of the MPS normal retirement date, actual */                                         \
  X(aNRDYear, Text, true, EngineActual, s.NRDYear(), Decimal)                                      \
  /* the year of the MPS normal retirement date, expected */                                       \
  X(eNRDYear, Text, true, EngineExpected, s.NRDYear(), Decimal)                                    \
  /* the year the MPS pension loss commenced, actual */                                            \
  X(aYoDPLM, Text, true, EngineActual, s.YoDPLM(), Decimal)                                        \
  /* the year the MPS pension loss commenced, expected */                                          \
  X(eYoDPLM, Text, true, EngineExpected, s.YoDPLM(), Decimal)                                      \
  /* payment increase factor 3, from the calculator held since binding, actual */                  \
  X(aPIF3, Text, true, Actual, s.PIF3(), Percent2)                                                 \
  /* payment increase factor 3, from the calculator held since binding, expected */                \
  X(ePIF3, Text, true, Expected, s.PIF3(), Percent2)                                               \
  /* payment increase factor 4, from the calculator held since binding, actual */                  \
  X(aPIF4, Text, true, Actual, s.PIF4(), Percent2)                                                 \
  /* payment increase factor 4, from the calculator held since binding, expected */                \
  X(ePIF4, Text, true, Expected, s.PIF4(), Percent2)                                               \
  /* MPS service period 1 applies, actual */                                                       \
  X(aS1Applies, Text, true, EngineActual, s.S1Applies(), YesNo)                                    \
  /* MPS service period 1 applies, expected */                                                     \
  X(eS1Applies, Text, true, EngineExpected, s.S1Applies(), YesNo)                                  \
  /* MPS service period 2 applies, actual */                                                       \
  X(aS2Applies, Text, true, EngineActual, s.S2Applies(), YesNo)                                    \
  /* MPS service period 2 applies, expected */                                                     \
  X(eS2Applies, Text, true, EngineExpected, s.S2Applies(), YesNo)                                  \
  /* MPS service period 3 applies, actual */                                                       \
  X(aS3Applies, Text, true, EngineActual, s.S3Applies(), YesNo)                                    \
  /* MPS service period 3 applies, expected */                                                     \
  X(eS3Applies, Text, true, EngineExpected, s.S3Applies(), YesNo)                                  \
  /* MPS service period 4 applies, actual */                                                       \
  X(aS4Applies, Text, true, EngineActual, s.S4Applies(), YesNo)                                    \
  /* MPS service period 4 applies, expected */                                                     \
  X(eS4Applies, Text, true, EngineExpected, s.S4Applies(), YesNo)                                  \
  /* MPS service period 9 applies, actual */                                                       \
  X(aS9Applies, Text, true, EngineActual, s.S9Applies(), YesNo)                                    \
  /* MPS service period 9 applies, expected */                                                     \
  X(eS9Applies, Text, true, EngineExpected, s.S9Applies(), YesNo)                                  \
  /* MPS service period 10 applies, actual */                                                      \
  X(aS10Applies, Text, true, EngineActual, s.S10Applies(), YesNo)                                  \
  /* MPS service period 10 applies, expected */                                                    \
  X(eS10Applies, Text, true, EngineExpected, s.S10Applies(), YesNo)                                \
  /* the date of leaving CMCPS, actual */                                                          \
  X(aDoLC, Text, true, EngineCMCPSActual, s.DoLC(), Date)                                          \
  /* the date of leaving CMCPS, expected */                                                        \
  X(eDoLC, Text, true, EngineCMCPSExpected, s.DoLC(), Date)                                        \
  /* the age at leaving BCSSS, whole years, actual */                                              \
  X(aAaLB, Text, true, EngineBCSSSActual, s.AaLB(), Decimal)                                       \
  /* the age at leaving BCSSS, whole years, expected */                                            \
  X(eAaLB, Text, true, EngineBCSSSExpected, s.AaLB(), Decimal)                                     \
  /* the date of the miner's 55th birthday, actual */                                              \
  X(aDo55B, Text, true, EngineBCSSSActual, s.Do55B(), Date)                                        \
  /* the date of the miner's 55th birthday, expected */                                            \
  X(eDo55B, Text, true, EngineBCSSSExpected, s.Do55B(), Date)                                      \
  /* the date of leaving BCSSS, actual */                                                          \
  X(aDoLB, Text, true, EngineBCSSSActual, s.DoLB(), Date)                                          \
  /* the date of leaving BCSSS, expected */                                                        \
  X(eDoLB, Text, true, EngineBCSSSExpected, s.DoLB(), Date)                                        \
  /* the BCSSS normal retirement date, actual */                                                   \
  X(aBCSSSNRD, Text, true, EngineBCSSSActual, s.NRD(), Date)                                       \
  /* the BCSSS normal retirement date, expected */                                                 \
  X(eBCSSSNRD, Text, true, EngineBCSSSExpected, s.NRD(), Date)                                     \
  /* the years from leaving BCSSS to the ill-health retirement date, actual */                     \
  X(aPNRD, Text, true, EngineBCSSSActual, s.PNRD(), Number2)                                       \
  /* the years from leaving BCSSS to the ill-health retirement date, expected */                   \
  X(ePNRD, Text, true, EngineBCSSSExpected, s.PNRD(), Number2)                                     \
  /* the leaving date adjusted for redundancy, actual */                                           \
  X(aRLPF, Text, true, EngineBCSSSActual, s.RLPF(), Date)                                          \
  /* the leaving date adjusted for redundancy, expected */                                         \
  X(eRLPF, Text, true, EngineBCSSSExpected, s.RLPF(), Date)                                        \
  /* BCSSS service adjusted for the enhancement the reason for leaving gives, years, actual */     \
  X(aTAPSB, Text, true, EngineBCSSSActual, s.TAPSB(), Number2)                                     \
  /* BCSSS service adjusted for the enhancement the reason for leaving gives, years, */            \
  /* expected */                                                                                   \
  X(eTAPSB, Text, true, EngineBCSSSExpected, s.TAPSB(), Number2)                                   \
  /* BCSSS service, years, actual */                                                               \
  X(aTPPSB, Text, true, EngineBCSSSActual, s.TPPSB(), Number2)                                     \
  /* BCSSS service, years, expected */                                                             \
  X(eTPPSB, Text, true, EngineBCSSSExpected, s.TPPSB(), Number2)                                   \
  /* the year of leaving BCSSS, actual */                                                          \
  X(aYoDoLB, Text, true, EngineBCSSSActual, s.YoDoLB(), Decimal)                                   \
  /* the year of leaving BCSSS, expected */                                                        \
  X(eYoDoLB, Text, true, EngineBCSSSExpected, s.YoDoLB(), Decimal)
