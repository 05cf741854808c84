// A whole case through the engine on the sample pension data (Reset, the
// case filled by name, Validate, Calculate), against the data calls that
// one run makes replayed on the bare SQLite component: the engine's own
// cost is the difference. Aims: at most 2 times the replayed calls, and
// validate plus calculate under 10 ms a case. The batch runs generated
// claimants through one engine and reports the time a claimant and the
// peak resident memory, which should not grow with the batch.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CountingPCData.h"
#include "common/core/Services.h"
#include "engine/api/CaseFile.h"
#include "engine/pcalc/PCalc.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace {

using namespace pc;
using Clock = std::chrono::steady_clock;

constexpr const char* kCases[] = {"mps-live.case",  "mps-deceased.case", "bcsss-live.case",
                                  "cmcps-live.case", "small-mine.case",   "contractor.case"};

// A case file read once into the writes a host makes, by name.
class PreparsedCase final : public Dispatchable {
 public:
  Variant getProperty(std::string_view name) const override {
    for (const auto& [field, value] : writes)
      if (field == name) return value;
    raiseError(err::NoSuchMember, name);
  }
  void setProperty(std::string_view name, const Variant& value) override {
    writes.emplace_back(std::string(name), value);
  }
  void fill(Dispatchable& record) const {
    for (const auto& [field, value] : writes) record.setProperty(field, value);
  }

  std::vector<std::pair<std::string, Variant>> writes;
};

PreparsedCase preparse(const char* name) {
  PreparsedCase parsed;
  engine::loadCaseFile(std::string(PC_ENGINE_CASES) + "/" + name, parsed);
  return parsed;
}

// An engine bound, outside every timing, to the sample data through the
// counting component.
struct BoundEngine {
  BoundEngine() {
    auto sqlite = std::make_shared<pensiondata::SqlitePCData>();
    sqlite->setPensionDatabase(PC_SAMPLE_PENDATA);
    link = std::make_shared<bench::CountingPCData>(sqlite);
    engine.setPCDataLink(link);
  }
  ~BoundEngine() { engine.ReleaseObjects(); }

  // One case as the program runs it; false when it does not validate.
  bool run(const PreparsedCase& c) {
    engine.Reset();
    c.fill(*engine.DataInput());
    if (!engine.Validate()) return false;
    return engine.Calculate();
  }
  // The data calls of one run of the case.
  std::vector<bench::CountingPCData::Call> callsOf(const PreparsedCase& c) {
    link->clear();
    link->record(true);
    const bool ran = run(c);
    link->record(false);
    if (!ran) throw std::runtime_error("the case does not calculate");
    return link->calls();
  }

  FixedClock clock{Date::fromYmd(2024, 6, 1)};
  ScopedServices services{Services{&clock, nullptr}};
  std::shared_ptr<bench::CountingPCData> link;
  engine::PCalc engine;
};

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double replay(const std::vector<bench::CountingPCData::Call>& calls, PCData& data) {
  const auto start = Clock::now();
  for (const auto& call : calls) call(data);
  return secondsSince(start);
}

// Times `run` in the benchmark's loop, each time followed by the replay
// of `calls` on the bare component, and reports both; the engine's
// seconds a run.
template <class Run>
double timeAgainstReplay(benchmark::State& state, Run&& run,
                         const std::vector<bench::CountingPCData::Call>& calls, PCData& bare) {
  double engineSeconds = 0, rawSeconds = 0, runs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    run();
    const double took = secondsSince(start);
    state.SetIterationTime(took);
    engineSeconds += took;
    rawSeconds += replay(calls, bare);
    ++runs;
  }
  state.counters["calls"] = static_cast<double>(calls.size());
  state.counters["engine_ms"] = engineSeconds / runs * 1e3;
  state.counters["raw_ms"] = rawSeconds / runs * 1e3;
  state.counters["engine/raw"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  return engineSeconds / runs;
}

// One case: the engine's run and the replay of its calls, in the same loop.
void BM_CaseAgainstItsDataCalls(benchmark::State& state) {
  const char* name = kCases[state.range(0)];
  state.SetLabel(name);
  const PreparsedCase c = preparse(name);
  BoundEngine bound;
  const auto calls = bound.callsOf(c);
  timeAgainstReplay(
      state, [&] { benchmark::DoNotOptimize(bound.run(c)); }, calls, bound.link->inner());
}
BENCHMARK(BM_CaseAgainstItsDataCalls)->DenseRange(0, 5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Claimants varied around the six cases from a fixed seed: born up to two
// years either side, leaving up to one, dying up to half a year. Only those
// that validate.
std::vector<PreparsedCase> generatedClaimants(size_t count) {
  std::vector<PreparsedCase> bases;
  for (const char* name : kCases) bases.push_back(preparse(name));
  std::mt19937 random(20240601);
  const auto days = [&](int span) { return std::uniform_int_distribution<int>(-span, span)(random); };
  BoundEngine check;
  std::vector<PreparsedCase> claimants;
  while (claimants.size() < count) {
    PreparsedCase c = bases[std::uniform_int_distribution<size_t>(0, bases.size() - 1)(random)];
    const int born = days(730), left = days(365), died = days(180);
    for (auto& [field, value] : c.writes) {
      if (value.type() != Variant::Type::String) continue;
      const auto date = Date::parseIso(value.toString());
      if (!date) continue;
      int shift = 0;
      if (field == "DoB" || field == "SpDoB") shift = born;
      if (field.starts_with("DoL")) shift = left;
      if (field == "DoD") shift = died;
      value = Variant(date->addDays(shift).iso());
    }
    if (check.run(c)) claimants.push_back(std::move(c));
  }
  return claimants;
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A batch through one engine: the time a claimant, and the peak memory.
void BM_Batch(benchmark::State& state) {
  const auto claimants = generatedClaimants(static_cast<size_t>(state.range(0)));
  BoundEngine bound;
  std::vector<bench::CountingPCData::Call> calls;
  for (const auto& c : claimants) {
    const auto one = bound.callsOf(c);
    calls.insert(calls.end(), one.begin(), one.end());
  }
  // The claimants and their recorded calls are the benchmark's own: the
  // engine's share is what the timed runs add to the peak.
  const long peakBefore = peakResidentKiB();
  const double seconds = timeAgainstReplay(
      state,
      [&] {
        for (const auto& c : claimants) benchmark::DoNotOptimize(bound.run(c));
      },
      calls, bound.link->inner());
  state.counters["per_claimant_ms"] = seconds / static_cast<double>(claimants.size()) * 1e3;
  state.counters["peak_rss_KiB"] = static_cast<double>(peakResidentKiB());
  state.counters["rss_growth_KiB"] = static_cast<double>(peakResidentKiB() - peakBefore);
}
BENCHMARK(BM_Batch)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
