#include "Fixture.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "pensiondata/component/PCDataComponent.h"
#include "pensiondata/odbc/OdbcPCData.h"
#include "pensiondata/sqlite/SqlitePCData.h"

namespace pc::pensiondata::testing {
namespace {

std::string readFixture(std::string_view name) {
  const auto file = std::filesystem::path(PC_DATA_FIXTURES) / std::string(name);
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no fixture " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

FixtureDatabase::FixtureDatabase(const std::vector<std::string_view>& fixtures,
                                 std::string_view moreSql) {
  std::string pattern = (std::filesystem::temp_directory_path() / "pcdata-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  folder_ = pattern;
  file_ = folder_ / "PENDATA.MDB";
  try {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot create " + file_.string());
    execute(readFixture("schema.sql"));
    for (std::string_view name : fixtures) execute(readFixture(name));
    if (!moreSql.empty()) execute(moreSql);
  } catch (...) {
    // The destructor does not run for a half-built fixture.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    throw;
  }
}

FixtureDatabase::~FixtureDatabase() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

std::string FixtureDatabase::connectionString() const {
  return "Driver=SQLite3;Database=" + file_.string() + ";NoCreat=1";
}

void FixtureDatabase::execute(std::string_view sql) const {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message);
  const std::string why = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + why);
}

std::string kindName(Kind kind) { return kind == Kind::Sqlite ? "Sqlite" : "Odbc"; }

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

Raised raisedBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& e) {
    return {true, realErrorNumber(e.number()), e.source(), e.description()};
  }
  return {};
}

std::string logOf(PCData& component) {
  std::ifstream in(dynamic_cast<PCDataComponent&>(component).errorHandler().LogFile());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

FixedToday::FixedToday()
    : clock_(Date::fromYmd(2010, 6, 15)), services_(Services{.clock = &clock_, .messageBox = nullptr}) {}

}  // namespace pc::pensiondata::testing
