#pragma once
// An engine bound to pension data, holding a case and scheme results
// written straight into its members, for the tests of the phases that
// follow the loss table: each test writes what a phase reads and runs
// that one phase.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {

// Scheme data with a 2.5% discount rate and one answer for every life
// expectancy, recording the question.
class LossPhaseData : public SchemeData {
 public:
  LossPhaseData() { parameters["DISCOUNTRATE"] = 0.025; }

  double lifeExpectancy = 20;
  std::string lifeExpectancyAsked;

  double LifeExpectancy(double age, Sex sex, const std::string& version) override {
    lifeExpectancyAsked = std::to_string(age) + "," + std::to_string(sex) + "," + version;
    return lifeExpectancy;
  }
};

// A living MPS member born 15 Jun 1950, calculated on 30 Jun 2010, on
// the scheme data with a discount rate.
class LossPhaseCase : public SchemeCase {
 protected:
  LossPhaseCase() {
    data = phaseData;
    engine.setPCDataLink(data);
    engine.Reset();
    set("DoC", ymd(2010, 6, 30));
    set("DoB", ymd(1950, 6, 15));
    set("SPA", ymd(2015, 6, 15));
    set("Do65B", ymd(2015, 6, 15));
    set("CA", true);
    set("MMPS", true);
  }

  // The miner died on `date`, of COPD or not.
  void died(Date date, bool ofCOPD) {
    set("CA", false);
    set("CD", true);
    set("DoD", date);
    set("ADoD", date);
    set("DC", ofCOPD);
  }
  // Only the one membership.
  void memberOf(std::string_view scheme) {
    set("MMPS", scheme == "MPS");
    set("MBCSSS", scheme == "BCSSS");
    set("MCMCPS", scheme == "CMCPS");
  }

  // Writes a calculator's result through its writer.
  using SchemeCase::set;
  template <class Calculator>
  static void set(Calculator& c, std::string_view name, const Variant& value) {
    TestPeer::write(c, name, value);
  }
  // Every value named away from 0, to show what a phase writes.
  void dirty(std::initializer_list<const char*> names) {
    for (const char* name : names) set(name, 99.0);
  }
  double number(std::string_view name) const { return engine.getProperty(name).toDouble(); }
  bool flag(std::string_view name) const { return engine.getProperty(name).toBool(); }

  clsBCSSS& bcsssActual() { return *engine.BCSSSActual(); }
  clsBCSSS& bcsssExpected() { return *engine.BCSSSExpected(); }

  std::shared_ptr<LossPhaseData> phaseData = std::make_shared<LossPhaseData>();
};

// R^-t and (1 - R^-n) / ln R at the data's 2.5%.
inline double discountAt2_5(double years) { return std::pow(1.025, -years); }
inline double annuityAt2_5(double years) { return (1 - discountAt2_5(years)) / std::log(1.025); }

// The names of the engine's numbers that hold inf or NaN (none should).
inline std::string nonFiniteValues(const PCalc& engine) {
  std::string found;
  for (const auto& entry : PCalc::properties().entries()) {
    if (!entry.get) continue;
    Variant value;
    try {
      value = entry.get(engine);
    } catch (const Error&) {
      continue;  // not readable now: an unset factor, no table
    }
    if (value.type() == Variant::Type::Double && !std::isfinite(value.toDouble()))
      found += std::string(entry.name) + " ";
  }
  return found;
}

}  // namespace pc::engine::testing
