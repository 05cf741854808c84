/*
 * Checks the texts that PCErrorDescription gives for error numbers. Numbers it has no text for
 * share one fallback, and the others are compared character for character, so any change of
 * wording must be made here too.
 */
#include "engine/errors/PCError.h"

#include <gtest/gtest.h>

namespace pc::engine {
namespace {

// The list covers the gap between 925 and 930, zero, a negative number, and 340, which the output
// writer raises.
TEST(PCErrorDescription, NumbersWithoutTextAreUnexpected) {
  for (const int32_t n : {926, 927, 928, 929, 0, 999, 340, 380, 1001, 2001, -1})
    EXPECT_EQ(PCErrorDescription(n), "Unexpected error") << n;
}

TEST(PCErrorDescription, Texts) {
  EXPECT_EQ(PCErrorDescription(930),
            "The pension data database you are using is older than the minimum version (which "
            "is 51)");
  // The leading space is part of the text.
  EXPECT_EQ(PCErrorDescription(932),
            " The life expectancy adjustment can only be +1, 0 or -1 year");
  EXPECT_EQ(PCErrorDescription(600),
            "If specifying Standard period for other work then do not specify start/end dates");
  EXPECT_EQ(PCErrorDescription(925), "An invalid date of entering SERPS pension has been given");
  EXPECT_EQ(PCErrorDescription(935), "An invalid date of entering CMCPS has been given");
  EXPECT_EQ(PCErrorDescription(1000),
            "Additional Factor C in PI2 calculation has come out as zero and would cause a "
            "divide by zeror error");
  EXPECT_EQ(PCErrorDescription(2000),
            "The Validate function must be performed before calculating and must have passed");
  EXPECT_EQ(PCErrorDescription(920),
            "No normal retirement date data found. The normal retirement date table only deals "
            "with birthdays post 1 Jan 1800");
}

}  // namespace
}  // namespace pc::engine
