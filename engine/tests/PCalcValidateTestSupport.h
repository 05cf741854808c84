#pragma once
// An engine bound to pension data that answer from memory, with a case
// that validates clean, for the tests of the engine's own validation, its
// life expectancies and its lookups to change one thing at a time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/clsInput.h"
#include "engine/tests/InputValidationTestSupport.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine::testing {

// Pension data whose answers a test can change: life expectancy by table
// edition, retirement and leaving dates from the date of birth, court
// interest, earnings by date.
class ValidationData : public FakePCData {
 public:
  ValidationData() {
    parameters["MAXEDOL"] = ymd(2035, 12, 31);
    parameters["MINDOE"] = ymd(1952, 1, 1);
    parameters["OGDENLIST"] = "4:5:6:7:8";
    parameters["BCSSSGRADES"] = "[Clerical][Technical Staff]";
    parameters["CURRENTOGDENVER"] = "8";
    parameters["DECEASEDSHOULDER"] = ymd(1983, 1, 1);
    parameters["EDODBLOCK"] = false;
    parameters["AVGSPOUSEAGEDIFF"] = 3.0;
    parameters["BCSSSDECEASED"] = true;
    grades = "Face Worker\0Deputy\0Clerical\0Technical Staff\0Small Mine\0Contractor\0"s;
  }

  // Remaining years at an age by edition: 20 unless a test says otherwise.
  std::function<double(double age, Sex sex, const std::string& edition)> lifeExpectancy =
      [](double, Sex, const std::string&) { return 20.0; };
  std::vector<std::string> editionsAsked;
  double courtRate = 8.0;
  std::string courtText = "8% from 01/01/2000 to 31/12/2020(7671 days) ";
  std::map<Date, double> earnings;

  double LifeExpectancy(double age, Sex sex, const std::string& edition) override {
    editionsAsked.push_back(edition);
    return lifeExpectancy(age, sex, edition);
  }
  Date GetNormalRetirementDate(Date birth, Scheme scheme) override {
    return birth.addYears(scheme == PC_SchemeBCSSS ? 60 : 65);
  }
  Date GetExpectedDateOfLeaving(Date birth) override { return birth.addYears(60); }
  double GetCourtInterestRate(Date, Date, std::string& text, Jurisdiction) override {
    text = courtText;
    return courtRate;
  }
  double GetEarnings(Date at, const std::string&) override {
    const auto found = earnings.find(at);
    return found == earnings.end() ? 0.0 : found->second;
  }
};

class BoundEngine : public ::testing::Test {
 protected:
  static Date today() { return ymd(2024, 6, 1); }

  BoundEngine() {
    engine.setPCDataLink(data);
    liveMPSCase();
  }

  // The engine's own record, filled by name as a host fills it.
  clsInput& record() { return engine.input(); }
  void set(std::string_view name, const Variant& value) { record().setProperty(name, value); }

  // A living British Coal miner with MPS service, unmarried, not prevented
  // from other work, born 15 Jun 1950, assessed on the current tables.
  void liveMPSCase() {
    record().Clear();
    set("LastEmp", int32_t{PC_LastEmp_BritishCoal});
    set("DoC", on(2024, 5, 1));
    set("Grade", "Face Worker");
    set("LC", true);
    set("ImpC", 3.0);
    set("ImpO", 1.0);
    set("RecoverableQuantum", 50.0);
    set("DoB", on(1950, 6, 15));
    set("CSex", int32_t{PC_SexMale});
    set("CD", false);
    set("Married", int32_t{PC_MarriedNo});
    set("OW", false);
    set("MMPS", true);
    set("DoEM", on(1966, 9, 1));
    set("DoLMA", on(1990, 3, 31));
  }

  // The same miner moving straight on to BCSSS until 2000.
  void bcsssCase() {
    set("Grade", "Technical Staff");
    set("MBCSSS", true);
    set("DoEB", on(1990, 4, 1));
    set("DoLBA", on(2000, 12, 31));
    set("RfLBA", int32_t{PC_LeaveRedundancy});
  }

  // The same miner, died on 1 Mar 2020 of COPD; his impairments are his
  // life expectancy at death, as the sample tables give it (20).
  void deceasedCase() {
    set("DoD", on(2020, 3, 1));
    set("DC", true);
    set("ImpC", 16.0);
    set("ImpO", 4.0);
  }

  Lines errors() const { return linesOf(engine.ValidateMsg()); }
  Lines warnings() const { return linesOf(engine.ValidateWarning()); }

  TodayIs today_{today()};
  std::shared_ptr<ValidationData> data = std::make_shared<ValidationData>();
  PCalc engine;
};

}  // namespace pc::engine::testing
