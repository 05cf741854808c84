#pragma once
// An engine bound to the sample pension data through the SQLite component,
// filled from the realistic case files as a host fills it, for the tests
// of whole calculations.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/Services.h"
#include "engine/api/CaseFile.h"
#include "engine/tests/PCalcTestSupport.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine::testing {

inline std::filesystem::path caseFile(std::string_view name) {
  return std::filesystem::path(PC_TEST_SOURCE_DIR) / "cases" / name;
}

// The six realistic cases, one of every kind.
inline constexpr const char* kSampleCases[] = {"mps-live.case",  "mps-deceased.case",
                                               "bcsss-live.case", "cmcps-live.case",
                                               "small-mine.case", "contractor.case"};

class SampleCalculation : public ::testing::Test {
 protected:
  void SetUp() override {
    link = openSampleData();
    ASSERT_TRUE(link);
    engine.setPCDataLink(link);
  }
  void TearDown() override { engine.ReleaseObjects(); }

  // Reset, then the case of the file, as the program fills a new case.
  void load(std::string_view name) {
    engine.Reset();
    loadCaseFile(caseFile(name).string(), *engine.DataInput());
  }
  void input(std::string_view name, const Variant& value) {
    engine.DataInput()->setProperty(name, value);
  }
  // Loads, validates and calculates; false (with the messages) when the
  // case does not validate.
  ::testing::AssertionResult calculates(std::string_view name) {
    load(name);
    return validatesAndCalculates();
  }
  ::testing::AssertionResult validatesAndCalculates() {
    if (!engine.Validate())
      return ::testing::AssertionFailure() << "does not validate: " << engine.ValidateMsg();
    if (!engine.Calculate()) return ::testing::AssertionFailure() << "Calculate returned False";
    return ::testing::AssertionSuccess();
  }

  double number(std::string_view name) const { return engine.getProperty(name).toDouble(); }

  // Every value of the engine and its eleven calculators that reads by
  // name, keyed "<object>.<name>"; a value that cannot be read now keeps
  // the number of its error.
  std::map<std::string, Variant> everyValue() {
    std::map<std::string, Variant> values;
    const auto readAll = [&](std::string_view object, const auto& table, const auto& self) {
      for (const auto& entry : table.entries()) {
        if (!entry.get) continue;
        Variant value;
        try {
          value = entry.get(self);
        } catch (const Error& e) {
          value = Variant(static_cast<int32_t>(realErrorNumber(e.number())));
        }
        values[std::string(object) + "." + std::string(entry.name)] = value;
      }
    };
    readAll("PCalc", PCalc::properties(), engine);
    readAll("Actual", clsPension::properties(), *engine.Actual());
    readAll("Expected", clsPension::properties(), *engine.Expected());
    readAll("BCSSSActual", clsBCSSS::properties(), *engine.BCSSSActual());
    readAll("BCSSSExpected", clsBCSSS::properties(), *engine.BCSSSExpected());
    readAll("CMCPSActual", clsCMCPS::properties(), *engine.CMCPSActual());
    readAll("CMCPSExpected", clsCMCPS::properties(), *engine.CMCPSExpected());
    readAll("SERPSLost", clsSERPS::properties(), *engine.SERPSLost());
    readAll("SERPSActual", clsSERPS::properties(), *engine.SERPSActual());
    readAll("CISERPSLost", clsSERPS::properties(), *engine.CISERPSLost());
    readAll("CISERPSLostYears", clsSERPS::properties(), *engine.CISERPSLostYears());
    readAll("CISERPSActual", clsSERPS::properties(), *engine.CISERPSActual());
    return values;
  }

  // The engine takes its today from the host's clock.
  FixedClock clock{Date::fromYmd(2024, 6, 1)};
  ScopedServices services{Services{&clock, nullptr}};
  std::shared_ptr<PCData> link;
  PCalc engine;
};

// The names whose values differ between two readings of everyValue.
inline std::vector<std::string> changedNames(const std::map<std::string, Variant>& before,
                                             const std::map<std::string, Variant>& after) {
  std::vector<std::string> found;
  for (const auto& [name, value] : before) {
    const auto other = after.find(name);
    if (other == after.end() || !(other->second == value)) found.push_back(name);
  }
  return found;
}
// The same as one text, for a failure message.
inline std::string differences(const std::map<std::string, Variant>& before,
                               const std::map<std::string, Variant>& after) {
  std::string text;
  for (const std::string& name : changedNames(before, after)) text += name + " ";
  return text;
}

}  // namespace pc::engine::testing
