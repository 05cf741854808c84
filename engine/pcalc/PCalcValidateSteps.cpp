// PCalc: the steps of case validation, in the order Validate runs them.
// Each writes through the members' setters and reads back the stored,
// rounded values, so later steps work on what was stored.
#include <cmath>
#include <string>

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"
#include "engine/core/CaseDate.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// Whether the input holds a date the engine can keep: day 0 is no date.
bool holdsDate(const Variant& value) { return dateOrNoDate(value) != kNoDate; }

// The input's date where it holds one, else the fallback.
Date dateOr(const Variant& value, Date fallback) {
  return holdsDate(value) ? dateOrNoDate(value) : fallback;
}

std::string wholeText(double value) { return numberText(std::trunc(value)); }

}  // namespace

// Copies the case: the calculation date, the last employer, the schemes and
// their dates, impairments, lighter work, percentages, Ogden edition and
// other work.
void PCalc::copyCase(const clsInput& in) {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setJurisdiction(in.Jurisdiction());
  setDoC(dateOrNoDate(in.DoC()));
  setLastEmp(in.LastEmp());

  if (IsSmallMine() || IsContractor()) {
    setDoLCIA(dateOrNoDate(in.DoLCIA()));
    setERLCI(in.ERLCI());
    setInputDoLCIE(dateOrNoDate(in.InputDoLCIE()));
    if (IsContractor()) setDoECE(in.MCMCPS() ? kNoDate : dateOrNoDate(in.DoECE()));
  } else {
    setDoLCIA(kNoDate);
    setInputDoLCIE(kNoDate);
    setERLCI(PC_SMERL_NotSet);
  }

  storeGrade(in.Grade());
  storeLW(in.LW());
  setMMPS(in.MMPS());
  setMCMCPS(in.MCMCPS());
  setMSERPS(in.MSERPS());
  setMBCSSS(in.MBCSSS());

  if (MMPS()) {
    setDoEM(dateOrNoDate(in.DoEM()));
    setDoLMA(dateOrNoDate(in.DoLMA()));
    setDoEL(dateOr(in.DoEL(), IsSmallMine() ? DoLCIA() : DoLMA()));
  }
  // CMCPS dates for every CMCPS member: the record checks them whatever
  // the last employer, and a CMCPS case without them would be valued from
  // no dates at all.
  if (MCMCPS()) {
    setDoECMC(dateOrNoDate(in.DoECMC()));
    setDoLCMCA(dateOrNoDate(in.DoLCMCA()));
  }
  // A contractor's loss of earnings runs from leaving the industry, even
  // after MPS service.
  if (IsContractor()) setDoEL(dateOr(in.DoEL(), DoLCIA()));
  if (MSERPS()) {
    setDoES(dateOrNoDate(in.DoES()));
    setDoLSA(dateOrNoDate(in.DoLSA()));
  }

  setImpC(in.ImpC());
  setImpO(in.ImpO());
  setLEAdj(in.LEAdj());
  setCSex(in.CSex());

  setCheckNeeded(false);
  if (LW()) {
    setDoMLW(dateOrNoDate(in.DoMLW()));
    storeGradeMLW(in.GradeMLW());
    if (MMPS() && util.DecimalYears(DoMLW(), DoLMA()) > 10.0) setCheckNeeded(true);
  } else {
    setDoMLW(kNoDate);
  }

  // A negative percentage is one the case did not give.
  setCoMorbidPct(in.CoMorbidPct() < 0.0 ? 100.0 : in.CoMorbidPct());
  if (in.RecoverableQuantum() < 0.0) {
    setRecoverableQuantum(100.0);
    setDustAdjusted(false);
  } else {
    setRecoverableQuantum(in.RecoverableQuantum());
    setDustAdjusted(true);
  }

  setCurrentOgdenVersion(modelParmRef().CURRENTOGDENVER());
  setOgdenVersion(in.OgdenVersion().empty() ? CurrentOgdenVersion() : in.OgdenVersion());

  storeLC(in.LC());
  storeOW(in.OW());
  if (OW()) {
    storeSP(in.SP());
    setOEProp(in.OEProp());
    // The standard period of other work has no dates of its own.
    setNSEDoJOE(SP() ? kNoDate : dateOrNoDate(in.NSEDoJOE()));
    setNSEDoLOE(SP() ? kNoDate : dateOrNoDate(in.NSEDoLOE()));
  } else {
    storeSP(true);
    setOEProp(0.0);
    setNSEDoJOE(kNoDate);
    setNSEDoLOE(kNoDate);
  }
}

