/*
 * Pins down how a Variant converts to numbers, text, dates and Booleans, how two of them compare,
 * and how Currency keeps a scaled whole number. Conversions that succeed are compared with exact
 * results; those that cannot go through errorNumberOf, which runs the action and hands back the
 * number of the error raised.
 */
#include "common/core/Variant.h"

#include <gtest/gtest.h>

#include "common/tests/support/RaisedError.h"

namespace pc {
namespace {

using pc::testing::errorNumberOf;

TEST(Variant, ConvertsBetweenTypes) {
  EXPECT_EQ(Variant().toDouble(), 0.0);
  // True counts as -1, the Visual Basic convention, not 1.
  EXPECT_EQ(Variant(true).toDouble(), -1.0);
  EXPECT_EQ(Variant(int16_t{7}).toInt32(), 7);
  EXPECT_EQ(Variant("1,234.5").toDouble(), 1234.5);
  EXPECT_EQ(Variant(" 42 ").toInt16(), 42);
  EXPECT_EQ(Variant(2.5).toInt16(), 2);  // whole numbers round half to even
  EXPECT_EQ(Variant(3.5).toInt32(), 4);
  EXPECT_TRUE(Variant("true").toBool());
  EXPECT_FALSE(Variant("0").toBool());
  EXPECT_EQ(Variant("14/03/2005").toDate(), Date::fromYmd(2005, 3, 14));
  EXPECT_EQ(Variant("2005-03-14").toDate(), Date::fromYmd(2005, 3, 14));
  EXPECT_EQ(Variant(38425.75).toDate(), Date::fromYmd(2005, 3, 14));  // the time goes
  // A tie at the fourth place: 12.34565 goes to the even 12.3456, not 12.3457.
  EXPECT_EQ(Variant(Currency::fromDouble(12.34565)).toDouble(), 12.3456);
}

TEST(Variant, TextOfEachType) {
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_EQ(Variant(true).toString(), "True");
  EXPECT_EQ(Variant(0.1).toString(), "0.1");
  EXPECT_EQ(Variant(1.0 / 3.0).toString(), "0.333333333333333");
  EXPECT_EQ(Variant(1e20).toString(), "1E+20");
  EXPECT_EQ(Variant(300.0).toString(), "300");
  EXPECT_EQ(Variant(0.00001).toString(), "1E-5");
  EXPECT_EQ(Variant(123456789012345678.0).toString(), "1.23456789012346E+17");
  // The sum lies slightly above 0.3 in binary; text keeps at most 15 significant digits, which
  // hides the difference.
  EXPECT_EQ(Variant(0.1 + 0.2).toString(), "0.3");
  EXPECT_EQ(Variant(-2.5).toString(), "-2.5");
  EXPECT_EQ(Variant(Date::fromYmd(2009, 1, 4)).toString(), "04/01/2009");
  EXPECT_EQ(Variant(int32_t{-12}).toString(), "-12");
}

TEST(Variant, BadConversionsRaiseTheirNumbers) {
  // 31/02/2001 has the form of a date but names no day, so it is a mismatch like plain wrong text.
  // 40000 is past the 16-bit limit of 32767, and 3e9 past the 32-bit limit of 2147483647.
  struct Case {
    const char* what;
    std::function<void()> action;
    int number;
  } cases[] = {
      {"Null to number", [] { Variant::null().toDouble(); }, err::InvalidUseOfNull},
      {"Null to text", [] { Variant::null().toString(); }, err::InvalidUseOfNull},
      {"Null to date", [] { Variant::null().toDate(); }, err::InvalidUseOfNull},
      {"text to number", [] { Variant("abc").toDouble(); }, err::TypeMismatch},
      {"text to date", [] { Variant("31/02/2001").toDate(); }, err::TypeMismatch},
      {"text to Boolean", [] { Variant("maybe").toBool(); }, err::TypeMismatch},
      {"big to 16-bit", [] { Variant(40000.0).toInt16(); }, err::Overflow},
      {"big to 32-bit", [] { Variant(3e9).toInt32(); }, err::Overflow},
  };
  for (const auto& c : cases) EXPECT_EQ(errorNumberOf(c.action), c.number) << c.what;
}

TEST(Variant, ComparesByValue) {
  EXPECT_LT(compareVariants(Variant(2.0), Variant(int16_t{3})), 0);
  // A number and a text compare as numbers here, so 3.0 equals "3".
  EXPECT_EQ(compareVariants(Variant(3.0), Variant("3")), 0);
  EXPECT_GT(compareVariants(Variant("b"), Variant("a")), 0);
  EXPECT_EQ(errorNumberOf([] { compareVariants(Variant::null(), Variant(1.0)); }),
            err::InvalidUseOfNull);
}

TEST(Currency, HoldsFourPlacesExactly) {
  // raw() counts ten-thousandths: 0.00005 is half of one and goes to 0, 0.00015 is one and a half
  // and goes to 2.
  EXPECT_EQ(Currency::fromDouble(0.00005).raw(), 0);  // half to even
  EXPECT_EQ(Currency::fromDouble(0.00015).raw(), 2);
  EXPECT_EQ(Currency::fromDouble(-1234.5).toString(), "-1234.5");
  EXPECT_EQ(Currency::fromDouble(7).toString(), "7");
  // Adds 1000 and 2000 ten-thousandths to exactly 3000, so the result equals 0.3, which the same
  // sum in doubles does not.
  EXPECT_EQ((Currency::fromDouble(0.1) + Currency::fromDouble(0.2)).toDouble(), 0.3);
  // Scaled by 10000 this is 1e20, beyond a 64-bit integer.
  EXPECT_EQ(errorNumberOf([] { Currency::fromDouble(1e16); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([] {
              Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1);
            }),
            err::Overflow);
}

}  // namespace
}  // namespace pc
