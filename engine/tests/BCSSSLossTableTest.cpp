// The BCSSS loss table: each object's pension carried forward from its
// pension at leaving, the bonus and extra increases, the pension in
// payment, the losses and their totals; and its two row rules.
#include <gtest/gtest.h>

#include <vector>

#include "engine/losstables/BCSSSLossRows.h"
#include "engine/tests/BCSSSCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

struct PensionCase {
  const char* name;
  BCSSSPensionCourse course;
  int16_t year;
  BCSSSYearIncrease increase;
  double pension;
};

// Left in 1990 with £1,000, a quarter of the year left; in payment from
// 1995 (or from 1991, where a row says so).
TEST(BCSSSLossRows, ThePensionOfAYearInTheRulesOrder) {
  const BCSSSPensionCourse course{1990, 1000, 0.25, 1995};
  const BCSSSPensionCourse payingNextYear{1990, 1000, 0.25, 1991};
  const PensionCase cases[] = {
      {"before leaving: none", course, 1989, {0.1, 50, 900, 0.5}, 0},
      {"the year of leaving: the pension at leaving", course, 1990, {0.1, 50, 900, 0.5}, 1000},
      {"the year after: the increase scaled by the year left, then the extra", course, 1991,
       {0.10, 50, 1000, 0.02}, 1046},  // 1,000 x 1.025 x 1.02 = 1,045.5, to even
      {"the year after, in payment already: still no cash minimum", payingNextYear, 1991,
       {0.01, 100, 1000, 0}, 1002},  // 1,000 x 1.0025
      {"deferred: the percentage and the extra", course, 1993, {0.04, 500, 1076, 0.02}, 1141},
      {"in payment, the cash increase larger", course, 1995, {0.02, 30, 1175, 0}, 1205},
      {"in payment, the percentage larger, then the extra", course, 1996, {0.05, 10, 1205, 0.01},
       1278},  // 1,265.25 x 1.01 = 1,277.90
  };
  for (const PensionCase& c : cases)
    EXPECT_EQ(BCSSSPensionOfYear(c.course, c.year, c.increase), c.pension) << c.name;
}

// The miner died in 1995; the spouse's loss runs from 15 Jun 1995 with
// 0.55 of the year left.
LossTableCase spouseCase(bool spouseAlive, Date spouseDeath, double spouseYearLeft) {
  LossTableCase c;
  c.calcDate = ymd(2010, 6, 30);
  c.calcYear = 2010;
  c.minerAlive = false;
  c.minerDeath = ymd(1995, 3, 1);
  c.spouseAlive = spouseAlive;
  c.spouseDeath = spouseDeath;
  c.spouseDeathYearLeft = spouseYearLeft;
  return c;
}

struct SpouseCase {
  const char* name;
  LossTableCase c;
  int16_t year;
  double gap;
  double loss;
};

TEST(BCSSSLossRows, TheSpousesLossRoundsBeforeTheTwoThirdsWhenSheDiedLaterInItsFirstYear) {
  const LossStart from{ymd(1995, 6, 15), 1995, 0.55};
  const SpouseCase cases[] = {
      {"died later that year: RM(400 x 0.25) x 2 / 3, not rounded again",
       spouseCase(false, ymd(1995, 9, 20), 0.3), 1995, 400, 200.0 / 3},
      {"died that year before the loss: none", spouseCase(false, ymd(1995, 4, 1), 0.75), 1995,
       400, 0},
      {"alive: RM(400 x 0.55 x 2 / 3)", spouseCase(true, {}, 0), 1995, 400, 147},
      {"a later year: RM(400 x 2 / 3)", spouseCase(true, {}, 0), 1996, 400, 267},
      {"died in a later year, in that year: RM(400 x 2 / 3 x 0.5)",
       spouseCase(false, ymd(1998, 7, 2), 0.5), 1998, 400, 133},
  };
  for (const SpouseCase& c : cases)
    EXPECT_DOUBLE_EQ(BCSSSSpouseLoss(c.c, from, c.year, c.gap), c.loss) << c.name;
}

// Both objects left on 30 Sep 1990 (0.25 of the year left), with £1,000
// (Actual) and £2,000 (Expected) a year; the loss began on 15 Jun 1995
// for both, 0.55 of that year left. Calculated on 30 Jun 1997, half of
// the year gone. Increases: 1991 10%, 1992 5%, 1993 4%, 1994 3%, 1995 2%
// or £30, 1996 5% or £10, 1997 none; an extra increase of 2% on 1 Oct
// 1992, within the deferment; the first bonus year 1995 with PIF5 0.
class BCSSSLossTable : public BCSSSCase {
 protected:
  BCSSSLossTable() {
    set("DoC", ymd(1997, 6, 30));
    set("YDoCP", 0.4959);
    auto& inc = bcsssData->increases;
    inc[1991] = {0.10, 0, 1};
    inc[1992] = {0.05, 0, 2};
    inc[1993] = {0.04, 0, 3};
    inc[1994] = {0.03, 0, 4};
    inc[1995] = {0.02, 30, 5};
    inc[1996] = {0.05, 10, 6};
    bcsssData->bcsssExtraPIF = {indexRow(ymd(1992, 10, 1), 0, 2.0)};
    reloadIndices();
    left(bcsssActual(), ymd(1990, 9, 30), 1000, ymd(1995, 6, 15));
    left(bcsssExpected(), ymd(1990, 9, 30), 2000, ymd(1995, 6, 15));
  }

