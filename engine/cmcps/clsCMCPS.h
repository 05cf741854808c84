#pragma once
#include <string_view>

#include "common/core/PropertyTable.h"
#include "engine/cmcps/CMCPSMemberList.h"
#include "engine/core/MemberList.h"
#include "engine/scheme/SchemeCalculator.h"

namespace pc::engine {

// The CMCPS scheme calculator: one valuation of a claimant's CMCPS pension,
// actual or expected (the engine holds CMCPSActual and CMCPSExpected).
// Every result is written through its own setter, which applies its store
// rule, so later steps read the stored, rounded values.
class clsCMCPS : public SchemeCalculator {
 public:
  clsCMCPS() : SchemeCalculator("clsCMCPS") {}

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only the
  // public Lets (LWParam, PARC, DI1C, DI2C, DI3C, CalcType) are writable.
  PC_DECLARE_MEMBERS(clsCMCPS, PC_CMCPS_MEMBERS)
};

}  // namespace pc::engine
