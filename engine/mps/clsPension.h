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

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only the
  // public Lets (DI1, AR, DI2, DI3, DIx, LWParam, CalcType) are writable.
  PC_DECLARE_MEMBERS(clsPension, PC_PENSION_MEMBERS)
};

}  // namespace pc::engine