// Works out the birthdays that the rules need.
void PCalc::deriveBirth(const clsInput& in) {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setDoB(dateOrNoDate(in.DoB()));
  setAgeDoC(util.DecimalAgeAtDate(DoB(), DoC(), 3));
  setDo62B(util.YearsPlus(DoB(), 62));
  setDo65B(util.YearsPlus(DoB(), 65));
  setTYEB65B(util.TaxYearEndBefore(Do65B()));
}

// CMCPS retires at 65; BCSSS and MPS by the data's table.
Date PCalc::caseRetirementDate() const {
  if (MCMCPS()) return Do65B();
  if (MBCSSS()) return dataLinkRef().GetNormalRetirementDate(DoB(), PC_SchemeBCSSS);
  if (MMPS()) return dataLinkRef().GetNormalRetirementDate(DoB(), PC_SchemeMPS);
  return Do65B();
}

// Works out the death facts. A death after the calculation date counts as
// alive at it.
void PCalc::deriveDeath(const clsInput& in) {
  storeCD(in.CD());
  if (!CD()) {
    setDoD(kNoDate);
    setAgeDoD(0.0);
    setDC(false);
    setADoD(kNoDate);
    setCA(true);
    setDB(false);
    return;
  }
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setDoD(dateOrNoDate(in.DoD()));
  setAgeDoD(util.DecimalAgeAtDate(dateOrNoDate(in.DoB()), dateOrNoDate(in.DoD()), 3));

  // A deceased miner's impairments together are the life he lost: his
  // life expectancy at death, adjusted by the specialist.
  const double wholeAge = std::trunc(AgeDoD());
  const double expected = dataLinkRef().LifeExpectancy(wholeAge, CSex(), OgdenVersion());
  const double lost = roundTo(expected, 0) + LEAdj();
  if (std::fabs(lost - (ImpC() + ImpO())) > 0.001)
    appendValidateMsg("The total impairments (" + numberText(ImpO()) + "+" + numberText(ImpC()) +
                      ") do not add up to actual adjusted loss of life expectancy (" +
                      numberText(lost) + " at age on death of " + wholeText(AgeDoD()) + ")");

  if (DoD() <= DoC()) {
    setADoD(DoD());
    setCA(false);
    setDC(in.DC());
    setDB(ADoD() < modelParmRef().DECEASEDSHOULDER());
  } else {
    setADoD(kNoDate);
    setCA(true);
    setDC(false);
    setDB(false);
  }
}

// A miner expected to die before retiring even without COPD: noted, and
// refused where the pension data block such cases.
void PCalc::checkDeathBeforeRetirement(Date retirement) {
  setDPNRD(false);
  if (!(EDoD() < retirement)) return;
  setDPNRD(true);
  if (modelParmRef().EDODBLOCK())
    appendValidateMsg(
        "The model cannot currently deal with cases where the claimant was anticipated to die "
        "before date of retirement even in absence of COPD");
}

// Works out marriage and the spouse. A spouse whose date of birth
// is not known is taken as the average age difference younger (older for
// a female miner).
void PCalc::deriveSpouse(const clsInput& in) {
  setMarried(in.Married());
  setSpouseAlive(in.SpouseAlive());
  setCM(Married() != PC_MarriedNo);
  if (!CM()) {
    setSpAssump(false);
    setSDoB(kNoDate);
    setSDoD(kNoDate);
    setLSD(false);
    setLSC(false);
    setSAgeDoC(0.0);
    return;
  }
  const clsPenUtil& util = checkedRef(penUtil_.get());
  const clsModelParms& parms = modelParmRef();
  if (holdsDate(in.SpDoB())) {
    setSpAssump(false);
    setSpDoB(dateOrNoDate(in.SpDoB()));
    setSDoB(dateOrNoDate(in.SpDoB()));
  } else {
    setSpAssump(true);
    setSpDoB(kNoDate);
    const int16_t years = checkedInt16(roundToInteger(parms.AVGSPOUSEAGEDIFF()));
    setSDoB(util.YearsPlus(DoB(), CSex() == PC_SexMale ? years : static_cast<int16_t>(-years)));
  }
  setSAgeDoC(util.DecimalAgeAtDate(SDoB(), DoC(), 3));

  const bool alive = SpouseAlive() == PC_SpAliveYes || (SpouseAlive() == PC_SpAliveNotSet && CA());
  if (alive) {
    setSD(false);
    setLSD(true);
    setLSC(true);
    setSDoD(kNoDate);
    return;
  }
  setSD(true);
  if (SpouseAlive() != PC_SpAliveNo && parms.SPOUSEDODASSUME()) {
    CalcSpouseEstimatedDoD();
    setSDoD(util.EarlierOf(SpEstDoD(), DoC()));
  } else {
    setSDoD(dateOrNoDate(in.SDoD()));
  }
  setLSD(CA() ? false : SDoD() > ADoD());
  setLSC(SDoD() > DoC());
}

