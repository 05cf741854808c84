// The statement's body values of realistic cases, validated by an engine
// bound to the sample pension data: validation alone settles the ages, life
// expectancies and impairments.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "common/core/Services.h"
#include "engine/api/CaseFile.h"
#include "engine/input/clsInput.h"
#include "engine/output/clsOutput.h"
#include "engine/pcalc/PCalc.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::engine {
namespace {

// The source tree's root, two folders above these tests.
const std::filesystem::path kSourceRoot =
    std::filesystem::path(PC_TEST_SOURCE_DIR).parent_path().parent_path();

class ReportValueSampleCases : public ::testing::Test {
 protected:
  // Validates the case of `file` (below the source tree) and binds the value object.
  void validate(const std::string& file) {
    std::shared_ptr<PCData> link = openSampleData();
    ASSERT_TRUE(link);
    engine_.setPCDataLink(link);
    loadCaseFile((kSourceRoot / file).string(), engine_.input());
    ASSERT_TRUE(engine_.Validate()) << engine_.ValidateMsg();
    output_.CalcObject(&engine_);
  }
  std::string text(const char* name) { return std::get<std::string>(output_.read(name)); }

  FixedClock clock_{Date::fromYmd(2024, 6, 1)};
  ScopedServices services_{Services{&clock_, nullptr}};
  PCalc engine_;
  clsOutput output_;
};

TEST_F(ReportValueSampleCases, ADeceasedMinersAgeAndLifeExpectancyAtDeath) {
  validate("tools/tests/cases/mps-deceased.case");
  EXPECT_EQ(text("AgeDoD"), "74.444");
  EXPECT_EQ(text("UELD"), "14.4");
  EXPECT_EQ(text("UEL"), "na");
  EXPECT_EQ(text("DoD"), "11 Feb 2019");
}

TEST_F(ReportValueSampleCases, ALivingMinersAgeLifeExpectancyAndImpairment) {
  validate("engine/tests/cases/mps-live.case");
  EXPECT_EQ(text("AgeDoD"), "na");
  EXPECT_EQ(text("AgeDoC"), "76.131");
  EXPECT_EQ(text("UEL"), "13.2");
  EXPECT_EQ(text("ImpC"), "4.00");
}

}  // namespace
}  // namespace pc::engine
