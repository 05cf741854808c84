#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"
#include "app/testrun/TestResultsTable.h"

namespace pc::app {

// A table of the test-results database and what fills it.
struct ResultTableDef {
  std::string_view table;
  // The engine object read by name ("" for the engine itself); empty for
  // the tables that are not the engine's.
  std::string_view source;
  // How the run's step texts name the table.
  std::string_view stepName;
};

// The sixteen tables, in the order they are cleared, opened and written.
inline constexpr std::array<ResultTableDef, 16> kResultTables = {{
    {"MAIN", "", "MAIN"},
    {"OUTPUT", "Output", "OUTPUT"},
    {"MPSACTUAL", "Actual", "MPSACTUAL"},
    {"MPSEXPECTED", "Expected", "MPSEXPECTED"},
    {"BCSSSACTUAL", "BCSSSActual", "BCSSSACTUAL"},
    {"BCSSSEXPECTED", "BCSSSExpected", "BCSSSEXPECTED"},
    {"CMCPSACTUAL", "CMCPSActual", "CMCPSACTUAL"},
    {"CMCPSEXPECTED", "CMCPSExpected", "CMCPSEXPECTED"},
    {"SERPSACTUAL", "SERPSActual", "SERPSACTUAL"},
    {"SERPSLOST", "SERPSLost", "SERPSLost"},
    {"CISERPSACTUAL", "CISERPSActual", "CISERPSACTUAL"},
    {"CISERPSLOST", "CISERPSLost", "CISERPSLOST"},
    {"CISERPSLOSTYEARS", "CISERPSLostYears", "CISERPSLOSTYEARS"},
    {"EXCELMPS", {}, "EXCELMPS"},
    {"EXCELBCSSS", {}, "EXCELBCSSS"},
    {"VALIDATION", {}, "VALIDATION"},
}};
// The first tables are the engine's.
inline constexpr size_t kEngineTableCount = 13;
inline constexpr size_t kExcelMPSTable = 13, kExcelBCSSSTable = 14, kValidationTable = 15;

// The test-results database of one run: opened shared and writable, never
// created; its tables are opened one by one as the run's steps say. While
// the run goes it keeps a write-ahead log synced only at its checkpoints:
// a commit for each claimant then costs no wait for the disk, a run that
// crashes or is killed keeps every claimant it committed, and a power cut
// can lose the claimants the system had not yet written out, never the file.
// When the run ends the file is a whole file alone again.
class TestResultsDatabase {
 public:
  explicit TestResultsDatabase(const std::string& path);
  ~TestResultsDatabase();
  TestResultsDatabase(const TestResultsDatabase&) = delete;
  TestResultsDatabase& operator=(const TestResultsDatabase&) = delete;

  claimantdb::Database& database() { return *db_; }
  // Deletes every row of each table of kResultTables in turn, calling
  // `starting` with the table's index first, and commits once. A table that
  // cannot be emptied ends it; the tables emptied before it stay empty.
  void clearAll(const std::function<void(size_t)>& starting);
  // Opens the table of kResultTables[index] for adding rows (3265 when the
  // database lacks it).
  void open(size_t index) { tables_.at(index) = std::make_unique<TestResultsTable>(*db_, std::string(kResultTables[index].table)); }
  TestResultsTable& table(size_t index) { return *tables_.at(index); }

 private:
  std::unique_ptr<claimantdb::Database> db_;
  // Declared after the database: closed before it.
  std::array<std::unique_ptr<TestResultsTable>, kResultTables.size()> tables_;
};

}  // namespace pc::app