// Copies the strike: the record holds the entered or the default strike dates.
void PCalc::copyStrike(const clsInput& in) {
  setStrike(in.Strike());
  setStrikeStart(dateOrNoDate(in.StrikeStart()));
  setStrikeEnd(dateOrNoDate(in.StrikeEnd()));
  setForceNoExpectedStrike(in.ForceNoExpectedStrike());
}

// Checks scheme entry: BCSSS service needs a BCSSS grade, dates of entering and
// leaving and a reason for leaving; no service may start after the
// retirement date of the case.
void PCalc::checkSchemeEntry(const clsInput& in, Date retirement) {
  const auto startsTooLate = [&](Date entry) {
    if (entry > retirement)
      appendValidateMsg(
          "Model does not cater for miner's starting service after normal retirement date (" +
          locale::formatDate(retirement, "dd mmm yyyy") + " for this case)");
  };
  if (!MBCSSS()) {
    startsTooLate(DoEM());
    return;
  }
  const std::string grades = modelParmRef().BCSSSGRADES();
  if (!clsInput::IsInList(Grade(), grades))
    appendValidateMsg("For BCSSS service the loss of earnings grade should be in this list: " +
                      grades);
  if (holdsDate(in.DoEB()))
    setDoEB(dateOrNoDate(in.DoEB()));
  else if (DoLMA() != kNoDate)
    setDoEB(checkedRef(penUtil_.get()).DayAfter(DoLMA()));
  else
    appendValidateMsg("Date of entering BCSSS required");
  startsTooLate(DoEB());
  if (!holdsDate(in.DoLBA())) {
    appendValidateMsg("Date of leaving BCSSS required");
  } else {
    setDoLBA(dateOrNoDate(in.DoLBA()));
    setDoEL(dateOr(in.DoEL(), DoLBA()));
  }
  setRfLBA(in.RfLBA());
  if (RfLBA() == 0) appendValidateMsg("Reason for leaving BCSSS required");
}

// Works out when the scheme pension loss starts, and when a small
// mine's or a contractor's man would have left the industry.
void PCalc::deriveLeavingDates() {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  if (MCMCPS())
    setDPSL(DoLCIA() <= DoLCMCA() ? util.LaterOf(DoLCMCA(), DoEL()) : DoLCMCA());
  else if (MBCSSS())
    setDPSL(util.LaterOf(DoLBA(), DoEL()));
  else if (MMPS())
    setDPSL(IsSmallMine() && DoLCIA() > DoLMA() ? DoLMA() : util.LaterOf(DoLMA(), DoEL()));
  else
    setDPSL(kNoDate);  // no scheme: no scheme pension loss

  if (!IsSmallMine() && !IsContractor()) return;
  if (!LC()) {
    setDoLCIE(util.LaterOf(DoLCIA(), DoEL()));
    return;
  }
  const bool givenDate = IsSmallMine() ? ERLCI() == PC_SMERL_Closure || ERLCI() == PC_SMERL_Other
                                       : ERLCI() == PC_SMERL_Other;
  const Date expected =
      givenDate ? InputDoLCIE() : (IsSmallMine() ? Do62B() : util.DayBefore(Do65B()));
  setDoLCIE(util.EarlierOf(expected, EDoD()));
}

}  // namespace pc::engine
