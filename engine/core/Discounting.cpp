/*
 * Values payments by closed formulas, checking inputs and results so that inf or NaN never reaches
 * a caller.
 */
#include "engine/core/Discounting.h"

#include <cmath>

#include "common/core/Checked.h"

namespace pc::engine {

double discountFactor(double base, double years) {
  return checkFinite(std::pow(checkFinite(base), -checkFinite(years)));
}

double annuityFactor(double base, double years) {
  // Base 1.025 over 10 years: (1 - 0.7812) / 0.02469, about 8.86.
  return checkedDivide(1.0 - discountFactor(base, years), checkFinite(std::log(base)));
}

double deferredAnnuityFactor(double base, double deferYears, double years) {
  return checkFinite(discountFactor(base, deferYears) * annuityFactor(base, years));
}

}  // namespace pc::engine
