/*
 * Works out single rows of a yearly loss table: the miner's loss, the spouse's after his death,
 * the mid-period date for interest and the value with interest. Part years are charged by the
 * fraction of the year left after a date, so a span inside one year is the difference of two
 * fractions. SpouseLoss takes the start that SpouseLossStart gives, and amounts are rounded to
 * whole pounds.
 */
#include "engine/core/LossTableRows.h"

#include "common/core/Checked.h"
#include "common/core/Rounding.h"

namespace pc::engine {
namespace {

double wholePounds(double value) { return roundTo(value, 0); }

// Half of the days from `from` to `to`, an exact half to the even day.
Date midpoint(Date from, Date to) {
  // 5 days apart adds 2, 7 days apart adds 4.
  return from.addDays(roundToInteger(static_cast<double>(to.serial() - from.serial()) / 2.0));
}

}  // namespace

double MinerLoss(const LossTableCase& c, const LossStart& loss, int16_t year, double gap) {
  const int deathYear = c.minerDeath.year();
  if (year == loss.year) {
    if (c.minerAlive) return wholePounds(gap * loss.yearLeft);
    // Dead before the loss began: nothing was lost.
    if (c.minerDeath < loss.date) return 0.0;
    // With 0.75 of the year left at the loss and 0.25 at death, half the gap is lost.
    if (deathYear == year) return wholePounds(gap * (loss.yearLeft - c.minerDeathYearLeft));
    return wholePounds(gap * loss.yearLeft);
  }
  if (year < loss.year) return 0.0;
  if (c.minerAlive || year < deathYear) return wholePounds(gap);
  if (year == deathYear) return wholePounds(gap * (1 - c.minerDeathYearLeft));
  return 0.0;
}

LossStart SpouseLossStart(const LossTableCase& c, const LossStart& loss) {
  // A death on the loss date itself falls through, so the spouse's loss then starts at the death.
  if (c.minerAlive || loss.date > c.minerDeath) return loss;
  return {c.minerDeath, checkedInt16(c.minerDeath.year()), c.minerDeathYearLeft};
}

double SpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year, double gap,
                  double spouseAdjustment) {
  if (c.minerAlive || year < spouseStart.year) return 0.0;
  const auto lost = [&](double share) {
    // The double share comes first, so 2 / 3 is never an integer division: 900 * 0.5 * 2 / 3 is
    // 300.
    return wholePounds(gap * share * 2 / 3 * spouseAdjustment);
  };
  const int deathYear = c.spouseDeath.year();
  if (year == spouseStart.year) {
    if (c.spouseAlive) return lost(spouseStart.yearLeft);
    if (c.spouseDeath < spouseStart.date) return 0.0;
    if (deathYear == year) return lost(spouseStart.yearLeft - c.spouseDeathYearLeft);
    return lost(spouseStart.yearLeft);
  }
  if (c.spouseAlive || year < deathYear) return lost(1);
  if (year == deathYear) return lost(1 - c.spouseDeathYearLeft);
  return 0.0;
}

Date InterestDate(const LossTableCase& c, const LossStart& loss, int16_t year) {
  // Tested first, so the calculation year counts from 1 January even when the loss began in it.
  if (year == c.calcYear) return midpoint(Date::fromYmd(year, 1, 1), c.calcDate);
  if (year == loss.year) return midpoint(loss.date, Date::fromYmd(year, 12, 31));
  return Date::fromYmd(year, 7, 1);
}

double ValueAtCalcDate(double loss, double interest) { return wholePounds(loss * interest); }

}  // namespace pc::engine
