#pragma once
#include <string_view>

#include "common/core/PropertyTable.h"
#include "engine/core/MemberList.h"
#include "engine/core/SchemeCalculator.h"
#include "engine/mps/PensionMemberList.h"

namespace pc::engine {

// The MPS scheme calculator: one valuation of a claimant's MPS pension, the
// actual one or the one he would have had without the disease (the engine
// holds one of each, Actual and Expected). Every result is a read-only
// member written through its own setter, which applies the member's store
// rule, so later steps always read the stored, rounded values.
class clsPension : public SchemeCalculator {
 public:
  clsPension() : SchemeCalculator("clsPension") {}

  PC_PENSION_MEMBERS(PC_MEMBER_GETTER)
  PC_PENSION_MEMBERS(PC_MEMBER_PUBLIC_SETTER)

  // Values the pension as CalcType says, in seven steps, each reading the
  // stored results of the ones before. An error ends it at once: what the
  // earlier steps stored stays, the rest keep their previous values.
  // Expected reads the engine's Actual object, so Actual runs first.
  void Calculate();

  // By name, as the statement and the test runs read the results; only the
  // public Lets (DI1, AR, DI2, DI3, DIx, LWParam, CalcType) are writable.
  Variant getProperty(std::string_view name) const override;
  void setProperty(std::string_view name, const Variant& value) override;
  static const PropertyTable<clsPension>& properties();

 private:
  friend class PCalc;
  friend struct TestPeer;

  // Engine-internal: every result back to its initial value (numbers 0,
  // flags False, the eight dates today's date); CalcType and the
  // references stay.
  void ClearResults();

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

  PC_PENSION_MEMBERS(PC_MEMBER_PRIVATE_SETTER)
  PC_PENSION_MEMBERS(PC_MEMBER_STORAGE)
};

}  // namespace pc::engine
