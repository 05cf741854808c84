#pragma once
// What the tests of the statement body's values share: engine state written
// by name, into the engine or one of its calculators, and tables of cases
// (the value, the state it is read in, the text it shows).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/tests/ReportValueTestSupport.h"

namespace pc::engine {

// One piece of engine state: a member of the engine ("CA") or, before a
// dot, of one of its calculators ("Actual.S1", "CISERPSLost.SAP1").
struct State {
  std::string_view member;
  Variant value;
};

// A value read in a given state and the text it shows.
struct ValueCase {
  const char* property;
  std::vector<State> state;
  const char* shows;
};

class ReportBodyValueTest : public ReportValueTest {
 protected:
  const Date kDateOfCalculation = ymd(2004, 3, 1);

  ReportBodyValueTest() { clearCase(); }

  // A cleared engine with a date of calculation, which the calculators'
  // dates need to work out their years.
  void clearCase() {
    engine.Reset();
    TestPeer::setDoC(engine, kDateOfCalculation);
  }

  void put(std::string_view member, const Variant& value) {
    const size_t dot = member.find('.');
    if (dot == std::string_view::npos) return set(member, value);
    const std::string_view object = member.substr(0, dot);
    const std::string_view name = member.substr(dot + 1);
    if (object == "Actual") return TestPeer::write(*engine.Actual(), name, value);
    if (object == "Expected") return TestPeer::write(*engine.Expected(), name, value);
    if (object == "BCSSSActual") return TestPeer::write(*engine.BCSSSActual(), name, value);
    if (object == "BCSSSExpected") return TestPeer::write(*engine.BCSSSExpected(), name, value);
    if (object == "CMCPSActual") return TestPeer::write(*engine.CMCPSActual(), name, value);
    if (object == "CMCPSExpected") return TestPeer::write(*engine.CMCPSExpected(), name, value);
    if (object == "CISERPSLost") return TestPeer::write(*engine.CISERPSLost(), name, value);
    FAIL() << "no calculator " << object;
  }

  void put(const std::vector<State>& state) {
    for (const State& s : state) put(s.member, s.value);
  }

  // Each case from a cleared engine: only its own state counts.
  void expectTable(const std::vector<ValueCase>& cases) {
    for (const ValueCase& c : cases) {
      clearCase();
      put(c.state);
      EXPECT_EQ(text(c.property), c.shows) << c.property << " in case " << describe(c.state);
    }
  }

  static std::string describe(const std::vector<State>& state) {
    std::string all;
    for (const State& s : state)
      all += std::string(all.empty() ? "" : ", ") + std::string(s.member) + "=" + s.value.toString();
    return all.empty() ? "(cleared)" : all;
  }
};

}  // namespace pc::engine
