#pragma once
#include <cstdint>

#include "engine/losstables/LossTableRows.h"

namespace pc::engine {

// The row rules of the BCSSS loss table, which carries each pension
// forward from the year of leaving rather than back from the calculation
// date.

// What one BCSSS object gives the table of its pension's course.
struct BCSSSPensionCourse {
  int16_t leavingYear = 0;       // YoDoLB
  double pensionAtLeaving = 0;   // P15, whole pounds a year
  double leavingYearLeft = 0.0;  // YMLP: share of the leaving year left at DoLB (2 places)
  int16_t lossYear = 0;          // year of DPLB, from which the pension is in payment
};

// The year's increases and the year before's pension and extra increase.
struct BCSSSYearIncrease {
  double percentage = 0.0;     // NPIx of the year, a fraction
  double cash = 0.0;           // MCIx of the year, pounds
  double previousPension = 0;  // the pension of the year before
  double previousExtra = 0.0;  // BPIAx or BPIEx of the year before
};

// The pension of `year` in whole pounds: none before leaving, the pension
// at leaving in its year, then grown each year by the year's percentage
// (scaled by the share of the leaving year left, in the first year after
// it) and by the year before's bonus or extra increase; once in payment,
// and not in the first year after leaving, by the larger of the
// percentage and the cash increase. The cases are tested in this order.
double BCSSSPensionOfYear(const BCSSSPensionCourse& course, int16_t year,
                          const BCSSSYearIncrease& increase);

// The spouse's loss of the year, as every table has it with the spouse
// taking two thirds, except in the year her loss begins when she died
// later that year: there the share of the gap is rounded to whole pounds
// before the two thirds are taken, and not rounded again.
double BCSSSSpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year,
                       double gap);

}  // namespace pc::engine
