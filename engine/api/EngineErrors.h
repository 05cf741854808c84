#pragma once
#include <cstdint>

// The engine's application error numbers, as hosts see them (in COM form,
// plus 0x80040000). The engine's message table and every raise name them
// here; a new error gets its number here and its text in PCError.cpp.
namespace pc::engine::errors {

// A request made before the engine is ready for it: a factor read before it
// was set, warnings overridden before validation found only warnings.
inline constexpr int32_t OutOfOrder = 340;
inline constexpr int32_t StandardPeriodWithDates = 600;
// A model parameter read before the pension data gave it.
inline constexpr int32_t ParameterNotSet = 601;

// Writes to the case input record that it refuses.
inline constexpr int32_t InvalidGrade = 900;
inline constexpr int32_t DoesNotApply = 901;
inline constexpr int32_t InvalidDate = 902;
inline constexpr int32_t InvalidDateOfCalculation = 903;
inline constexpr int32_t InvalidDateOfLighterWork = 904;
inline constexpr int32_t InvalidDateJoinedOtherWork = 905;
inline constexpr int32_t InvalidDateLeftOtherWork = 906;
inline constexpr int32_t InvalidDateOfDeath = 907;
inline constexpr int32_t InvalidSpouseDateOfBirth = 908;
inline constexpr int32_t InvalidSpouseDateOfDeath = 909;
inline constexpr int32_t InvalidDateOfBirth = 910;
inline constexpr int32_t InvalidDateEnteredMPS = 911;
inline constexpr int32_t InvalidDateLeftMPS = 912;
inline constexpr int32_t InvalidStrikeStart = 913;
inline constexpr int32_t InvalidStrikeEnd = 914;
inline constexpr int32_t InvalidDateOfEarningsLoss = 915;
inline constexpr int32_t InvalidOgdenVersion = 916;
inline constexpr int32_t InvalidLastEmployer = 917;
inline constexpr int32_t InvalidActualDateLeftIndustry = 918;
inline constexpr int32_t InvalidExpectedDateLeftIndustry = 919;
inline constexpr int32_t NoRetirementDateData = 920;
inline constexpr int32_t InterpolatedPastLoss = 921;
inline constexpr int32_t InvalidDateLeftBCSSS = 922;
inline constexpr int32_t InvalidDateEnteredBCSSS = 923;
inline constexpr int32_t InvalidDateLeftSERPS = 924;
inline constexpr int32_t InvalidDateEnteredSERPS = 925;
// The pension data are older than the engine's minimum version.
inline constexpr int32_t DataTooOld = 930;
inline constexpr int32_t MarriedSuperseded = 931;
inline constexpr int32_t InvalidLifeExpectancyAdjustment = 932;
inline constexpr int32_t InvalidDateEnteredContractor = 933;
inline constexpr int32_t InvalidDateLeftCMCPS = 934;
inline constexpr int32_t InvalidDateEnteredCMCPS = 935;
inline constexpr int32_t NoCourtInterest = 936;
// A member kept for old hosts whose write no longer has any use.
inline constexpr int32_t Superseded = 999;
// A scheme's increase-in-payment index has no value before the 65th
// birthday, so the payment increase factor cannot be formed.
inline constexpr int32_t ZeroAdditionalFactorC = 1000;
// Calculate without a passed Validate.
inline constexpr int32_t NotValidated = 2000;

}  // namespace pc::engine::errors
