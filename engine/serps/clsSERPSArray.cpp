// clsSERPS: the loss table, one row a year from the year the lost SERPS
// benefit commenced to the calculation year. Only the net SERPS pension is
// lost (nothing is in payment), and the spouse has her proportion of it.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/view/EngineView.h"
#include "engine/serps/clsSERPS.h"

namespace pc::engine {

void clsSERPS::CalcSERPSArray() {
  trapped(errorSourceOf("CalcSERPSArray"), [&] {
    const EngineView& engine = parent();
    storeSERPSArrayStartYear(engine.YoDLSPC());
    storeSERPSArrayEndYear(engine.YoDoC());
    storeSERPSArraySize(engine.resetLossTable(lossTable_, SERPSArrayStartYear()));
    setSTVCLP(0);
    setSTVSLP(0);
    const double share = SSPa();
    engine.fillLossTable(
        lossTable_, SERPSArrayStartYear(),
        {.loss = {engine.DLSPC(), engine.YoDLSPC(), engine.YSPCP()},
         .actualPension = 0.0,
         .expectedPension = NSERPSPP(),
         .spouseAdjustment = 1.0,
         .paymentIncrease =
             [&engine](int16_t year) { return engine.GetSRFData(year).toDouble(); },
         .extraIncrease = [](int16_t) { return 0.0; },
         .addToTotals =
             [this](const LossArray& row) {
               setSTVCLP(STVCLP() + row.VCLPx);
               setSTVSLP(STVSLP() + row.VSLPx);
             }},
        [share](const LossTableCase& c, const LossStart& spouseStart, int16_t year, double gap) {
          return SERPSSpouseLoss(c, spouseStart, year, gap, share);
        });
  });
}

}  // namespace pc::engine
