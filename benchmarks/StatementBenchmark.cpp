// The detailed statement of the mps-live sample case as RTF table rows,
// against a baseline in the same run that reads, by name, every value that
// statement shows: each tag of each line it writes, each row of a loss
// table moved to with Repeat as a caller walks it. The reads are recorded
// from one statement, so the baseline follows the definition and the case.
// Assembly adds the line decisions (flags), the walk of the definition, the
// escaping and the RTF around the values; the aim is at most 2 times the
// baseline.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "engine/api/CaseFile.h"
#include "engine/input/clsInput.h"
#include "engine/output/clsOutput.h"
#include "engine/output/clsQVROutput.h"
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

std::shared_ptr<engine::clsOutput> statementValues(engine::PCalc& engine) {
  return std::dynamic_pointer_cast<engine::clsOutput>(engine.Output());
}

// One step of a caller reading what the statement shows: a value by name,
// or a loss table's cursor moved (to its first row with `init`).
struct ReadStep {
  std::string name;
  bool isRepeat = false;
  bool init = false;
};

// The value object as the writer sees it, noting each value read and each
// cursor move; flags decide lines and are not shown, so they are left out.
class RecordingSource : public engine::ValueSource {
 public:
  explicit RecordingSource(std::shared_ptr<engine::clsOutput> values) : values_(std::move(values)) {
    for (const auto& value : engine::clsOutput::valueNames())
      if (value.flag) flags_.insert(value.name);
  }
  engine::SourceValue read(std::string_view name) override {
    if (!flags_.contains(name)) steps.push_back({std::string(name)});
    return values_->read(name);
  }
  bool repeat(std::string_view name, bool init) override {
    steps.push_back({std::string(name), true, init});
    return values_->repeat(name, init);
  }

  // What was read, in order.
  std::vector<ReadStep> steps;

 private:
  std::shared_ptr<engine::clsOutput> values_;
  // The flags' names.
  std::set<std::string_view, text::LessNoCase> flags_;
};

// The reads of one detailed statement, recorded with the writer reading
// through a RecordingSource; the writer reads the value object again after.
std::vector<ReadStep> shownValueReads(engine::PCalc& engine) {
  const auto values = statementValues(engine);
  const auto writer = std::dynamic_pointer_cast<engine::clsQVROutput>(engine.OutputUtil());
  auto recorder = std::make_shared<RecordingSource>(values);
  writer->setSubstituteObject(recorder);
  engine.ReturnAllOutput(true, OM_RTFBox);
  writer->setSubstituteObject(values);
  return std::move(recorder->steps);
}

void ReadShownValues(benchmark::State& state) {
  engine::PCalc& engine = sampleCase().engine;
  std::vector<ReadStep> steps;
  try {
    steps = shownValueReads(engine);
  } catch (const Error& e) {
    state.SkipWithError(("the statement fails: " + e.description()).c_str());
    return;
  }
  const auto values = statementValues(engine);
  size_t reads = 0;
  for (const ReadStep& step : steps) reads += step.isRepeat ? 0 : 1;
  for (auto _ : state)
    for (const ReadStep& step : steps) {
      if (step.isRepeat)
        benchmark::DoNotOptimize(values->Repeat(step.name, step.init));
      else
        benchmark::DoNotOptimize(values->getProperty(step.name));
    }
  state.counters["reads"] = static_cast<double>(reads);
  state.counters["repeats"] = static_cast<double>(steps.size() - reads);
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

BENCHMARK(ReadShownValues);
BENCHMARK(DetailedStatementAsRtf);

}  // namespace

BENCHMARK_MAIN();
