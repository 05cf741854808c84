// PCalc: the steps of case validation, in the order Validate runs them.
// Each writes through the members' setters and reads back the stored,
// rounded values, so later steps work on what was stored.
#include <cmath>
#include <string>

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"
#include "engine/input/clsInput.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// An input date: Null (or Empty) is no date.
Date dateOf(const Variant& value) {
  return value.isNull() || value.isEmpty() ? Date() : value.toDate();
}
bool holdsDate(const Variant& value) { return dateOf(value) != Date(); }

// The first of the input's date and the fallback that holds a date.
Date dateOr(const Variant& value, Date fallback) {
  return holdsDate(value) ? dateOf(value) : fallback;
}

std::string wholeText(double value) { return numberText(std::trunc(value)); }

}  // namespace

// Steps 4 to 14: the calculation date, the last employer, the schemes and
// their dates, impairments, lighter work, percentages, Ogden edition and
// other work.
void PCalc::copyCase(const clsInput& in) {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setJurisdiction(in.Jurisdiction());
  setDoC(dateOf(in.DoC()));
  setLastEmp(in.LastEmp());

  if (IsSmallMine() || IsContractor()) {
    setDoLCIA(dateOf(in.DoLCIA()));
    setERLCI(in.ERLCI());
    setInputDoLCIE(dateOf(in.InputDoLCIE()));
    if (IsContractor()) setDoECE(in.MCMCPS() ? Date() : dateOf(in.DoECE()));
  } else {
    setDoLCIA(Date());
    setInputDoLCIE(Date());
    setERLCI(PC_SMERL_NotSet);
  }

  storeGrade(in.Grade());
  storeLW(in.LW());
  setMMPS(in.MMPS());
  setMCMCPS(in.MCMCPS());
  setMSERPS(in.MSERPS());
  setMBCSSS(in.MBCSSS());

  if (MMPS()) {
    setDoEM(dateOf(in.DoEM()));
    setDoLMA(dateOf(in.DoLMA()));
    setDoEL(dateOr(in.DoEL(), IsSmallMine() ? DoLCIA() : DoLMA()));
  }
  // CMCPS dates for every CMCPS member: the record checks them whatever
  // the last employer, and a CMCPS case without them would be valued from
  // no dates at all.
  if (MCMCPS()) {
    setDoECMC(dateOf(in.DoECMC()));
    setDoLCMCA(dateOf(in.DoLCMCA()));
  }
  // A contractor's loss of earnings runs from leaving the industry, even
  // after MPS service.
  if (IsContractor()) setDoEL(dateOr(in.DoEL(), DoLCIA()));
  if (MSERPS()) {
    setDoES(dateOf(in.DoES()));
    setDoLSA(dateOf(in.DoLSA()));
  }

  setImpC(in.ImpC());
  setImpO(in.ImpO());
  setLEAdj(in.LEAdj());
  setCSex(in.CSex());

  setCheckNeeded(false);
  if (LW()) {
    setDoMLW(dateOf(in.DoMLW()));
    storeGradeMLW(in.GradeMLW());
    if (MMPS() && util.DecimalYears(DoMLW(), DoLMA()) > 10.0) setCheckNeeded(true);
  } else {
    setDoMLW(Date());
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
    setNSEDoJOE(SP() ? Date() : dateOf(in.NSEDoJOE()));
    setNSEDoLOE(SP() ? Date() : dateOf(in.NSEDoLOE()));
  } else {
    storeSP(true);
    setOEProp(0.0);
    setNSEDoJOE(Date());
    setNSEDoLOE(Date());
  }
}

// Step 15: the birthdays that the rules need.
void PCalc::deriveBirth(const clsInput& in) {
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setDoB(dateOf(in.DoB()));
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

// Step 16: the death facts. A death after the calculation date counts as
// alive at it.
void PCalc::deriveDeath(const clsInput& in) {
  storeCD(in.CD());
  if (!CD()) {
    setDoD(Date());
    setAgeDoD(0.0);
    setDC(false);
    setADoD(Date());
    setCA(true);
    setDB(false);
    return;
  }
  const clsPenUtil& util = checkedRef(penUtil_.get());
  setDoD(dateOf(in.DoD()));
  setAgeDoD(util.DecimalAgeAtDate(dateOf(in.DoB()), dateOf(in.DoD()), 3));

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
    setADoD(Date());
    setCA(true);
    setDC(false);
    setDB(false);
  }
}