  void left(clsBCSSS& b, Date leaving, double pension, Date lossStart) {
    TestPeer::write(b, "DoLB", leaving);
    TestPeer::write(b, "YoDoLB", static_cast<int16_t>(leaving.year()));
    TestPeer::write(b, "P15", pension);
    TestPeer::write(b, "YMLP", 0.25);
    TestPeer::write(b, "DPLB", lossStart);
    TestPeer::write(b, "YPLP", 0.55);
  }
  void buildTable() { TestPeer::calcBCSSSArray(engine); }
  const std::vector<LossArray>& rows() { return TestPeer::bcsssTable(engine); }
  const LossArray& row(int16_t year) {
    return rows().at(static_cast<size_t>(year - engine.BCSSSArrayStartYear()));
  }
  double value(std::string_view name) const { return engine.getProperty(name).toDouble(); }
};

struct YearRow {
  int16_t year;
  double actual;    // PBAx
  double expected;  // PBEx
  double actualExtra;
  double actualInPayment;  // PBPAx
};

// Actual: 1,000; 1,000 x 1.025 = 1,025; x 1.05 = 1,076; x 1.04 x 1.02 (the
// 1992 extra) = 1,141; x 1.03 = 1,175; the larger of 1,198.50 and 1,205:
// 1,205; the larger of 1,265.25 and 1,215, x 1.01 (the 1995 bonus) =
// 1,278; 1,278. Expected: 2,000; 2,050; 2,152.50 to the even pound 2,152;
// 2,283; 2,351; 2,398; 2,543; 2,543.
TEST_F(BCSSSLossTable, EachPensionGrowsFromTheYearBefore) {
  buildTable();
  EXPECT_EQ(engine.BCSSSArrayStartYear(), 1990);
  EXPECT_EQ(engine.BCSSSArrayEndYear(), 1997);
  EXPECT_EQ(engine.BCSSSArraySize(), 7);
  const YearRow expected[] = {
      {1990, 1000, 2000, 0, 0},       {1991, 1025, 2050, 0, 0},
      {1992, 1076, 2152, 0.02, 0},    {1993, 1141, 2283, 0, 0},
      {1994, 1175, 2351, 0, 0},       {1995, 1205, 2398, 0.01, 1205},
      {1996, 1278, 2543, 0, 1278},    {1997, 1278, 2543, 0, 1278 * 0.4959},
  };
  for (const YearRow& r : expected) {
    const LossArray& got = row(r.year);
    EXPECT_EQ(got.Year, r.year);
    EXPECT_EQ(got.PBAx, r.actual) << r.year;
    EXPECT_EQ(got.PBEx, r.expected) << r.year;
    EXPECT_EQ(got.BPIAx, r.actualExtra) << r.year;
    EXPECT_EQ(got.BPIEx, r.actualExtra) << r.year;
    EXPECT_DOUBLE_EQ(got.PBPAx, r.actualInPayment) << r.year;
  }
  // The data's three figures, straight into the row.
  EXPECT_EQ(row(1995).NPIx, 0.02);
  EXPECT_EQ(row(1995).MCIx, 30);
  EXPECT_EQ(row(1995).MSIx, 5);
}

// From the Expected loss date: 0.55 of (2,398 - 1,205) = 656.15, £656, in
// 1995; the whole gap, 2,543 - 1,278 = 1,265, in 1996; none before.
TEST_F(BCSSSLossTable, TheMinersLossRunsFromTheExpectedLossDate) {
  buildTable();
  EXPECT_EQ(row(1994).CLPx, 0);
  EXPECT_EQ(row(1995).CLPx, 656);
  EXPECT_EQ(row(1996).CLPx, 1265);
  double total = 0;
  for (const LossArray& r : rows()) total += r.VCLPx;
  EXPECT_EQ(value("BTVCLP"), total);
  EXPECT_GT(total, 0);
  // Built again, the totals start afresh.
  buildTable();
  EXPECT_EQ(value("BTVCLP"), total);
  EXPECT_EQ(value("BTVSLP"), 0);  // the miner is alive
}

TEST_F(BCSSSLossTable, TheFirstBonusYearAddsOnePerCentEvenWithoutAFactor) {
  TestPeer::write(bcsssExpected(), "PIF5", 0.015);
  buildTable();
  EXPECT_EQ(row(1995).BPIAx, 0.01);
  EXPECT_EQ(row(1995).BPIEx, 0.025);
}

