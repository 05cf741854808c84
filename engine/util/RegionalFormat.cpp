/*
 * Checks that a figure is finite and rounds it before the locale formatter sees it, so ties are
 * settled here.
 */
#include "engine/util/RegionalFormat.h"

#include "common/core/Checked.h"
#include "common/core/Locale.h"
#include "common/core/Rounding.h"

namespace pc::engine {

std::string regionalNumber(double value, int decimals) {
  return locale::formatNumber(roundHalfAway(checkFinite(value), decimals), decimals, true);
}

// The product is checked again in regionalNumber, since a finite value times 100 can still
// overflow.
std::string regionalPercent(double value) { return regionalNumber(checkFinite(value) * 100) + "%"; }

}  // namespace pc::engine
