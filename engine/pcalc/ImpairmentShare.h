#pragma once

namespace pc::engine {

// The two life-expectancy impairments of a case, in years.
struct Impairments {
  double copd = 0.0;   // reduction due to COPD
  double other = 0.0;  // reduction due to other conditions

  friend bool operator==(const Impairments&, const Impairments&) = default;
};

// The impairments re-based onto the current Ogden tables: the change in
// life expectancy between the assessment's edition and the current one
// (`adjustment`, years) is shared between them in proportion to their
// size. No change leaves them as they are; with no impairments there is
// nothing to share and both are 0. Unrounded: the caller stores them.
Impairments shareOgdenAdjustment(double adjustment, Impairments assessed);

}  // namespace pc::engine
