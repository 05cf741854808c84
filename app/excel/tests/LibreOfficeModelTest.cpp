// A model driven in LibreOffice Calc through the bridge, on a flat-ODS
// workbook with a range name and formulas. It runs only where LibreOffice
// Calc and python3-uno are installed (the build machine need not have them).
#include <gtest/gtest.h>

#include "app/excel/ExcelInterface.h"
#include "app/excel/ProgramSpreadsheet.h"
#include "app/excel/UnoSpreadsheet.h"
#include "app/excel/tests/ModelCase.h"
#include "common/tests/support/RaisedError.h"
#include "common/tests/support/ScopedEnv.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::app {
namespace {

class LibreOfficeModel : public ::testing::Test, protected testing::ModelCase {
 protected:
  void SetUp() override {
    if (const std::string why = UnoSpreadsheet::unavailable(engine::programFolder() / kSpreadsheetBridge);
        !why.empty())
      GTEST_SKIP() << "LibreOffice Calc cannot be driven here: " << why;
    input->setProperty("ImpC", Variant(4.5));
    model_.setExcelModel(std::string(PC_TEST_SOURCE_DIR) + "/model.fods");
    model_.setRange(ModelCell::ClaimantName, "Input!B1");
    model_.setRange(ModelCell::DoB, "Input!B2");
    model_.setRange(ModelCell::ImpC, "Input!ImpCCell");
    model_.setRange(ModelCell::LSC, "Input!B4");
  }

  // The office's private profile and the bridge's files stay in the test's folder.
  pc::testing::ScopedEnv tmp_{"TMPDIR", folder.path().string()};
  ExcelInterface model_{state, programSpreadsheet(engine::programFolder())};
};

TEST_F(LibreOfficeModel, TheCaseGoesInAndTheModelsResultsComeBack) {
  for (int record = 0; record < 2; ++record) {
    model_.DriveExcel(*input, true);
    EXPECT_EQ(model_.GetRangeValue("TOTAL").value, Variant(9.0));
    EXPECT_EQ(model_.GetRangeValue("Name").value, Variant("Alan Smith"));
    EXPECT_EQ(model_.GetRangeValue("Calc_B5").value, Variant(1950.0));
    EXPECT_TRUE(model_.GetRangeValue("Calc_B4").error);
    EXPECT_NE(pc::testing::errorNumberOf([&] { model_.GetRangeValue("NoSuchName"); }), 0);
    EXPECT_NE(pc::testing::errorNumberOf([&] { model_.GetRangeValue("Nosheet_A1"); }), 0);
    model_.CloseWorkbook();
    model_.ReleaseObjects();
  }
  model_.EndRun();
}

TEST_F(LibreOfficeModel, AWorkbookThatWillNotOpenIsReported) {
  model_.setExcelModel((folder / "missing.ods").string());
  const auto error = pc::testing::errorRaisedBy([&] { model_.DriveExcel(*input, true); });
  ASSERT_TRUE(error);
  EXPECT_NE(error->source().find("ExcelInterface:DriveExcel"), std::string::npos) << error->source();
  EXPECT_NE(error->description().find("missing.ods"), std::string::npos) << error->description();
  model_.EndRun();
}

}  // namespace
}  // namespace pc::app
