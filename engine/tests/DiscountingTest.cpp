// Discounting at the model's rate, and the factors counted in years.
#include <gtest/gtest.h>

#include "common/core/Error.h"
#include "common/core/Rounding.h"
#include "engine/core/Discounting.h"
#include "engine/tests/PCalcTestSupport.h"

namespace pc::engine {
namespace {

// At 2.5%: two years' discount, and ten years' annuity after it.
TEST(Discounting, FactorsAtTheModelsRate) {
  EXPECT_EQ(roundTo(discountFactor(1.025, 2), 4), 0.9518);
  EXPECT_NEAR(discountFactor(1.025, 2) * annuityFactor(1.025, 10), 8.4340, 5e-5);
  EXPECT_EQ(roundTo(deferredAnnuityFactor(1.025, 2, 10), 2), 8.43);
  EXPECT_EQ(roundTo(deferredAnnuityFactor(1.025, 12, 3), 2), 2.15);
  // Nothing to wait for, nothing to pay.
  EXPECT_EQ(discountFactor(1.025, 0), 1.0);
  EXPECT_EQ(annuityFactor(1.025, 0), 0.0);
}

TEST(Discounting, ABaseThatCannotValueAnAnnuityIsAnError) {
  struct Case {
    const char* name;
    double base;
    int32_t error;
  };
  const Case cases[] = {
      {"no discount rate: ln R is 0", 1.0, err::DivisionByZero},
      {"a rate of -100%", 0.0, err::Overflow},
      {"a rate below -100%", -0.5, err::Overflow},
  };
  for (const Case& c : cases)
    EXPECT_EQ(raisedBy([&] { annuityFactor(c.base, 10); }).number, c.error) << c.name;
  // A discount alone needs no logarithm.
  EXPECT_EQ(discountFactor(1.0, 10), 1.0);
}

}  // namespace
}  // namespace pc::engine