struct ExtraCase {
  const char* name;
  Date dated;
  double extra;
};

// Left on 30 Sep 1990, losing from 15 Jun 1996.
TEST_F(BCSSSLossTable, AnExtraIncreaseCountsFromLeavingToTheLossBothDaysIncluded) {
  const ExtraCase cases[] = {
      {"the day before leaving", ymd(1990, 9, 29), 0},
      {"on the day of leaving", ymd(1990, 9, 30), 0.02},
      {"on the day the loss began", ymd(1996, 6, 15), 0.02},
      {"the day after", ymd(1996, 6, 16), 0},
  };
  for (const ExtraCase& c : cases) {
    bcsssData->bcsssExtraPIF = {indexRow(c.dated, 0, 2.0)};
    reloadIndices();
    left(bcsssActual(), ymd(1990, 9, 30), 1000, ymd(1996, 6, 15));
    buildTable();
    EXPECT_EQ(row(static_cast<int16_t>(c.dated.year())).BPIAx, c.extra) << c.name;
  }
}

struct BoundsCase {
  const char* name;
  Date actualLeaving, actualLoss, expectedLeaving, expectedLoss;
  int16_t start;
};

TEST_F(BCSSSLossTable, TheTableStartsAtTheEarliestLeavingOrLossYear) {
  const BoundsCase cases[] = {
      {"Actual left first", ymd(1990, 9, 30), ymd(1995, 6, 15), ymd(1992, 3, 31),
       ymd(1995, 6, 15), 1990},
      {"Expected left first", ymd(1993, 9, 30), ymd(1993, 9, 30), ymd(1991, 3, 31),
       ymd(1995, 6, 15), 1991},
      {"a loss before leaving", ymd(1993, 9, 30), ymd(1989, 1, 1), ymd(1993, 9, 30),
       ymd(1995, 6, 15), 1989},
  };
  for (const BoundsCase& c : cases) {
    left(bcsssActual(), c.actualLeaving, 1000, c.actualLoss);
    left(bcsssExpected(), c.expectedLeaving, 2000, c.expectedLoss);
    buildTable();
    EXPECT_EQ(engine.BCSSSArrayStartYear(), c.start) << c.name;
    EXPECT_EQ(engine.BCSSSArraySize(), 1997 - c.start) << c.name;
  }
  // The first case: the Expected pension is 0 before its year of leaving.
  left(bcsssActual(), ymd(1990, 9, 30), 1000, ymd(1995, 6, 15));
  left(bcsssExpected(), ymd(1992, 3, 31), 2000, ymd(1995, 6, 15));
  buildTable();
  EXPECT_EQ(row(1990).PBEx, 0);
  EXPECT_EQ(row(1991).PBEx, 0);
  EXPECT_EQ(row(1992).PBEx, 2000);
  EXPECT_EQ(row(1990).PBAx, 1000);
}

TEST_F(BCSSSLossTable, EveryYearAfterTheCalculationYearGivesNoRows) {
  left(bcsssActual(), ymd(1998, 9, 30), 1000, ymd(1999, 6, 15));
  left(bcsssExpected(), ymd(1998, 9, 30), 2000, ymd(1999, 6, 15));
  buildTable();
  EXPECT_EQ(engine.BCSSSArraySize(), -1);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(value("BTVCLP"), 0);
  EXPECT_EQ(value("BTVSLP"), 0);
}

// The rows written before the error keep what they had.
TEST_F(BCSSSLossTable, APeriodWithoutACourtRateIsAnErrorNotNoInterest) {
  bcsssData->courtRate = 0;
  bcsssData->courtPeriods = std::string(kNoCourtInterestText);
  const Raised e = raisedBy([&] { buildTable(); });
  EXPECT_EQ(e.number, 936);
  EXPECT_TRUE(e.source.starts_with("PCalc:CalcBCSSSArray")) << e.source;
  EXPECT_EQ(rows().front().PBAx, 1000);
  EXPECT_EQ(value("BTVCLP"), 0);
}

TEST_F(BCSSSLossTable, AParameterNeverLoadedIs601) {
  rebindWithoutBCSSS("BCSSSBONUS1DATE");
  set("DoC", ymd(1997, 6, 30));
  left(bcsssActual(), ymd(1990, 9, 30), 1000, ymd(1995, 6, 15));
  left(bcsssExpected(), ymd(1990, 9, 30), 2000, ymd(1995, 6, 15));
  const Raised e = raisedBy([&] { buildTable(); });
  EXPECT_EQ(e.number, 601);
  EXPECT_EQ(e.source.find("PCalc:CalcBCSSSArray"), 0u) << e.source;
}

}  // namespace
}  // namespace pc::engine::testing
