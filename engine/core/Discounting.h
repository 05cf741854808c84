#pragma once

// Discounting at the model's rate: `base` is R = 1 + the discount rate,
// and times are in years. A base of 1 (a rate of 0) cannot value an
// annuity, as ln R is then 0: that is division by zero (11), never inf or
// NaN; a base of 0 or below is overflow (6).
namespace pc::engine {

// What one pound due in `years` is worth now: R to the power -years.
double discountFactor(double base, double years);

// One pound a year paid continuously for `years`: (1 - R^-years) / ln R.
double annuityFactor(double base, double years);

// The same annuity starting only after `deferYears`.
double deferredAnnuityFactor(double base, double deferYears, double years);

}  // namespace pc::engine
