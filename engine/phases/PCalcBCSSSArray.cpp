// PCalc: the BCSSS loss table, one row a year from the earliest year in
// which either object left or began to lose to the calculation year. Each
// object's pension is carried forward from its pension at leaving with the
// scheme's increases, the two bonus years and the extra increases granted
// while it was deferred; the losses then follow the rows every table
// shares, the spouse taking two thirds.
#include "common/core/Checked.h"
#include "engine/core/Trap.h"
#include "engine/losstables/BCSSSLossRows.h"
#include "engine/modelparms/clsModelParms.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

BCSSSPensionCourse courseOf(const clsBCSSS& b) {
  return {b.YoDoLB(), b.P15(), b.YMLP(), b.YoDPLB()};
}

// The bonus of the two bonus years, else the extra increase dated from
// leaving to the start of the loss, both days counted.
double extraIncrease(const PCalc& engine, const clsBCSSS& b, int16_t year, int16_t bonus1Year,
                     int16_t bonus2Year) {
  if (year == bonus1Year) return b.PIF5() + 0.01;
  if (year == bonus2Year) return b.PIF6() + 0.05;
  return engine.GetBCSSSExtraPIF(year, b.DoLB(), b.DPLB());
}

// In payment from the year the object's loss began; the calculation
// year's part up to the calculation date.
double inPayment(const LossTableCase& c, const clsBCSSS& b, int16_t year, double pension) {
  if (year < b.YoDPLB()) return 0.0;
  return year == c.calcYear ? pension * c.calcYearGone : pension;
}

}  // namespace

void PCalc::CalcBCSSSArray() {
  try {
    const clsBCSSS& actual = checkedRef(BCSSSActual_.get());
    const clsBCSSS& expected = checkedRef(BCSSSExpected_.get());
    const clsPenUtil& util = checkedRef(penUtil_.get());
    storeBCSSSArrayStartYear(
        util.MinOfInt(util.MinOfInt(expected.YoDPLB(), actual.YoDPLB()),
                      util.MinOfInt(expected.YoDoLB(), actual.YoDoLB())));
    storeBCSSSArrayEndYear(YoDoC());
    storeBCSSSArraySize(resetLossTable(aBCSSS_, BCSSSArrayStartYear()));
    setBTVCLP(0);
    setBTVSLP(0);
    const LossTableCase c = lossTableCase();
    const LossStart loss{expected.DPLB(), expected.YoDPLB(), expected.YPLP()};
    const LossStart spouseStart = SpouseLossStart(c, loss);
    PCData& data = dataLinkRef();
    // Forward, each year's pension grown from the year before's.
    for (int64_t index = 0; index < static_cast<int64_t>(aBCSSS_.size()); ++index) {
      LossArray& row = checkedAt(aBCSSS_, index);
      const LossArray before = index > 0 ? checkedAt(aBCSSS_, index - 1) : LossArray{};
      row.Year = checkedInt16(BCSSSArrayStartYear() + index);
      data.GetBCSSSIncreases(row.Year, row.NPIx, row.MCIx, row.MSIx);
      const int16_t bonus1Year = util.YearOf(modelParmRef().BCSSSBONUS1DATE());
      const int16_t bonus2Year = util.YearOf(modelParmRef().BCSSSBONUS2DATE());
      row.BPIAx = extraIncrease(*this, actual, row.Year, bonus1Year, bonus2Year);
      row.BPIEx = extraIncrease(*this, expected, row.Year, bonus1Year, bonus2Year);
      row.PBAx = BCSSSPensionOfYear(courseOf(actual), row.Year,
                                    {row.NPIx, row.MCIx, before.PBAx, before.BPIAx});
      row.PBEx = BCSSSPensionOfYear(courseOf(expected), row.Year,
                                    {row.NPIx, row.MCIx, before.PBEx, before.BPIEx});
      row.PBPAx = inPayment(c, actual, row.Year, row.PBAx);
      row.PBPEx = inPayment(c, expected, row.Year, row.PBEx);
      valueMinerLoss(row, c, loss);
      row.SLPx = BCSSSSpouseLoss(c, spouseStart, row.Year, row.PBPEx - row.PBPAx);
      row.VSLPx = ValueAtCalcDate(row.SLPx, row.Interestx);
      setBTVCLP(BTVCLP() + row.VCLPx);
      setBTVSLP(BTVSLP() + row.VSLPx);
    }
  } catch (...) {
    passOn(source("CalcBCSSSArray"));
  }
}

}  // namespace pc::engine
