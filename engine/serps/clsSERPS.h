#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/PropertyTable.h"
#include "common/core/Date.h"
#include "engine/core/MemberList.h"
#include "engine/losstables/LossArray.h"
#include "engine/scheme/SchemeCalculator.h"
#include "engine/serps/SERPSMemberList.h"

namespace pc::engine {

// The SERPS calculator: the state earnings-related pension of one period of
// work, and its year-by-year loss table. The engine holds five, one per
// Mode: SERPSLost (1), SERPSActual (2), CISERPSLost (3), CISERPSActual (4)
// and CISERPSLostYears (5). Every result is written through its own setter,
// which applies its store rule.
class clsSERPS : public SchemeCalculator {
 public:
  clsSERPS() : SchemeCalculator("clsSERPS") {}

  // A copy of row `index` of the loss table; subscript out of range (9)
  // outside 0 to SERPSArraySize or while there is no table.
  LossArray ASERPS(int16_t index) const;

 private:
  friend class PCalc;
  friend struct TestPeer;

  // Also drops the loss table.
  void ClearResults() override;

  // Engine-internal: the whole calculation for the period from `startDate`
  // to `endDate` (both days counted), ending with the loss table. Errors
  // pass to the caller; the engine sets Mode first.
  void CalculateSERPS(Date startDate, Date endDate);
  // The steps of CalculateSERPS (clsSERPSCalculate.cpp), in their order;
  // each reads the stored values of the steps before it.
  void calcEarnings();
  void calcBandService();
  void calcBandPensions();
  void calcRevaluation();
  void calcNetPension();
  void calcSpouseShare();
  // The weekly earnings grade of this object's Mode.
  std::string earningsGrade() const;
  // The year-by-year loss table and its totals (clsSERPSArray.cpp).
  void CalcSERPSArray();

  // By name, as the statement and the test runs read the results; Mode is
  // writable, and writes of CalcType and CalcMode are refused (999).
  PC_DECLARE_MEMBERS(clsSERPS, PC_SERPS_MEMBERS)

  std::vector<LossArray> lossTable_;
};

}  // namespace pc::engine
