#pragma once
#include <string_view>

#include "common/core/PropertyTable.h"
#include "engine/core/MemberList.h"
#include "engine/mps/PensionMemberList.h"
#include "engine/scheme/SchemeCalculator.h"

namespace pc::engine {

// The MPS scheme calculator: one valuation of a claimant's MPS pension, the
// actual one or the one he would have had without the disease (the engine
// holds one of each, Actual and Expected). Every result is a read-only
// member written through its own setter, which applies the member's store
// rule, so later steps always read the stored, rounded values.
class clsPension : public SchemeCalculator {
 public:
  clsPension() : SchemeCalculator("clsPension") {}

  // Values the pension as CalcType says, in seven steps, each reading the
  // stored results of the ones before. An error ends it at once: what the
  // earlier steps stored stays, the rest keep their previous values.
  // Expected reads the engine's Actual object, so Actual runs first.
  void Calculate();

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only the
  // public Lets (DI1, AR, DI2, DI3, DIx, LWParam, CalcType) are writable.
  PC_DECLARE_MEMBERS(clsPension, PC_PENSION_MEMBERS)

 private:
  // The steps of Calculate, in order. Dates, strike and pay
  // (clsPensionDates.cpp): leaving, retirement, loss and payment dates and
  // the court interest on the lump sum; the strike taken out of the
  // service; the pensionable pay with its lighter-work share.
  void CalcDoL();
  void CalcStrikeAdjustment();
  void CalcLWAdjust();
  // The service periods and enhancements (clsPensionService.cpp).
  void CalcServicePeriods();
  // The increase factors and the pensions (clsPensionPension.cpp).
  void CalcPIFValues();
  void CalcPrePension();
  void CalcPostPension();
  // The date of leaving this calculation type uses.
  Date leavingDate() const;
};

}  // namespace pc::engine
