/*
 * Checks the rules that turn a computed value into the one stored: numbers are rounded half to
 * even at a fixed number of places, dates are cut to whole days, and text passes unchanged. Each
 * rule is a type whose static apply is called directly, so no engine is built. A number that is
 * not finite raises Overflow.
 */
#include "engine/core/StoreRule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

struct StoreRoundCase {
  const char* rule;
  std::function<double(double)> apply;
  double value;
  double stored;
};

// Halves go to the even neighbour, decided on the decimal form of the value.
TEST(StoreRule, NumbersAreStoredRoundedHalfToEven) {
  // 2.345 shows why the decimal form matters: its double lies just above the half and would round
  // to 2.35, but as written it is a tie and goes to 2.34.
  const StoreRoundCase cases[] = {
      {"Money", rule::Money::apply, 100.5, 100},
      {"Money", rule::Money::apply, 101.5, 102},
      {"Money", rule::Money::apply, -2.5, -2},
      {"Money", rule::Money::apply, 1234.49, 1234},
      {"Round<2>", rule::Round<2>::apply, 10.4567, 10.46},
      {"Round<2>", rule::Round<2>::apply, 2.345, 2.34},
      {"Round<2>", rule::Round<2>::apply, 1.005, 1.0},
      {"Round<3>", rule::Round<3>::apply, 61.0625, 61.062},
      {"Round<4>", rule::Round<4>::apply, 1.23456, 1.2346},
      {"Round<4>", rule::Round<4>::apply, 0.99875, 0.9988},
      {"Round<6>", rule::Round<6>::apply, 0.0000125, 0.000012},
      {"Unchanged", rule::Unchanged::apply<double>, 0.123456789, 0.123456789},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.apply(c.value), c.stored) << c.rule << " of " << c.value;
}

TEST(StoreRule, NoRuleStoresANumberThatIsNotFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(raisedBy([&] { rule::Money::apply(inf); }).number, err::Overflow);
  EXPECT_EQ(raisedBy([&] { rule::Round<2>::apply(nan); }).number, err::Overflow);
  // Even the rule that leaves numbers as they are refuses NaN.
  EXPECT_EQ(raisedBy([&] { rule::Unchanged::apply(nan); }).number, err::Overflow);
  EXPECT_EQ(raisedBy([&] { rule::Date::apply(inf); }).number, err::Overflow);
}

TEST(StoreRule, DatesLoseTheirTimeOfDay) {
  // The cut is towards zero: -1.25 gives -1, where a floor would give -2.
  EXPECT_EQ(rule::Date::apply(36526.75), Date::fromSerial(36526));
  // Before 30 Dec 1899 the time is still a positive fraction of the day.
  EXPECT_EQ(rule::Date::apply(-1.25), Date::fromSerial(-1));
  EXPECT_EQ(rule::Date0::apply(0.4), Date());
  EXPECT_EQ(rule::Date0::apply(ymd(1984, 3, 12)), ymd(1984, 3, 12));
  EXPECT_EQ(rule::Unchanged::apply(std::string("Grade")), "Grade");
}

}  // namespace
}  // namespace pc::engine
