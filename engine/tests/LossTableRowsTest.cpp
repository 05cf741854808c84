// The row rules every scheme loss table shares: the miner's and the
// spouse's loss of a year, the interest date and the value at the
// calculation date.
#include <gtest/gtest.h>

#include "common/tests/support/Dates.h"
#include "engine/losstables/LossTableRows.h"

namespace pc::engine {
namespace {

using pc::testing::ymd;

// The loss began on 1 April 2000, with three quarters of that year left.
const LossStart kLoss{ymd(2000, 4, 1), 2000, 0.75};

LossTableCase livingMiner() {
  LossTableCase c;
  c.calcDate = ymd(2006, 7, 1);
  c.calcYear = 2006;
  c.calcYearGone = 0.4959;
  return c;
}

LossTableCase minerDiedOn(Date death, double yearLeft) {
  LossTableCase c = livingMiner();
  c.minerAlive = false;
  c.minerDeath = death;
  c.minerDeathYearLeft = yearLeft;
  return c;
}

struct MinerCase {
  const char* name;
  LossTableCase c;
  int16_t year;
  double gap;
  double loss;
};

TEST(LossTableRows, TheMinersLossCoversTheYearsHeWasAliveAndLosing) {
  const MinerCase cases[] = {
      {"first year, alive: the part after the loss date", livingMiner(), 2000, 1200, 900},
      {"first year, died that year before the loss date", minerDiedOn(ymd(2000, 3, 1), 0.8361),
       2000, 1200, 0},
      {"first year, died that year after the loss date", minerDiedOn(ymd(2000, 10, 1), 0.25),
       2000, 1200, 600},
      {"first year, died a year before", minerDiedOn(ymd(1999, 6, 1), 0.5849), 2000, 1200, 0},
      {"first year, died a later year", minerDiedOn(ymd(2003, 7, 1), 0.5), 2000, 1200, 900},
      {"a later year, alive", livingMiner(), 2002, 1200, 1200},
      {"a later year before the year of death", minerDiedOn(ymd(2003, 7, 1), 0.5), 2002, 1200,
       1200},
      {"the year of death: the part before it", minerDiedOn(ymd(2003, 7, 1), 0.5), 2003, 1200,
       600},
      {"after the year of death", minerDiedOn(ymd(2003, 7, 1), 0.5), 2004, 1200, 0},
      {"whole pounds, a half to the even pound", livingMiner(), 2002, 1000.5, 1000},
      {"whole pounds, the other half up", livingMiner(), 2002, 1001.5, 1002},
      {"a negative gap is a negative loss", livingMiner(), 2002, -250.4, -250},
  };
  for (const MinerCase& t : cases)
    EXPECT_EQ(MinerLoss(t.c, kLoss, t.year, t.gap), t.loss) << t.name;
}

TEST(LossTableRows, TheSpousesLossRunsFromTheLossDateOrTheMinersLaterDeath) {
  const LossStart alive = SpouseLossStart(livingMiner(), kLoss);
  EXPECT_EQ(alive.date, kLoss.date);

  const LossStart later = SpouseLossStart(minerDiedOn(ymd(2003, 7, 1), 0.5), kLoss);
  EXPECT_EQ(later.date, ymd(2003, 7, 1));
  EXPECT_EQ(later.year, 2003);
  EXPECT_EQ(later.yearLeft, 0.5);

  // Died on the loss date itself: his death counts.
  EXPECT_EQ(SpouseLossStart(minerDiedOn(kLoss.date, 0.7), kLoss).yearLeft, 0.7);
  // Died before the loss began: the loss date.
  EXPECT_EQ(SpouseLossStart(minerDiedOn(ymd(2000, 3, 1), 0.8361), kLoss).date, kLoss.date);
}

LossTableCase widowed(bool spouseAlive, Date spouseDeath = {}, double yearLeft = 0) {
  LossTableCase c = minerDiedOn(ymd(2003, 7, 1), 0.5);
  c.spouseAlive = spouseAlive;
  c.spouseDeath = spouseDeath;
  c.spouseDeathYearLeft = yearLeft;
  return c;
}

struct SpouseCase {
  const char* name;
  LossTableCase c;
  int16_t year;
  double adjustment;
  double loss;
};

// The spouse's loss of 900 a year: two thirds of the gap, from the
// miner's death on 1 July 2003 (half the year left).
TEST(LossTableRows, TheSpousesLossIsTwoThirdsOfTheGapWhileSheLives) {
  const LossStart from{ymd(2003, 7, 1), 2003, 0.5};
  const SpouseCase cases[] = {
      {"miner alive", livingMiner(), 2004, 1, 0},
      {"before the year her loss starts", widowed(true), 2002, 1, 0},
      {"first year, alive", widowed(true), 2003, 1, 300},
      {"first year, died that year before it", widowed(false, ymd(2003, 3, 1), 0.8361), 2003, 1,
       0},
      {"first year, died that year after it", widowed(false, ymd(2003, 10, 1), 0.25), 2003, 1,
       150},
      {"first year, died a year before", widowed(false, ymd(2001, 1, 1), 1), 2003, 1, 0},
      {"first year, died a later year", widowed(false, ymd(2005, 7, 1), 0.5), 2003, 1, 300},
      {"a later year, alive", widowed(true), 2005, 1, 600},
      {"a later year before her death", widowed(false, ymd(2005, 7, 1), 0.5), 2004, 1, 600},
      {"the year of her death", widowed(false, ymd(2005, 7, 1), 0.5), 2005, 1, 300},
      {"after the year of her death", widowed(false, ymd(2005, 7, 1), 0.5), 2006, 1, 0},
      {"no spouse", widowed(false), 2004, 1, 0},
      {"the scheme's adjustment scales the two thirds", widowed(true), 2005, 0.75, 450},
  };
  for (const SpouseCase& t : cases)
    EXPECT_EQ(SpouseLoss(t.c, from, t.year, 900, t.adjustment), t.loss) << t.name;
}

TEST(LossTableRows, InterestRunsFromTheMiddleOfThePartOfTheYearLost) {
  LossTableCase c = livingMiner();
  c.calcDate = ymd(2005, 7, 1);
  c.calcYear = 2005;
  const LossStart july{ymd(2000, 7, 1), 2000, 0.5};
  // 181 days from 1 January to DoC: 90 added (90.5 to the even day).
  EXPECT_EQ(InterestDate(c, july, 2005), ymd(2005, 4, 1));
  // 183 days from the loss date to 31 December: 92 added (91.5).
  EXPECT_EQ(InterestDate(c, july, 2000), ymd(2000, 10, 1));
  EXPECT_EQ(InterestDate(c, july, 2003), ymd(2003, 7, 1));

  // A loss starting in the calculation year: the calculation year's rule.
  c.calcDate = ymd(2004, 7, 2);
  c.calcYear = 2004;
  const LossStart thisYear{ymd(2004, 5, 1), 2004, 0.6667};
  EXPECT_EQ(InterestDate(c, thisYear, 2004), ymd(2004, 4, 2));  // 183 days: 92
}

TEST(LossTableRows, AValueAtTheCalculationDateIsInWholePounds) {
  EXPECT_EQ(ValueAtCalcDate(1000, 1.0925), 1092);   // 1092.5 to the even pound
  EXPECT_EQ(ValueAtCalcDate(1000, 1.0935), 1094);   // 1093.5
  EXPECT_EQ(ValueAtCalcDate(0, 1.5), 0);
}

}  // namespace
}  // namespace pc::engine
