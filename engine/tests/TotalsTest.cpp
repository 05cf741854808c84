// The totals of the statement: what each head of loss adds up to, the
// negatives held at 0, the co-morbidity and recoverable-quantum shares, and
// the second set of totals for the lump sum offset issue.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/modelparms/clsModelParms.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class Totals : public LossPhaseCase {
 protected:
  Totals() {
    set("CoMorbidPct", 100.0);
    set("RecoverableQuantum", 100.0);
  }
  void run() { TestPeer::calcTotals(engine); }

  // A living MPS member with a loss under every head: his pension, lump
  // sum and spouse's pension (past and future), SERPS, CI SERPS, and an
  // impaired-mortality loss.
  void everyHeadOfLoss() {
    for (const auto& [name, value] :
         {std::pair{"VPPL", 5000.0}, {"VPLSL", 1200.0}, {"VPSPLA", 300.0}, {"VFPL", 20000.0},
          {"VFLSL", 3000.0}, {"VFSPLA", 4000.0}, {"VPSL", 400.0}, {"VFSL", 900.0},
          {"VPSPLS", 50.0}, {"VFCSL", 150.0}, {"ASVPSL", 600.0}, {"ASVPSPLS", 20.0},
          {"ASVFSL", 1100.0}, {"ASVFCSL", 80.0}, {"IMSL", 30.0}, {"CIVPSL", 700.0},
          {"CIVFSL", 1300.0}, {"CIVPSPLA", 60.0}, {"CIVFSPLA", 90.0}, {"CIASVPSL", 200.0},
          {"CIASVPSPLS", 10.0}, {"CIASVFSL", 250.0}, {"CIASVFCSL", 40.0}, {"CIIMSL", 25.0},
          {"IML", 700.0}, {"IMBL", 45.0}, {"VDCC", 1234.0}, {"VLYCC", 321.0},
          {"VDCSC", 567.0}, {"VLYCSC", 89.0}})
      set(name, value);
  }
  // Lump sum offset issue: the miner left MPS before the cut-off date,
  // and would have left after it.
  void lumpSumIssue() {
    clsModelParms& parms = *engine.ModelParm();
    parms.setLUMPSUMCHECK(true);
    parms.setMPSLUMPSUMDATE(ymd(1995, 1, 1));
    set(actual(), "DoL", ymd(1993, 6, 30));
    set(expected(), "DoL", ymd(1995, 1, 1));
    ASSERT_TRUE(engine.LumpSumWarning());
  }
};

TEST_F(Totals, TheCoMorbidityShareComesFirstThenTheRecoverableQuantumThenOneRounding) {
  set("VPPL", 10001.0);
  set("CoMorbidPct", 50.0);
  set("RecoverableQuantum", 80.0);
  run();
  EXPECT_EQ(number("TLPAST"), 10001);
  EXPECT_EQ(number("PASTLOSS"), 4000);  // 0.5 x 10,001 = 5,000.5; x 0.8 = 4,000.4

  // 0.5 x 3,501 = 1,750.5, a half: to the even pound.
  set("VPPL", 3501.0);
  set("RecoverableQuantum", 100.0);
  run();
  EXPECT_EQ(number("PASTLOSS"), 1750);
}

