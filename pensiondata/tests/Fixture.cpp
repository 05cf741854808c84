/*
 * Builds throwaway SQLite databases from SQL files and opens either data component on them, so
 * that one test body can run against both back ends. A FixtureDatabase writes its file and closes
 * it again; openComponent then hands the component the setting its Kind takes. After a failure,
 * raisedBy and logOf give back what the component reported.
 */
#include "Fixture.h"

#include <sqlite3.h>

#include <stdexcept>

#include "common/tests/support/FileText.h"
#include "common/tests/support/RaisedError.h"
#include "pensiondata/component/PCDataComponent.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace pc::pensiondata::testing {
namespace {

std::string readFixture(std::string_view name) {
  const auto file = std::filesystem::path(PC_DATA_FIXTURES) / std::string(name);
  if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("no fixture " + file.string());
  return pc::testing::fileText(file);
}

}  // namespace

FixtureDatabase::FixtureDatabase(const std::vector<std::string_view>& fixtures,
                                 std::string_view moreSql)
    : file_(folder_ / "PENDATA.MDB") {
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Closed before rc is looked at, because SQLite normally hands back a handle even when opening
  // fails.
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + file_.string());
  // The schema goes first because the fixtures fill its tables. The extra SQL goes last, so it can
  // change rows a fixture inserted.
  execute(readFixture("schema.sql"));
  for (std::string_view name : fixtures) execute(readFixture(name));
  if (!moreSql.empty()) execute(moreSql);
}

std::string FixtureDatabase::connectionString() const {
  return "Driver=SQLite3;Database=" + file_.string() + ";NoCreat=1";
}

void FixtureDatabase::execute(std::string_view sql) const {
  sqlite3* db = nullptr;
  // Without SQLITE_OPEN_CREATE a missing file is not made anew as an empty database.
  sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message);
  // The text is SQLite's own allocation, so it is copied before being freed. It stays null when
  // the SQL succeeds.
  const std::string why = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + why);
}

std::string kindName(Kind kind) { return kind == Kind::Sqlite ? "Sqlite" : "Odbc"; }

std::string labelOf(Kind kind) { return kind == Kind::Sqlite ? "PCData" : "PCDataA"; }

std::unique_ptr<PCData> makeComponent(Kind kind) {
  if (kind == Kind::Sqlite) return std::make_unique<SqlitePCData>();
  return std::make_unique<OdbcPCData>();
}

std::string databaseSetting(Kind kind, const FixtureDatabase& db) {
  return kind == Kind::Sqlite ? db.path() : db.connectionString();
}

std::unique_ptr<PCData> openComponent(Kind kind, const FixtureDatabase& db) {
  auto component = makeComponent(kind);
  component->setPensionDatabase(databaseSetting(kind, db));
  return component;
}

void reopen(PCData& component, Kind kind, const FixtureDatabase& db) {
  component.setPensionDatabase(databaseSetting(kind, db));
}

Raised raisedBy(const std::function<void()>& action) {
  const auto e = pc::testing::errorRaisedBy(action);
  // No error gives the default Raised: raised is false and the number 0.
  if (!e) return {};
  return {true, realErrorNumber(e->number()), e->source(), e->description()};
}

std::string logOf(PCData& component) {
  // A PCData that is not a PCDataComponent makes this cast throw std::bad_cast.
  return pc::testing::fileText(dynamic_cast<PCDataComponent&>(component).errorHandler().LogFile());
}

// services_ keeps the address of clock_, so clock_ has to be declared before it: built first and
// destroyed last.
FixedToday::FixedToday()
    : clock_(Date::fromYmd(2010, 6, 15)), services_(Services{.clock = &clock_, .messageBox = nullptr}) {}

}  // namespace pc::pensiondata::testing
