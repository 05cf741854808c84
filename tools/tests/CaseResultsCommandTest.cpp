// `pcprobe case --get`: the engine's results, factors and calculation values
// read by name, as a loaded but not yet calculated case leaves them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/support/TempFolder.h"
#include "tools/pcprobe/Probe.h"

namespace pc::probe {
namespace {

// Reads engine values by name from a case that gives nothing but a claimant's name and is neither
// validated nor calculated. Each probe() call writes the case file afresh, runs the command and
// leaves its text in out_ and err_ for the test to compare.
class CaseResultsCommand : public ::testing::Test {
 protected:
  int probe(const std::vector<std::string>& gets) {
    std::ofstream(file_) << "ClaimantName=Joe Bloggs\n";
    std::vector<std::string> args = {"--today", "2009-01-04", "case", file_};
    for (const auto& name : gets) {
      args.push_back("--get");
      args.push_back(name);
    }
    // The streams are members, so without this a second call in one test would add to the first
    // one's text.
    out_.str({});
    err_.str({});
    return run(args, out_, err_);
  }

  // Must stay above file_, whose initialiser uses it: members are initialised in declaration
  // order.
  pc::testing::TempFolder folder_;
  const std::string file_ = (folder_.path() / "claimant.case").string();
  std::ostringstream out_, err_;
};

TEST_F(CaseResultsCommand, ReadsResultsAndValuesByNameInAnyCase) {
  ASSERT_EQ(probe({"MPSArraySize", "ciserpsarraysize", "TotalLossA", "PIP", "CITSL", "DLSPC",
                   "YSPCP", "SPAdj"}),
            0)
      << err_.str();
  // Names are echoed as typed, hence the lower-case ciserpsarraysize. DLSPC equals the --today
  // date.
  EXPECT_EQ(out_.str(),
            "ValidationResult=0\nValidateMsg=\nValidateWarning=\nWarnings=\n"
            "MPSArraySize=-1\nciserpsarraysize=-1\nTotalLossA=0\nPIP=False\nCITSL=0\n"
            "DLSPC=2009-01-04\nYSPCP=0\nSPAdj=0\n");
}

TEST_F(CaseResultsCommand, AFactorNotYetSetIsTheEnginesError) {
  EXPECT_EQ(probe({"FactorM"}), 1);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "error 340: 0x80040154(340): Unexpected error - Factor M has not been set []\n");
}

}  // namespace
}  // namespace pc::probe
