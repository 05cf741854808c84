/*
 * Runs the probe inside the test process and compares its exit code and both output texts with
 * tables of expected results. Each row goes through probe() from ProbeTestSupport.h, which gives
 * run() two fresh string streams, so the rows share no captured text. The first test covers the
 * helpers' results; the others cover failures, where standard output must stay empty, and the
 * hiding of the password. Expected fractions are formatted with doubleText, so a change in number
 * formatting moves both sides of those comparisons; ValueTextTest.cpp pins the format itself.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/pcprobe/ValueText.h"
#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

// The arguments leave out the leading "util", which the loop adds. The expected text is the whole
// standard output, with its final newline.
struct UtilCase {
  std::vector<std::string> args;
  std::string expected;
};

// One call of every helper, with arguments whose order matters, so that a
// function wired to the wrong helper or with its arguments swapped shows.
TEST(ProbeUtil, EveryHelperPrintsItsResultUnderItsName) {
  // Where the figures come from: halves round to even, so 2.5 gives 2 and -2.5 gives -2. From 1
  // June back to 1 January 2000 is 152 days, hence -152/366. PeriodLeftProportion matches 92 days
  // (1 July to 30 September) over 274 (1 January to 30 September), 0.3358. The first overlap has
  // its dates reversed and still counts 184 of 365 days, written 1 - 181/365. With the strike left
  // out, 64 days of 1984 remain before it and five years less 63 days after it; with the flag 0
  // the full 6 years count.
  const UtilCase cases[] = {
      {{"RoundTo", "2.345", "2"}, "RoundTo=2.34\n"},
      {{"RoundTo", "2.5", "0"}, "RoundTo=2\n"},
      {{"RoundMoney", "-2.5", "0"}, "RoundMoney=-2\n"},
      {{"DecimalAgeAtDate", "1952-02-29", "2011-02-28", "3"}, "DecimalAgeAtDate=58.997\n"},
      {{"DecimalYears", "2000-06-01", "2000-01-01"},
       "DecimalYears=" + doubleText(-152.0 / 366.0) + "\n"},
      {{"DateInPeriod", "2000-01-01", "2000-12-31", "2000-01-01"}, "DateInPeriod=True\n"},
      {{"DateInPeriod", "2001-01-01", "2000-12-31", "2000-01-01"}, "DateInPeriod=False\n"},
      {{"EarlierOf", "2000-01-02", "2000-01-01"}, "EarlierOf=2000-01-01\n"},
      {{"LaterOf", "2000-01-02", "2000-01-01"}, "LaterOf=2000-01-02\n"},
      {{"DecimalYearsIncludingEndDates", "2000-04-06", "2001-04-05"},
       "DecimalYearsIncludingEndDates=1\n"},
      {{"DayBefore", "2000-03-01"}, "DayBefore=2000-02-29\n"},
      {{"DayAfter", "2000-12-31"}, "DayAfter=2001-01-01\n"},
      {{"YearOf", "1952-02-29"}, "YearOf=1952\n"},
      {{"TaxYearEndBefore", "2001-04-04"}, "TaxYearEndBefore=2000-04-05\n"},
      {{"TaxYear", "2001-04-05"}, "TaxYear=2000\n"},
      {{"YearsPlus", "2000-02-29", "1"}, "YearsPlus=2001-02-28\n"},
      {{"MonthsPlus", "2001-01-31", "1"}, "MonthsPlus=2001-02-28\n"},
      {{"PartialYearsPlus", "2000-03-01", "2.5"}, "PartialYearsPlus=2002-08-31\n"},
      {{"PeriodLeftProportion", "2000-07-01", "2000-09-30"}, "PeriodLeftProportion=0.3358\n"},
      {{"PeriodGoneProportion", "2001-06-30"}, "PeriodGoneProportion=0.4959\n"},
      {{"PeriodBetween", "2000-01-01", "2000-12-31", "0"},
       "PeriodBetween=" + doubleText(364.0 / 366.0) + "\n"},
      {{"PeriodOverlap", "2000-12-31", "2000-01-01", "2000-07-01", "2001-07-01"},
       "PeriodOverlap=" + doubleText(1.0 - 181.0 / 365.0) +
           "\nOverlapStart=2000-07-01\nOverlapEnd=2000-12-31\n"},
      {{"PeriodOverlap", "2000-01-01", "2000-12-31", "2002-01-01", "2001-01-01"},
       "PeriodOverlap=0\nOverlapStart=2001-01-01\nOverlapEnd=2001-01-01\n"},
      {{"StrikeAdjustedPeriod", "1984-01-01", "1990-01-01", "True", "1984-03-05", "1985-03-05"},
       "StrikeAdjustedPeriod=" + doubleText(64.0 / 366.0 + (5.0 - 63.0 / 365.0)) + "\n"},
      {{"StrikeAdjustedPeriod", "1984-01-01", "1990-01-01", "0", "1984-03-05", "1985-03-05"},
       "StrikeAdjustedPeriod=6\n"},
      {{"MaxOfInt", "3", "-4"}, "MaxOfInt=3\n"},
      {{"MaxOfDouble", "1.5", "2.5"}, "MaxOfDouble=2.5\n"},
      {{"MaxOfLong", "-100000", "100000"}, "MaxOfLong=100000\n"},
      {{"MaxOf", "1.5", "2.5"}, "MaxOf=2.5\n"},
      {{"MinOfInt", "3", "-4"}, "MinOfInt=-4\n"},
      {{"MinOfDouble", "1.5", "2.5"}, "MinOfDouble=1.5\n"},
      {{"MinOfLong", "-100000", "100000"}, "MinOfLong=-100000\n"},
      {{"MinOf", "2001-01-01", "2000-01-01"}, "MinOf=2000-01-01\n"},
      // Function names in any case; the output keeps the documented spelling.
      {{"decimalageatdate", "1950-06-15", "2010-06-14", "3"}, "DecimalAgeAtDate=59.997\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"util"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = probe(args);
    EXPECT_EQ(o.exitCode, kExitOk) << c.args[0] << ": " << o.err;
    EXPECT_EQ(o.out, c.expected) << c.args[0];
  }
}

TEST(ProbeErrors, ErrorsPrintNumberDescriptionAndSourceAndNothingElse) {
  // Two kinds of error appear here. Arguments that cannot be converted are reported with the
  // parameter's name, the text given and the source pcprobe; failures inside a helper have empty
  // brackets. 40000 is a valid number but above 32767, the largest Integer, so it gives 6 and not
  // 13. A bad --today fails even for YearOf, which is given its own date.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"util", "DecimalAgeAtDate", "1950-02-30", "2010-06-14", "3"},
       "error 13: Type mismatch: DateOfBirth \"1950-02-30\" is not a date (yyyy-mm-dd) "
       "[pcprobe]\n"},
      {{"util", "RoundTo", "2,5", "0"},
       "error 13: Type mismatch: Value \"2,5\" is not a number [pcprobe]\n"},
      {{"util", "YearsPlus", "2000-01-01", "40000"},
       "error 6: Overflow: Years \"40000\" is out of range for an Integer [pcprobe]\n"},
      // Errors of the helpers themselves keep their own (empty) source.
      {{"util", "DayAfter", "9999-12-31"}, "error 6: Overflow []\n"},
      {{"util", "MaxOf", "<null>", "1"}, "error 94: Invalid use of Null []\n"},
      {{"--today", "2024-02-30", "util", "YearOf", "2000-01-01"},
       "error 13: Type mismatch: --today \"2024-02-30\" is not a date (yyyy-mm-dd) "
       "[pcprobe]\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = probe(c.args);
    EXPECT_EQ(o.exitCode, kExitError) << c.err;
    EXPECT_EQ(o.out, "") << c.err;
    EXPECT_EQ(o.err, c.err);
  }
}

TEST(ProbeErrors, BadUsageExitsTwoWithAUsageLine) {
  // Covers missing commands, unknown names, options without their value, and too few or too many
  // arguments. The rows naming a.case must end with the usage code, not with an error about the
  // file.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"--verbose", "version"},
      {"--data"},
      {"--link", "QVRPData2.PCData"},
      {"util"},
      {"util", "NoSuchHelper", "1"},
      {"util", "DecimalYears", "2000-01-01"},
      {"util", "DayAfter", "2000-01-01", "2000-01-02"},
      {"version", "extra"},
      {"params", "extra"},
      {"data"},
      {"case"},
      {"case", "a.case", "b.case"},
      {"case", "a.case", "--get"},
      {"case", "a.case", "--frobnicate"},
  };
  for (const auto& args : cases) {
    const Outcome o = probe(args);
    // args[0] does not exist for the empty row, so that row gets a label of its own.
    const std::string shown = args.empty() ? "(none)" : args[0] + " ...";
    EXPECT_EQ(o.exitCode, kExitUsage) << shown;
    EXPECT_EQ(o.out, "") << shown;
    EXPECT_NE(o.err.find("usage: pcprobe"), std::string::npos) << shown << ": " << o.err;
  }
}

// The password never shows, even where a component echoes it back.
TEST(ProbeErrors, ThePasswordIsMaskedInErrors) {
  const Outcome o = probe({"--password", "s3cret", "--link", "s3cret.PCData", "params"});
  EXPECT_EQ(o.exitCode, kExitError);
  EXPECT_EQ(o.err.find("s3cret"), std::string::npos) << o.err;
  // Shows that the name did reach the message and that just the password part was replaced.
  // Without this, an empty error text would pass the check above.
  EXPECT_NE(o.err.find("***.PCData"), std::string::npos) << o.err;
}

// Hidden where it stands as a whole, before or after --password on the
// command line, and only there: a one-letter password garbles nothing.
TEST(ProbeErrors, ThePasswordIsHiddenAsAWholeWhereverItIsShown) {
  const struct {
    std::vector<std::string> args;
    int exitCode;
    std::string err;  // exactly, or its start when it ends with "..."
  } cases[] = {
      {{"--password", "hunter2", "hunter2"}, kExitUsage, "pcprobe: unknown command ***\n..."},
      {{"--password", "hunter2", "util", "DecimalYears", "hunter2", "2000-01-01"}, kExitError,
       "error 13: Type mismatch: FromDate \"***\" is not a date (yyyy-mm-dd) [pcprobe]\n"},
      {{"--today", "2010-13-01", "--password", "2010-13-01", "version"}, kExitError,
       "error 13: Type mismatch: --today \"***\" is not a date (yyyy-mm-dd) [pcprobe]\n"},
      {{"--password", "e", "util", "DecimalYears", "2000-01-01", "2000-13-01"}, kExitError,
       "error 13: Type mismatch: ToDate \"2000-13-01\" is not a date (yyyy-mm-dd) [pcprobe]\n"},
      {{"--password", "e", "--data", "/nonexistent/e/PENDATA.MDB", "params"}, kExitError,
       "error 3024: 0x80040BD0(3024): Could not find file '/nonexistent/***/PENDATA.MDB'. - "
       "Opening the data database /nonexistent/***/PENDATA.MDB with options: ..."},
      {{"--password", "hunter2", "--data", "/nonexistent/hunter2/PENDATA.MDB", "params"},
       kExitError,
       "error 3024: 0x80040BD0(3024): Could not find file '/nonexistent/***/PENDATA.MDB'..."},
  };
  for (const auto& c : cases) {
    const Outcome o = probe(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(o.exitCode, c.exitCode);
    EXPECT_EQ(o.out, "");
    // The three dots are a marker in the table and not part of the message, so they are cut off
    // before the prefix is compared.
    if (c.err.ends_with("...")) {
      EXPECT_TRUE(o.err.starts_with(c.err.substr(0, c.err.size() - 3))) << o.err;
    } else {
      EXPECT_EQ(o.err, c.err);
    }
    // Also covers the rest of the message in the rows where just the start is compared.
    EXPECT_EQ(o.err.find("hunter2"), std::string::npos) << o.err;
  }
}

}  // namespace
}  // namespace pc::probe
