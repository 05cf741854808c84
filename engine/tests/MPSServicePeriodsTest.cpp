// The MPS calculator's service periods: the four partitioned periods, the
// two enhancements and the post-1975 totals, less the strike.
#include <gtest/gtest.h>

#include <array>

#include "engine/tests/SchemeCaseTestSupport.h"

namespace pc::engine::testing {
namespace {

class MPSServicePeriods : public SchemeCase {
 protected:
  // The Actual service from `entry` to `leaving`.
  void serve(Date entry, Date leaving, bool struck = false) {
    set("DoEM", entry);
    set("DPSL", leaving);
    set("Strike", struck);
    actual().Calculate();
  }
  std::array<double, 10> periods() {
    const clsPension& c = actual();
    return {c.S1(), c.S2(), c.S3(), c.S4(), c.S5(), c.S6(), c.S7(), c.S8(), c.S9(), c.S10()};
  }
};

struct ServiceCase {
  const char* name;
  Date entry;
  Date leaving;
  bool struck;
  std::array<double, 10> periods;  // S1 to S10
};

TEST_F(MPSServicePeriods, ServiceSplitsIntoThePeriodsAndEnhancements) {
  const ServiceCase cases[] = {
      {"1960 to 1990", ymd(1960, 9, 1), ymd(1990, 3, 31), false,
       {4.33, 6.00, 4.26, 14.98, 10.74, 2.15, 15.88, 1.59, 18.72, 9.73}},
      // 357 strike days come out of every period that holds them.
      {"1960 to 1990, struck", ymd(1960, 9, 1), ymd(1990, 3, 31), true,
       {4.33, 6.00, 4.26, 14.01, 9.76, 1.95, 14.71, 1.47, 17.43, 8.93}},
      // No first enhancement: the second counts the plain service.
      {"from 1986", ymd(1986, 6, 1), ymd(1990, 3, 31), false,
       {0, 0, 0, 3.83, 0, 0, 2.58, 0.26, 4.09, 0}},
      // 54.74 years from 1975 and the enhancements: 40 at the most.
      {"to 2030", ymd(1960, 9, 1), ymd(2030, 1, 1), false,
       {4.33, 6.00, 4.26, 54.74, 10.74, 2.15, 15.88, 1.59, 40.00, 9.73}},
  };
  for (const ServiceCase& c : cases) {
    serve(c.entry, c.leaving, c.struck);
    EXPECT_EQ(periods(), c.periods) << c.name;
  }
}

TEST_F(MPSServicePeriods, APeriodAppliesWhenTheServiceReachesItOnOneDay) {
  // Entered on the last day of period 1, left on the first of period 2.
  serve(ymd(1964, 12, 31), ymd(1965, 1, 1));
  EXPECT_TRUE(actual().S1Applies());
  EXPECT_EQ(actual().S1(), 0.0);
  EXPECT_TRUE(actual().S2Applies());
  EXPECT_FALSE(actual().S3Applies());
  EXPECT_FALSE(actual().S4Applies());
  EXPECT_FALSE(actual().S9Applies());
  EXPECT_FALSE(actual().S10Applies());

  // Entered after period 1 ended.
  serve(ymd(1965, 1, 2), ymd(1975, 4, 6));
  EXPECT_FALSE(actual().S1Applies());
  EXPECT_EQ(actual().S1(), 0.0);
  // Left on the first day of period 4 and of the post-1975 service.
  EXPECT_TRUE(actual().S4Applies());
  EXPECT_TRUE(actual().S9Applies());
  EXPECT_TRUE(actual().S10Applies());
  EXPECT_EQ(actual().S4(), 0.0);

  // Left on an enhancement's key date: it applies.
  serve(ymd(1970, 1, 1), ymd(1985, 12, 31));
  EXPECT_TRUE(actual().S5Applies());
  EXPECT_FALSE(actual().S7Applies());
  EXPECT_EQ(actual().S5(), 10.74);  // from 6 Apr 1975, not from entry
}

}  // namespace
}  // namespace pc::engine::testing
