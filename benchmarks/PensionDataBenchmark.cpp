// The standing lookups a calculation makes thousands of times, on the
// sample pension data: each through the SQLite component and, beside it,
// the same stored query's SQL as a raw prepared statement on a connection
// opened the same way, bound with the same values and reading the same
// columns once per call. The component's cost over the raw statement is
// its own (parameters by name, the snapshot, the time limit); the aim is at
// most 1.2 times the raw figure. The ODBC component's lookups follow for
// comparison.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/query/Backend.h"
#include "pensiondata/sqlite/SqlitePCData.h"
#include "pensiondata/sqlite/SqliteValues.h"

namespace {

using namespace pc;
using pensiondata::BindValue;

const std::string& sampleData() {
  static const std::string path = PC_SAMPLE_PENDATA;
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("no sample data " + path);
  return path;
}

std::unique_ptr<PCData> sqliteComponent() {
  auto data = std::make_unique<pensiondata::SqlitePCData>();
  data->setPensionDatabase(sampleData());
  return data;
}

std::unique_ptr<PCData> odbcComponent() {
  auto data = std::make_unique<pensiondata::OdbcPCData>();
  data->setPensionDatabase("Driver=SQLite3;Database=" + sampleData() + ";NoCreat=1");
  return data;
}

// One standing lookup: the member call, and its stored query with the
// values the member binds and the columns it reads.
struct Lookup {
  const char* member;
  std::function<void(PCData&)> call;
  const char* query;
  std::vector<BindValue> values;
  std::vector<const char*> columns;
};

const std::vector<Lookup>& lookups() {
  static const Date d1990 = Date::fromYmd(1990, 6, 1), d2009 = Date::fromYmd(2009, 12, 1),
                    born = Date::fromYmd(1950, 6, 15);
  static const std::vector<Lookup> list = {
      {"CheckGrade", [](PCData& p) { benchmark::DoNotOptimize(p.CheckGrade("Deputy")); },
       "qCHECKGRADE", {std::string("Deputy")}, {"Grade"}},
      {"GetMPSAccrualRate",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetMPSAccrualRate(d1990, false)); },
       "qMPSACCRUALRATE", {d1990.iso()}, {"PENSIONNUMERATOR", "PENSIONDENOMINATOR"}},
      {"GetBCSSSAccrualRate",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetBCSSSAccrualRate(d1990, false)); },
       "qBCSSSACCRUAL", {d1990.iso()}, {"PARB"}},
      {"GetBCSSSIncreases",
       [](PCData& p) {
         double n = 0, m = 0, s = 0;
         benchmark::DoNotOptimize(p.GetBCSSSIncreases(2005, n, m, s));
       },
       "qBCSSSINCREASES", {int64_t{2005}}, {"NPIx", "MCIx", "MSIx"}},
      {"GetBCSSSIncreasePIF5",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetBCSSSIncreasePIF5(2005)); }, "qBCSSSPIF5",
       {int64_t{2005}}, {"PIF5"}},
      {"GetBCSSSIncreasePIF6",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetBCSSSIncreasePIF6(2005)); }, "qBCSSSPIF6",
       {int64_t{2005}}, {"PIF6"}},
      {"GetBCSSSRedundEnhance",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetBCSSSRedundEnhance(55, d1990)); },
       "qBCSSSREDUNDENHANCE", {int64_t{55}, d1990.iso()}, {"ENHANCE"}},
      {"GetEarnings", [](PCData& p) { benchmark::DoNotOptimize(p.GetEarnings(d2009, "Deputy")); },
       "qGETEARNINGS", {d2009.iso(), std::string("Deputy")}, {"WEEKLYPAY"}},
      {"GetSERPSLEL",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetSERPSLEL(Date::fromYmd(2000, 6, 1))); },
       "qSERPSLEL", {std::string("2000-06-01")}, {"LEL"}},
      {"GetSERPSAccrual",
       [](PCData& p) {
         double a = 0, b = 0;
         benchmark::DoNotOptimize(p.GetSERPSAccrual(40, a, b));
       },
       "qSERPSACCRUAL", {int64_t{40}}, {"SAR1", "SAR2"}},
      {"GetStatePension",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetStatePension(Date::fromYmd(2010, 6, 1))); },
       "qSTATEPENSION", {std::string("2010-06-01")}, {"AMOUNT"}},
      {"GetCourtInterestRate",
       [](PCData& p) {
         std::string period;
         benchmark::DoNotOptimize(p.GetCourtInterestRate(
             Date::fromYmd(2008, 1, 1), Date::fromYmd(2009, 2, 4), period, PC_JurEnglandWales));
       },
       "qCOURTINTEREST", {int64_t{1}, std::string("2008-01-01"), std::string("2009-02-04")},
       {"Rate", "DAYS", "ADJSTART", "ADJEND"}},
      {"GetExpectedDateOfLeaving",
       [](PCData& p) { benchmark::DoNotOptimize(p.GetExpectedDateOfLeaving(born)); },
       "qEXPECTEDLEAVINGDATE", {born.iso()}, {"BIRTHDAY", "FIXEDDATE"}},
      {"GetNormalRetirementDate",
       [](PCData& p) {
         benchmark::DoNotOptimize(p.GetNormalRetirementDate(born, PC_SchemeMPS));
       },
       "qNORMALRETIREMENTDATE", {born.iso(), int64_t{0}}, {"BIRTHDAY", "FIXEDDATE"}},
      {"LifeExpectancy",
       [](PCData& p) { benchmark::DoNotOptimize(p.LifeExpectancy(55.25, PC_SexMale, "8")); },
       "qLIFEEXPECT", {55.25, std::string("8")}, {"AGE", "Male"}},
  };
  return list;
}

