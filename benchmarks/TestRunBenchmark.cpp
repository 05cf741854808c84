// A test run over 1,000 claimants in the real main window (offscreen),
// against the same 1,000 silent calculations without the writes: what the
// test-results database adds to a run. Each is run once per repetition.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/db/Recordset.h"
#include "app/mainwin/tests/MainWindowFixture.h"

namespace {

using pc::app::testing::MainWindowFixture;

constexpr int kClaimants = 1000;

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
