// clsSERPS: the additional state pension of one period of work, from its
// band earnings and service to the spouse's share of the net pension.
// Each step is written through its setter and read back, so every later
// step works on the stored, rounded value.
#include <algorithm>

#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/view/EngineView.h"
#include "engine/serps/clsSERPS.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

// Weeks of earnings in a year.
constexpr double kWeeksInYear = 52;
// Band 3 (S2P) accrues at the band-2 rate raised by a quarter.
constexpr double kBand3Uplift = 1.25;
// The band-3 pension passes to the spouse at one half.
constexpr double kBand3SpouseShare = 0.5;
// The column of the deferment table that holds the cumulative revaluation
// of earnings, in per cent.
constexpr int32_t kEarningsRevaluationColumn = 3;

}  // namespace

void clsSERPS::CalculateSERPS(Date startDate, Date endDate) {
  setSDoE(startDate);
  setSDoL(endDate);
  calcEarnings();
  calcBandService();
  calcBandPensions();
  calcRevaluation();
  calcNetPension();
  calcSpouseShare();
  CalcSERPSArray();
}

// Lost service and outside work are paid at outside earnings; the
// coal-industry service the claimant lost or worked at his own grade.
std::string clsSERPS::earningsGrade() const {
  switch (Mode()) {
    case Mode1:
    case Mode2:
    case Mode4: return "Outside";
    default: return parent().Grade();
  }
}

// Earnings below the lower limit earn no additional pension: the band
// earnings never go negative, which would make a negative pension (and,
// as actual SERPS, inflate the loss it offsets).
void clsSERPS::calcEarnings() {
  const Date doc = parent().DoC();
  const Date earningsDate = SDoL() <= doc ? SDoL() : doc;
  setOP(dataLink().GetEarnings(earningsDate, earningsGrade()) * kWeeksInYear);
  setLEL(dataLink().GetSERPSLEL(earningsDate).toDouble());
  setABE(std::max(0.0, OP() - LEL()));
}

// Each band's window is inclusive at both ends and a later band starts on
// the last day of the one before: a period over a boundary counts that
// day in both bands, as the scheme's figures always have.
void clsSERPS::calcBandService() {
  const clsPenUtil& util = penUtil();
  const clsModelParms& parm = modelParm();
  const Date cap = parent().TYEB65B();
  const Date start = parm.SERPSSTARTDATE();
  const Date end1 = util.EarlierOf(util.DayBefore(parm.SERPSSHOULDER()), cap);
  const Date end2 = util.EarlierOf(util.DayBefore(parm.SERPSSHOULDER2()), cap);
  const auto service = [&](Date from, Date to) {
    if (SDoE() > to || SDoL() < from) return 0.0;
    return util.DecimalYearsIncludingEndDates(util.LaterOf(SDoE(), from),
                                              util.EarlierOf(SDoL(), to));
  };
  setLSS1(service(start, end1));
  setLSS2(service(end1, end2));
  setLSS3(service(end2, cap));
}

void clsSERPS::calcBandPensions() {
  const EngineView& engine = parent();
  setSAP1(engine.SAR1() * ABE() * LSS1());
  setSAP2(engine.SAR2() * ABE() * LSS2());
  setSAP3(engine.SAR2() * ABE() * LSS3() * kBand3Uplift);
  setSAPT(SAP2() + SAP1() + SAP3());
}

// Band earnings are revalued from the tax year before the period ended to
// the tax year before pension age (or death, for a miner who died of
// another cause), never beyond the calculation date; never devalued.
void clsSERPS::calcRevaluation() {
  const EngineView& engine = parent();
  const clsPenUtil& util = penUtil();
  const int16_t fromYear = checkedInt16(int32_t{util.TaxYear(SDoL())} - 1);
  const Date revaluedTo = engine.CA() || engine.DC() ? engine.SPA()
                                                     : util.EarlierOf(engine.SPA(), engine.ADoD());
  const int16_t toYear =
      util.MinOfInt(util.MaxOfInt(checkedInt16(int32_t{util.TaxYear(revaluedTo)} - 1), fromYear),
                    util.TaxYear(engine.DoC()));
  const auto growth = [&](int16_t year) {
    return 1 + engine.GetIncreaseInDeferment(year, kEarningsRevaluationColumn) / 100;
  };
  setBERF(checkedDivide(growth(fromYear), growth(toYear)));
  if (BERF() < 1) setBERF(1);
}

// Only the lost outside work is scaled to the share of outside earnings.
void clsSERPS::calcNetPension() {
  const EngineView& engine = parent();
  setSERPSP(BERF() * SAPT() * engine.SRF());
  setNSERPSP((1 - engine.ATR()) * SERPSP());
  setNSERPSPP(Mode() == Mode1 ? engine.OEProp() * NSERPSP() / 100 : NSERPSP());
}

// The spouse inherits the pension of bands 1 and 2 at her proportion and
// that of band 3 at one half; a miner who died before S2P leaves the
// adjustment alone to apply.
void clsSERPS::calcSpouseShare() {
  const EngineView& engine = parent();
  const double proportion = engine.SSP();
  if (SAPT() == 0 || proportion == 0) {
    setSPAdjS(1);
  } else {
    setSPAdjS(checkedDivide(
        proportion * SAP2() + proportion * SAP1() + kBand3SpouseShare * SAP3(),
        proportion * SAPT()));
  }
  const bool diedBeforeS2P = !engine.CA() && engine.ADoD() < modelParm().S2PDATE();
  setSSPa(diedBeforeS2P ? SPAdjS() : proportion * SPAdjS());
  setNSPPT(NSERPSPP() * SSPa());
}

}  // namespace pc::engine
