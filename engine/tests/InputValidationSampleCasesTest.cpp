// Realistic cases of every kind, kept as case files, filled into a record
// of the engine bound to the sample pension data, as a host does: each
// validates clean against the sample data's limits and lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/core/ComponentRegistry.h"
#include "common/core/Services.h"
#include "engine/api/PCalcInterface.h"
#include "engine/api/CaseFile.h"
#include "engine/tests/SampleDataSupport.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {
namespace {

std::filesystem::path caseFolder() { return std::filesystem::path(PC_TEST_SOURCE_DIR) / "cases"; }

class InputValidationSampleCases : public ::testing::Test {
 protected:
  void SetUp() override {
    std::shared_ptr<PCData> link = openSampleData();
    ASSERT_TRUE(link);
    engine_ = programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
    engine_->setPCDataLink(link);
  }
  void TearDown() override {
    if (engine_) engine_->ReleaseObjects();
  }

  // A new record of the engine holding the case of the file.
  std::shared_ptr<InputRecord> caseFromFile(const char* name) {
    std::shared_ptr<InputRecord> record = engine_->GetNewDataInput();
    loadCaseFile((caseFolder() / name).string(), *record);
    return record;
  }

  // The engine takes its today from the host's clock when it is created.
  FixedClock clock_{Date::fromYmd(2024, 6, 1)};
  ScopedServices services_{Services{&clock_, nullptr}};
  std::unique_ptr<PCalcInterface> engine_;
};

TEST_F(InputValidationSampleCases, EveryKindOfCaseValidatesClean) {
  for (const char* name : {"mps-live.case", "mps-deceased.case", "bcsss-live.case",
                           "cmcps-live.case", "small-mine.case", "contractor.case"}) {
    SCOPED_TRACE(name);
    const auto record = caseFromFile(name);
    EXPECT_TRUE(record->Validate());
    EXPECT_EQ(record->ValidationResult(), PC_ValidationOkay);
    EXPECT_EQ(record->ValidateMsg(), "");
    EXPECT_EQ(record->ValidateWarning(), "");
  }
}

TEST_F(InputValidationSampleCases, TheSampleDataDecideTheLimits) {
  // The default strike period of the sample data, and the employer's grade.
  const auto smallMine = caseFromFile("small-mine.case");
  ASSERT_TRUE(smallMine->Validate()) << smallMine->ValidateMsg();
  EXPECT_EQ(smallMine->getProperty("StrikeStart"), Variant(Date::fromYmd(1984, 3, 12)));
  EXPECT_EQ(smallMine->getProperty("StrikeEnd"), Variant(Date::fromYmd(1985, 3, 3)));
  EXPECT_EQ(smallMine->getProperty("Strike"), Variant(true));
  EXPECT_EQ(smallMine->getProperty("Grade"), Variant("Small Mine"));

  // The sample data's BCSSS grades and latest date of leaving.
  const auto bcsss = caseFromFile("bcsss-live.case");
  bcsss->setProperty("Grade", Variant("Deputy"));
  bcsss->setProperty("DoLBA", Variant(Date::fromYmd(2036, 1, 1)));
  EXPECT_FALSE(bcsss->Validate());
  EXPECT_EQ(bcsss->ValidateMsg(),
            "\r\nMiner's date of leaving BCSSS is later than 31 Dec 2035"
            "\r\nGrade for BCSSS must be in this list: "
            "[Clerical][Technical Staff][Junior Management][Senior Management]");
}

}  // namespace
}  // namespace pc::engine
