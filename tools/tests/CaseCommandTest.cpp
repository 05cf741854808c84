// `pcprobe case`: a case file loaded into the engine's record through the
// engine component bound to the sample pension data, in-process.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/tests/support/TempFolder.h"
#include "tools/pcprobe/Probe.h"
#include "tools/tests/ProbeTestSupport.h"

namespace pc::probe {
namespace {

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

// Editors on some systems start a UTF-8 file with a byte-order mark.
TEST_F(CaseCommand, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
  const Outcome o = probeCase("\xEF\xBB\xBF" "DoB=1950-06-15\nGrade=Deputy\n", {"DataInput.DoB"});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_TRUE(o.out.ends_with("DataInput.DoB=1950-06-15\n")) << o.out;
  // Anywhere else it is a character like any other.
  const Outcome inside = probeCase("ClaimantName=Joe\n\xEF\xBB\xBF" "DoB=1950-06-15\n");
  EXPECT_EQ(inside.exitCode, 1);
  EXPECT_TRUE(inside.err.starts_with("error 438: ")) << inside.err;
}

// A case file is read up to its limit and no further: a device that never
// ends is refused like a file that is too large.
TEST_F(CaseCommand, ACaseFileLargerThanOneMebibyteIsRefused) {
  const std::string comment = "# " + std::string(1022, 'x') + "\n";  // 1 KiB a line
  std::string atLimit = "ClaimantName=Joe Bloggs\n";
  while (atLimit.size() + comment.size() <= 1024 * 1024) atLimit += comment;
  atLimit += std::string(1024 * 1024 - atLimit.size() - 1, '#') + "\n";
  ASSERT_EQ(atLimit.size(), 1024u * 1024u);
  EXPECT_EQ(probeCase(atLimit).exitCode, 0);

  const std::string tooLarge =
      "error 5: Invalid procedure call or argument - " + file_ +
      " is larger than a case file may be (1048576 bytes) [CaseFile]\n";
  const Outcome oneMore = probeCase(atLimit + "#");
  EXPECT_EQ(oneMore.exitCode, 1);
  EXPECT_EQ(oneMore.err, tooLarge);

  std::ostringstream out, err;
  const std::vector<std::string> endless = {"case", "/dev/zero"};
  EXPECT_EQ(run(endless, out, err), 1);
  EXPECT_EQ(err.str(), "error 5: Invalid procedure call or argument - /dev/zero is larger than a "
                       "case file may be (1048576 bytes) [CaseFile]\n");
}

}  // namespace
}  // namespace pc::probe
