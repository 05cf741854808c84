// PCalc: the walk that fills the rows of a scheme's loss table.
#include "common/core/Checked.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

LossTableCase PCalc::lossTableCase() const {
  return {.calcDate = DoC(),
          .calcYear = YoDoC(),
          .calcYearGone = YDoCP(),
          .minerAlive = CA(),
          .minerDeath = ADoD(),
          .minerDeathYearLeft = YMDP(),
          .spouseAlive = LSC(),
          .spouseDeath = SDoD(),
          .spouseDeathYearLeft = YSDP()};
}

// The old rows never survive.
int16_t PCalc::resetLossTable(std::vector<LossArray>& rows, int16_t startYear) const {
  const int16_t size = checkedInt16(int64_t{YoDoC()} - startYear);
  rows.clear();
  if (size >= 0) rows.resize(static_cast<size_t>(size) + 1);
  return size;
}

// From the last row (the calculation year) down: the calculation year
// holds the part of the annual pension up to DoC, the year before it the
// full pension taken back through the calculation year's increases, and
// each earlier year the next year's pension taken back through that
// year's increases. Rows are written in place, so what a failure leaves
// is what was written before it.
void PCalc::fillLossTable(std::vector<LossArray>& rows, int16_t startYear,
                          const SchemeLossTable& scheme,
                          const SpouseLossRule& spouseLoss) const {
  const LossTableCase c = lossTableCase();
  const LossStart spouseStart = SpouseLossStart(c, scheme.loss);
  for (auto index = static_cast<int64_t>(rows.size()) - 1; index >= 0; --index) {
    LossArray& row = checkedAt(rows, index);
    row.Year = checkedInt16(startYear + index);
    row.NPIx = scheme.paymentIncrease(row.Year);
    row.MCIx = 0.0;
    row.MSIx = 0.0;
    row.BPIAx = scheme.extraIncrease(row.Year);
    row.BPIEx = row.BPIAx;
    row.PBAx = 0.0;
    row.PBEx = 0.0;
    if (row.Year == c.calcYear) {
      row.PBPAx = scheme.actualPension * c.calcYearGone;
      row.PBPEx = scheme.expectedPension * c.calcYearGone;
    } else {
      const LossArray& next = checkedAt(rows, index + 1);
      const bool yearBeforeCalcYear = row.Year == c.calcYear - 1;
      row.PBPAx = checkedDivide(yearBeforeCalcYear ? scheme.actualPension : next.PBPAx,
                                (1 + next.BPIAx) * (1 + next.NPIx));
      row.PBPEx = checkedDivide(yearBeforeCalcYear ? scheme.expectedPension : next.PBPEx,
                                (1 + next.BPIEx) * (1 + next.NPIx));
    }
    valueMinerLoss(row, c, scheme.loss);
    const double gap = row.PBPEx - row.PBPAx;
    row.SLPx = spouseLoss
                   ? spouseLoss(c, spouseStart, row.Year, gap)
                   : SpouseLoss(c, spouseStart, row.Year, gap, scheme.spouseAdjustment);
    row.VSLPx = ValueAtCalcDate(row.SLPx, row.Interestx);
    scheme.addToTotals(row);
  }
}

void PCalc::valueMinerLoss(LossArray& row, const LossTableCase& c, const LossStart& loss) const {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  row.CLPx = MinerLoss(c, loss, row.Year, row.PBPEx - row.PBPAx);
  const Date from = InterestDate(c, loss, row.Year);
  row.Interestx = CourtInterestOver(from, c.calcDate, util.PeriodBetween(from, c.calcDate, 3));
  row.VCLPx = ValueAtCalcDate(row.CLPx, row.Interestx);
}

}  // namespace pc::engine
