// `pcprobe case`: a case file loaded into the engine's record through the
// engine component bound to the sample pension data, in-process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/support/TempFolder.h"
#include "tools/pcprobe/Probe.h"

namespace pc::probe {
namespace {

struct Outcome {
  int exitCode;
  std::string out, err;
};

class CaseCommand : public ::testing::Test {
 protected:
  Outcome probeCase(const std::string& caseText, std::vector<std::string> gets = {}) {
    std::ofstream(file_) << caseText;
    std::vector<std::string> args = {"--today", "2009-01-04", "case", file_};
    for (auto& name : gets) {
      args.push_back("--get");
      args.push_back(std::move(name));
    }
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
  }

  pc::testing::TempFolder folder_;
  const std::string file_ = (folder_.path() / "claimant.case").string();
};

TEST_F(CaseCommand, LoadsTheCaseIntoTheEnginesRecord) {
  const Outcome o = probeCase(
      "# a living miner\nClaimantName=Joe Bloggs\nDoB=15/06/1950\nGrade= deputy \nLEAdj=-1\n",
      {"DataInput.DoB", "DataInput.Grade", "DataInput.LEAdj", "DataInput.CoMorbidPct"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out,
            "ValidationResult=0\nValidateMsg=\nValidateWarning=\nWarnings=\n"
            "DataInput.DoB=1950-06-15\nDataInput.Grade=deputy\nDataInput.LEAdj=-1\n"
            "DataInput.CoMorbidPct=-1\n");
}

// The engine's case properties by name, in any case of letters; before a
// validation there is no date of calculation to read.
TEST_F(CaseCommand, ReadsTheEnginesCasePropertiesByName) {
  const Outcome o = probeCase("ClaimantName=Joe Bloggs\n",
                              {"Scheme", "isbritishcoal", "NRD", "SSP", "RateBasis"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out,
            "ValidationResult=0\nValidateMsg=\nValidateWarning=\nWarnings=\n"
            "Scheme=0\nisbritishcoal=True\nNRD=1899-12-30\nSSP=0\nRateBasis=\n");

  const Outcome unset = probeCase("ClaimantName=Joe Bloggs\n", {"Scheme", "DoC"});
  EXPECT_EQ(unset.exitCode, 1);
  EXPECT_EQ(unset.err, "error 380: Invalid property value []\n");
}

TEST_F(CaseCommand, BadInputGivesTheEngineErrorWithItsPlace) {
  const struct {
    std::string line;
    std::string err;
  } cases[] = {
      {"DoB=31/02/1950",
       "error 910: 0x8004038E(910): An invalid miner's date of birth has been given - " + file_ +
           " line 2: DoB [clsInput:DoB Let->]\n"},
      {"Grade=Pit Pony",
       "error 900: 0x80040384(900): Invalid Grade specified - " + file_ +
           " line 2: Grade [clsInput:Grade Let->]\n"},
      {"LastEmp=4",
       "error 917: 0x80040395(917): You have specified an invalid last employer value - " + file_ +
           " line 2: LastEmp []\n"},
      {"ShoeSize=9",
       "error 438: Object doesn't support this property or method - " + file_ +
           " line 2: ShoeSize [ShoeSize]\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = probeCase("ClaimantName=Joe Bloggs\n" + c.line + "\n");
    EXPECT_EQ(o.exitCode, 1) << c.line;
    EXPECT_EQ(o.out, "") << c.line;
    EXPECT_EQ(o.err, c.err);
  }
}

}  // namespace
}  // namespace pc::probe
