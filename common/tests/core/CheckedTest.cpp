/*
 * Runs the checked arithmetic, conversion and access helpers on bad input, which must raise an
 * error with a set number, and on input near the edge of the range, which must come through as a
 * plain value.
 */
#include "common/core/Checked.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/tests/support/RaisedError.h"

namespace pc {
namespace {

using pc::testing::errorNumberOf;

TEST(Checked, ArithmeticRaisesInsteadOfGoingOn) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<int> three{1, 2, 3};
  int* unset = nullptr;
  // Rounding comes before the range check: 32767.5 goes to 32768, one past the 16-bit maximum.
  // Likewise 1 << 31 is one past the 32-bit maximum.
  struct Case {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"divide by zero", [] { checkedDivide(1.0, 0.0); }, err::DivisionByZero},
      {"zero by zero", [] { checkedDivide(0.0, 0.0); }, err::DivisionByZero},
      {"quotient too big", [] { checkedDivide(1e308, 1e-10); }, err::Overflow},
      {"infinite operand", [=] { checkedDivide(inf, 2.0); }, err::Overflow},
      {"16-bit overflow", [] { toInt16(32767.5); }, err::Overflow},
      {"16-bit underflow", [] { toInt16(-32769.0); }, err::Overflow},
      {"32-bit overflow", [] { checkedInt32(int64_t{1} << 31); }, err::Overflow},
      {"subscript past end", [&] { checkedAt(three, 3); }, err::Subscript},
      {"negative subscript", [&] { checkedAt(three, -1); }, err::Subscript},
      {"object not set", [&] { checkedRef(unset); }, err::ObjectNotSet},
  };
  for (const auto& c : cases) EXPECT_EQ(errorNumberOf(c.action), c.number) << c.what;
}

TEST(Checked, GoodValuesPassThrough) {
  EXPECT_EQ(checkedDivide(1.0, 4.0), 0.25);
  // Below the 16-bit minimum as it stands, but it rounds to -32768 and so is accepted.
  EXPECT_EQ(toInt16(-32768.4), -32768);
  EXPECT_EQ(toInt16(32766.5), 32766);  // half to even
  std::vector<int> three{1, 2, 3};
  EXPECT_EQ(checkedAt(three, 2), 3);
}

}  // namespace
}  // namespace pc
