// Whole calculations on the sample pension data: the realistic cases of
// every kind, and claimants generated around them, each calculate to
// finite figures whose totals hang together.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/tests/CalculateTestSupport.h"
#include "engine/tests/LossPhaseTestSupport.h"

namespace pc::engine::testing {
namespace {

using CalculateSampleCases = SampleCalculation;

TEST_F(CalculateSampleCases, EveryKindOfCaseCalculates) {
  for (const char* name : kSampleCases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(calculates(name));
    EXPECT_EQ(nonFiniteValues(engine), "");
    // The statement's sums, as stored.
    EXPECT_EQ(number("TOTALLOSS"), number("TLPAST") + number("TLFUTURE") + number("TLSPOUSE") +
                                       number("TLIMPAIR") + number("TLOTHER"));
    EXPECT_EQ(number("TOTALLOSSA"), number("PASTLOSS") + number("FUTURELOSS") +
                                        number("DEPLOSS") + number("POSTLOSS") +
                                        number("PASTLOSSSPOUSE"));
    EXPECT_GT(number("TOTALLOSS"), 0);
  }
}

// A claimant varied from one of the cases: born up to two years either
// side, leaving up to one, dying up to half a year, with or without other
// work.
class ClaimantGenerator {
 public:
  explicit ClaimantGenerator(unsigned seed) : random_(seed) {}

  const char* base() { return kSampleCases[pick(0, 5)]; }
  int days() { return pick(-730, 730); }
  bool coin() { return pick(0, 1) == 1; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  std::mt19937 random_;
};

TEST_F(CalculateSampleCases, GeneratedClaimantsCalculateToFiniteFigures) {
  ClaimantGenerator generate(20240601);
  int calculated = 0;
  for (int attempt = 0; calculated < 200 && attempt < 2000; ++attempt) {
    const char* name = generate.base();
    load(name);
    // Only the dates the case has: the record refuses to read the others.
    const auto shift = [&](const char* field, int days) {
      Variant value;
      try {
        value = engine.DataInput()->getProperty(field);
      } catch (const Error&) {
        return;
      }
      if (value.type() == Variant::Type::Date) input(field, Variant(value.toDate().addDays(days)));
    };
    const int born = generate.days();
    shift("DoB", born);
    shift("SpDoB", born);
    const int left = generate.days() / 2;
    for (const char* field : {"DoLMA", "DoLBA", "DoLCMCA", "DoLCIA"}) shift(field, left);
    shift("DoD", generate.days() / 4);
    input("OW", generate.coin());
    if (!engine.Validate()) continue;  // a variation the checks turn down
    SCOPED_TRACE(std::string(name) + " attempt " + std::to_string(attempt));
    ASSERT_TRUE(engine.Calculate());
    EXPECT_EQ(nonFiniteValues(engine), "");
    ++calculated;
  }
  EXPECT_EQ(calculated, 200);
}

}  // namespace
}  // namespace pc::engine::testing
