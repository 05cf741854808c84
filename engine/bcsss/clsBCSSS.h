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

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only
  // CalcType is writable.
  PC_DECLARE_MEMBERS(clsBCSSS, PC_BCSSS_MEMBERS)
};

}  // namespace pc::engine
