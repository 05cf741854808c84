#pragma once
// An engine bound to pension data that answers the SERPS questions, with
// the living MPS member of the loss-phase tests, for the tests of the SERPS
// calculator, its loss table and the state pension phases.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/tests/LossPhaseTestSupport.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine::testing {

// SERPS from 6 Apr 1978, shoulders on 6 Apr 1988 and 6 Apr 2002, S2P for
// deaths from 6 Oct 2002; outside pay of 300 a week against a lower limit
// of 3,000 a year; accrual rates of 1.25% and 1% at every age; no court
// interest, no revaluation and a state pension of 4,000 unless a test
// says otherwise.
class SERPSData : public LossPhaseData {
 public:
  SERPSData() {
    parameters["SERPSSTARTDATE"] = ymd(1978, 4, 6);
    parameters["SERPSSHOULDER"] = ymd(1988, 4, 6);
    parameters["SERPSSHOULDER2"] = ymd(2002, 4, 6);
    parameters["S2PDATE"] = ymd(2002, 10, 6);
    weeklyPay["Outside"] = 300;
    courtRate = 0;
    serpsOffset = 1978;
    serpsRF = {indexRow(ymd(1978, 4, 6), 0, 1)};
  }

  Currency lowerLimit = Currency::fromDouble(3000);
  double accrual1 = 1.25, accrual2 = 1.0;
  int16_t accrualAge = -1;  // the age last asked for
  Currency statePension = Currency::fromDouble(4000);
  Date statePensionAsked;

  Currency GetSERPSLEL(Date) override { return lowerLimit; }
  bool GetSERPSAccrual(int16_t age, double& rate1, double& rate2) override {
    accrualAge = age;
    rate1 = accrual1;
    rate2 = accrual2;
    return true;
  }
  Currency GetStatePension(Date at) override {
    statePensionAsked = at;
    return statePension;
  }
};

// The living MPS member (born 15 Jun 1950, calculated on 30 Jun 2010) on
// the SERPS data, the last tax year before his 65th birthday ending on
// 5 Apr 2015, married, with a spouse's SERPS proportion of 1.
class SERPSCase : public LossPhaseCase {
 protected:
  SERPSCase() {
    data = serpsData;
    engine.setPCDataLink(data);
    writeSERPSCase();
  }

  void writeSERPSCase() {
    engine.Reset();
    set("DoC", ymd(2010, 6, 30));
    set("DoB", ymd(1950, 6, 15));
    set("SPA", ymd(2015, 6, 15));
    set("Do65B", ymd(2015, 6, 15));
    set("TYEB65B", ymd(2015, 4, 5));
    set("EDoD", ymd(2030, 6, 15));
    set("EDoC", ymd(2025, 6, 15));
    set("CA", true);
    set("MMPS", true);
    set("Grade", "Face Worker");
    set("SSP", 1.0);
    set("OEProp", 100.0);
    set("ATR", 0.0);
    set("DLSPC", ymd(2015, 6, 15));  // no loss table until a test gives one
  }

  // Binds the engine again to the data as changed, with the case.
  void rebind() {
    engine.setPCDataLink(data);
    writeSERPSCase();
  }

  // The SERPS rates used by the calculator, as the common phase stores them.
  void rates(double band1, double band2) {
    set("SAR1", band1);
    set("SAR2", band2);
  }

  // Runs one SERPS object of `mode` over the period.
  clsSERPS& calculate(SERPSModes mode, Date start, Date end) {
    clsSERPS& object = serps(mode);
    object.setMode(mode);
    TestPeer::calculateSERPS(object, start, end);
    return object;
  }
  clsSERPS& serps(SERPSModes mode) {
    switch (mode) {
      case Mode1: return *engine.SERPSLost();
      case Mode2: return *engine.SERPSActual();
      case Mode3: return *engine.CISERPSLost();
      case Mode4: return *engine.CISERPSActual();
      default: return *engine.CISERPSLostYears();
    }
  }
  // Years from one date to another as the engine counts them.
  double yearsBetween(Date from, Date to) const {
    return engine.PenUtil()->DecimalYears(from, to);
  }
  static double value(const clsSERPS& object, std::string_view name) {
    return object.getProperty(name).toDouble();
  }

  std::shared_ptr<SERPSData> serpsData = std::make_shared<SERPSData>();
};

}  // namespace pc::engine::testing
