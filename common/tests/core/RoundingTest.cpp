#include "common/core/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "common/core/Error.h"

namespace pc {
namespace {

struct RoundCase {
  double value;
  int places;
  double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
  *os << c.value << " at " << c.places << " places";
}

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, RoundsHalfToEvenOnTheDecimalForm) {
  const RoundCase c = GetParam();
  EXPECT_EQ(roundTo(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundToTest,
    ::testing::Values(RoundCase{2.5, 0, 2.0}, RoundCase{3.5, 0, 4.0}, RoundCase{-2.5, 0, -2.0},
                      RoundCase{0.125, 2, 0.12}, RoundCase{0.375, 2, 0.38},
                      RoundCase{2.345, 2, 2.34}, RoundCase{1.005, 2, 1.0},
                      RoundCase{61.0625, 3, 61.062}, RoundCase{1234.5, 0, 1234.0},
                      RoundCase{1235.5, 0, 1236.0}, RoundCase{0.01234567, 6, 0.012346},
                      RoundCase{0.123456, 4, 0.1235}, RoundCase{0.4, 0, 0.0},
                      RoundCase{0.5, 0, 0.0}, RoundCase{0.51, 0, 1.0}, RoundCase{-0.6, 0, -1.0},
                      RoundCase{9.995, 2, 10.0}, RoundCase{123456789.125, 2, 123456789.12},
                      RoundCase{1e20, 2, 1e20}, RoundCase{0.000049, 4, 0.0},
                      RoundCase{0.00005, 4, 0.0}, RoundCase{0.00015, 4, 0.0002},
                      RoundCase{364.0 / 366.0, 6, 0.994536}, RoundCase{2009.0, 0, 2009.0},
                      RoundCase{-40.0, 2, -40.0}, RoundCase{999999999999999.0, 0, 999999999999999.0},
                      RoundCase{1234567890123456.0, 0, 1234567890123456.0}));

class RoundHalfAwayTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfAwayTest, RoundsHalvesAwayFromZeroOnTheDecimalForm) {
  const RoundCase c = GetParam();
  EXPECT_EQ(roundHalfAway(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

// 2.345 and 1.005 are halves only in their decimal form; in binary both lie
// below the half.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfAwayTest,
    ::testing::Values(RoundCase{2.5, 0, 3.0}, RoundCase{-2.5, 0, -3.0}, RoundCase{2.345, 2, 2.35},
                      RoundCase{1.005, 2, 1.01}, RoundCase{0.125, 2, 0.13},
                      RoundCase{1234.4, 0, 1234.0}, RoundCase{-56789.6, 0, -56790.0},
                      RoundCase{0.5, 0, 1.0}, RoundCase{0.4, 0, 0.0}, RoundCase{-0.4, 0, 0.0},
                      RoundCase{0.00005, 4, 0.0001}, RoundCase{0.049, 1, 0.0}));

TEST(RoundTo, RefusesWhatIsNotANumber) {
  for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    try {
      roundTo(bad, 2);
      FAIL() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::Overflow);
    }
  }
}

TEST(RoundToInteger, RangeChecked) {
  EXPECT_EQ(roundToInteger(2.5), 2);
  EXPECT_EQ(roundToInteger(-3.5), -4);
  EXPECT_THROW(roundToInteger(1e300), Error);
}

}  // namespace
}  // namespace pc