// Every figure worked by hand from the inputs of everyHeadOfLoss.
TEST_F(Totals, ALivingMinersTotalsAddUpHisOwnHeadsOfLoss) {
  everyHeadOfLoss();
  set("CoMorbidPct", 60.0);
  set("RecoverableQuantum", 90.0);
  run();
  const std::pair<const char*, double> expected[] = {
      {"ASTSF", 1180},   // 1,100 + 80
      {"CIASTSF", 290},  // 250 + 40
      {"ASTSP", 620},    // 600 + 20
      {"CIASTSP", 210},  // 200 + 10
      {"ASTS", 1800},
      {"CIASTS", 500},
      {"TPLC", 5580},    // 5,000 + 1,200 - 620
      {"TPLCA", 5580},
      {"CITPLC", 490},   // 700 - 210
      {"CITPLCA", 490},
      {"TLPAST", 6470},  // 5,580 + 490 + 400
      {"TPL", 6500},     // 5,000 + 1,200 + 300
      {"TFLSc", 27000},  // 20,000 + 3,000 + 4,000
      {"TFL", 25820},    // 27,000 - 1,180
      {"TLSc", 33500},
      {"TL", 32320},
      {"TFLA", 25820},
      {"CITFLSc", 1390},  // 1,300 + 90
      {"CITFL", 1100},    // 1,390 - 290
      {"CITFLA", 1100},
      {"CITSPL", 760},    // 700 + 60
      {"TSFL", 1050},     // 900 + 150
      {"TSPL", 450},      // 400 + 50
      {"TSL", 1500},
      {"TLFUTURE", 27970},  // 25,820 + 1,100 + 1,050
      {"TLIMPAIR", 800},    // 700 + 25 + 45 + 30
      // A living miner leaves no spouse's or other claim.
      {"TLSP", 0},
      {"TLSPS", 0},
      {"TPLS", 0},
      {"TFLS", 0},
      {"TLO", 0},
      {"TLOB", 0},
      {"TLOTHER", 0},
      {"TLSPOUSE", 0},
      {"TLDEPEND", 0},
      {"TLPRE1983", 0},
      {"POSTLOSS", 0},
      {"DEPLOSS", 0},
      {"PASTLOSSSPOUSE", 0},
      {"CITLSP", 0},         // not written for the living
      {"FUTURELOSS", 15824},  // (0.6 x 27,970 + 800) x 0.9 = 15,823.8
      {"PASTLOSS", 3494},     // 0.6 x 6,470 x 0.9 = 3,493.8
      {"TOTALLOSS", 35240},   // 6,470 + 27,970 + 800
      {"TOTALLOSSA", 19318},  // 3,494 + 15,824
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(number(name), value) << name;
  for (const char* name : {"PLADJUSTED", "CIPLADJUSTED", "FLADJUSTED", "CIFLADJUSTED"})
    EXPECT_FALSE(flag(name)) << name;
}

TEST_F(Totals, AtFullSharesTheAdjustedTotalsOfALivingMinerAreTheTotals) {
  everyHeadOfLoss();
  run();
  EXPECT_EQ(number("PASTLOSS"), number("TLPAST"));
  EXPECT_EQ(number("TOTALLOSSA"), number("TOTALLOSS"));
  EXPECT_EQ(number("TOTALLOSS"), 35240);
}

// A total of a dead miner's: his spouse's and the claims his death gives.
TEST_F(Totals, ADeadMinersFutureLossIsHisSpousesAndHisOwnHeadsAreNil) {
  everyHeadOfLoss();
  died(ymd(2005, 3, 1), true);
  // Left from an earlier write; a dead miner's totals must not keep them.
  for (const char* name : {"TFL", "TLFUTURE", "TLIMPAIR", "TPL", "TL", "TFLA", "CITFL", "CITFLA"})
    TestPeer::write(engine, name, 999.0);
  set("FLADJUSTED", true);
  set("CoMorbidPct", 50.0);
  set("RecoverableQuantum", 80.0);
  run();
  const std::pair<const char*, double> expected[] = {
      {"TFL", 0},
      {"TPL", 0},
      {"TL", 0},
      {"TFLA", 0},
      {"CITFL", 0},
      {"CITFLA", 0},
      {"TLFUTURE", 0},
      {"TLIMPAIR", 0},
      {"TSFL", 1050},
      {"TLSP", 4300},      // 300 + 4,000
      {"CITLSP", 150},     // 60 + 90
      {"TLSPS", 200},      // 50 + 150
      {"TPLS", 410},       // 300 + 50 + 60
      {"TFLS", 4240},      // 4,000 + 150 + 90
      {"TLO", 1555},       // 1,234 + 321
      {"TLOB", 656},       // 567 + 89
      {"TLOTHER", 2211},
      {"TLSPOUSE", 4650},  // 4,300 + 200 + 150
      {"TLDEPEND", 1801},  // 1,234 + 567
      {"TLPRE1983", 410},  // 321 + 89
      {"POSTLOSS", 328},   // 0.8 x 410
      {"DEPLOSS", 1441},   // 0.8 x 1,801 = 1,440.8
      {"PASTLOSSSPOUSE", 164},  // 0.5 x 410 x 0.8
      {"FUTURELOSS", 1696},     // 0.5 x 4,240 x 0.8
      {"TLPAST", 6470},
      {"PASTLOSS", 2588},     // 0.5 x 6,470 x 0.8
      {"TOTALLOSS", 13331},   // 6,470 + 4,650 + 2,211
      {"TOTALLOSSA", 6217},   // 2,588 + 1,696 + 1,441 + 328 + 164
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(number(name), value) << name;
  EXPECT_FALSE(flag("FLADJUSTED"));
  // Not written for the dead: the reset's values stay.
  for (const char* name : {"TFLSc", "TLSc", "CITFLSc", "CITSPL", "CITSL"})
    EXPECT_EQ(number(name), 0) << name;
}

TEST_F(Totals, DependencyAndPre1983ClaimsOweNothingToCoMorbidity) {
  died(ymd(2005, 3, 1), true);
  set("VDCC", 1234.0);
  set("VDCSC", 567.0);
  set("VLYCC", 321.0);
  set("CoMorbidPct", 40.0);
  run();
  EXPECT_EQ(number("DEPLOSS"), number("TLDEPEND"));
  EXPECT_EQ(number("DEPLOSS"), 1801);
  EXPECT_EQ(number("POSTLOSS"), 321);
}

// The miner's own past and future losses are held at 0 when his actual
// SERPS outweighs them; the flag says so, and only exactly below 0 counts.
TEST_F(Totals, AMinersNegativeLossCountsAsNilAndIsMarked) {
  struct Case {
    const char* what;
    double pension, actualSERPS;  // VPPL/VFPL and ASVPSL/ASVFSL
    double total, twin;
    bool adjusted;
  };
  for (const Case c : {Case{"below", 1000, 1500, -500, 0, true},
                       Case{"exactly nil", 1500, 1500, 0, 0, false},
                       Case{"above", 2000, 1500, 500, 500, false}}) {
    SCOPED_TRACE(c.what);
    set("VPPL", c.pension);
    set("ASVPSL", c.actualSERPS);
    set("VFPL", c.pension);
    set("ASVFSL", c.actualSERPS);
    set("CIVPSL", c.pension);
    set("CIASVPSL", c.actualSERPS);
    set("CIVFSL", c.pension);
    set("CIASVFSL", c.actualSERPS);
    set("VPSL", 400.0);
    run();
    EXPECT_EQ(number("TPLC"), c.total);
    EXPECT_EQ(number("TPLCA"), c.twin);
    EXPECT_EQ(flag("PLADJUSTED"), c.adjusted);
    EXPECT_EQ(number("CITPLC"), c.total);
    EXPECT_EQ(number("CITPLCA"), c.twin);
    EXPECT_EQ(flag("CIPLADJUSTED"), c.adjusted);
    EXPECT_EQ(number("TLPAST"), 2 * c.twin + 400);
    EXPECT_EQ(number("TFL"), c.total);
    EXPECT_EQ(number("TFLA"), c.twin);
    EXPECT_EQ(flag("FLADJUSTED"), c.adjusted);
    EXPECT_EQ(number("TL"), c.total + c.pension);  // TL keeps the negative
    EXPECT_EQ(number("CITFL"), c.total);
    EXPECT_EQ(number("CITFLA"), c.twin);
    EXPECT_EQ(flag("CIFLADJUSTED"), c.adjusted);
  }
}

TEST_F(Totals, WithoutTheLumpSumIssueTheAdjustedTotalsKeepTheirValues) {
  everyHeadOfLoss();
  set("VPLSL", -500.0);
  ASSERT_FALSE(engine.LumpSumWarning());
  TestPeer::write(engine, "TLPASTadj", 77.0);
  run();
  EXPECT_EQ(number("TLPASTadj"), 77);
  for (const char* name : {"VPLSLadj", "TPLCadj", "TPLCAadj", "TPLadj", "TFLadj", "TLadj",
                           "TFLAadj", "TLFUTUREadj", "FUTURELOSSadj", "PASTLOSSadj",
                           "TOTALLOSSadj", "TOTALLOSSAadj"})
    EXPECT_EQ(number(name), 0) << name;
}

TEST_F(Totals, ANegativeLostLumpSumCountsAsNilInTheAdjustedTotals) {
  lumpSumIssue();
  set("VPPL", 3000.0);
  set("VPLSL", -500.0);
  set("VFPL", 8000.0);
  set("VFLSL", -700.0);
  set("CoMorbidPct", 50.0);
  run();
  EXPECT_EQ(number("TPLC"), 2500);
  EXPECT_EQ(number("VPLSLadj"), 0);
  EXPECT_EQ(number("TPLCadj"), 3000);  // larger by the 500 of the lump sum
  EXPECT_EQ(number("TLPASTadj"), 3000);
  EXPECT_EQ(number("PASTLOSSadj"), 1500);
  EXPECT_EQ(number("VFLSLadj"), 0);
  EXPECT_EQ(number("TFL"), 7300);
  EXPECT_EQ(number("TFLadj"), 8000);
  EXPECT_EQ(number("TLFUTUREadj"), 8000);
  EXPECT_EQ(number("FUTURELOSSadj"), 4000);
  EXPECT_EQ(number("TOTALLOSSadj"), 11000);
  EXPECT_EQ(number("TOTALLOSSAadj"), 5500);
}

// With nothing to adjust, each adjusted total is its twin, CI SERPS terms
// included, for the living and the dead.
TEST_F(Totals, WithNoNegativeLumpSumEachAdjustedTotalEqualsItsTwin) {
  lumpSumIssue();
  everyHeadOfLoss();
  set("CoMorbidPct", 60.0);
  set("RecoverableQuantum", 90.0);
  const std::pair<const char*, const char*> twins[] = {
      {"VPLSLadj", "VPLSL"},       {"VFLSLadj", "VFLSL"},
      {"TPLCadj", "TPLC"},         {"TPLCAadj", "TPLCA"},
      {"PLADJUSTEDadj", "PLADJUSTED"}, {"TLPASTadj", "TLPAST"},
      {"TFLadj", "TFL"},           {"TFLAadj", "TFLA"},
      {"FLADJUSTEDadj", "FLADJUSTED"}, {"TLFUTUREadj", "TLFUTURE"},
      {"FUTURELOSSadj", "FUTURELOSS"}, {"PASTLOSSadj", "PASTLOSS"},
      {"TOTALLOSSadj", "TOTALLOSS"},   {"TOTALLOSSAadj", "TOTALLOSSA"},
  };
  for (const bool alive : {true, false}) {
    SCOPED_TRACE(alive ? "alive" : "dead");
    if (!alive) died(ymd(2005, 3, 1), true);
    run();
    for (const auto& [adjusted, first] : twins)
      EXPECT_EQ(engine.getProperty(adjusted), engine.getProperty(first)) << adjusted;
    if (alive) {
      EXPECT_EQ(number("TPLadj"), number("TPL"));
      EXPECT_EQ(number("TLadj"), number("TL"));
    }
  }
}

TEST_F(Totals, AnOverflowEndsThePhaseWithError6AndNamesEachPass) {
  constexpr double huge = std::numeric_limits<double>::max() / 2;
  set("VPPL", huge);
  set("VPLSL", huge * 1.5);
  Raised first = raisedBy([&] { run(); });
  EXPECT_EQ(first.number, 6);
  EXPECT_EQ(first.source.rfind("PCalc:CalcTotalsApplyCoMorbidityAndDust", 0), 0u) << first.source;
  EXPECT_TRUE(std::isfinite(number("ASTSF")));

  // Only the adjusted future loss overflows: the first pass sums the lump
  // sum's negative value in between.
  lumpSumIssue();
  set("VPPL", 0.0);
  set("VPLSL", 0.0);
  set("VFPL", huge);
  set("VFLSL", -huge);
  set("VFSPLA", huge * 1.5);
  const Raised second = raisedBy([&] { run(); });
  EXPECT_EQ(second.number, 6);
  EXPECT_NE(second.source.find("PCalc:CalcTotalsLumpSumAdjusted"), std::string::npos)
      << second.source;
  EXPECT_NE(second.source.find("PCalc:CalcTotalsApplyCoMorbidityAndDust"), std::string::npos)
      << second.source;
  EXPECT_EQ(number("TOTALLOSS"), number("TLPAST") + number("TLFUTURE"));
}

}  // namespace
}  // namespace pc::engine::testing
