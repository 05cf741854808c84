#pragma once
#include <string_view>

#include "common/core/PropertyTable.h"
#include "engine/bcsss/BCSSSMemberList.h"
#include "engine/core/MemberList.h"
#include "engine/scheme/SchemeCalculator.h"

namespace pc::engine {

// The BCSSS scheme calculator: one valuation of a claimant's BCSSS pension,
// actual or expected (the engine holds BCSSSActual and BCSSSExpected).
// Every member is written only through its own setter, which applies its
// store rule, so later steps read the stored, rounded values.
class clsBCSSS : public SchemeCalculator {
 public:
  clsBCSSS() : SchemeCalculator("clsBCSSS") {}

  // Values the pension as CalcType says: the leaving and loss dates, the
  // strike, the service with its enhancements and the transfer credit,
  // the pension and lump sum at leaving, the bonus increases and the
  // shares of the year the loss table reads. Each step reads the stored
  // values of the ones before. An error ends it at once: what the earlier
  // steps stored stays. Expected reads the engine's BCSSSActual object,
  // so Actual runs first.
  void Calculate();

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only
  // CalcType is writable.
  PC_DECLARE_MEMBERS(clsBCSSS, PC_BCSSS_MEMBERS)

 private:
  // The dates and the strike (clsBCSSSDates.cpp): normal retirement,
  // leaving and its reason, the loss and payment dates with the court
  // interest on the lump sum; the strike within this object's service, for
  // the statement; the ill-health retirement date for DoLB.
  void CalcDoLB();
  void CalcStrikeAdjustment();
  Date NRDIHR() const;
  // Why the Expected miner would have left on DoLB.
  LeaveReason expectedLeaveReason() const;

  // The later steps of Calculate (clsBCSSSCalculate.cpp), in order.
  void calcServiceAndEnhancements();
  void calcTotalService();
  void calcPensionAndLumpSum();
  void calcBonusesAndYearShares();
};

}  // namespace pc::engine
