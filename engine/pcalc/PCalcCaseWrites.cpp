// PCalc: the case properties whose write does more than store.
#include <array>

#include "common/core/Checked.h"
#include "engine/core/CaseDate.h"
#include "engine/core/Trap.h"
#include "engine/pcalc/PCalc.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

// The spouse's share of the miner's SERPS by his date of birth: the first
// row whose date the birth falls after.
struct SpouseShare {
  int bornAfterYear;  // born after 5 October of this year
  double share;
};
constexpr std::array<SpouseShare, 5> kSpouseShares = {{
    {1945, 0.5},
    {1943, 0.6},
    {1941, 0.7},
    {1939, 0.8},
    {1937, 0.9},
}};

double spouseShareFor(Date dateOfBirth) {
  for (const SpouseShare& row : kSpouseShares)
    if (dateOfBirth > Date::fromYmd(row.bornAfterYear, 10, 5)) return row.share;
  return 1.0;
}

}  // namespace

// A new calculation date takes the seven index tables of that date (kept
// ones, or loaded in their fixed order); the loaders may read DoC, so it
// counts as set while they run. A load that fails leaves no calculation
// date and no table, so nothing can go on with a date whose tables are
// half loaded.
void PCalc::setDoC(Date value) {
  try {
    if (value == kNoDate) {
      DoCSet_ = false;
      storeDoC(kNoDate);
      storeYoDoC(0);
      storeYDoCP(0.0);
      return;
    }
    storeDoC(value);
    DoCSet_ = true;
    storeYoDoC(checkedInt16(DoC_.year()));
    storeYDoCP(checkedRef(penUtil_.get()).PeriodGoneProportion(DoC_));
    loadIndexTables();
  } catch (...) {
    clearCalculationDate();
    passOn(source("DoC Let"));
  }
}

void PCalc::setDoB(Date value) {
  storeDoB(value);
  storeSSP(DoB_ == kNoDate ? 0.0 : spouseShareFor(DoB_));
}

// The applicable date of death, the day after it and the share of its year
// left. The share needs the calculation date; it is worked out before
// anything is stored, so a write that fails (380) changes nothing.
void PCalc::setADoD(Date value) {
  if (value == kNoDate) {
    storeADoD(kNoDate);
    storeDAADoD(kNoDate);
    storeYMDP(0.0);
    return;
  }
  const clsPenUtil& util = checkedRef(penUtil_.get());
  const Date date = rule::Date0::apply(value);
  const double yearLeft = util.PeriodLeftProportion(date, DoC());
  storeADoD(date);
  storeDAADoD(util.DayAfter(date));
  storeYMDP(yearLeft);
}

// The spouse's date of death and the share of its year left; as ADoD, a
// write that fails changes nothing.
void PCalc::setSDoD(Date value) {
  if (value == kNoDate) {
    storeSDoD(kNoDate);
    storeYSDP(0.0);
    return;
  }
  const Date date = rule::Date0::apply(value);
  const double yearLeft = checkedRef(penUtil_.get()).PeriodLeftProportion(date, DoC());
  storeSDoD(date);
  storeYSDP(yearLeft);
}

}  // namespace pc::engine
