#pragma once
// An engine bound to pension data with a few index rows, holding a case
// written straight into its members, for the tests of the scheme
// calculators' steps and of the loss tables to change one thing at a time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/core/Error.h"
#include "common/core/MessageTables.h"
#include "engine/tests/IndexSeriesFake.h"

namespace pc::engine::testing {

// The MPS boundaries, multipliers and shares as the sample data hold them.
inline void addSchemeParameters(FakePCData& data) {
  auto& p = data.parameters;
  p["MAXEDOL"] = ymd(2035, 12, 31);
  p["SERVICEPERIOD1END"] = ymd(1964, 12, 31);
  p["SERVICEPERIOD2START"] = ymd(1965, 1, 1);
  p["SERVICEPERIOD2END"] = ymd(1970, 12, 31);
  p["SERVICEPERIOD3START"] = ymd(1971, 1, 1);
  p["SERVICEPERIOD3END"] = ymd(1975, 4, 5);
  p["SERVICEPERIOD4START"] = ymd(1975, 4, 6);
  p["SERVICESHOULDER1"] = ymd(1984, 12, 31);
  p["SPPSHOULDER"] = ymd(1975, 4, 6);
  p["ENHANCE1DATE"] = ymd(1985, 12, 31);
  p["ENHANCE2DATE"] = ymd(1988, 12, 31);
  p["PI1DATE"] = ymd(1975, 4, 5);
  p["DI1YEAR"] = int16_t{1991};
  p["DI2YEAR"] = int16_t{1991};
  p["DI3YEAR"] = int16_t{1986};
  p["P1MULTIPLIER"] = 13.0;
  p["P2MULTIPLIER"] = 19.5;
  p["P3MULTIPLIER"] = 26.0;
  p["S6MULTIPLIER"] = 0.2;
  p["S8MULTIPLIER"] = 0.1;
  p["PRE75SPOUSEPART"] = 0.5;
  p["POST75SPOUSEPART"] = 2.0 / 3;
  p["BCSSSTRANGRADE"] = "Staff";
}

// Retirement at 65, leaving expected at 60; weekly pay by grade; one
// accrual rate; 8% court interest; flat indices (each 100 throughout, no
// additional or extra increases).
class SchemeData : public IndexSeriesData {
 public:
  SchemeData() {
    addSchemeParameters(*this);
    courtRate = 8;
    courtPeriods = "8% from 01/01/1990 to 30/06/2010";
    mpsPayment = {indexRow(ymd(1950, 1, 1), 0, 100)};
    cmcpsPayment = {indexRow(ymd(1950, 1, 1), 0, 100)};
    deferOffset = 1950;
    defer = {{0, 100, 0}};
  }

  std::map<std::string, double, text::LessNoCase> weeklyPay{{"Face Worker", 400},
                                                              {"Surface", 250}};
  double accrualRate = 0.0125;
  double lumpSumAccrualRate = 0.0375;
  bool retirementRow = true;

  Date GetNormalRetirementDate(Date birth, Scheme) override {
    if (!retirementRow)
      throw Error(comErrorNumber(920), "PCData:GetNormalRetirementDate",
                  std::string(kNoRetirementDateData));
    return birth.addYears(65);
  }
  Date GetExpectedDateOfLeaving(Date birth) override { return birth.addYears(60); }
  double GetEarnings(Date, const std::string& grade) override {
    const auto found = weeklyPay.find(grade);
    return found == weeklyPay.end() ? 0.0 : found->second;
  }
  double GetMPSAccrualRate(Date, bool lumpSum) override {
    return lumpSum ? lumpSumAccrualRate : accrualRate;
  }
};

// A living miner born 15 Jun 1940 (65 on 15 Jun 2005), in MPS from 1 Sep
// 1960 and CMCPS from 1 Jan 1980, whose loss started on 31 Mar 1990
// through COPD; without it he would have left at 60 (15 Jun 2000).
// Calculated on 30 Jun 2010.
class SchemeCase : public ::testing::Test {
 protected:
  SchemeCase() {
    engine.setPCDataLink(data);
    writeCase();
  }

  void writeCase() {
    engine.Reset();
    set("DoC", ymd(2010, 6, 30));
    set("DoB", ymd(1940, 6, 15));
    set("Do65B", ymd(2005, 6, 15));
    set("CA", true);
    set("LC", true);
    set("EDoD", ymd(2030, 1, 1));
    set("Grade", "Face Worker");
    set("DoEM", ymd(1960, 9, 1));
    set("DoLMA", ymd(1990, 3, 31));
    set("DoLCIA", ymd(1990, 3, 31));
    set("DoLCIE", ymd(2000, 6, 15));
    set("DoECMC", ymd(1980, 1, 1));
    set("DoLCMCA", ymd(1990, 3, 31));
    set("DPSL", ymd(1990, 3, 31));
    set("StrikeStart", ymd(1984, 3, 12));
    set("StrikeEnd", ymd(1985, 3, 3));
    actual().setCalcType(CalcActual);
    expected().setCalcType(CalcExpected);
    cmcpsActual().setCalcType(CalcCMCPSActual);
    cmcpsExpected().setCalcType(CalcCMCPSExpected);
  }

  // Binds the engine again to data without the parameter, with the case.
  void rebindWithout(const std::string& parameter) {
    data->parameters.erase(parameter);
    engine.setPCDataLink(data);
    writeCase();
  }

  // The MPS pair as the driver runs it, Actual first.
  void calculateMPS() {
    actual().Calculate();
    expected().Calculate();
  }
  void calculateCMCPS() {
    cmcpsActual().Calculate();
    cmcpsExpected().Calculate();
  }

  // Writes a case value through its member's own writer.
  void set(std::string_view name, const Variant& value) { TestPeer::write(engine, name, value); }
  // Sets the calculation date again, reloading the index tables.
  void reloadIndices() { set("DoC", engine.DoC()); }

  clsPension& actual() { return *engine.Actual(); }
  clsPension& expected() { return *engine.Expected(); }
  clsCMCPS& cmcpsActual() { return *engine.CMCPSActual(); }
  clsCMCPS& cmcpsExpected() { return *engine.CMCPSExpected(); }

  const TodayIs today_{ymd(2024, 6, 1)};
  std::shared_ptr<SchemeData> data = std::make_shared<SchemeData>();
  PCalc engine;
};

// The strike a calculator shows: whether one applies, and its dates.
template <class Calculator>
void expectStrike(const Calculator& c, bool applies, Date start, Date end, const char* name) {
  EXPECT_EQ(c.Strike(), applies) << name;
  EXPECT_EQ(c.StrikeStart(), start) << name;
  EXPECT_EQ(c.StrikeEnd(), end) << name;
}

}  // namespace pc::engine::testing