// A stored query's SQL as a plain prepared statement, on the sample data
// opened as the SQLite component opens it: read-only, unchanging and
// without SQLite's own locking.
class RawStatement {
 public:
  explicit RawStatement(const Lookup& lookup) : lookup_(lookup) {
    const std::string uri = "file:" + std::filesystem::absolute(sampleData()).string() +
                            "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db_,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open " + uri);
    sqlite3_stmt* text = nullptr;
    sqlite3_prepare_v2(db_, "SELECT SqlText FROM StoredQuery WHERE Name = ?", -1, &text, nullptr);
    sqlite3_bind_text(text, 1, lookup.query, -1, SQLITE_STATIC);
    if (sqlite3_step(text) != SQLITE_ROW) throw std::runtime_error(lookup.query);
    const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(text, 0));
    sqlite3_finalize(text);
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
    for (const char* name : lookup.columns)
      for (int c = 0; c < sqlite3_column_count(statement_); ++c)
        if (std::string(sqlite3_column_name(statement_, c)) == name) columns_.push_back(c);
  }
  ~RawStatement() {
    sqlite3_finalize(statement_);
    sqlite3_close(db_);
  }

  // Binds, steps through every row and reads each column the member reads.
  double run() {
    sqlite3_reset(statement_);
    int index = 1;
    for (const BindValue& v : lookup_.values) pensiondata::bindSqliteValue(statement_, index++, v);
    double sum = 0;
    while (sqlite3_step(statement_) == SQLITE_ROW)
      for (const int c : columns_)
        sum += sqlite3_column_type(statement_, c) == SQLITE_TEXT
                   ? static_cast<double>(sqlite3_column_bytes(statement_, c))
                   : sqlite3_column_double(statement_, c);
    return sum;
  }

 private:
  const Lookup& lookup_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  std::vector<int> columns_;
};

void registerAll() {
  for (const Lookup& lookup : lookups()) {
    const std::string member = lookup.member;
    benchmark::RegisterBenchmark(("QVRPData2/" + member).c_str(), [&lookup](benchmark::State& state) {
      auto data = sqliteComponent();
      for (auto _ : state) lookup.call(*data);
    });
    benchmark::RegisterBenchmark(("RawSQLite/" + member).c_str(), [&lookup](benchmark::State& state) {
      RawStatement raw(lookup);
      for (auto _ : state) benchmark::DoNotOptimize(raw.run());
    });
  }
  for (const Lookup& lookup : lookups()) {
    benchmark::RegisterBenchmark(("QVRPADO2/" + std::string(lookup.member)).c_str(),
                                 [&lookup](benchmark::State& state) {
                                   auto data = odbcComponent();
                                   for (auto _ : state) lookup.call(*data);
                                 });
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
