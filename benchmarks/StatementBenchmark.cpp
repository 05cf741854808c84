// The detailed statement of the mps-live sample case as RTF table rows,
// against a baseline in the same run that reads each tag of that definition
// once by name from the statement's value object. Assembly adds the line
// decisions, the loss-table walks and the RTF around the values; the aim is
// at most 2 times the baseline.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "engine/api/CaseFile.h"
#include "engine/input/clsInput.h"
#include "engine/pcalc/PCalc.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace {

using namespace pc;

// A message box that answers OK silently: values the statement does not
// have yet would otherwise fill the output with their messages.
class SilentBox : public MessageBox {
 public:
  int show(std::string_view, int, std::string_view, std::string_view, int) override {
    return mb::AnswerOk;
  }
};

// The engine on the sample data with the mps-live case validated and, where
// the calculation can run, calculated; the statement set up.
struct SampleCase {
  SampleCase() {
    auto data = std::make_shared<pensiondata::SqlitePCData>();
    data->setPensionDatabase(PC_SAMPLE_PENDATA);
    engine.setPCDataLink(std::move(data));
    engine.Reset();
    std::ifstream text(PC_SAMPLE_CASE);
    engine::loadCase(text, *engine.DataInput(), PC_SAMPLE_CASE);
    engine.Validate();
    try {
      engine.Calculate();
    } catch (const Error&) {
      // Without the calculation the statement shows the validated case.
    }
    engine.SetupOutput();
  }

  FixedClock clock{Date::fromYmd(2024, 6, 1)};
  SilentBox box;
  ScopedServices services{Services{&clock, &box}};
  engine::PCalc engine;
};

SampleCase& sampleCase() {
  static SampleCase c;
  return c;
}

// The tags of the detailed MPS definition that read without error.
std::vector<std::string> readableTags(engine::PCalc& engine) {
  std::vector<std::string> tags;
  const auto values = engine.Output();
  for (const auto& line : engine.OutputDefinition(true)) {
    const std::string& text = line.OutputText;
    for (size_t at = 0; (at = text.find('%', at)) != std::string::npos;) {
      const size_t close = text.find('%', at + 1);
      if (close == std::string::npos) break;
      const std::string name = text.substr(at + 1, close - at - 1);
      at = close + 1;
      if (name.empty()) continue;
      try {
        values->getProperty(name);
        tags.push_back(name);
      } catch (const Error&) {
      }
    }
  }
  return tags;
}

void ReadEachTagOnce(benchmark::State& state) {
  engine::PCalc& engine = sampleCase().engine;
  const std::vector<std::string> tags = readableTags(engine);
  const auto values = engine.Output();
  for (auto _ : state)
    for (const auto& name : tags) benchmark::DoNotOptimize(values->getProperty(name));
  state.counters["tags"] = static_cast<double>(tags.size());
}

void DetailedStatementAsRtf(benchmark::State& state) {
  engine::PCalc& engine = sampleCase().engine;
  try {
    engine.ReturnAllOutput(true, OM_RTFBox);
  } catch (const Error& e) {
    state.SkipWithError(("the statement fails: " + e.description()).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine.ReturnAllOutput(true, OM_RTFBox));
}

BENCHMARK(ReadEachTagOnce);
BENCHMARK(DetailedStatementAsRtf);

}  // namespace

BENCHMARK_MAIN();
