// A test run over 1,000 claimants in the real main window (offscreen),
// against the same 1,000 silent calculations without the writes (what the
// test-results database adds to a run) and against the same 1,000 cases
// calculated by the engine alone, given the same writes the window made
// (what the window adds). Each is run once per repetition.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/db/Recordset.h"
#include "app/mainwin/EngineBinding.h"
#include "app/mainwin/tests/MainWindowFixture.h"
#include "app/mainwin/CaseInputAssembly.h"
#include "engine/api/PCalcInterface.h"

namespace {

using pc::app::testing::MainWindowFixture;

constexpr int kClaimants = 1000;

// The case input the window fills, passing each write on to the engine's
// and keeping it: the same writes, replayed, are the engine's case alone.
class RecordedInput : public pc::InputRecord {
 public:
  explicit RecordedInput(pc::InputRecord& engine) : engine_(engine) {}

  std::vector<std::pair<std::string, pc::Variant>> writes;  // every field written, in order

  pc::Variant getProperty(std::string_view name) const override { return engine_.getProperty(name); }
  void setProperty(std::string_view name, const pc::Variant& value) override {
    writes.emplace_back(std::string(name), value);
    engine_.setProperty(name, value);
  }
  void Clear() override { engine_.Clear(); }
  bool Validate() override { return engine_.Validate(); }
  std::string ValidateMsg() const override { return engine_.ValidateMsg(); }
  std::string ValidateWarning() const override { return engine_.ValidateWarning(); }
  pc::ValidationResults ValidationResult() const override { return engine_.ValidationResult(); }
  std::string ValidateMsgSeparator() const override { return engine_.ValidateMsgSeparator(); }
  void setValidateMsgSeparator(std::string value) override { engine_.setValidateMsgSeparator(std::move(value)); }
  bool WarningOverride() const override { return engine_.WarningOverride(); }
  void setWarningOverride(bool value) override { engine_.setWarningOverride(value); }
  void setALLOWALLCALC(bool value) override { engine_.setALLOWALLCALC(value); }
  std::string LastError() const override { return engine_.LastError(); }

 private:
  pc::InputRecord& engine_;
};

// One claimant's case as the window filled it, and the total it came to.
struct FilledCase {
  std::vector<std::pair<std::string, pc::Variant>> values;  // the window's writes, in order
  double totalLoss = 0;                                            // the window's own calculation
};

// 1,000 claimants that all calculate, and the main window over them.
class ThousandClaimants : public MainWindowFixture {
 public:
  ThousandClaimants() {
    runSql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kClaimants) +
           ") INSERT INTO CLAIMANT (ID, TITLE, SURNAME, FIRSTNAME, REF, SEX, JURISDICTION, RECOVERABLEQUANTUM, "
           "CALCDATE) SELECT i, 'Mr', 'Surname' || i, 'Alan', 'S/' || i, 'Male', 1, 100, '2008-11-01' FROM n;"
           "INSERT INTO PENSIONDATA (CLAIMANTID, BIRTHDATE, CALCBASEDATE, LASTEMPLOYER, GRADE, LEFTDUETOCOPD, "
           "MPSSERVICE, ENTERMPSDATE, LEFTMPSDATE, MARRIED, SPOUSEALIVE, SPOUSEBIRTHDATE, DECEASED, STRIKE, "
           "DEFAULTSTRIKE, COMORBIDPCT) SELECT ID, date('1945-01-01', '+' || (ID % 3650) || ' days'), "
           "'2009-01-04', 1, 'Face Worker', 1, -1, '1966-04-01', '1993-10-15', 1, 1, '1952-07-19', 0, -1, -1, 100 "
           "FROM CLAIMANT");
    std::filesystem::copy_file(pc::app::testing::programFolder() / "TESTRESULTS.MDB", folder / "TESTRESULTS.MDB");
    state.Settings.TestResults = inFolder("TESTRESULTS.MDB");
    if (!load()) throw std::runtime_error("the main window did not load");
  }

  // Every claimant calculated silently, as the run moves through them.
  void calculateAll() {
    auto* records = window->datClaimant()->recordset();
    int calculated = 0;
    for (records->MoveFirst(); !records->isEOF(); records->MoveNext()) {
      window->datClaimant()->repositioned();
      calculated += window->DoCalculation(true) ? 1 : 0;
    }
    if (calculated != kClaimants) throw std::runtime_error("a claimant did not calculate");
  }

  pc::PCalcInterface& engine() { return *window->engine()->objPCalc(); }

  // Each claimant's case as the window fills it, taken once.
  const std::vector<FilledCase>& filledCases() {
    if (!filled.empty()) return filled;
    auto* records = window->datClaimant()->recordset();
    for (records->MoveFirst(); !records->isEOF(); records->MoveNext()) {
      window->datClaimant()->repositioned();
      if (!window->DoCalculation(true)) throw std::runtime_error("a claimant did not calculate");
      FilledCase one;
      one.totalLoss = engine().TOTALLOSS();
      RecordedInput recorder(*engine().DataInput());
      std::string step;
      pc::app::CaseInputAssembly(window->fields(), recorder, state.Settings, step).run();
      one.values = std::move(recorder.writes);
      filled.push_back(std::move(one));
    }
    return filled;
  }

  // The same cases calculated by the engine alone: filled by name, validated, calculated.
  void calculateInEngineAlone() {
    pc::PCalcInterface& calc = engine();
    for (const FilledCase& one : filledCases()) {
      calc.Reset();
      auto input = calc.DataInput();
      input->Clear();
      input->setALLOWALLCALC(state.Settings.AllowAllCalc);
      for (const auto& [name, value] : one.values) input->setProperty(name, value);
      if (!input->Validate() && input->ValidationResult() == pc::PC_ValidationErrors)
        throw std::runtime_error("a case did not validate: " + input->ValidateMsg());
      calc.Validate();
      if (!calc.Calculate() || calc.TOTALLOSS() != one.totalLoss)
        throw std::runtime_error("a case did not come to the window's total");
    }
  }

  std::vector<FilledCase> filled;  // the cases as the window filled them
};

// Made on first use, dropped before the application object.
std::unique_ptr<ThousandClaimants> claimants;

ThousandClaimants& fixture() {
  if (!claimants) claimants = std::make_unique<ThousandClaimants>();
  return *claimants;
}

template <class Run>
void timeOnce(benchmark::State& state, Run run) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    run();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

void BM_TestRun(benchmark::State& state) {
  timeOnce(state, [] {
    fixture().window->RunTests();
    if (!fixture().messages.shown.empty()) throw std::runtime_error(fixture().messages.shown.front().prompt);
  });
}

void BM_SilentCalculations(benchmark::State& state) {
  timeOnce(state, [] { fixture().calculateAll(); });
}

void BM_EngineAlone(benchmark::State& state) {
  fixture().filledCases();
  timeOnce(state, [] { fixture().calculateInEngineAlone(); });
}

BENCHMARK(BM_EngineAlone)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentCalculations)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestRun)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  claimants.reset();
  return 0;
}
