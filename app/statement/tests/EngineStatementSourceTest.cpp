// The engine's statement as the window reads it, before and after the
// engine has set its statement up.
#include <gtest/gtest.h>

#include <memory>

#include "app/statement/EngineStatementSource.h"
#include "engine/api/CaseFile.h"
#include "common/core/Error.h"
#include "common/tests/support/RaisedError.h"
#include "engine/tests/SampleDataSupport.h"

namespace pc::app {
namespace {

using pc::testing::errorNumberOf;

// Covers two states that must raise the same error rather than use a null object: no engine at
// all, and an engine with its data link set but SetupOutput not yet called.
TEST(EngineStatementSource, WithoutAnEngineOrAStatementSetUpEachReadRaisesObjectNotSet) {
  EngineStatementSource none([] { return nullptr; });
  EXPECT_EQ(errorNumberOf([&] { none.OutputUtil(); }), err::ObjectNotSet);
  EXPECT_EQ(errorNumberOf([&] { none.ReturnAllOutput(false, OM_HTML); }), err::ObjectNotSet);

  std::unique_ptr<PCalcInterface> engine =
      engine::programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
  engine->setPCDataLink(engine::openSampleData());
  EngineStatementSource source([&] { return engine.get(); });
  EXPECT_EQ(errorNumberOf([&] { source.OutputUtil(); }), err::ObjectNotSet);
  EXPECT_EQ(errorNumberOf([&] { source.ClaimantName(); }), err::ObjectNotSet);

  // The same source object works from here on, so it reads the engine's state at each call and not
  // once at construction.
  engine->SetupOutput();
  EXPECT_EQ(source.OutputUtil().Orientation(), 1);
  EXPECT_FALSE(source.OutputDefinition(true).empty());
}

// Each case's statement follows its own scheme's definition.
TEST(EngineStatementSource, TheDefinitionIsThatOfTheCasesScheme) {
  const struct {
    const char* file;
    Scheme scheme;
  } cases[] = {{"mps-live.case", PC_SchemeMPS},
               {"bcsss-live.case", PC_SchemeBCSSS},
               {"contractor.case", PC_SchemeCMCPS}};
  // Every case gets a new engine, so no scheme or input carries over from the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::unique_ptr<PCalcInterface> engine =
        engine::programRegistry().createAs<PCalcInterface>("QVRPCalc25.PCalc");
    engine->setPCDataLink(engine::openSampleData());
    engine->SetupOutput();
    engine::loadCaseFile(std::string(PC_SOURCE_DIR) + "/engine/tests/cases/" + c.file, *engine->DataInput());
    engine->Validate();
    // Checked after Validate and before the definitions are compared, since a wrong scheme would
    // make that comparison meaningless. A failed ASSERT ends the whole test, including the
    // remaining cases.
    ASSERT_EQ(engine->getProperty("Scheme").toInt32(), c.scheme);
    EngineStatementSource source([&] { return engine.get(); });
    for (const bool detail : {false, true}) {
      // The engine is told the scheme here, while the source is given only `detail` and has to
      // find the scheme from the case.
      const auto expected = engine->OutputDefinition(detail, c.scheme);
      const auto read = source.OutputDefinition(detail);
      // Equal sizes are required first because the loop indexes both lists by the same i.
      ASSERT_EQ(read.size(), expected.size());
      for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].OutputText, expected[i].OutputText);
    }
  }
}

}  // namespace
}  // namespace pc::app
