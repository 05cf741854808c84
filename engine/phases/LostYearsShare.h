#pragma once
// What the lost-years phases (the schemes' pensions, SERPS, the state basic
// pension) share.

namespace pc::engine {

// Half of the pension lost over the lost years goes on the claimant's own
// living expenses; the claim is for the other half.
inline constexpr double kLostYearsShare = 0.5;

}  // namespace pc::engine
