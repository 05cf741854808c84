#include "common/core/Rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>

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


// The fast rounding against the printed 15-digit form it stands for, bit for
// bit (signed zeros too), over values built to sit on, beside and between
// halves: random magnitudes, decimal halves and their binary neighbours,
// 15-digit forms a digit off a half, and exact binary halves. The count can
// be raised for a one-off longer proof with PC_ROUNDING_PROOF_COUNT.
class RoundingProof {
 public:
  explicit RoundingProof(uint64_t seed) : random_(seed) {}

  // A value of the next kind in turn, at `places`.
  double next(int places) {
    const double scale = std::pow(10.0, places);
    std::uniform_int_distribution<int> digitsOf(1, 14);
    const int digits = std::min(digitsOf(random_), 14);
    const auto kept = static_cast<double>(
        std::uniform_int_distribution<int64_t>(0, static_cast<int64_t>(std::pow(10.0, digits)) - 1)(
            random_));
    const int step = std::uniform_int_distribution<int>(-4, 4)(random_);
    double value = 0;
    switch (kind_++ % 5) {
      case 0:  // any magnitude
        value = std::pow(10.0, std::uniform_real_distribution<double>(-10, 16)(random_));
        break;
      case 1:  // a decimal half and its neighbours a few bits away
        value = nudged((kept * 10 + 5) / (scale * 10), step);
        break;
      case 2: {  // a 15-digit form one unit either side of a half
        const int more = std::max(1, 14 - digits);
        const double tail = std::pow(10.0, more);
        value = (kept * tail + 5 * tail / 10 + step) / (scale * tail);
        break;
      }
      case 3:  // an exact binary half
        value = (kept + 0.5) / std::ldexp(1.0, std::uniform_int_distribution<int>(0, 12)(random_));
        break;
      default:  // a scaled whole number and its neighbours
        value = nudged(kept / scale, step);
        break;
    }
    return (kind_ & 8) ? -value : value;
  }

 private:
  static double nudged(double value, int steps) {
    for (; steps > 0; --steps) value = std::nextafter(value, 1e300);
    for (; steps < 0; ++steps) value = std::nextafter(value, -1e300);
    return value;
  }

  std::mt19937_64 random_;
  unsigned kind_ = 0;
};

uint64_t bitsOf(double value) { return std::bit_cast<uint64_t>(value); }

TEST(RoundTo, FastPathEqualsThePrintedDecimalFormEverywhere) {
  size_t count = 100000;
  if (const char* asked = std::getenv("PC_ROUNDING_PROOF_COUNT")) count = std::stoull(asked);
  RoundingProof proof(20240601);
  size_t differences = 0;
  for (size_t i = 0; i < count && differences < 5; ++i) {
    const int places = static_cast<int>(i % 12);
    const double value = proof.next(places);
    for (const bool even : {true, false}) {
      const double fast = even ? roundTo(value, places) : roundHalfAway(value, places);
      const double printed = detail::roundByDecimalForm(value, places, even);
      if (bitsOf(fast) != bitsOf(printed)) {
        ++differences;
        ADD_FAILURE() << std::setprecision(17) << value << " at " << places << " places, "
                      << (even ? "half to even" : "half away") << ": " << fast << " against "
                      << printed;
      }
    }
  }
}

}  // namespace
}  // namespace pc
