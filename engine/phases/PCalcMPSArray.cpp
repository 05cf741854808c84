// PCalc: the MPS loss table, one row a year from the year the Expected
// pension loss commenced to the calculation year.
#include <cmath>

#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {
namespace {

// The spouse's share of the loss is half of the pre-1975 pension and two
// thirds of the post-1975 one; the rows apply two thirds to the whole
// loss, so this weights it to the mix of the two. No difference: 1.
double spouseProportionAdjustment(double preDifference, double postDifference) {
  const double uniform = (preDifference + postDifference) * 2 / 3;
  if (std::abs(uniform) < 0.0001) return 1.0;
  return checkedDivide(postDifference * 2 / 3 + preDifference * 0.5, uniform);
}

}  // namespace

void PCalc::CalcMPSArray() {
  try {
    const clsPension& actual = checkedRef(Actual_.get());
    const clsPension& expected = checkedRef(Expected_.get());
    storeMPSArrayStartYear(expected.YoDPLM());
    storeMPSArrayEndYear(YoDoC());
    storeMPSArraySize(resetLossTable(aMPS_, MPSArrayStartYear()));
    setSPAdj(
        spouseProportionAdjustment(expected.P5() - actual.P5(), expected.P12() - actual.P12()));
    setMTVCLP(0);
    setMTVSLP(0);
    fillLossTable(aMPS_, MPSArrayStartYear(),
                  {.loss = {expected.DPLM(), expected.YoDPLM(), expected.YPLP()},
                   .actualPension = actual.P5() + actual.P12(),
                   .expectedPension = expected.P5() + expected.P12(),
                   .spouseAdjustment = SPAdj(),
                   .paymentIncrease = [this](int16_t year) { return GetMPSPaymentIncrease(year); },
                   .extraIncrease = [this](int16_t year) { return GetMPSAdditionalIncrease(year); },
                   .addToTotals =
                       [this](const LossArray& row) {
                         setMTVCLP(MTVCLP() + row.VCLPx);
                         setMTVSLP(MTVSLP() + row.VSLPx);
                       }});
  } catch (...) {
    passOn(source("CalcMPSArray"));
  }
}

}  // namespace pc::engine
