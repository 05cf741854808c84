// PCalc: the state basic pension the claim loses: over a living miner's
// lost years, and, after a death from COPD, by the dependent spouse and
// in the posthumous lost-years claim. Errors pass on from its own trap.
#include "common/core/Checked.h"
#include "engine/core/Discounting.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"
#include "engine/phases/LostYearsShare.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

// The spouse's share of the claimant's pension, the four-place decimal
// the statement has always used rather than two thirds.
constexpr double kDependencyShare = 0.6667;

}  // namespace

void PCalc::CalcSBPLoss() {
  trapped(source("CalcSBPLoss"), [&] {
    if (SBPLYC()) {
      setSBP((1 - ATR()) * dataLinkRef().GetStatePension(DoC()).toDouble());
      setIMBL(VRLS() * SBP() * kLostYearsShare);
    } else {
      setSBP(0);
      setIMBL(0);
    }

    if (SBPDCP() || SBPPHC()) {
      const clsPenUtil& util = checkedRef(penUtil_.get());
      setSBPD((1 - ATR()) * dataLinkRef().GetStatePension(ADoD()).toDouble());
      // Paid from state pension age, or from death when that is later.
      const Date start = util.LaterOf(SPA(), ADoD());
      setFactorYears(Factor::H, start, util.EarlierOf(EDoD(), ESDoD()));
      setFactorYears(Factor::M, start, EDoD());
      setVDCSF(deferredAnnuityFactor(DiscountBase_, FactorG(), FactorH()));
      setVPCSF(deferredAnnuityFactor(DiscountBase_, FactorG(), FactorM()));
      if (SBPDCP()) {
        setVDCSD(VDCSF() * SBPD() * kDependencyShare);
        setVDCSC(IAD() * VDCSD());
      } else {
        setVDCSD(0);
        setVDCSC(0);
      }
    } else {
      setSBPD(0);
      setVDCSF(0);
      setVPCSF(0);
      setVDCSD(0);
      setVDCSC(0);
    }

    if (SBPPHC()) {
      setVLYCSD(VPCSF() * SBPD() * kLostYearsShare);
      setVLYCSC(IAD() * VLYCSD());
    } else {
      setVLYCSD(0);
      setVLYCSC(0);
    }
  });
}

}  // namespace pc::engine
