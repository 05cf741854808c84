#pragma once
#include <memory>
#include <string>

#include "app/shell/modDataEntry.h"
#include "common/core/ErrorHandler.h"
#include "common/core/Services.h"
#include "common/tests/core/ErrorHandlerTestSupport.h"
#include "common/tests/support/TempFolder.h"
#include "engine/api/PCalcInterface.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::app::testing {

// What a model is driven with: the program state with its error object,
// and the real engine's case input for a claimant Alan Smith, born 4 March
// 1950 (bound to the sample pension data).
struct ModelCase {
  ModelCase() {
    state.AppErrorHandler =
        std::make_unique<ErrorHandler>(std::string(kAppTitle), folder.path(), MessageTable::MainProgram);
    engine = engine::programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
    engine->setPCDataLink(engine::openSampleData());
    input = engine->DataInput();
    input->setProperty("ClaimantName", Variant("Alan Smith"));
    input->setProperty("DoB", Variant(Date::fromYmd(1950, 3, 4)));
  }

  pc::testing::TempFolder folder;
  pc::testing::RecordingMessageBox box;
  ScopedServices services{{nullptr, &box}};
  modDataEntry state;
  std::unique_ptr<PCalcInterface> engine;
  std::shared_ptr<InputRecord> input;
};

}  // namespace pc::app::testing
