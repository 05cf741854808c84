// PCalc: the impairments re-based onto the current Ogden tables, and the
// life expectancies and expected dates of death that every later
// discounting step rests on.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/ImpairmentShare.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

// The change in life expectancy at the calculation date between the
// assessment's edition of the tables and the current one is shared between
// the two impairments in proportion to their size.
void PCalc::OgdenAdjust() {
  try {
    if (OgdenVersion() == CurrentOgdenVersion()) {
      setOgdenAd(0.0);
    } else {
      PCData& link = dataLinkRef();
      const double assessed = link.LifeExpectancy(AgeDoC(), CSex(), OgdenVersion());
      const double current = link.LifeExpectancy(AgeDoC(), CSex(), CurrentOgdenVersion());
      setOgdenAd(current - assessed);
    }
    const Impairments adjusted = shareOgdenAdjustment(OgdenAd(), {.copd = ImpC(), .other = ImpO()});
    setImpCA(adjusted.copd);
    setImpOA(adjusted.other);
  } catch (...) {
    passOn(source("OgdenAdjust"));
  }
}

// Life expectancy from the current tables only. A miner who died on or
// before the calculation date is measured from his death; the other
// conditions shorten it, COPD shortens it further to EDoC.
void PCalc::CalcLifeExpectancy() {
  PCData& link = dataLinkRef();
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setUELO(link.LifeExpectancy(AgeDoC(), CSex(), CurrentOgdenVersion()));
  setUEL(UELO() + LEAdj());
  setIEL(UEL() - ImpOA());
  if (CA()) {
    setUELD(0.0);
    setUELDO(0.0);
    setIELD(0.0);
    setEDoD(util.PartialYearsPlus(DoC(), IEL()));
  } else {
    setUELDO(link.LifeExpectancy(AgeDoD(), CSex(), CurrentOgdenVersion()));
    setUELD(UELDO() + LEAdj());
    setIELD(UELD() - ImpOA());
    if (IELD() < 0.0) setIELD(0.0);
    setEDoD(util.PartialYearsPlus(ADoD(), IELD()));
  }
  setEDoC(util.PartialYearsPlus(EDoD(), -ImpCA()));
}

}  // namespace pc::engine
