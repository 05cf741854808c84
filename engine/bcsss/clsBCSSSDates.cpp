// clsBCSSS: normal retirement, leaving and its reason, the loss and
// payment dates with the court interest on the lump sum, the strike within
// the service, and the ill-health retirement date.
#include "common/core/Checked.h"
#include "engine/bcsss/clsBCSSS.h"
#include "engine/core/SchemeRules.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

// Leaving at the normal retirement date is retirement; leaving voluntarily
// on the day he actually left stays voluntary; otherwise the scheme's
// terms for his age group decide. A death on the expected leaving date is
// a death. A miner who did not leave through COPD keeps his own reason.
LeaveReason clsBCSSS::expectedLeaveReason() const {
  const EngineView& engine = parent();
  LeaveReason reason;
  if (DoLB() == NRD())
    reason = PC_LeaveRetirement;
  else if (engine.RfLBA() == PC_LeaveVoluntary && DoLB() == engine.DPSL())
    reason = PC_LeaveVoluntary;
  else if (engine.DoB() <= modelParm().BCSSSRFLSHOULDER())
    reason = PC_LeaveVoluntary;
  else
    reason = PC_LeaveRedundancy;
  if (!engine.CA() && DoLB() == engine.EDoD()) reason = PC_LeaveDeath;
  if (!engine.LC()) reason = engine.RfLBA();
  return reason;
}

void clsBCSSS::CalcDoLB() {
  trapped(errorSourceOf("CalcDoLB"), [&] {
    const EngineView& engine = parent();
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    setNRD(dataLink().GetNormalRetirementDate(engine.DoB(), PC_SchemeBCSSS));
    if (CalcType() == CalcBCSSSActual) {
      setDoLB(engine.DPSL());
      setRfLB(engine.RfLBA());
    } else {
      setDoLB(engine.GetExpectedLeavingDate(NRD()));
      setRfLB(expectedLeaveReason());
    }
    setYoDoLB(util.YearOf(DoLB()));
    setDo55B(util.YearsPlus(engine.DoB(), 55));
    if (engine.DoB() < parm.BCSSSRLPFDATE1())
      setRLPF(NRD());
    else if (engine.DoB() < parm.BCSSSRLPFDATE2())
      setRLPF(parm.BCSSSRLPFDATE3());
    else
      setRLPF(Do55B());
    switch (RfLB()) {
      case PC_LeaveRedundancy:
        setDPLB(util.LaterOf(util.LaterOf(DoLB(), Do55B()), RLPF()));
        break;
      case PC_LeaveIncapacity:
        setDPLB(DoLB());
        break;
      default:
        setDPLB(NRD());
        break;
    }
    setDPCB(PaymentStart(util, DPLB(), engine.CA(), engine.DC(),
                         CalcType() != CalcBCSSSActual, engine.DAADoD()));
    // The period is worked out afresh on every run: one kept from an
    // earlier run would carry that run's dates into this one's interest.
    double years = 0.0;
    setIA(engine.GetCourtInterestFactor(DPLB(), engine.DoC(), years));
    setPS1(years);
  });
}

// For the statement only: the service figures take the case's strike. The
// Expected object shows a strike only when it also fell within the actual
// service.
void clsBCSSS::CalcStrikeAdjustment() {
  trapped(errorSourceOf("CalcStrikeAdjustment"), [&] {
    const EngineView& engine = parent();
    CaseStrike strike = StrikeOfCase(engine);
    if (CalcType() != CalcBCSSSActual)
      strike.struck = checkedRef(engine.BCSSSActual().get()).Strike();
    const StrikeDates used = StrikeForService(strike, engine.DoEB(), DoLB(), std::nullopt);
    setStrike(used.applies);
    setStrikeStart(used.start);
    setStrikeEnd(used.end);
  });
}

// The scheme lowered the ill-health retirement age twice; the ages are
// the scheme's, the dates data.
Date clsBCSSS::NRDIHR() const {
  return trapped(errorSourceOf("NRDIHR"), [&] {
    const EngineView& engine = parent();
    const clsModelParms& parm = modelParm();
    const clsPenUtil& util = penUtil();
    if (DoLB() < parm.NRDIHRDATE1()) return engine.Do65B();
    if (DoLB() < parm.NRDIHRDATE2()) return util.YearsPlus(engine.DoB(), 62);
    return util.YearsPlus(engine.DoB(), 60);
  });
}

}  // namespace pc::engine
