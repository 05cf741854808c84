// The CMCPS calculator's service from 6 April 1978 and its three
// enhancements, less the strike.
#include <gtest/gtest.h>

#include <array>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class CMCPSService : public SchemeCase {
 protected:
  // The Actual membership from `entry` to `leaving`.
  void serve(Date entry, Date leaving, bool struck = false) {
    set("DoECMC", entry);
    set("DPSL", leaving);
    set("Strike", struck);
    // Each call rewrites Strike as well, false included, so the struck row does not carry over
    // into the rows run after it on the same fixture.
    cmcpsActual().Calculate();
  }
  // The order must match ServiceCase::periods, since the arrays are compared by position.
  std::array<double, 8> periods() {
    const clsCMCPS& c = cmcpsActual();
    return {c.S4C(), c.S5C(), c.S6C(), c.S7C(), c.S8C(), c.S18C(), c.S19C(), c.S9C()};
  }
  std::array<bool, 4> applying() {
    const clsCMCPS& c = cmcpsActual();
    return {c.S4CApplies(), c.S5CApplies(), c.S7CApplies(), c.S18CApplies()};
  }
};

struct ServiceCase {
  const char* name;
  Date entry;
  Date leaving;
  bool struck;
  std::array<double, 8> periods;  // S4C, S5C, S6C, S7C, S8C, S18C, S19C, S9C
  std::array<bool, 4> applying;   // S4C, S5C, S7C, S18C
};

TEST_F(CMCPSService, ServiceAndEnhancements) {
  // Each enhancement builds on the ones before. In the first row S6C is 0.2 x 6.00 = 1.20; S7C is
  // 9.00 + 1.20 = 10.20 and S8C a tenth of it; S18C is 15.00 + 1.20 + 1.02 = 17.22 and S19C 0.115
  // of it. S9C adds S4C, S6C, S8C and S19C: 20.20. In the last row that sum, 76.09, is cut to 40,
  // and S5C counts from 1950 although S4C starts in 1978.
  const ServiceCase cases[] = {
      {"1980 to 1995", ymd(1980, 1, 1), ymd(1995, 12, 31), false,
       {16.00, 6.00, 1.20, 10.20, 1.02, 17.22, 1.98, 20.20}, {true, true, true, true}},
      {"1980 to 1995, struck", ymd(1980, 1, 1), ymd(1995, 12, 31), true,
       {15.02, 5.02, 1.00, 9.02, 0.90, 15.92, 1.83, 18.75}, {true, true, true, true}},
      {"left before 6 Apr 1978", ymd(1970, 1, 1), ymd(1978, 4, 5), false,
       {0, 0, 0, 0, 0, 0, 0, 0}, {false, false, false, false}},
      {"left on the first key date", ymd(1980, 1, 1), ymd(1985, 12, 31), false,
       {6.00, 6.00, 1.20, 0, 0, 0, 0, 7.20}, {true, true, false, false}},
      {"1950 to 2035: 40 at the most", ymd(1950, 1, 1), ymd(2035, 12, 31), false,
       {57.74, 36.00, 7.20, 46.20, 4.62, 56.82, 6.53, 40.00}, {true, true, true, true}},
  };
  for (const ServiceCase& c : cases) {
    serve(c.entry, c.leaving, c.struck);
    // Exact comparison, with no tolerance for rounding.
    EXPECT_EQ(periods(), c.periods) << c.name;
    EXPECT_EQ(applying(), c.applying) << c.name;
  }
}

}  // namespace
}  // namespace pc::engine::testing
