// PCalc: the CMCPS loss table, one row a year from the year the Expected
// pension loss commenced to the calculation year. The spouse has two
// thirds of the loss, with no adjustment.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

void PCalc::CalcCMCPSArray() {
  try {
    const clsCMCPS& actual = checkedRef(CMCPSActual_.get());
    const clsCMCPS& expected = checkedRef(CMCPSExpected_.get());
    storeCMCPSArrayStartYear(expected.YoDPLC());
    storeCMCPSArrayEndYear(YoDoC());
    storeCMCPSArraySize(resetLossTable(aCMCPS_, CMCPSArrayStartYear()));
    setCTVCLP(0);
    setCTVSLP(0);
    fillLossTable(
        aCMCPS_, CMCPSArrayStartYear(),
        {.loss = {expected.DPLC(), expected.YoDPLC(), expected.YPLP()},
         .actualPension = actual.P12C(),
         .expectedPension = expected.P12C(),
         .spouseAdjustment = 1.0,
         .paymentIncrease = [this](int16_t year) { return GetCMCPSPaymentIncrease(year); },
         .extraIncrease = [this](int16_t year) { return GetCMCPSSpecialIncrease(year); },
         .addToTotals =
             [this](const LossArray& row) {
               setCTVCLP(CTVCLP() + row.VCLPx);
               setCTVSLP(CTVSLP() + row.VSLPx);
             }});
  } catch (...) {
    passOn(source("CalcCMCPSArray"));
  }
}

}  // namespace pc::engine
