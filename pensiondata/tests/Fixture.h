#pragma once
#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/tests/support/Dates.h"
#include "common/tests/support/TempFolder.h"
#include "pensiondata/api/PCData.h"

namespace pc::pensiondata::testing {

// A small pension data database in a folder of its own, built from
// fixtures/schema.sql (tables and stored queries), the named fixture files
// and any further SQL; removed with its folder at the end.
class FixtureDatabase {
 public:
  explicit FixtureDatabase(const std::vector<std::string_view>& fixtures = {},
                           std::string_view moreSql = {});
  const std::filesystem::path& folder() const { return folder_.path(); }
  std::string path() const { return file_.string(); }
  // The same database through the SQLite3 ODBC driver.
  std::string connectionString() const;
  void execute(std::string_view sql) const;

 private:
  pc::testing::TempFolder folder_;  // made first and removed last
  std::filesystem::path file_;
};

using pc::testing::ymd;

// The two components, built into this test: the SQLite one
// ("QVRPData2.PCData") and the ODBC one ("QVRPADO2.PCData").
enum class Kind { Sqlite, Odbc };
std::string kindName(Kind kind);
// The label the component puts in front of its error sources.
std::string labelOf(Kind kind);
std::unique_ptr<PCData> makeComponent(Kind kind);
// What PensionDatabase takes for this database: a path or a connection string.
std::string databaseSetting(Kind kind, const FixtureDatabase& db);
// A component with the database opened.
std::unique_ptr<PCData> openComponent(Kind kind, const FixtureDatabase& db);
// Opens the database again after a test changed it: the components hold
// their database as unchanging while it is open, as the program's is.
void reopen(PCData& component, Kind kind, const FixtureDatabase& db);

// The error an action raises, as the caller receives it.
struct Raised {
  bool raised = false;
  int32_t number = 0;  // the application number (920, not its COM form)
  std::string source;
  std::string description;
};
Raised raisedBy(const std::function<void()>& action);

// The content of the component's error log, "" when there is none.
std::string logOf(PCData& component);

// Today is 15 June 2010 for every test.
class FixedToday {
 public:
  FixedToday();

 private:
  FixedClock clock_;
  ScopedServices services_;
};

}  // namespace pc::pensiondata::testing
