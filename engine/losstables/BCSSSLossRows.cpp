/*
 * Works out one year's BCSSS pension and spouse's loss for the loss table. From the second year
 * after leaving, a pension builds on the previous year's, which the caller passes in, so years
 * must be worked in ascending order.
 */
#include "engine/losstables/BCSSSLossRows.h"

#include <algorithm>

#include "common/core/Rounding.h"

namespace pc::engine {
namespace {

double wholePounds(double value) { return roundTo(value, 0); }

}  // namespace

double BCSSSPensionOfYear(const BCSSSPensionCourse& course, int16_t year,
                          const BCSSSYearIncrease& increase) {
  const double extra = 1 + increase.previousExtra;
  const double previous = increase.previousPension;
  if (year < course.leavingYear) return 0.0;
  if (year == course.leavingYear) return wholePounds(course.pensionAtLeaving);
  if (year == course.leavingYear + 1)
    return wholePounds(course.pensionAtLeaving *
                       (1 + course.leavingYearLeft * increase.percentage) * extra);
  if (year < course.lossYear) return wholePounds((1 + increase.percentage) * previous * extra);
  // With a previous pension of 1000, 3% and 40 pounds cash, 1040 beats 1030; an extra of 0.01 then
  // makes it 1050.
  return wholePounds(
      std::max((1 + increase.percentage) * previous, previous + increase.cash) * extra);
}

double BCSSSSpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year,
                       double gap) {
  const bool diedLaterInFirstYear = !c.minerAlive && !c.spouseAlive &&
                                    year == spouseStart.year &&
                                    c.spouseDeath.year() == year &&
                                    c.spouseDeath >= spouseStart.date;
  // A death before the loss date fails this test and gets zero from SpouseLoss.
  if (diedLaterInFirstYear)
    return wholePounds(gap * (spouseStart.yearLeft - c.spouseDeathYearLeft)) * 2 / 3;
  return SpouseLoss(c, spouseStart, year, gap, 1.0);
}

}  // namespace pc::engine
