// The statement's formatters: the pattern formatters of clsPenUtil, its code
// texts and the regional number and percent formats.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "common/core/Error.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/RaisedError.h"
#include "engine/util/RegionalFormat.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

using pc::testing::errorNumberOf;
using pc::testing::ymd;

// Checks the text that comes back for given values, codes and patterns, and the error number
// raised where a pattern or figure is refused. The calls share this one const object and pass in
// all they need, so no test depends on the order of another. It sits at namespace scope so that
// the lambdas without captures below can use it.
const clsPenUtil util;

// One row of the pattern table; expected is the whole text, so sign, currency sign and separators
// all count.
struct PatternCase {
  double value;
  const char* pattern;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PatternCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PatternCase& c, std::ostream* os) {
  *os << c.value << " in \"" << c.pattern << "\"";
}

class NumberPatterns : public ::testing::TestWithParam<PatternCase> {};

// The three number formatters behave alike whatever their name.
TEST_P(NumberPatterns, EveryNumberFormatterGivesThePatternsText) {
  const PatternCase c = GetParam();
  EXPECT_EQ(util.FormatMoney(c.value, c.pattern), c.expected);
  EXPECT_EQ(util.FormatNumber(c.value, c.pattern), c.expected);
  EXPECT_EQ(util.FormatPercent(c.value, c.pattern), c.expected);
}

// Percent patterns multiply by 100, so 0.05 gives 5.00%. The pattern "#,##" has no compulsory
// digit: 0.3 rounds to 0 and leaves an empty text, while "£#,##0" still gives £0.
INSTANTIATE_TEST_SUITE_P(
    Figures, NumberPatterns,
    ::testing::Values(
        PatternCase{1234.4, "£#,##0", "£1,234"}, PatternCase{0, "£#,##0", "£0"},
        PatternCase{-56789.6, "£#,##0", "-£56,790"},
        PatternCase{999999.6, "£#,##0", "£1,000,000"},
        // A loss that rounds to nothing shows no minus sign.
        PatternCase{-0.4, "£#,##0", "£0"}, PatternCase{1234.567, "#,#0.00", "1,234.57"},
        PatternCase{0.5, "#,#0.00", "0.50"},
        // A decimal half rounds away from zero, though 2.345 lies below it in binary.
        PatternCase{2.345, "#,#0.00", "2.35"}, PatternCase{-2.345, "#,#0.00", "-2.35"},
        PatternCase{1234567.891, "#,#0.00", "1,234,567.89"},
        PatternCase{1.23456, "#,#0.0000", "1.2346"}, PatternCase{53.4, "#,##", "53"},
        PatternCase{1234, "#,##", "1,234"}, PatternCase{0, "#,##", ""},
        PatternCase{0.3, "#,##", ""}, PatternCase{-0.3, "#,##", ""},
        PatternCase{0.05, "#,#0.00%", "5.00%"}, PatternCase{1, "#,#0.00%", "100.00%"},
        PatternCase{1.5, "#,#0.00%", "150.00%"}, PatternCase{-0.025, "#,#0.00%", "-2.50%"},
        PatternCase{0.0123456, "#,#0.0000%", "1.2346%"}));

TEST(DatePattern, ShowsDayMonthAbbreviationAndYear) {
  EXPECT_EQ(util.FormatDate(ymd(1988, 4, 6), "dd mmm yyyy"), "06 Apr 1988");
  EXPECT_EQ(util.FormatDate(ymd(2004, 3, 1), "dd mmm yyyy"), "01 Mar 2004");
  // The engine's unset date is shown as the day it stands for.
  EXPECT_EQ(util.FormatDate(Date(), "dd mmm yyyy"), "30 Dec 1899");
}

// A pattern is matched as a whole, not interpreted. "dd mmm yyyy" works for dates but is refused
// for money, and "£#,##0.00" is refused although it only adds decimals to a known pattern.
TEST(Patterns, OnlyTheStatementsPatternsAreKnown) {
  EXPECT_EQ(errorNumberOf([] { util.FormatDate(ymd(2004, 3, 1), "dd/mm/yyyy"); }), err::InvalidCall);
  for (const char* pattern : {"", "#,##0", "£#,##0.00", "0.00%", "dd mmm yyyy", "Yes/No"})
    EXPECT_EQ(errorNumberOf([&] { util.FormatMoney(1, pattern); }), err::InvalidCall) << pattern;
}

TEST(Patterns, AFigureThatIsNoNumberRaisesOverflow) {
  // Neither infinity nor NaN has digits to show, so both must raise an error and give no text.
  const double bad[] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (double value : bad)
    EXPECT_EQ(errorNumberOf([&] { util.FormatNumber(value, "#,#0.00"); }), err::Overflow);
  EXPECT_EQ(errorNumberOf([] { regionalNumber(std::numeric_limits<double>::infinity()); }),
            err::Overflow);
}

struct CodeCase {
  int32_t code;
  const char* leaveReason;
  const char* sex;
  const char* jurisdiction;
};

// Out-of-range codes are no error: they take the formatter's last text.
TEST(CodeTexts, EachCodeHasItsTextAndAnyOtherTheFallback) {
  // The rows run from one below the lowest code to one above the highest leaving reason. The
  // fallback for sex is Female: only -1 gives Male here, so 0 and 6 both read Female.
  const CodeCase cases[] = {
      {-1, "Unknown", "Male", "??"},
      {0, "Unknown", "Female", "??"},
      {1, "Voluntary", "Female", "England/Wales"},
      {2, "Redundancy", "Female", "Scotland"},
      {3, "Incapacity Retirement", "Female", "??"},
      {4, "Death", "Female", "??"},
      {5, "Retirement", "Female", "??"},
      {6, "Unknown", "Female", "??"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util.FormatLeaveReason(c.code), c.leaveReason) << c.code;
    EXPECT_EQ(util.FormatSex(c.code), c.sex) << c.code;
    EXPECT_EQ(util.FormatJurisdiction(c.code), c.jurisdiction) << c.code;
  }
  EXPECT_EQ(util.YesNo(true), "Yes");
  EXPECT_EQ(util.YesNo(false), "No");
}

// Without a second argument two decimals are shown. Halves round away from zero, so 0.125 gives
// 0.13 and -1234.5 with no decimals gives -1,235. A negative that rounds to zero loses its sign,
// as -0.001 shows.
TEST(RegionalFormats, NumberAndPercentInTheEnglishSettings) {
  EXPECT_EQ(regionalNumber(63.5, 3), "63.500");
  EXPECT_EQ(regionalNumber(1234.5), "1,234.50");
  EXPECT_EQ(regionalNumber(0.125), "0.13");
  EXPECT_EQ(regionalNumber(-1234.5, 0), "-1,235");
  EXPECT_EQ(regionalNumber(-0.001), "0.00");
  EXPECT_EQ(regionalPercent(1.05), "105.00%");
  EXPECT_EQ(regionalPercent(0.0125), "1.25%");
}

}  // namespace
}  // namespace pc::engine
