// One GetEarnings and one GetCourtInterestRate call on each data component:
// a standing query set up at opening, re-run with new parameter values.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace {

using namespace pc;

std::string fixture(const char* name) {
  std::ifstream in(std::filesystem::path(PC_DATA_FIXTURES) / name);
  if (!in) throw std::runtime_error(std::string("no fixture ") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A database with earnings and court interest rows, removed at exit.
class BenchmarkDatabase {
 public:
  BenchmarkDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pcbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    file_ = (folder_ / "PENDATA.MDB").string();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::string sql =
        fixture("schema.sql") + fixture("lookups.sql") + fixture("court_interest.sql");
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("benchmark database not built");
  }
  ~BenchmarkDatabase() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::string& path() const { return file_; }
  std::string connectionString() const { return "Driver=SQLite3;Database=" + file_ + ";NoCreat=1"; }

 private:
  std::filesystem::path folder_;
  std::string file_;
};

const BenchmarkDatabase& database() {
  static const BenchmarkDatabase db;
  return db;
}

std::unique_ptr<PCData> sqliteComponent() {
  auto data = std::make_unique<pensiondata::SqlitePCData>();
  data->setPensionDatabase(database().path());
  return data;
}

std::unique_ptr<PCData> odbcComponent() {
  auto data = std::make_unique<pensiondata::OdbcPCData>();
  data->setPensionDatabase(database().connectionString());
  return data;
}

template <std::unique_ptr<PCData> (*Make)()>
void GetEarnings(benchmark::State& state) {
  auto data = Make();
  const Date at = Date::fromYmd(2009, 12, 1);
  for (auto _ : state) benchmark::DoNotOptimize(data->GetEarnings(at, "Faceworker"));
}

template <std::unique_ptr<PCData> (*Make)()>
void GetCourtInterestRate(benchmark::State& state) {
  auto data = Make();
  const Date start = Date::fromYmd(2008, 1, 1), end = Date::fromYmd(2009, 2, 4);
  std::string period;
  for (auto _ : state) benchmark::DoNotOptimize(data->GetCourtInterestRate(start, end, period));
}

BENCHMARK(GetEarnings<sqliteComponent>)->Name("QVRPData2/GetEarnings");
BENCHMARK(GetEarnings<odbcComponent>)->Name("QVRPADO2/GetEarnings");
BENCHMARK(GetCourtInterestRate<sqliteComponent>)->Name("QVRPData2/GetCourtInterestRate");
BENCHMARK(GetCourtInterestRate<odbcComponent>)->Name("QVRPADO2/GetCourtInterestRate");

}  // namespace

BENCHMARK_MAIN();
