// PCalc: the state earnings-related pension of coal-industry service after
// the scheme: what COPD cost of it (lost), the outside work actually done
// in the period (actual) and the service actually worked that counts for
// the lost-years claim. One trap for the three objects and their phases.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"
#include "engine/phases/LostYearsShare.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

std::optional<Date> PCalc::ciSchemeLeavingDate() const {
  if (MCMCPS()) return DoLCMCE();
  if (MMPS()) return DoLME();
  return std::nullopt;
}

void PCalc::CalcCISERPS() {
  trapped(source("CalcCISERPS"), [&] {
    if (MCIS() && CISERPS()) calcCISERPSLostPeriod();
    if (MSERPS()) calcCISERPSActualPeriod();
    calcCISERPSLostYearsPeriod();
  });
}

// From the day after the latest of leaving the industry, the start of the
// earnings loss and the expected scheme leaving date, to the expected
// date of leaving the industry.
void PCalc::calcCISERPSLostPeriod() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  Date latest = util.LaterOf(DoLCIA(), DoEL());
  if (const std::optional<Date> scheme = ciSchemeLeavingDate())
    latest = util.LaterOf(latest, *scheme);
  Date start = util.DayAfter(latest);
  Date end = DoLCIE();
  // Death of another cause ends the service too.
  if (!CA() && !DC()) {
    if (ADoD() < start) {
      start = ADoD();
      end = ADoD();
    }
    if (ADoD() >= start) end = util.EarlierOf(ADoD(), end);
  }
  start = cappedAtExpectedDeath(start);
  end = cappedAtExpectedDeath(end);
  clsSERPS& lost = checkedRef(CISERPSLost_.get());
  lost.setMode(Mode3);
  lost.CalculateSERPS(start, end);
  CalcCISERPSLoss();
}

// The outside work up to the expected date of leaving the industry, from
// the day after the expected scheme leaving date.
void PCalc::calcCISERPSActualPeriod() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  clsSERPS& actual = checkedRef(CISERPSActual_.get());
  actual.setMode(Mode4);
  Date start = util.EarlierOf(DoES(), DoLCIE());
  Date end = util.EarlierOf(DoLSA(), DoLCIE());
  if (const std::optional<Date> scheme = ciSchemeLeavingDate()) {
    const Date afterScheme = util.DayAfter(*scheme);
    start = util.LaterOf(start, afterScheme);
    end = util.LaterOf(end, afterScheme);
  }
  actual.CalculateSERPS(cappedAtExpectedDeath(start), cappedAtExpectedDeath(end));
  CalcCISERPSActual();
}

// The claim is decided here, replacing the head-of-loss flag: the miner
// worked on in the industry after his scheme, or (a contractor without
// CMCPS) after he joined his last contractor.
void PCalc::calcCISERPSLostYearsPeriod() {
  setCISERPSLYC(false);
  if (!CISERPS() || !MCIS() || ImpC() <= 0) return;
  const clsPenUtil& util = checkedRef(penUtil_.get());
  Date start;
  if (IsContractor() && MCMCPS()) {
    if (DoLCIA() > DoLCMCE()) {
      setCISERPSLYC(true);
      start = util.DayAfter(DoLCMCE());
    }
  } else if (IsContractor()) {
    if (DoLCIA() > DoECE()) {
      setCISERPSLYC(true);
      start = DoECE();
    }
  } else if (MMPS() && DoLCIA() > DoLME()) {
    setCISERPSLYC(true);
    start = util.DayAfter(DoLME());
  }
  start = cappedAtExpectedDeath(start);
  const Date end = cappedAtExpectedDeath(DoLCIA());
  clsSERPS& lostYears = checkedRef(CISERPSLostYears_.get());
  lostYears.setMode(Mode5);
  if (CISERPSLYC()) lostYears.CalculateSERPS(start, end);
  CalcCISERPSLostYears();
}

void PCalc::CalcCISERPSLoss() {
  const clsSERPS& lost = checkedRef(CISERPSLost_.get());
  setCINLSPP(lost.NSERPSPP());
  setCIVPSL(CISERPSPLCP() ? lost.STVCLP() : 0.0);
  setCIVPSPL(CISERPSPLSP() ? lost.STVSLP() : 0.0);
  // A widow's claim is never negative; a living miner's passes as it is.
  const bool pastFloored = !CA() && CIVPSPL() < 0;
  storeCISPLADJUSTED(pastFloored);
  setCIVPSPLA(pastFloored ? 0.0 : CIVPSPL());
  setCIVFSL(CISERPSFLCP() ? VMFS() * CINLSPP() : 0.0);
  setCIVFSPL(CISERPSFLSP() ? spouseFutureValue(lost.NSPPT()) : 0.0);
  const bool futureFloored = !CA() && CIVFSPL() < 0;
  setCIVFSPLA(futureFloored ? 0.0 : CIVFSPL());
  storeCISFLADJUSTED(futureFloored);
}

void PCalc::CalcCISERPSLostYears() {
  if (CISERPSLYC()) {
    setCILYNLSPP(checkedRef(CISERPSLostYears_.get()).NSERPSPP());
    setCIIMSL((CINLSPP() + CILYNLSPP()) * VRLS() * kLostYearsShare);
  } else {
    setCILYNLSPP(0);
    setCIIMSL(0);
  }
}

void PCalc::CalcCISERPSActual() {
  const clsSERPS& actual = checkedRef(CISERPSActual_.get());
  setCIANLSPP(actual.NSERPSPP());
  setCIASVPSL(ACISERPSPCP() ? actual.STVCLP() : 0.0);
  setCIASVPSPLS(ACISERPSPSP() ? actual.STVSLP() : 0.0);
  setCIASVFSL(ACISERPSFCP() ? VMFS() * actual.NSERPSPP() : 0.0);
  setCIASVFCSL(ACISERPSFSP() ? spouseFutureValue(actual.NSPPT()) : 0.0);
}

}  // namespace pc::engine