// Step 18.
void PCalc::checkDeathBeforeRetirement(Date retirement) {
  setDPNRD(false);
  if (!(EDoD() < retirement)) return;
  setDPNRD(true);
  if (modelParmRef().EDODBLOCK())
    appendValidateMsg(
        "The model cannot currently deal with cases where the claimant was anticipated to die "
        "before date of retirement even in absence of COPD");
}

// Steps 20 and 21: marriage and the spouse. A spouse whose date of birth
// is not known is taken as the average age difference younger (older for
// a female miner).
void PCalc::deriveSpouse(const clsInput& in) {
  setMarried(in.Married());
  setSpouseAlive(in.SpouseAlive());
  setCM(Married() != PC_MarriedNo);
  if (!CM()) {
    setSpAssump(false);
    setSDoB(Date());
    setSDoD(Date());
    setLSD(false);
    setLSC(false);
    setSAgeDoC(0.0);
    return;
  }
  const clsPenUtil& util = checkedRef(penUtil_.get());
  const clsModelParms& parms = modelParmRef();
  if (holdsDate(in.SpDoB())) {
    setSpAssump(false);
    setSpDoB(dateOf(in.SpDoB()));
    setSDoB(dateOf(in.SpDoB()));
  } else {
    setSpAssump(true);
    setSpDoB(Date());
    const int16_t years = checkedInt16(roundToInteger(parms.AVGSPOUSEAGEDIFF()));
    setSDoB(util.YearsPlus(DoB(), CSex() == PC_SexMale ? years : static_cast<int16_t>(-years)));
  }
  setSAgeDoC(util.DecimalAgeAtDate(SDoB(), DoC(), 3));

  const bool alive = SpouseAlive() == PC_SpAliveYes || (SpouseAlive() == PC_SpAliveNotSet && CA());
  if (alive) {
    setSD(false);
    setLSD(true);
    setLSC(true);
    setSDoD(Date());
    return;
  }
  setSD(true);
  if (SpouseAlive() != PC_SpAliveNo && parms.SPOUSEDODASSUME()) {
    CalcSpouseEstimatedDoD();
    setSDoD(SpEstDoD() <= DoC() ? SpEstDoD() : DoC());
  } else {
    setSDoD(dateOf(in.SDoD()));
  }
  setLSD(CA() ? false : SDoD() > ADoD());
  setLSC(SDoD() > DoC());
}

// Step 22: the record holds the entered or the default strike dates.
void PCalc::copyStrike(const clsInput& in) {
  setStrike(in.Strike());
  setStrikeStart(dateOf(in.StrikeStart()));
  setStrikeEnd(dateOf(in.StrikeEnd()));
  setForceNoExpectedStrike(in.ForceNoExpectedStrike());
}

// Step 24: BCSSS service needs a BCSSS grade, dates of entering and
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
    setDoEB(dateOf(in.DoEB()));
  else if (DoLMA() != Date())
    setDoEB(checkedRef(penUtil_.get()).DayAfter(DoLMA()));
  else
    appendValidateMsg("Date of entering BCSSS required");
  startsTooLate(DoEB());
  if (!holdsDate(in.DoLBA())) {
    appendValidateMsg("Date of leaving BCSSS required");
  } else {
    setDoLBA(dateOf(in.DoLBA()));
    setDoEL(dateOr(in.DoEL(), DoLBA()));
  }
  setRfLBA(in.RfLBA());
  if (RfLBA() == 0) appendValidateMsg("Reason for leaving BCSSS required");
}

// Steps 25 and 26: when the scheme pension loss starts, and when a small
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
    setDPSL(Date());  // no scheme: no scheme pension loss

  if (!IsSmallMine() && !IsContractor()) return;
  if (!LC()) {
    setDoLCIE(util.LaterOf(DoLCIA(), DoEL()));
    return;
  }
  const bool givenDate = IsSmallMine()
                             ? ERLCI() == PC_SMERL_Closure || ERLCI() == PC_SMERL_Other
                             : ERLCI() == PC_SMERL_Other;
  const Date expected =
      givenDate ? InputDoLCIE() : (IsSmallMine() ? Do62B() : util.DayBefore(Do65B()));
  setDoLCIE(util.EarlierOf(expected, EDoD()));
}

}  // namespace pc::engine
