#include "PCError.h"

#include "common/core/MessageTables.h"

namespace pc::engine {
namespace {

constexpr MessageEntry kMessages[] = {
    {600, "If specifying Standard period for other work then do not specify start/end dates"},
    {601, "The system has tried to used a built in model parameter that has not been set"},
    {900, "Invalid Grade specified"},
    {901, "The property does not apply to the case's circumstances"},
    {902, "An invalid date has been given"},
    {903, "An invalid date of calculation has been given"},
    {904, "An invalid date of move to lighter work has been given"},
    {905, "An invalid date of joining other employment has been given"},
    {906, "An invalid date of leaving other employment has been given"},
    {907, "An invalid miner's date of death has been given"},
    {908, "An invalid spouse's date of birth has been given"},
    {909, "An invalid spouse's date of death has been given"},
    {910, "An invalid miner's date of birth has been given"},
    {911, "An invalid date of entering MPS has been given"},
    {912, "An invalid date of leaving MPS has been given"},
    {913, "An invalid start strike date has been given"},
    {914, "An invalid end strike date has been given"},
    {915, "An invalid date from which earnings loss was paid has been given"},
    {916, "You have specified an invalid Ogden Version"},
    {917, "You have specified an invalid last employer value"},
    {918, "An invalid actual date of leaving coal industry has been given"},
    {919, "An invalid expected date of leaving coal industry has been given"},
    {920, kNoRetirementDateData},
    {921, "Error calculating cumulative interpolated past loss"},
    {922, "An invalid date of leaving BCSSS has been given"},
    {923, "An invalid date of entering BCSSS has been given"},
    {924, "An invalid date of leaving SERPS pension has been given"},
    {925, "An invalid date of entering SERPS pension has been given"},
    {931, "The CM property to indicate if the claimant is married has been superceded by the "
          "Married property"},
    {932, " The life expectancy adjustment can only be +1, 0 or -1 year"},
    {933, "An invalid date of entry to final period of employment with Contractor has been "
          "given"},
    {934, "An invalid date of leaving CMCPS has been given"},
    {935, "An invalid date of entering CMCPS has been given"},
    {936, "The pension data hold no court interest rate for the period"},
    {1000, "Additional Factor C in PI2 calculation has come out as zero and would cause a "
           "divide by zeror error"},
    {2000, "The Validate function must be performed before calculating and must have passed"},
};

constexpr int32_t kDataTooOld = 930;

}  // namespace

std::string PCErrorDescription(int32_t number) {
  if (number == kDataTooOld)
    return "The pension data database you are using is older than the minimum version (which is " +
           std::to_string(kMinimumDataVersion) + ")";
  return std::string(findMessage(kMessages, number).value_or(kUnexpectedError));
}

}  // namespace pc::engine
