#include "engine/losstables/LossTableRows.h"

#include <optional>

#include "common/core/Checked.h"
#include "common/core/Rounding.h"

namespace pc::engine {
namespace {

double wholePounds(double value) { return roundTo(value, 0); }

// Half of the days from `from` to `to`, an exact half to the even day.
Date midpoint(Date from, Date to) {
  return from.addDays(roundToInteger(static_cast<double>(to.serial() - from.serial()) / 2.0));
}

// The share of `year` in which a life bore a loss running from `start`:
// the part of the first year from the loss date, whole years after it,
// and in the year the life ended (unless `alive`, on `death`, with
// `deathYearLeft` of its year left) the part before its end. None for a
// year before the loss, after the death, or when the life ended before the
// loss began.
std::optional<double> shareOfYearLost(const LossStart& start, int16_t year, bool alive, Date death,
                                      double deathYearLeft) {
  const int deathYear = death.year();
  if (year == start.year) {
    if (alive) return start.yearLeft;
    if (death < start.date) return std::nullopt;
    if (deathYear == year) return start.yearLeft - deathYearLeft;
    return start.yearLeft;
  }
  if (year < start.year) return std::nullopt;
  if (alive || year < deathYear) return 1.0;
  if (year == deathYear) return 1 - deathYearLeft;
  return std::nullopt;
}

}  // namespace

double MinerLoss(const LossTableCase& c, const LossStart& loss, int16_t year, double gap) {
  const std::optional<double> share =
      shareOfYearLost(loss, year, c.minerAlive, c.minerDeath, c.minerDeathYearLeft);
  return share ? wholePounds(gap * *share) : 0.0;
}

LossStart SpouseLossStart(const LossTableCase& c, const LossStart& loss) {
  if (c.minerAlive || loss.date > c.minerDeath) return loss;
  return {c.minerDeath, checkedInt16(c.minerDeath.year()), c.minerDeathYearLeft};
}

double SpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year, double gap,
                  double spouseAdjustment) {
  if (c.minerAlive) return 0.0;
  const std::optional<double> share =
      shareOfYearLost(spouseStart, year, c.spouseAlive, c.spouseDeath, c.spouseDeathYearLeft);
  return share ? wholePounds(gap * *share * 2 / 3 * spouseAdjustment) : 0.0;
}

double SERPSSpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year,
                       double gap, double share) {
  if (c.minerAlive) return 0.0;
  const std::optional<double> part =
      shareOfYearLost(spouseStart, year, c.spouseAlive, c.spouseDeath, c.spouseDeathYearLeft);
  if (!part) return 0.0;
  // Both the loss and the spouse's life ending in the one year: the
  // pounds of the part, then her proportion of them.
  const bool diedInFirstYear =
      !c.spouseAlive && year == spouseStart.year && c.spouseDeath.year() == year;
  return diedInFirstYear ? share * wholePounds(*part * gap) : wholePounds(gap * *part * share);
}

Date InterestDate(const LossTableCase& c, const LossStart& loss, int16_t year) {
  if (year == c.calcYear) return midpoint(Date::fromYmd(year, 1, 1), c.calcDate);
  if (year == loss.year) return midpoint(loss.date, Date::fromYmd(year, 12, 31));
  return Date::fromYmd(year, 7, 1);
}

double ValueAtCalcDate(double loss, double interest) { return wholePounds(loss * interest); }

}  // namespace pc::engine
