// `pcprobe case FILE --validate`: realistic case files validated by the
// engine bound to the sample pension data, as the program validates them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

// Validates case files from two folders, the engine's own and the one beside this test, and
// compares the whole printed output. validate() fixes the date at 2024-06-01, so ages and periods
// do not drift with the clock, and adds a --get pair for each wanted name. A validation that fails
// or warns is still an answer here: the command exits with 0 and the outcome is read from
// ValidationResult.
std::filesystem::path sourceFolder() { return PC_TEST_SOURCE_DIR; }

Outcome validate(const std::filesystem::path& file, const std::vector<std::string>& gets = {}) {
  std::vector<std::string> args = {"--today", "2024-06-01", "case", file.string(), "--validate"};
  for (const auto& name : gets) {
    args.push_back("--get");
    args.push_back(name);
  }
  return probe(std::move(args));
}

constexpr const char* kClean = "ValidationResult=1\nValidateMsg=\nValidateWarning=\nWarnings=\n";

TEST(CaseValidateCommand, EveryKindOfRealisticCaseValidatesClean) {
  const auto engineCases = sourceFolder() / ".." / ".." / "engine" / "tests" / "cases";
  for (const auto& file :
       {engineCases / "mps-live.case", engineCases / "mps-deceased.case",
        engineCases / "bcsss-live.case", engineCases / "cmcps-live.case",
        engineCases / "small-mine.case", engineCases / "contractor.case",
        sourceFolder() / "cases" / "mps-deceased.case"}) {
    SCOPED_TRACE(file.filename().string());
    const Outcome o = validate(file);
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Equality, not a prefix: with no --get, these four lines must be all that is printed.
    EXPECT_EQ(o.out, kClean);
  }
}

TEST(CaseValidateCommand, TheDerivedCaseValuesCanBeRead) {
  const Outcome o =
      validate(sourceFolder() / "cases" / "mps-deceased.case",
               {"CA", "ADoD", "AgeDoD", "UELD", "IELD", "EDoD", "LSD", "DPSL", "LastEmpText",
                "DataAgeWarning"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  // The expected values hang together: from ADoD 2019-02-11, 14.4 years is 14 years to 2033-02-11
  // and 0.4 of a year, 146 days, to EDoD 2033-07-07.
  EXPECT_EQ(o.out, std::string(kClean) +
                       "CA=False\nADoD=2019-02-11\nAgeDoD=74.444\nUELD=14.4\nIELD=14.4\n"
                       "EDoD=2033-07-07\nLSD=True\nDPSL=1991-06-28\nLastEmpText=British Coal\n"
                       "DataAgeWarning=\n");
}

// The sample data's own tables decide whether a deceased miner's
// impairments add up: the life he lost at 74 is 15 years, not 6.
TEST(CaseValidateCommand, ImpairmentsThatDoNotAddUpAreTheEnginesError) {
  const Outcome o = validate(sourceFolder() / ".." / ".." / "engine" / "tests" / "cases" /
                             "mps-deceased-impairments-short.case");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  // The doubled backslash expects a literal \n in the output, so a message with a line break still
  // takes one line. The impairments 0+6 make 6, short of the 15 needed.
  EXPECT_EQ(o.out,
            "ValidationResult=4\nValidateMsg=\\nThe total impairments (0+6) do not add up to "
            "actual adjusted loss of life expectancy (15 at age on death of 74)\n"
            "ValidateWarning=\nWarnings=\n");
}

TEST(CaseValidateCommand, AWarningStopsTheEngineWithTheRecordsResult) {
  const Outcome o = validate(sourceFolder() / "cases" / "mps-impairments-unconfirmed.case",
                             {"ImpC"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  // A warning gives result 2 and fills ValidateWarning, leaving ValidateMsg empty; the --get value
  // is still printed after it.
  EXPECT_EQ(o.out,
            "ValidationResult=2\nValidateMsg=\nValidateWarning=\\nTotal reduction in life "
            "expectancy is greater than 30 years - this needs confirmation\nWarnings=\nImpC=0\n");
}

}  // namespace
}  // namespace pc::probe
