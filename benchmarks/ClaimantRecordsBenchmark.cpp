// The claimant record set as the main window opens it: every claimant of a
// database of 10,000, then a move to the last row and back to the first (the
// record count of its caption), against a raw SQLite run of the same join.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "app/db/Database.h"
#include "app/db/QueryDef.h"
#include "app/db/Recordset.h"
#include "app/db/UpgradeSteps.h"
#include "app/db/tests/ClaimantFiles.h"
#include "common/tests/support/TempFolder.h"

namespace {

using namespace pc::claimantdb;

constexpr int kClaimants = 10000;

// A claimant database with 10,000 claimants and their pension inputs.
class ClaimantFile {
 public:
  ClaimantFile() {
    testing::createFileAtStep(file_, kCurrentSchemaStep);
    testing::runSql(file_,
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        std::to_string(kClaimants) +
                        ") INSERT INTO CLAIMANT (ID, SURNAME, FIRSTNAME, REF, VORNAREF, ADD1, POSTCODE) "
                        "SELECT i, 'Surname' || i, 'Name', 'R' || i, 'V' || i, i || ' Pit Lane', 'S70 1AA' FROM n;"
                        "INSERT INTO PENSIONDATA (CLAIMANTID, GRADE, BIRTHDATE, MARRIED, STRIKE, COMORBIDPCT, "
                        "CALCBASEDATE, LEADJ) SELECT ID, 'Face Worker', '1940-01-01', 1, -1, 100, '2008-02-03', 0 "
                        "FROM CLAIMANT");
  }
  std::string path() const { return file_.string(); }

 private:
  pc::testing::TempFolder folder_;
  std::filesystem::path file_ = folder_ / "ZORIQ.MDB";
};

const ClaimantFile& claimantFile() {
  static const ClaimantFile file;
  return file;
}

void ClaimantRecordsOpenLastFirst(benchmark::State& state) {
  auto db = Database::open(claimantFile().path(), Database::Mode::Shared);
  auto query = db->queryDef("qdClaimantPension2");
  for (const char* p : {"WHATNAME", "WHATREF", "WHATVORNA", "WHATID"}) query->setParameter(p, "");
  for (auto _ : state) {
    auto records = query->openRecordset(RecordsetType::Dynaset);
    records->MoveLast();
    records->MoveFirst();
    benchmark::DoNotOptimize(records->field("SURNAME"));
    if (records->RecordCount() != kClaimants) throw std::runtime_error("wrong count");
  }
}
BENCHMARK(ClaimantRecordsOpenLastFirst)->Unit(benchmark::kMillisecond);

// The same join through SQLite alone, every row stepped through once.
void RawJoin(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(claimantFile().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT CLAIMANT.*, PENSIONDATA.* FROM CLAIMANT LEFT JOIN PENSIONDATA "
                     "ON CLAIMANT.ID = PENSIONDATA.CLAIMANTID ORDER BY CLAIMANT.ID, PENSIONDATA.ID",
                     -1, &statement, nullptr);
  for (auto _ : state) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_int64(statement, 0));
      ++rows;
    }
    sqlite3_reset(statement);
    if (rows != kClaimants) throw std::runtime_error("wrong count");
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
}
BENCHMARK(RawJoin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
