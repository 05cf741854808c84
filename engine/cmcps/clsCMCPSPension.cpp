// clsCMCPS: the increase factor of the pension in payment, the pension
// with its deferred special increases, the spouse's part and the lump
// sum. Every formula reads the stored values of what it uses.
#include "common/core/Checked.h"
#include "engine/cmcps/clsCMCPS.h"
#include "engine/core/CMCPSSpecialIncreases.h"
#include "engine/core/SchemeRules.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/errors/PCError.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

double clsCMCPS::SpecialIncreaseFactor(Date date) {
  double factor = 1.0;
  for (const CMCPSSpecialIncrease& increase : kCMCPSSpecialIncreases)
    if (date <= increase.date()) factor *= 1 + increase.rate;
  return factor;
}

// The index's growth from the 65th birthday to the day before payment,
// with 40 per cent of its growth up to the birthday, and the special
// increases granted by then. PIF10 is the same factor again.
void clsCMCPS::CalcPIFValues() {
  trapped(errorSourceOf("CalcPIFValues"), [&] {
    const EngineView& engine = parent();
    const double a = engine.GetCMCPSIncreaseInPayment(DBDPCC()) / 100;
    const double b = engine.GetCMCPSIncreaseInPayment(engine.Do65B()) / 100;
    const double special = SpecialIncreaseFactor(DBDPCC());
    if (b == 0) errorHandler().Raise(kNoPaymentIndexAt65, errorSourceOf("CalcPIFValues"));
    setPIF9(GrowthInPaymentFrom65(a, b) * special);
    setPIF10(PIF9());
  });
}

// The accrual rates are stored to 4 places, as the scheme's tables have
// them: 0.0111 and 0.0333, not 1/90 and 3/90.
void clsCMCPS::CalcPension() {
  trapped(errorSourceOf("CalcPension"), [&] {
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    setPARC(1.0 / 90);
    setP1C(PARC() * S9C() * AdjPPC());
    // A special increase granted while the pension was deferred, from the
    // day after leaving to the day before payment.
    const auto deferred = [&](Date granted, double rate) {
      return util.DateInPeriod(granted, util.DayAfter(DoLC()), DBDPCC()) ? rate : 0.0;
    };
    setDI1C(deferred(parm.CMCPSDI1DATE(), kCMCPSSpecialIncreases[0].rate));
    setDI2C(deferred(parm.CMCPSDI2DATE(), kCMCPSSpecialIncreases[1].rate));
    setDI3C(deferred(parm.CMCPSDI3DATE(), kCMCPSSpecialIncreases[2].rate));
    setP8C((1 + DI1C()) * P1C() * (1 + DI2C()) * (1 + DI3C()));
    setP12C(PIF9() * P8C());
    setSP12C(parm.POST75SPOUSEPART() * P12C());
    setLSARC(3.0 / 90);
    setP14C(PARC() == 0 ? 0.0 : checkedDivide(P12C(), PARC()) * LSARC());
    setLumpSumC(IA() * P14C());
  });
}

}  // namespace pc::engine
