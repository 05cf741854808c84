/*
 * Turns an application error number into the text a user or host reads. A number is first compared
 * with the one error whose text is built at run time, then looked up in a constant table, and
 * falls back to a general text when neither knows it. ErrorHandler::messageText passes its numbers
 * straight here, so a change of wording shows in the errors the engine raises. No state is kept
 * between calls.
 */
#include "PCError.h"

#include "common/core/MessageTables.h"
#include "engine/api/EngineErrors.h"

namespace pc::engine {
namespace {

// Each entry pairs a number with a fixed text, so a message that needs a value from the case or
// the program cannot be held here. A new error number needs its own entry, or it is reported with
// the general text. The texts spelled out here end without a full stop, and a step text that the
// handler appends after " - " reads on from them.
constexpr MessageEntry kMessages[] = {
    {errors::StandardPeriodWithDates,
     "If specifying Standard period for other work then do not specify start/end dates"},
    {errors::ParameterNotSet,
     "The system has tried to used a built in model parameter that has not been set"},
    {errors::InvalidGrade, "Invalid Grade specified"},
    {errors::DoesNotApply, "The property does not apply to the case's circumstances"},
    {errors::InvalidDate, "An invalid date has been given"},
    {errors::InvalidDateOfCalculation, "An invalid date of calculation has been given"},
    {errors::InvalidDateOfLighterWork, "An invalid date of move to lighter work has been given"},
    {errors::InvalidDateJoinedOtherWork,
     "An invalid date of joining other employment has been given"},
    {errors::InvalidDateLeftOtherWork,
     "An invalid date of leaving other employment has been given"},
    {errors::InvalidDateOfDeath, "An invalid miner's date of death has been given"},
    {errors::InvalidSpouseDateOfBirth, "An invalid spouse's date of birth has been given"},
    {errors::InvalidSpouseDateOfDeath, "An invalid spouse's date of death has been given"},
    {errors::InvalidDateOfBirth, "An invalid miner's date of birth has been given"},
    {errors::InvalidDateEnteredMPS, "An invalid date of entering MPS has been given"},
    {errors::InvalidDateLeftMPS, "An invalid date of leaving MPS has been given"},
    {errors::InvalidStrikeStart, "An invalid start strike date has been given"},
    {errors::InvalidStrikeEnd, "An invalid end strike date has been given"},
    {errors::InvalidDateOfEarningsLoss,
     "An invalid date from which earnings loss was paid has been given"},
    {errors::InvalidOgdenVersion, "You have specified an invalid Ogden Version"},
    {errors::InvalidLastEmployer, "You have specified an invalid last employer value"},
    {errors::InvalidActualDateLeftIndustry,
     "An invalid actual date of leaving coal industry has been given"},
    {errors::InvalidExpectedDateLeftIndustry,
     "An invalid expected date of leaving coal industry has been given"},
    {errors::NoRetirementDateData, kNoRetirementDateData},
    {errors::InterpolatedPastLoss, "Error calculating cumulative interpolated past loss"},
    {errors::InvalidDateLeftBCSSS, "An invalid date of leaving BCSSS has been given"},
    {errors::InvalidDateEnteredBCSSS, "An invalid date of entering BCSSS has been given"},
    {errors::InvalidDateLeftSERPS, "An invalid date of leaving SERPS pension has been given"},
    {errors::InvalidDateEnteredSERPS, "An invalid date of entering SERPS pension has been given"},
    {errors::MarriedSuperseded,
     "The CM property to indicate if the claimant is married has been superceded by the "
     "Married property"},
    {errors::InvalidLifeExpectancyAdjustment,
     " The life expectancy adjustment can only be +1, 0 or -1 year"},
    {errors::InvalidDateEnteredContractor,
     "An invalid date of entry to final period of employment with Contractor has been "
     "given"},
    {errors::InvalidDateLeftCMCPS, "An invalid date of leaving CMCPS has been given"},
    {errors::InvalidDateEnteredCMCPS, "An invalid date of entering CMCPS has been given"},
    {errors::NoCourtInterest, "The pension data hold no court interest rate for the period"},
    {errors::ZeroAdditionalFactorC,
     "Additional Factor C in PI2 calculation has come out as zero and would cause a "
     "divide by zeror error"},
    {errors::NotValidated,
     "The Validate function must be performed before calculating and must have passed"},
};

}  // namespace

std::string PCErrorDescription(int32_t number) {
  // Handled before the table because the text contains the minimum version: with
  // kMinimumDataVersion at 51 it ends in "(which is 51)", and raising the constant changes the
  // message with it.
  if (number == errors::DataTooOld)
    return "The pension data database you are using is older than the minimum version (which is " +
           std::to_string(kMinimumDataVersion) + ")";
  // An unknown number is no failure here, so reporting an error does not raise a second one for
  // want of a text. The result is a string of its own, which the caller may keep or extend.
  return std::string(findMessage(kMessages, number).value_or(kUnexpectedError));
}

}  // namespace pc::engine
