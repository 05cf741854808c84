// PCalc: which heads of loss the claim has. Every later phase and the
// statement test these flags; they are worked out afresh on each
// calculation, in the order below.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"

namespace pc::engine {

bool PCalc::IsSchemeMember() const { return MMPS() || MBCSSS() || MCMCPS(); }

Date PCalc::expectedPensionStart() const {
  return memberScheme().headsStart(SchemeSide::Expected).value_or(Date());
}

// A contractor or small-mine man would have left the coal industry itself;
// anyone else left his scheme.
std::optional<Date> PCalc::expectedLeavingDate() const {
  if (IsContractor() || IsSmallMine()) return DoLCIE();
  return memberScheme().leaving(SchemeSide::Expected);
}

// A miner who died on the day he reached state pension age never drew it.
bool PCalc::pastStatePensionLoss() const {
  if (DoC() < SPA()) return false;
  return CA() || SPA() < ADoD();
}

void PCalc::SetHeadFlags() {
  trapped(source("SetHeadFlags"), [&] {
    const bool alive = CA();
    const bool member = IsSchemeMember();
    const bool covered = member || IsContractor();
    const bool widowed = !alive && LSD();  // the spouse outlived the miner
    const bool marriedSpouseAlive = CM() && LSC();
    const bool posthumous = !alive && DB() && DC() && Jurisdiction() == PC_JurEnglandWales;

    // On the day the pension starts the lump sum is a past loss.
    const bool pastPension = member && !(DoC() < expectedPensionStart());
    setPLCP(pastPension);
    setPLLS(pastPension);
    setPLSP(CM() && widowed && member);
    setFLCP(alive && member);
    setFLLS(alive && member && DoC() < expectedPensionStart());
    setFLSP(marriedSpouseAlive && member);
    setLYC(alive && member);
    setDCP(CM() && widowed && member);
    setPHC(posthumous && member);

    // A miner who died of another cause had SERPS only if he would have
    // left by the day he died.
    bool serps = OW();
    if (serps && CD() && !DC()) {
      const std::optional<Date> leaving = expectedLeavingDate();
      serps = leaving && !(DoD() < *leaving);
    }
    setSERPS(serps);
    setSERPSPLCP(SERPS() && covered && pastStatePensionLoss());
    setSERPSPLSP(SERPS() && widowed && covered);
    setSERPSFLCP(SERPS() && alive && covered);
    setSERPSFLSP(SERPS() && marriedSpouseAlive && covered);
    setSERPSLYC(SERPS() && alive && covered);

    setSBPLYC(alive && covered);
    setSBPDCP(widowed && DC() && covered);
    setSBPPHC(posthumous && covered);
    setPIP(covered && (alive ? NRD() < DoC() : LSC()));
    setLSDeath(!alive && ADoD() < NRD() && !DC());

    const bool actualSERPS = MSERPS();
    setASERPSPCP(actualSERPS && pastStatePensionLoss());
    setASERPSPSP(actualSERPS && widowed);
    setASERPSFCP(actualSERPS && alive);
    setASERPSFSP(actualSERPS && marriedSpouseAlive);

    // A BCSSS member's coal-industry SERPS is in his BCSSS pension.
    setCISERPS(MCIS() && !MBCSSS());
    setCISERPSPLCP(CISERPS() && pastStatePensionLoss());
    setCISERPSPLSP(CISERPS() && widowed);
    setCISERPSFLCP(CISERPS() && alive);
    setCISERPSFLSP(CISERPS() && marriedSpouseAlive);
    setCISERPSLYC(CISERPS() && alive && ImpC() > 0);

    const bool actualCISERPS = MSERPS() && MCIS();
    setACISERPSPCP(actualCISERPS && pastStatePensionLoss());
    setACISERPSPSP(actualCISERPS && widowed);
    setACISERPSFCP(actualCISERPS && alive);
    setACISERPSFSP(actualCISERPS && marriedSpouseAlive);
  });
}

}  // namespace pc::engine
