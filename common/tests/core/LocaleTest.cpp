/*
 * Turns dates and numbers into British text and back: formatting must give the exact string, and
 * parsing gives a value, or an empty optional when the text as a whole does not fit.
 */
#include "common/core/Locale.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(Locale, FormatsDatesTheBritishWay) {
  const Date d = Date::fromYmd(2009, 1, 4);
  EXPECT_EQ(locale::shortDate(d), "04/01/2009");
  EXPECT_EQ(locale::formatDate(d, "dd mmm yyyy"), "04 Jan 2009");
  EXPECT_EQ(locale::formatDate(d, "d mmmm yyyy"), "4 January 2009");
  EXPECT_EQ(locale::formatDate(d, "dddd d/m/yy"), "Sunday 4/1/09");
}

TEST(Locale, ReadsDatesInTheUsualForms) {
  const Date expected = Date::fromYmd(1950, 6, 15);
  for (const char* text : {"15/06/1950", "15/6/1950", " 1950-06-15 ", "15 Jun 1950", "15 june 1950"})
    EXPECT_EQ(locale::parseDate(text), expected) << text;
  for (const char* text : {"", "06/15/1950", "15/06/50", "15 Jnu 1950", "29/02/2001", "tomorrow",
                           "15/06/1950x", "15//1950"})
    EXPECT_FALSE(locale::parseDate(text).has_value()) << text;
}

TEST(Locale, Numbers) {
  // Both 1234567.125 and -1234.5 lie exactly on a half and go to the even digit, giving
  // 1,234,567.12 and -1,234.
  EXPECT_EQ(locale::formatNumber(1234567.125, 2, true), "1,234,567.12");
  // The sign goes when the rounded value is zero.
  EXPECT_EQ(locale::formatNumber(-0.004, 2, false), "0.00");
  EXPECT_EQ(locale::formatNumber(-1234.5, 0, true), "-1,234");
  EXPECT_EQ(locale::parseNumber("-1,234.5"), -1234.5);
  EXPECT_EQ(locale::parseNumber("1e3"), 1000.0);
  EXPECT_EQ(locale::parseNumber("+.5"), 0.5);
  // 1e999 is past a double's range and is refused, not read as infinity.
  for (const char* text : {"", "1.2.3", "12a", "1e", "-", ",1", "1e999"})
    EXPECT_FALSE(locale::parseNumber(text).has_value()) << text;
}

}  // namespace
}  // namespace pc
