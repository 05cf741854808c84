// clsPension: the payment increase factors, the pre-1975 and post-1975
// pensions with their deferment increases, the spouse's shares and the
// lump sum. Every formula reads the stored values of what it uses.
#include <algorithm>

#include "common/core/Checked.h"
#include "engine/core/SchemeRules.h"
#include "engine/core/Trap.h"
#include "engine/errors/ErrorHandler.h"
#include "engine/errors/PCError.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/mps/clsPension.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

// PIF1 carries the pre-1975 pension from payment (or PI1DATE, when later)
// to the calculation date; PIF2 the post-1975 one, with 40 per cent of the
// index's growth up to the 65th birthday added. PIF3 and PIF4 are the same
// factors again.
void clsPension::CalcPIFValues() {
  trapped(errorSourceOf("CalcPIFValues"), [&] {
    const EngineView& engine = parent();
    const Date from = penUtil().LaterOf(DBDPC(), modelParm().PI1DATE());
    setPIF1(engine.GetAdditionalIncrease(from) * engine.GetIncreaseInPayment(from) / 100);
    const double a = engine.GetIncreaseInPayment(DBDPC()) / 100;
    const double c = engine.GetIncreaseInPayment(engine.Do65B()) / 100;
    const double b = engine.GetAdditionalIncrease(DBDPC());
    if (c == 0) errorHandler().Raise(kNoPaymentIndexAt65, errorSourceOf("CalcPIFValues"));
    setPIF2(GrowthInPaymentFrom65(a, c) * b);
    setPIF3(PIF1());
    setPIF4(PIF2());
  });
}

void clsPension::CalcPrePension() {
  trapped(errorSourceOf("CalcPrePension"), [&] {
    const EngineView& engine = parent();
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    setP1(parm.P1MULTIPLIER() * S1());
    setP2(parm.P2MULTIPLIER() * S2());
    setP3(parm.P3MULTIPLIER() * S3());
    setP4(P1() + P2() + P3());
    const int16_t paymentYear = util.YearOf(DBDPC());
    const int16_t leavingYear = std::max(util.YearOf(DoL()), parm.DI1YEAR());
    setDI1(checkedDivide(1 + engine.GetIncreaseInDeferment(leavingYear, 1) / 100,
                         1 + engine.GetIncreaseInDeferment(paymentYear, 1) / 100));
    if (DI1() < 1) setDI1(1);
    setP5(DI1() * P4() * PIF1());
    setSP5(parm.PRE75SPOUSEPART() * P5());
  });
}

void clsPension::CalcPostPension() {
  trapped(errorSourceOf("CalcPostPension"), [&] {
    const EngineView& engine = parent();
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    setAR(dataLink().GetMPSAccrualRate(DoL(), false));
    setP6(AR() * S10() * AdjPP());
    setP7((S9() - S10()) * AR() * AdjPP());
    if (CalcType() == CalcBCSSS) {
      // The transfer to BCSSS takes the pension at leaving; what MPS
      // would have paid from retirement does not arise.
      setDI2(0);
      setDI3(0);
      setDIx(0);
      setP8(0);
      setP9(0);
      setP10(0);
      setP12(0);
      setSP12(0);
      setLSAR(0);
      setP14(0);
      setLumpSum(0);
      return;
    }
    const int16_t paymentYear = util.YearOf(DBDPC());
    const int16_t leavingYear = util.YearOf(DoL());
    const double atPayment = engine.GetIncreaseInDeferment(paymentYear, 2);
    setDI2(checkedDivide(atPayment,
                         engine.GetIncreaseInDeferment(std::max(leavingYear, parm.DI2YEAR()), 2)));
    if (DI2() < 1) setDI2(1);
    setDI3(checkedDivide(atPayment,
                         engine.GetIncreaseInDeferment(std::max(leavingYear, parm.DI3YEAR()), 2)));
    if (DI3() < 1) setDI3(1);
    setDIx(engine.GetExtraIncreaseInDeferment(DoL(), DPC()));
    setP8(DI2() * P6() * DIx());
    setP9(DI3() * P7() * DIx());
    setP10(P9() + P8());
    setP12(PIF2() * P10());
    setSP12(parm.POST75SPOUSEPART() * P12());
    setLSAR(dataLink().GetMPSAccrualRate(DoL(), true));
    setP14(AR() == 0 ? 0.0 : checkedDivide(P10(), AR()) * LSAR());
    setLumpSum(IA() * P14());
  });
}

}  // namespace pc::engine
