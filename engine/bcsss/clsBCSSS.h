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

  PC_BCSSS_MEMBERS(PC_MEMBER_GETTER)
  PC_BCSSS_MEMBERS(PC_MEMBER_PUBLIC_SETTER)

  // By name, as the statement and the test runs read the results; only
  // CalcType is writable.
  Variant getProperty(std::string_view name) const override;
  void setProperty(std::string_view name, const Variant& value) override;
  static const PropertyTable<clsBCSSS>& properties();

 private:
  friend class PCalc;
  friend struct TestPeer;

  // Engine-internal: amounts, periods, factors, rates, years, ages and
  // RfLB to 0, flags False, the eight dates today's date; CalcType and the
  // references stay.
  void ClearResults();

  PC_BCSSS_MEMBERS(PC_MEMBER_PRIVATE_SETTER)
  PC_BCSSS_MEMBERS(PC_MEMBER_STORAGE)
};

}  // namespace pc::engine
