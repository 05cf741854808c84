// `pcprobe case FILE --calculate`: the realistic case files calculated by
// the engine bound to the sample pension data, as the program calculates
// them, and read back by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

// Checks that calculating a case either gives readable values or stops cleanly at validation. The
// helper fixes the program's date at 2024-06-01, finds the file under engineCases() and turns each
// wanted name into its own --get pair; the tests then compare exit code, output and error text.
Outcome calculate(const char* file, const std::vector<std::string>& gets) {
  std::vector<std::string> args = {"--today", "2024-06-01", "case",
                                   (engineCases() / file).string(), "--calculate"};
  for (const auto& name : gets) {
    args.push_back("--get");
    args.push_back(name);
  }
  return probe(std::move(args));
}

TEST(CaseCalculateCommand, EveryKindOfRealisticCaseCalculates) {
  for (const char* file : {"mps-live.case", "mps-deceased.case", "bcsss-live.case",
                           "cmcps-live.case", "small-mine.case", "contractor.case"}) {
    SCOPED_TRACE(file);
    const Outcome o = calculate(file, {"PASTLOSS", "Expected.P12", "CMCPSExpected.S9C"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // rfind with position 0 can match only at the start, so this means "begins with".
    // ValidationResult=1 appears although --validate was not given: --calculate validates first.
    EXPECT_EQ(o.out.rfind("ValidationResult=1\nValidateMsg=\nValidateWarning=\nWarnings=", 0), 0u)
        << o.out;
    // The leading newline ties each name to the start of a line; the values themselves are left
    // open.
    for (const char* name : {"\nPASTLOSS=", "\nExpected.P12=", "\nCMCPSExpected.S9C="})
      EXPECT_NE(o.out.find(name), std::string::npos) << name << " in " << o.out;
  }
}

TEST(CaseCalculateCommand, ACaseThatFailsValidationIsNotCalculated) {
  const Outcome o = calculate("mps-deceased-impairments-short.case", {"PASTLOSS"});
  EXPECT_EQ(o.exitCode, 1);
  // Even the validation lines are held back when the calculation is refused.
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err.rfind("error 2000: ", 0), 0u) << o.err;
  EXPECT_NE(o.err.find("The Validate function must be performed before calculating and must "
                       "have passed"),
            std::string::npos)
      << o.err;
}

}  // namespace
}  // namespace pc::probe
