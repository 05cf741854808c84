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

  // Values the pension as CalcType says, in six steps, each reading the
  // stored results of the ones before. An error ends it at once: what the
  // earlier steps stored stays, the rest keep their previous values.
  // Expected reads the engine's CMCPSActual object, so Actual runs first.
  void Calculate();

 private:
  friend class PCalc;
  friend struct TestPeer;

  // By name, as the statement and the test runs read the results; only the
  // public Lets (LWParam, PARC, DI1C, DI2C, DI3C, CalcType) are writable.
  PC_DECLARE_MEMBERS(clsCMCPS, PC_CMCPS_MEMBERS)

 private:
  // The steps of Calculate, in order. Dates, strike and pay
  // (clsCMCPSDates.cpp): leaving, retirement, loss and payment dates and
  // the court interest on the lump sum; the strike taken out of the
  // service; the pensionable pay.
  void CalcDoL();
  void CalcStrikeAdjustment();
  void CalcLWAdjust();
  // The service and its three enhancements (clsCMCPSService.cpp).
  void CalcServicePeriods();
  // The increase factor and the pension (clsCMCPSPension.cpp).
  void CalcPIFValues();
  void CalcPension();
  // The date of leaving this calculation type uses.
  Date leavingDate() const;
  // The special increases granted to pensions in payment by `date`.
  static double SpecialIncreaseFactor(Date date);
};

}  // namespace pc::engine
