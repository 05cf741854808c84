// The share of an Ogden edition change between the two impairments, as
// plain arithmetic: no engine, no data.
#include "engine/pcalc/ImpairmentShare.h"

#include <gtest/gtest.h>

namespace pc::engine {
namespace {

TEST(ImpairmentShare, TheChangeIsSharedInProportionToEachImpairment) {
  const struct {
    const char* what;
    double adjustment;
    Impairments assessed, expected;
  } rows[] = {
      {"two more years, three to one", 2.0, {3.0, 1.0}, {4.5, 1.5}},
      {"1.2 years fewer, five to one", -1.2, {2.5, 0.5}, {1.5, 0.3}},
      {"all on COPD", 2.0, {3.0, 0.0}, {5.0, 0.0}},
      {"no change leaves both", 0.0, {3.0, 1.0}, {3.0, 1.0}},
      {"no impairments: nothing to share", 2.0, {0.0, 0.0}, {0.0, 0.0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    const Impairments shared = shareOgdenAdjustment(r.adjustment, r.assessed);
    EXPECT_DOUBLE_EQ(shared.copd, r.expected.copd);
    EXPECT_DOUBLE_EQ(shared.other, r.expected.other);
  }
}

}  // namespace
}  // namespace pc::engine
