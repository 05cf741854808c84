// PCalc: the claims that arise from the claimant's death before the
// calculation date: his spouse's dependency on his pension, and the
// posthumous lost-years claim. No trap of its own: an error reaches the
// calculation's.
#include "common/core/Checked.h"
#include "engine/core/Discounting.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The spouse's share of the claimant's pension, the four-place decimal
// the statement has always used rather than two thirds.
constexpr double kDependencyShare = 0.6667;
// The posthumous claim: half of the pension over the lost years.
constexpr double kPosthumousShare = 0.5;

}  // namespace

void PCalc::CalcDependency() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  if (CA()) {
    setSAL(0);
    setDPIP(0);
  } else if (SD()) {
    // The dependency lasts while both would have lived.
    setSAL(util.DecimalYearsIncludingEndDates(DAADoD(), SDoD()));
    setDPIP(util.MinOfDouble(SAL(), IELD()));
  } else {
    setSAL(0);
    setDPIP(IELD());
  }

  if (DCP() || PHC()) {
    const Date lossStart = util.LaterOf(DPL(), ADoD());
    setFactorYears(Factor::E, ADoD(), DPL());
    setFactorYears(Factor::F, lossStart, util.EarlierOf(ESDoD(), EDoD()));
    setFactorYears(Factor::L, lossStart, EDoD());
    setVDCF(deferredAnnuityFactor(DiscountBase_, FactorE(), FactorF()));
    setVPCF(deferredAnnuityFactor(DiscountBase_, FactorE(), FactorL()));
    setVDCD(VDCF() * NAPD() * kDependencyShare);
    setVDCC(DC() && DCP() ? IAD() * VDCD() : 0.0);
  } else {
    setVDCF(0);
    setVDCD(0);
    setVDCC(0);
  }

  if (PHC()) {
    setVLYCD(VPCF() * NAPD() * kPosthumousShare);
    setVLYCC(IAD() * VLYCD());
  } else {
    setVLYCD(0);
    setVLYCC(0);
  }
}

}  // namespace pc::engine
