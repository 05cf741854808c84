#pragma once
#include <cstdint>
#include <functional>

#include "common/core/Date.h"
#include "engine/losstables/LossArray.h"

namespace pc::engine {

// The row rules that every scheme's year-by-year loss table shares: whose
// loss each year carries, the date from which court interest runs, and
// the values at the calculation date. Each table says where its pensions,
// increases and loss date come from; these rules do the rest.

// The date from which a scheme's pension loss runs (the Expected object's),
// its calendar year and the share of that year left at it.
struct LossStart {
  Date date;              // the first day of the loss
  int16_t year = 0;       // its calendar year
  double yearLeft = 0.0;  // share of its year left at it (4 places)
};

// What the rows read of the case.
struct LossTableCase {
  Date calcDate;                     // DoC
  int16_t calcYear = 0;              // YoDoC
  double calcYearGone = 0.0;         // YDoCP: share of the calculation year gone at DoC
  bool minerAlive = true;            // CA: alive at DoC
  Date minerDeath;                   // ADoD: his date of death, when he died by DoC
  double minerDeathYearLeft = 0.0;   // YMDP: share of the year left at his death
  bool spouseAlive = false;          // LSC: a spouse alive at DoC
  Date spouseDeath;                  // SDoD: the spouse's date of death, 0 for none
  double spouseDeathYearLeft = 0.0;  // YSDP: share of the year left at the spouse's death
};

// What one scheme's table takes from its calculators and the engine's
// lookups; the rows are built from it by the engine (PCalc::fillLossTable).
struct SchemeLossTable {
  LossStart loss;                 // the Expected object's loss date
  double actualPension = 0.0;     // annual pension at the calculation date, Actual
  double expectedPension = 0.0;   // the same, Expected
  double spouseAdjustment = 1.0;  // scales the spouse's two thirds
  std::function<double(int16_t year)> paymentIncrease;    // NPIx of a year
  std::function<double(int16_t year)> extraIncrease;      // BPIAx and BPIEx of a year
  std::function<void(const LossArray& row)> addToTotals;  // called after each row
};

// The spouse's loss of a year from the year's gap, where a table has a
// rule of its own (SERPS) in place of SpouseLoss.
using SpouseLossRule = std::function<double(const LossTableCase& c, const LossStart& spouseStart,
                                            int16_t year, double gap)>;

// The miner's loss of `year` in whole pounds: the year's gap between the
// Expected and Actual pensions in payment, for the part of the year he
// was alive and losing.
double MinerLoss(const LossTableCase& c, const LossStart& loss, int16_t year, double gap);

// Where the spouse's loss runs from: the loss date, or the miner's death
// when he died by the calculation date on or after it.
LossStart SpouseLossStart(const LossTableCase& c, const LossStart& loss);

// The spouse's loss of `year` in whole pounds: two thirds of the gap
// (times `spouseAdjustment`, 1 where the scheme has none) for the part of
// the year after the miner's death while the spouse lived. Evaluated as
// gap x share x 2 / 3 x adjustment, left to right.
double SpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year, double gap,
                  double spouseAdjustment);

// The spouse's SERPS loss of `year`: her proportion `share` of the gap
// for the part of the year after the miner's death while she lived, in
// whole pounds (gap x part x share). In her year of death that is `share`
// times the whole pounds of the part, not rounded again.
double SERPSSpouseLoss(const LossTableCase& c, const LossStart& spouseStart, int16_t year,
                       double gap, double share);

// The date from which the year's loss earns court interest: the middle of
// the part of the year the loss covers (1 July for a whole year). Half an
// odd day count goes to the even day.
Date InterestDate(const LossTableCase& c, const LossStart& loss, int16_t year);

// A loss carried to the calculation date with the year's interest factor,
// in whole pounds.
double ValueAtCalcDate(double loss, double interest);

}  // namespace pc::engine
