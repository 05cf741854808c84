// PCalc: the calculation values whose write does more than store.
#include "common/core/Checked.h"
#include "engine/core/CaseDate.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {

// The date the lost SERPS benefit began, with its year and the share of
// that year left up to the calculation date. The share is worked out
// first, so that a write while no calculation date is set (380) changes
// nothing.
void PCalc::setDLSPC(Date value) {
  if (value == kNoDate) {
    storeDLSPC(kNoDate);
    storeYoDLSPC(0);
    storeYSPCP(0.0);
    return;
  }
  const Date date = rule::Date0::apply(value);
  const double yearLeft = checkedRef(penUtil_.get()).PeriodLeftProportion(date, DoC());
  storeDLSPC(date);
  storeYoDLSPC(toInt16(date.year()));
  storeYSPCP(yearLeft);
}

}  // namespace pc::engine
