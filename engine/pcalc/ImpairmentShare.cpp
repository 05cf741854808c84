/*
 * Scales both impairments by the same factor, so their ratio survives the adjustment.
 */
#include "engine/pcalc/ImpairmentShare.h"

#include "common/core/Checked.h"

namespace pc::engine {

Impairments shareOgdenAdjustment(double adjustment, Impairments assessed) {
  if (adjustment == 0.0) return assessed;
  const double total = assessed.copd + assessed.other;
  if (total == 0.0) return {};
  // An adjustment of 1 on 3 and 1 gives 3.75 and 1.25.
  return {.copd = assessed.copd + checkedDivide(adjustment * assessed.copd, total),
          .other = assessed.other + checkedDivide(adjustment * assessed.other, total)};
}

}  // namespace pc::engine
