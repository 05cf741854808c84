// Three of the realistic cases worked out by hand, figure by figure, from
// the scheme rules and the sample pension data (data/pendata): the MPS case
// of a living face worker, the CMCPS case of a contractor's man and that of
// a British Coal miner in CMCPS with outside work. The working
// stands above each case's figures; every figure was reached on paper (with
// a calculator for the powers and logarithms), never read from the
// engine. Money is in whole pounds, halves to the even pound; periods and
// ages as stored (2 and 3 places), factors to 4 places. R is 1 plus the
// discount rate (DISCOUNTRATE 0.005), an annuity over n years is
// (1 - R^-n) / ln R and a discount over t years R^-t. A court interest
// factor is 1 + rate / 100 x years, the rate being the day-weighted mean of
// the CourtInterestRate rows over the period and the years counting both end
// days. The clock stands at 1 June 2024, as in the other case tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/tests/CalculateTestSupport.h"

namespace pc::engine::testing {
namespace {

// One figure of the calculation: the object that holds it ("PCalc" or one
// of its calculators), its name there, and the value worked out by hand.
struct Figure {
  const char* object;
  const char* name;
  double expected;
};

// One year of the scheme's loss table: the miner's loss of the year and
// that loss carried to the calculation date with court interest.
struct TableRow {
  int16_t year;
  double CLPx;
  double VCLPx;
};

struct HandWorkedCase {
  const char* file;
  LossArray (PCalc::*row)(int16_t) const;  // the scheme's loss table
  std::vector<TableRow> rows;
  std::vector<Figure> figures;
  const char* warnings;
};

void PrintTo(const HandWorkedCase& c, std::ostream* os) { *os << c.file; }

// mps-live.case: Arthur Pitt, born 14 Mar 1948, face worker in MPS from
// 6 Apr 1964, left through COPD on 29 Oct 1993; alive, married (wife born
// 2 Jul 1950), England and Wales; ImpC 4, ImpO 1.5, edition 8; default
// strike 12 Mar 1984 to 3 Mar 1985; other work by the standard period with
// OEProp 0.5 (per cent, as the case gives it); CoMorbidPct 0, RQ 100.
//
// Case values. DoC 1 May 2024: YDoCP = 122/366 = 0.3333. AgeDoC =
// 76 + 48/366 = 76.131. Do65B = SPA = 14 Mar 2013 (STATEPENSIONAGE 65);
// TYEB65B 5 Apr 2012. MPS NRD: NormalRetirement (1, born from 1928-04-06,
// 60) = 14 Mar 2008. LifeExpectancy ed. 8 male 76 13.29, 77 12.61: UELO =
// 13.29 - 0.131 x 0.68 = 13.2009 -> 13.2; IEL = 13.2 - 1.5 = 11.7; EDoD =
// 1 May 2035 + 0.7 x 366 (256) days = 12 Jan 2036; EDoC = EDoD - 4 years =
// 12 Jan 2032. Wife: SAgeDoC = 74 - 62/366 = 73.831; female 73 17.94,
// 74 17.18: SEL 17.3; ESDoD = 1 May 2041 + 110 days = 19 Aug 2041.
// DPSL = DoLMA = 29 Oct 1993. ATR = 15/100.
//
// Schemes (Actual | Expected).
//   DoL 29 Oct 1993 (DPSL) | 14 Mar 2008: ExpectedLeaving (born from
//   1940-01-01: 60, 2015-12-18) gives 14 Mar 2008, before EDoD, cut at NRD.
//   DPLM = DPC = NRD 14 Mar 2008 for both. The strike overlaps both services.
//   PP: Earnings Face Worker 1993-01-01 302.28 -> 15,719 | 2008-01-01 546.57
//   -> 28,422.
//   S1 = 269/366 = 0.73; S2 = 5 + 364/365 = 6.00; S3 = 4 + 94/365 = 4.26.
//   S4: (6 Apr 1975 to the strike) 9 - 25/366 = 8.9317, then from the day
//   after it: to 29 Oct 1993 8 + 240/365 = 8.6575 -> 17.59 | to 14 Mar 2008
//   23 + 11/366 = 23.0301 -> 31.96. S5 = 8.9317 + (1 - 62/365) = 9.76,
//   S6 = 1.95; S7 = 8.9317 + (4 - 62/365) + 1.95 = 14.71, S8 = 1.47;
//   S10 = 8.93 (to 31 Dec 1984, ending in the strike).
//   S9 = 17.59 + 1.95 + 1.47 = 21.01 | 31.96 + 3.42 = 35.38.
//   Increase in payment index (MPSPaymentIncrease newest first, 100 on
//   2024-04-01, each older row the newer compounded, 2 places): before
//   13 Mar 2008 (the 2007-04-01 row) 189.76; before 14 Mar 2013 (2012-04-01)
//   158.98. Additional increases from 13 Mar 2008: 1.5, 1.0, 0.5, 0.5 per
//   cent (2008, 2010, 2012, 2014) = 1.035427.
//   PIF1 = 1.035427 x 1.8976 = 1.9648; PIF2 = (1.8976 / 1.5898) x
//   (1 + 0.4 x 0.5898) x 1.035427 = 1.5275 (both objects).
//   P1 = 13 x 0.73 = 9, P2 = 19.5 x 6 = 117, P3 = 26 x 4.26 = 111, P4 = 237.
//   DI1 (cumulative standard increase: 1993 171.6, 2008 81.9) = 2.716 /
//   1.819 = 1.4931 | 1. P5 = 1.4931 x 237 x 1.9648 = 695 | 466; SP5 348 | 233.
//   AR 1/80 = 0.0125: P6 = 0.0125 x 8.93 x 15,719 = 1,755 | 3,173;
//   P7 = 12.08 x 0.0125 x 15,719 = 2,374 | 26.45 x 0.0125 x 28,422 = 9,397.
//   DI2 = DI3 (combined factor 2008 60.72 / 1993 36.47) = 1.6649 | 1; DIx
//   (MPSExtraDeferIncrease 1996, 1999, 2002: 1.02 x 1.015 x 1.01) = 1.0457 | 1.
//   P8 = 3,055, P9 = 4,133, P10 = 7,188 | 3,173 + 9,397 = 12,570.
//   P12 = 1.5275 x 7,188 = 10,980 | 19,201; SP12 7,320 | 12,801.
//   LSAR 3/80: P14 = 21,564 | 37,710.
//   IA: 14 Mar 2008 to 1 May 2024, PS1 = 16 + 49/366 = 16.13; rate over
//   the period: 6 x 324 + 3 x 120 + 1.5 x 30 + 0.5 x 3,988 + 0.1 x 697 +
//   0.645 x 63 + 1.25 x 63 + 1.75 x 211 + 4.25 x 73 + 4.5 x 71 + 6 x 253
//   days = 1.1962; IA = 1 + 0.011962 x 16.1339 = 1.193. LumpSum 25,726 | 44,988.
//   LostPre75 0; LostPost75 = 31.96 - 17.59 = 14.37.
//
// MPS loss table, 2008 to 2024. A = 695 + 10,980 = 11,675, E = 466 + 19,201
// = 19,667. 2024: 0.3333 x A and x E. 2023: A and E / ((1 + 0, the 2024
// additional increase) x (1 + 0.097, the 2024 increase)); each earlier year
// divides the next year's by that year's (1 + additional) x (1 + increase).
// G = PBPEx - PBPAx; the first year takes G x YPLP (293/366 = 0.8005).
// Interest from 1 Jul (2008: 7 Aug, the middle of 14 Mar to 31 Dec; 2024:
// 1 Mar, the middle of 1 Jan to 1 May) at the period's mean rate:
//   year G        CLPx  rate    Interestx  VCLPx
//   2008 4,306.66 3,447 1.0741% 1.169016   4,030
//   2009 4,478.92 4,479 0.8673% 1.128678   5,055
//   2010 4,523.71 4,524 0.8939% 1.123676   5,084
//   2011 4,731.80 4,732 0.9245% 1.118672   5,294
//   2012 5,002.74 5,003 0.9605% 1.113681   5,572
//   2013 5,162.83 5,163 1.0029% 1.108678   5,724
//   2014 5,344.31 5,344 1.0540% 1.103674   5,898
//   2015 5,472.57 5,473 1.1167% 1.098669   6,013
//   2016 5,527.30 5,527 1.1955% 1.093682   6,045
//   2017 5,626.79 5,627 1.2972% 1.088677   6,126
//   2018 5,829.35 5,829 1.4337% 1.083670   6,317
//   2019 6,021.72 6,022 1.6265% 1.078660   6,496
//   2020 6,178.28 6,178 1.9294% 1.074013   6,635
//   2021 6,270.96 6,271 2.5739% 1.072998   6,729
//   2022 6,528.07 6,528 3.8685% 1.071028   6,992
//   2023 7,285.32 7,285 5.7402% 1.047992   7,635
//   2024 2,663.73 2,664 6.0000% 1.010164   2,691
// MTVCLP 98,336; MTVSLP 0 (living miner). SPAdj = (8,221 x 2/3 - 229 x 0.5)
// / ((8,221 - 229) x 2/3) = 1.0072.
//
// Phases. Heads: PLCP, PLLS, FLCP, FLSP, LYC, SERPS with its past, future,
// spouse's and lost-years heads, SBPLYC, PIP; MCIS False.
//   LPO = -229, LPN = 8,221, LPT 7,992, TLP 1,199, NLP 6,793; LLS 16,146;
//   SLPO -115, SLPN 5,481, SLPT 5,366, STLP 805, SNLP 4,561.
//   VPPL = 0.85 x 98,336 = 83,586. VPLSL = 1.193 x (37,710 - 21,564) = 19,262.
//   FactorA 0 (DPL passed); FactorB = 8 - 110/366 = 7.6995 (to EDoC);
//   FactorC 4. VMF = annuity 7.6995 = 7.5535 -> 7.55; VFPL = 7.55 x 6,793 =
//   51,287. FactorP = FactorD = 5 + 219/365 = 5.6; FactorS = 12 - 110/366 =
//   11.6995; VSFC = R^-11.6995 x annuity 5.6 = 5.21; VFSPL = 5.21 x 4,561 =
//   23,763. VRL = R^-7.6995 x annuity 4 = 3.81; EP = 0.85 x (19,201 + 466)
//   = 16,717; IML = 3.81 x 16,717 / 2 = 31,846. PSS1 = 11 + 49/366 = 11.13.
//   SERPS: Aa78 30 (SERPSAccrual 30: 0.7143, 0.5714 per cent); DLSPC = SPA;
//   SRF (tax year 2012: revaluation of 2013/14 to 2024/25 compounded) 1.589;
//   FactorK = FactorB; VMFS 7.55, VRLS 3.81, VSFCS 5.21. Lost period (the
//   day after the expected MPS leaving to Do65B) 15 Mar 2008 to 14 Mar 2013:
//   Earnings Outside 2013 418.40 -> OP 21,757; LEL 107 x 52 = 5,564; ABE
//   16,193; LSS3 (to TYEB65B) = 4 + 22/366 = 4.06; SAP3 = 0.005714 x
//   16,193 x 4.06 x 1.25 = 470 = SAPT; BERF 1; SERPSP = 470 x 1.589 = 747;
//   NSERPSP 635; NSERPSPP = 0.5 x 635 / 100 = 3; NSPPT = 3 x 0.5 = 2.
//   Its table 2013 to 2024 gives 2 a year to 2022, 3 in 2023 and 1 in 2024,
//   interest leaving each as it is: STVCLP = VPSL = 24. IMSL = 3.81 x 3 / 2
//   = 6; VFSL = 7.55 x 3 = 23; VFCSL = 2 x 5.21 = 10.
//   SBP: StatePension 2024-04-08 169.50 x 52 = 8,814; SBP 7,492; IMBL =
//   3.81 x 7,492 / 2 = 14,272.
// Totals: TPLC = TPLCA = 83,586 + 19,262 = 102,848; TLPAST = 102,848 + 24 =
// 102,872. TFLSc = TFL = TFLA = 51,287 + 23,763 = 75,050; TSFL 33, TSPL 24;
// TLFUTURE = 75,050 + 33 = 75,083; TLIMPAIR = 31,846 + 14,272 + 6 = 46,124.
// With CoMorbidPct 0: PASTLOSS 0, FUTURELOSS = (0 x 75,083 + 46,124) x 1 =
// 46,124. TOTALLOSS = 102,872 + 75,083 + 46,124 = 224,079; TOTALLOSSA 46,124.
// Do65B lies after 5 Apr 2003 with SERPS and other work: the S2P warning;
// the Actual MPS leaving (1993) is after MPSLUMPSUMDATE: no lump-sum warning.
HandWorkedCase mpsLive() {
  return {
      "mps-live.case",
      &PCalc::aMPS,
      {{2008, 3447, 4030}, {2009, 4479, 5055}, {2010, 4524, 5084}, {2011, 4732, 5294},
       {2012, 5003, 5572}, {2013, 5163, 5724}, {2014, 5344, 5898}, {2015, 5473, 6013},
       {2016, 5527, 6045}, {2017, 5627, 6126}, {2018, 5829, 6317}, {2019, 6022, 6496},
       {2020, 6178, 6635}, {2021, 6271, 6729}, {2022, 6528, 6992}, {2023, 7285, 7635},
       {2024, 2664, 2691}},
      {
          // case values
          {"PCalc", "AgeDoC", 76.131},
          {"PCalc", "UELO", 13.2},
          {"PCalc", "IEL", 11.7},
          {"PCalc", "SEL", 17.3},
          {"PCalc", "ATR", 0.15},
          // the two MPS calculators
          {"Actual", "PP", 15719},
          {"Expected", "PP", 28422},
          {"Actual", "S1", 0.73},
          {"Actual", "S2", 6},
          {"Actual", "S3", 4.26},
          {"Actual", "S4", 17.59},
          {"Expected", "S4", 31.96},
          {"Actual", "S5", 9.76},
          {"Actual", "S6", 1.95},
          {"Actual", "S7", 14.71},
          {"Actual", "S8", 1.47},
          {"Actual", "S9", 21.01},
          {"Expected", "S9", 35.38},
          {"Actual", "S10", 8.93},
          {"Actual", "PIF1", 1.9648},
          {"Actual", "PIF2", 1.5275},
          {"Actual", "DI1", 1.4931},
          {"Expected", "DI1", 1},
          {"Actual", "P4", 237},
          {"Actual", "P5", 695},
          {"Expected", "P5", 466},
          {"Actual", "P6", 1755},
          {"Actual", "P7", 2374},
          {"Expected", "P6", 3173},
          {"Expected", "P7", 9397},
          {"Actual", "DI2", 1.6649},
          {"Actual", "DIx", 1.0457},
          {"Actual", "P10", 7188},
          {"Expected", "P10", 12570},
          {"Actual", "P12", 10980},
          {"Expected", "P12", 19201},
          {"Actual", "P14", 21564},
          {"Expected", "P14", 37710},
          {"Actual", "PS1", 16.13},
          {"Actual", "IA", 1.193},
          {"Expected", "IA", 1.193},
          {"Actual", "LumpSum", 25726},
          {"Expected", "LumpSum", 44988},
          {"PCalc", "LostPre75", 0},
          {"PCalc", "LostPost75", 14.37},
          // the loss table
          {"PCalc", "MPSArrayStartYear", 2008},
          {"PCalc", "MPSArraySize", 16},
          {"PCalc", "SPAdj", 1.0072},
          {"PCalc", "MTVCLP", 98336},
          {"PCalc", "MTVSLP", 0},
          // phases
          {"PCalc", "LPO", -229},
          {"PCalc", "LPN", 8221},
          {"PCalc", "NLP", 6793},
          {"PCalc", "LLS", 16146},
          {"PCalc", "SLPO", -115},
          {"PCalc", "SNLP", 4561},
          {"PCalc", "VPPL", 83586},
          {"PCalc", "VPLSL", 19262},
          {"PCalc", "VMF", 7.55},
          {"PCalc", "VFPL", 51287},
          {"PCalc", "VSFC", 5.21},
          {"PCalc", "VFSPL", 23763},
          {"PCalc", "VRL", 3.81},
          {"PCalc", "EP", 16717},
          {"PCalc", "IML", 31846},
          {"PCalc", "PSS1", 11.13},
          {"PCalc", "SAR1", 0.007143},
          {"PCalc", "SAR2", 0.005714},
          {"PCalc", "SRF", 1.589},
          {"PCalc", "OP", 21757},
          {"PCalc", "LEL", 5564},
          {"PCalc", "LSS3", 4.06},
          {"PCalc", "SAPT", 470},
          {"PCalc", "LSP", 747},
          {"PCalc", "NLSPP", 3},
          {"SERPSLost", "NSPPT", 2},
          {"PCalc", "VPSL", 24},
          {"PCalc", "IMSL", 6},
          {"PCalc", "VFSL", 23},
          {"PCalc", "VFCSL", 10},
          {"PCalc", "SBP", 7492},
          {"PCalc", "IMBL", 14272},
          // totals
          {"PCalc", "TPLC", 102848},
          {"PCalc", "TLPAST", 102872},
          {"PCalc", "TFL", 75050},
          {"PCalc", "TSFL", 33},
          {"PCalc", "TLFUTURE", 75083},
          {"PCalc", "TLIMPAIR", 46124},
          {"PCalc", "TLSPOUSE", 0},
          {"PCalc", "TLOTHER", 0},
          {"PCalc", "PASTLOSS", 0},
          {"PCalc", "FUTURELOSS", 46124},
          {"PCalc", "PASTLOSSSPOUSE", 0},
          {"PCalc", "TOTALLOSS", 224079},
          {"PCalc", "TOTALLOSSA", 46124},
      },
      "This claim would be affected by S2P"};
}

// contractor.case: Neil Sutcliffe, born 8 Aug 1958, a contractor's man
// (grade "Contractor", the record's grade for a contractor) in CMCPS from
// 6 Jun 1988, who left it and the industry through COPD on 15 Jul 2005
// and would have worked to 65 (ERLCI 4); alive, married (wife born 3 Mar
// 1961), England and Wales; ImpC 3.5, ImpO 1, edition 8; other work by the
// standard period; CoMorbidPct and RQ 100.
//
// Case values. AgeDoC = 66 - 99/366 = 65.730; Do65B = NRD = SPA = 8 Aug
// 2023; TYEB65B 5 Apr 2023. Male 65 21.78, 66 20.93: UELO = 21.78 - 0.73 x
// 0.85 = 21.1595 -> 21.2; IEL 20.2; EDoD = 1 May 2044 + 73 days = 13 Jul
// 2044; EDoC = EDoD - 3.5 years = 13 Jul 2040 + 183 days = 12 Jan 2041.
// Wife: SAgeDoC 63.161; female 63 26.34, 64 25.45: SEL 26.2; ESDoD =
// 13 Jul 2050. DPSL = DoLCMCA = DoEL = 15 Jul 2005. DoLCIE = the day before
// Do65B, 7 Aug 2023 (before EDoD).
//
// Schemes (Actual | Expected). DoLC 15 Jul 2005 | 7 Aug 2023 (the
// contractor's expected leaving, not after DoLCIE). DPLC = DPCC = 8 Aug 2023.
// The strike ended before his CMCPS entry: no strike in either.
//   PPC: Earnings Contractor 2005-01-01 460.00 -> 23,920 | 2023-01-01 734.22
//   -> 38,179.
//   S4C = 17 + 39/365 = 17.11 | 35 + 62/365 = 35.17; S5C 0 (entry after
//   1985); S7C = 208/366 = 0.57, S8C 0.06; S18C = 6 + 208/365 + 0.06 =
//   6.63, S19C = 0.115 x 6.63 = 0.76; S9C = 17.93 | 35.99. CMCPSLost 18.06.
//   CMCPS index (increases capped at 5 per cent, 100 on 2024-04-01): before
//   7 Aug 2023 and before 8 Aug 2023 both the 2023-04-01 row, 105: A = B =
//   1.05, no special increase after 1994: PIF9 = (0.05 x 0.4 + 1) x 1 = 1.02.
//   P1C = 0.0111 x 17.93 x 23,920 = 4,761 | 0.0111 x 35.99 x 38,179 =
//   15,252; no deferred special increase: P8C = P1C; P12C = 1.02 x P1C =
//   4,856 | 15,557; SP12C 3,237 | 10,371; P14C = P12C / 0.0111 x 0.0333 =
//   14,568 | 46,671.
//   IA: 8 Aug 2023 to 1 May 2024, PS1C = 1 - 98/366 = 0.73; rate (4.5 x 15
//   + 6 x 253) / 268 = 5.9160; IA = 1 + 0.059160 x 0.73224 = 1.0433;
//   LumpSumC 15,199 | 48,692.
//
// CMCPS loss table, 2023 to 2024 (CMCPS increases capped at 5 per cent):
//   2024: PBPAx = 0.3333 x 4,856 = 1,618.50, PBPEx = 0.3333 x 15,557 =
//   5,185.15; CLPx 3,567; interest from 1 Mar 2024 at 6: 1 + 0.06 x 62/366
//   = 1.010164; VCLPx 3,603.
//   2023: PBPAx = 4,856 / 1.05 = 4,624.76, PBPEx = 15,557 / 1.05 =
//   14,816.19; CLPx = 10,191.43 x YPLP (146/365 = 0.4) = 4,077; interest
//   from 19 Oct 2023 (the middle of 8 Aug to 31 Dec) at 6: 1 + 0.06 x
//   (1 - 170/366) = 1.032131; VCLPx 4,208.
// CTVCLP = 7,811; CTVSLP 0.
//
// Phases. Heads: PLCP, PLLS (payment began before DoC), FLCP, FLSP, LYC,
// SERPS with its past, future, spouse's and lost-years heads, SBPLYC, PIP;
// MCIS False (DoLCIE is not after the expected CMCPS leaving).
//   LPN = 10,701, TLP 1,605, NLP 9,096; LLS = 32,103; SLPN 7,134, STLP
//   1,070, SNLP 6,064.
//   VPPL = 0.85 x 7,811 = 6,639; VPLSL = 1.0433 x (46,671 - 14,568) = 33,493.
//   FactorA 0; FactorB = 17 - 109/365 = 16.7014; FactorC = 3 + 183/366 =
//   3.5. VMF = annuity 16.7014 = 16.0247 -> 16.02; VFPL = 16.02 x 9,096 =
//   145,718. FactorP = FactorD = 6; FactorS = 20 + 73/366 = 20.1995; VSFC =
//   R^-20.1995 x annuity 6 = 5.3446 -> 5.34; VFSPL = 5.34 x 6,064 = 32,382.
//   VRL = R^-16.7014 x annuity 3.5 = 3.19; EP = 0.85 x 15,557 = 13,223;
//   IML = 3.19 x 13,223 / 2 = 21,091. PSS1 = 0.73.
//   SERPS: Aa78 19 (SERPSAccrual 19: 0.5435, 0.4348 per cent); DLSPC =
//   SPA; SRF (tax year 2023: the 2024/25 figure 9.7) 1.097. The lost
//   period starts six months after the day after the expected leaving,
//   8 Feb 2024, after TYEB65B: no band service, so no SERPS loss (OP 29,633
//   from Earnings Outside 2024-01-01 569.86; LEL 123 x 52 = 6,396).
//   SBP: 8,814 a year at DoC; SBP 7,492; IMBL = 3.19 x 7,492 / 2 = 11,950.
// Totals: TPLC = TLPAST = 6,639 + 33,493 = 40,132; TFLSc = TFL = TLFUTURE =
// 145,718 + 32,382 = 178,100; TLIMPAIR = 21,091 + 11,950 = 33,041.
// PASTLOSS 40,132; FUTURELOSS = 178,100 + 33,041 = 211,141; TOTALLOSS =
// TOTALLOSSA = 251,273. The S2P warning as above; no MPS, no lump-sum warning.
HandWorkedCase contractor() {
  return {"contractor.case",
          &PCalc::aCMCPS,
          {{2023, 4077, 4208}, {2024, 3567, 3603}},
          {
              // case values
              {"PCalc", "AgeDoC", 65.73},
              {"PCalc", "UELO", 21.2},
              {"PCalc", "SEL", 26.2},
              // the two CMCPS calculators
              {"CMCPSActual", "PPC", 23920},
              {"CMCPSExpected", "PPC", 38179},
              {"CMCPSActual", "S4C", 17.11},
              {"CMCPSExpected", "S4C", 35.17},
              {"CMCPSActual", "S7C", 0.57},
              {"CMCPSActual", "S8C", 0.06},
              {"CMCPSActual", "S18C", 6.63},
              {"CMCPSActual", "S19C", 0.76},
              {"CMCPSActual", "S9C", 17.93},
              {"CMCPSExpected", "S9C", 35.99},
              {"PCalc", "CMCPSLost", 18.06},
              {"CMCPSExpected", "PIF9", 1.02},
              {"CMCPSActual", "P1C", 4761},
              {"CMCPSExpected", "P1C", 15252},
              {"CMCPSActual", "P12C", 4856},
              {"CMCPSExpected", "P12C", 15557},
              {"CMCPSActual", "SP12C", 3237},
              {"CMCPSExpected", "SP12C", 10371},
              {"CMCPSActual", "P14C", 14568},
              {"CMCPSExpected", "P14C", 46671},
              {"CMCPSExpected", "PS1C", 0.73},
              {"CMCPSExpected", "IA", 1.0433},
              {"CMCPSActual", "LumpSumC", 15199},
              {"CMCPSExpected", "LumpSumC", 48692},
              // the loss table
              {"PCalc", "CMCPSArrayStartYear", 2023},
              {"PCalc", "CMCPSArraySize", 1},
              {"PCalc", "CTVCLP", 7811},
              {"PCalc", "CTVSLP", 0},
              // phases
              {"PCalc", "LPN", 10701},
              {"PCalc", "NLP", 9096},
              {"PCalc", "LLS", 32103},
              {"PCalc", "SNLP", 6064},
              {"PCalc", "VPPL", 6639},
              {"PCalc", "VPLSL", 33493},
              {"PCalc", "VMF", 16.02},
              {"PCalc", "VFPL", 145718},
              {"PCalc", "VSFC", 5.34},
              {"PCalc", "VFSPL", 32382},
              {"PCalc", "VRL", 3.19},
              {"PCalc", "EP", 13223},
              {"PCalc", "IML", 21091},
              {"PCalc", "SRF", 1.097},
              {"PCalc", "OP", 29633},
              {"PCalc", "SAPT", 0},
              {"PCalc", "VFSL", 0},
              {"PCalc", "SBP", 7492},
              {"PCalc", "IMBL", 11950},
              // totals
              {"PCalc", "TLPAST", 40132},
              {"PCalc", "TLFUTURE", 178100},
              {"PCalc", "TLIMPAIR", 33041},
              {"PCalc", "TLSPOUSE", 0},
              {"PCalc", "TLOTHER", 0},
              {"PCalc", "PASTLOSS", 40132},
              {"PCalc", "FUTURELOSS", 211141},
              {"PCalc", "PASTLOSSSPOUSE", 0},
              {"PCalc", "TOTALLOSS", 251273},
              {"PCalc", "TOTALLOSSA", 251273},
          },
          "This claim would be affected by S2P"};
}

// cmcps-live.case: Gary Fenwick, born 28 Feb 1955, underground worker in
// CMCPS from 8 Jan 1979 to 31 Mar 1997 with British Coal as his last
// employer, then in outside work (SERPS) from 2 Jun 1997 to 31 Dec 2012;
// alive, married (wife born 5 May 1957), Scotland; ImpC 3, ImpO 1, edition
// 8; default strike; other work from 1 Apr 1997 to 28 Feb 2020 (not the
// standard period) with OEProp 0.5 (per cent, as the case gives it);
// CoMorbidPct and RQ 100.
//
// Case values. AgeDoC = 69 + 63/366 = 69.172; Do65B = NRD = SPA = 28 Feb
// 2020; TYEB65B 5 Apr 2019. Male 69 18.48, 70 17.69: UELO = 18.48 - 0.172
// x 0.79 = 18.3441 -> 18.3; IEL 17.3; EDoD = 1 May 2041 + 110 days =
// 19 Aug 2041; EDoC 19 Aug 2038. Wife: SAgeDoC = 67 - 4/366 = 66.989;
// female 66 23.70, 67 22.84: SEL 22.8; ESDoD = 1 May 2046 + 293 days =
// 18 Feb 2047. DPSL = DoLCMCA = 31 Mar 1997. As a British Coal man he has
// no expected leaving of the industry (DoLCIE none) and no CI SERPS.
// Scotland's court interest is 8 per cent throughout (from 1993-04-01).
//
// Schemes (Actual | Expected). DoLC 31 Mar 1997 | 28 Feb 2015: his
// ExpectedLeaving (60, or 2015-12-18 when earlier) before EDoD and NRD;
// nothing caps it. DPLC = DPCC = 28 Feb 2020. The strike falls in both
// services.
//   PPC: Earnings Underground Worker 1997-01-01 309.54 -> 16,096 |
//   2015-01-01 550.40 -> 28,621.
//   To the strike: 5 + 64/366 = 5.1749. S4C: + (from 4 Mar 1985) 12 +
//   28/365 -> 17.25 | + 30 - 3/365 -> 35.17. S5C = 5.1749 + (1 - 62/365)
//   = 6.01, S6C 1.2; S7C = 1.2 + 5.1749 + (4 - 62/365) = 10.21, S8C 1.02;
//   S18C = 1.2 + 5.1749 + (10 - 62/365) + 1.02 = 17.23, S19C 1.98.
//   S9C = 17.25 + 1.2 + 1.02 + 1.98 = 21.45 | 39.37. CMCPSLost 17.92.
//   CMCPS index before 27 and 28 Feb 2020 (the 2019-04-01 row: 100, 105,
//   110.25, x 1.041 = 114.77, x 1.015 = 116.49, x 1.026 = 119.52): A = B =
//   1.1952; PIF9 = (0.1952 x 0.4 + 1) x 1 = 1.0781.
//   P1C = 0.0111 x 21.45 x 16,096 = 3,832 | 0.0111 x 39.37 x 28,621 =
//   12,508 = P8C; P12C = 1.0781 x P8C = 4,131 | 13,485; SP12C 2,754 |
//   8,990; P14C 12,393 | 40,455.
//   IA: PS1C = 4 + 64/366 = 4.17; IA = 1 + 0.08 x 4.1749 = 1.334;
//   LumpSumC 16,532 | 53,967.
//
// CMCPS loss table, 2020 to 2024, increases 2024 and 2023 capped at 0.05,
// 2022 0.041, 2021 0.015; interest at 8 from the interest date:
//   year G        CLPx  Interestx  VCLPx
//   2020 8,029.75 6,757 1.300328   8,786  (x YPLP 308/366 = 0.8415, from
//                                          31 Jul, the middle of 28 Feb
//                                          to 31 Dec)
//   2021 8,150.20 8,150 1.226885   9,999
//   2022 8,484.35 8,484 1.146885   9,730
//   2023 8,908.57 8,909 1.066885   9,505
//   2024 3,117.69 3,118 1.013552   3,160  (0.3333 x 4,131 | 13,485)
// CTVCLP 41,180.
//
// Phases. Heads as in the contractor's case, with the actual SERPS heads
// (past, future, spouse's future).
//   LPN 9,354, TLP 1,403, NLP 7,951; LLS 28,062; SLPN 6,236, STLP 935,
//   SNLP 5,301. VPPL = 0.85 x 41,180 = 35,003; VPLSL = 1.334 x 28,062 =
//   37,435.
//   FactorB = 14 + 110/365 = 14.3014; FactorC 3: VMF = 13.8032 -> 13.8,
//   VFPL = 13.8 x 7,951 = 109,724. FactorP = FactorD = 6 - 182/365 =
//   5.5014, FactorS = 17 + 110/365 = 17.3014: VSFC = 4.9779 -> 4.98, VFSPL
//   = 4.98 x 5,301 = 26,399. VRL = 2.7727 -> 2.77; EP = 0.85 x 13,485 =
//   11,462; IML = 2.77 x 11,462 / 2 = 15,875. PSS1 4.17.
//   SERPS: Aa78 23 (SERPSAccrual 23: 0.5952, 0.4762 per cent); SRF (tax
//   year 2019: 1.026, 1.015, 1.041, 1.116, 1.097 compounded to 3 places)
//   1.327; VMFS 13.8, VRLS 2.77, VSFCS 4.98.
//   Lost period 1 Apr 1997 to 28 Feb 2020: Earnings Outside 2020 476.00 ->
//   OP 24,752; LEL 118 x 52 = 6,136; ABE 18,616; LSS2 (to 5 Apr 2002) =
//   5 + 5/365 = 5.01, LSS3 (5 Apr 2002 to 5 Apr 2019) = 17.00; SAP2 =
//   0.004762 x 18,616 x 5.01 = 444, SAP3 = 0.004762 x 18,616 x 17 x 1.25 =
//   1,884, SAPT 2,328; BERF 1; LSP = 2,328 x 1.327 = 3,089; NLSP 2,626;
//   NLSPP = 0.5 x 2,626 / 100 = 13; NSPPT = 6.5 -> 6. Its table 2020 to
//   2024: CLPx 8, 10, 11, 12, 4; VCLPx 10, 12, 13, 13, 4: VPSL 52. IMSL =
//   2.77 x 13 / 2 = 18; VFSL = 13.8 x 13 = 179; VFCSL = 6 x 4.98 = 30.
//   Actual SERPS 2 Jun 1997 to 31 Dec 2012: Earnings Outside 2012 410.24
//   -> OP 21,332; LEL 5,564; ABE 15,768; LSS2 = 5 - 57/365 = 4.84, LSS3 =
//   11 - 94/365 = 10.74; SAP2 363, SAP3 1,008, SAPT 1,371; BERF
//   (cumulative section 148 increase 2011 41.6, 2018 24.0) = 1.416 / 1.24
//   = 1.1419; SERPSP = 1.1419 x 1,371 x 1.327 = 2,077; NSERPSPP 1,765;
//   NSPPT 882. Its table: CLPx 1,148, 1,385, 1,442, 1,609, 588; VCLPx
//   1,493, 1,699, 1,654, 1,717, 596: ASVPSL 7,159. ASVFSL = 13.8 x 1,765 =
//   24,357; ASVFCSL = 882 x 4.98 = 4,392.
//   SBP 7,492; IMBL = 2.77 x 7,492 / 2 = 10,376.
// Totals: ASTSF 28,749, ASTSP 7,159. TPLC = 35,003 + 37,435 - 7,159 =
// 65,279; TLPAST = 65,279 + 52 = 65,331. TFLSc = 109,724 + 26,399 =
// 136,123; TFL = 136,123 - 28,749 = 107,374; TSFL = 179 + 30 = 209;
// TLFUTURE 107,583; TLIMPAIR = 15,875 + 10,376 + 18 = 26,269. PASTLOSS
// 65,331; FUTURELOSS = 107,583 + 26,269 = 133,852; TOTALLOSS = TOTALLOSSA
// = 199,183. The S2P warning.
HandWorkedCase cmcpsLive() {
  return {"cmcps-live.case",
          &PCalc::aCMCPS,
          {{2020, 6757, 8786}, {2021, 8150, 9999}, {2022, 8484, 9730}, {2023, 8909, 9505},
           {2024, 3118, 3160}},
          {
              // case values
              {"PCalc", "AgeDoC", 69.172},
              {"PCalc", "UELO", 18.3},
              {"PCalc", "SEL", 22.8},
              // the two CMCPS calculators
              {"CMCPSExpected", "DoLC", 42063},  // 28 Feb 2015
              {"CMCPSActual", "PPC", 16096},
              {"CMCPSExpected", "PPC", 28621},
              {"CMCPSActual", "S4C", 17.25},
              {"CMCPSExpected", "S4C", 35.17},
              {"CMCPSActual", "S5C", 6.01},
              {"CMCPSActual", "S6C", 1.2},
              {"CMCPSActual", "S7C", 10.21},
              {"CMCPSActual", "S8C", 1.02},
              {"CMCPSActual", "S18C", 17.23},
              {"CMCPSActual", "S19C", 1.98},
              {"CMCPSActual", "S9C", 21.45},
              {"CMCPSExpected", "S9C", 39.37},
              {"PCalc", "CMCPSLost", 17.92},
              {"CMCPSActual", "PIF9", 1.0781},
              {"CMCPSActual", "P8C", 3832},
              {"CMCPSExpected", "P8C", 12508},
              {"CMCPSActual", "P12C", 4131},
              {"CMCPSExpected", "P12C", 13485},
              {"CMCPSActual", "P14C", 12393},
              {"CMCPSExpected", "P14C", 40455},
              {"CMCPSActual", "PS1C", 4.17},
              {"CMCPSActual", "IA", 1.334},
              {"CMCPSExpected", "LumpSumC", 53967},
              // the loss table
              {"PCalc", "CMCPSArrayStartYear", 2020},
              {"PCalc", "CMCPSArraySize", 4},
              {"PCalc", "CTVCLP", 41180},
              // phases
              {"PCalc", "NLP", 7951},
              {"PCalc", "LLS", 28062},
              {"PCalc", "SNLP", 5301},
              {"PCalc", "VPPL", 35003},
              {"PCalc", "VPLSL", 37435},
              {"PCalc", "VMF", 13.8},
              {"PCalc", "VFPL", 109724},
              {"PCalc", "VSFC", 4.98},
              {"PCalc", "VFSPL", 26399},
              {"PCalc", "VRL", 2.77},
              {"PCalc", "IML", 15875},
              {"PCalc", "SRF", 1.327},
              {"PCalc", "LSS2", 5.01},
              {"PCalc", "LSS3", 17},
              {"PCalc", "SAPT", 2328},
              {"PCalc", "LSP", 3089},
              {"PCalc", "NLSPP", 13},
              {"PCalc", "VPSL", 52},
              {"PCalc", "IMSL", 18},
              {"PCalc", "VFSL", 179},
              {"PCalc", "VFCSL", 30},
              {"SERPSActual", "BERF", 1.1419},
              {"SERPSActual", "SERPSP", 2077},
              {"SERPSActual", "NSPPT", 882},
              {"PCalc", "ASVPSL", 7159},
              {"PCalc", "ASVFSL", 24357},
              {"PCalc", "ASVFCSL", 4392},
              {"PCalc", "IMBL", 10376},
              // totals
              {"PCalc", "ASTSF", 28749},
              {"PCalc", "TPLC", 65279},
              {"PCalc", "TLPAST", 65331},
              {"PCalc", "TFL", 107374},
              {"PCalc", "TLFUTURE", 107583},
              {"PCalc", "TLIMPAIR", 26269},
              {"PCalc", "TLSPOUSE", 0},
              {"PCalc", "TLOTHER", 0},
              {"PCalc", "PASTLOSS", 65331},
              {"PCalc", "FUTURELOSS", 133852},
              {"PCalc", "PASTLOSSSPOUSE", 0},
              {"PCalc", "TOTALLOSS", 199183},
              {"PCalc", "TOTALLOSSA", 199183},
          },
          "This claim would be affected by S2P"};
}

class HandWorkedCases : public SampleCalculation,
                        public ::testing::WithParamInterface<HandWorkedCase> {
 protected:
  double read(const std::string& object, const char* name) {
    if (object == "PCalc") return number(name);
    if (object == "Actual") return engine.Actual()->getProperty(name).toDouble();
    if (object == "Expected") return engine.Expected()->getProperty(name).toDouble();
    if (object == "CMCPSActual") return engine.CMCPSActual()->getProperty(name).toDouble();
    if (object == "CMCPSExpected") return engine.CMCPSExpected()->getProperty(name).toDouble();
    if (object == "SERPSLost") return engine.SERPSLost()->getProperty(name).toDouble();
    if (object == "SERPSActual") return engine.SERPSActual()->getProperty(name).toDouble();
    ADD_FAILURE() << "no object " << object;
    return 0;
  }
};

TEST_P(HandWorkedCases, CalculateToTheFiguresWorkedByHand) {
  const HandWorkedCase& c = GetParam();
  ASSERT_TRUE(calculates(c.file));
  for (const Figure& figure : c.figures)
    EXPECT_DOUBLE_EQ(read(figure.object, figure.name), figure.expected)
        << figure.object << "." << figure.name;
  for (size_t i = 0; i < c.rows.size(); ++i) {
    const LossArray row = (engine.*c.row)(static_cast<int16_t>(i));
    EXPECT_EQ(row.Year, c.rows[i].year);
    EXPECT_EQ(row.CLPx, c.rows[i].CLPx) << row.Year;
    EXPECT_EQ(row.VCLPx, c.rows[i].VCLPx) << row.Year;
  }
  EXPECT_EQ(engine.Warnings(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(RealisticCases, HandWorkedCases,
                         ::testing::Values(mpsLive(), contractor(), cmcpsLive()));

}  // namespace
}  // namespace pc::engine::testing
